#include "bench_programs.h"

namespace {

QString joined(const QStringList &lines)
{
    return lines.join(QStringLiteral("\r\n"));
}

}

// Each group of four blocks cuts along Z, rises over a G2 arc, cuts on and comes
// down over a G3 arc, 20 units further along Z than the group before; every 20
// groups the profile starts again at Z0.
// In rs274's dialect the first line selects the XZ plane, X as a diameter and a
// feed rate, and percent signs enclose the program, which has no end of its own.
QString movesAndArcs(Dialect dialect)
{
    const bool rs274 = dialect == Dialect::Rs274;
    QStringList lines{rs274 ? QStringLiteral("G18 G7 F100. (MOVES AND ARCS)")
                            : QStringLiteral("O0001 (MOVES AND ARCS)"),
                      QStringLiteral("G0 X40. Z2.")};
    for (int group = 0; lines.size() < 3001; ++group) {
        const int z = -20 * (group % 20);
        lines << QStringLiteral("G1 X40. Z%1.").arg(z - 5) << QStringLiteral("G2 X50. Z%1. R5.").arg(z - 10)
              << QStringLiteral("G1 Z%1.").arg(z - 15) << QStringLiteral("G3 X40. Z%1. R5.").arg(z - 20);
    }
    lines = lines.mid(0, 3001);
    if (rs274)
        lines = QStringList{QStringLiteral("%")} + lines + QStringList{QStringLiteral("%")};
    return joined(lines);
}

// In rs274's dialect the loop is an o-word while loop and an assigned expression
// stands in brackets.
QString whileLoop(Dialect dialect)
{
    const bool rs274 = dialect == Dialect::Rs274;
    QStringList lines{rs274 ? QStringLiteral("G18 G7 F100. (WHILE LOOP)") : QStringLiteral("O0002 (WHILE LOOP)"),
                      QStringLiteral("#1=0"),
                      QStringLiteral("#2=0"),
                      rs274 ? QStringLiteral("o1 while [#1 LT 20000]") : QStringLiteral("WHILE[#1LT20000]DO1"),
                      rs274 ? QStringLiteral("#2=[#2+.001]") : QStringLiteral("#2=#2+.001"),
                      rs274 ? QStringLiteral("#1=[#1+1]") : QStringLiteral("#1=#1+1"),
                      rs274 ? QStringLiteral("o1 endwhile") : QStringLiteral("END1"),
                      QStringLiteral("G0 X100. Z5.")};
    for (int i = 0; lines.size() < 999; ++i)
        lines << QStringLiteral("G1 X[40.+SIN[%1.]*5.] Z[-%2.*.1]").arg(i % 360).arg(i % 500);
    lines << QStringLiteral("M30");
    return joined(lines);
}

// A G71 whose levels fall by 2 in X from X20003. to the profile's X0.: the cycle
// stops roughing at its cap of 10,000 passes and finishes.
QString manyPasses()
{
    return joined({QStringLiteral("O0003 (G71 OF 10000 PASSES)"), QStringLiteral("G0 X20003. Z5."),
                   QStringLiteral("G71 U1. R.5"), QStringLiteral("G71 P10 Q40"), QStringLiteral("N10 G0 X0."),
                   QStringLiteral("G1 Z-20."), QStringLiteral("N40 X20003."), QStringLiteral("G0 X20100. Z50."),
                   QStringLiteral("M30")});
}

QStringList expressions()
{
    return {
        QStringLiteral("[1.5+2.25]*3."),         QStringLiteral("SIN[30.]+COS[60.]"),
        QStringLiteral("SQRT[2.]*[4.-1.]/3."),   QStringLiteral("[[10.+20.]*[30.-5.]]/7."),
        QStringLiteral("ATAN[1.]/[2.]"),         QStringLiteral("ROUND[12.345]+FIX[-3.7]"),
        QStringLiteral("100MOD7"),               QStringLiteral("-[40.+2.*TAN[15.]]"),
        QStringLiteral("ABS[-12.5]*FUP[1.2]"),   QStringLiteral("[5.000005]/2"),
    };
}
