#include "run_fixture.h"

#include <gtest/gtest.h>

namespace {

const QString darkBlue = QStringLiteral("12582912");

// The rows of a run drawn with the program panel shown.
QStringList withPanel(const QStringList &lines, const QString &lathe = QStringLiteral("m"))
{
    HeadlessRun run(Profile::Main, lathe);
    run.engine.statics().flgprog = 1;
    return run.draw(program(lines));
}

// A panel row: its band with the five rows below it erased, the dot that places the
// text, the text.
QStringList row(double y, double x, const QString &text)
{
    const QString at = QString::number(y);
    return {QStringLiteral("box 0 %1 4340 %2 ").arg(at, QString::number(y + 1200)) + darkBlue,
            QStringLiteral("pset %1 %2 16777215").arg(QString::number(x), at),
            QStringLiteral("print %1 %2 \"%3\"").arg(QString::number(x), at, text)};
}

// True when the lines stand one after the other somewhere in the trace.
bool holdsInOrder(const QStringList &trace, const QStringList &lines)
{
    for (qsizetype at = trace.indexOf(lines.constFirst()); at >= 0; at = trace.indexOf(lines.constFirst(), at + 1))
        if (trace.mid(at, lines.size()) == lines)
            return true;
    return false;
}

struct PiecesCase {
    int length;
    QList<int> pieceStarts;
};

// A block takes rows of 40 characters at x = 100 on the row after the first line's;
// an empty block still takes one row.
TEST(Panel, ABlockIsShownInPiecesOfFortyCharacters)
{
    const PiecesCase cases[] = {{0, {0}}, {40, {0}}, {41, {0, 40}}, {90, {0, 40, 80}}};
    for (const PiecesCase &c : cases) {
        SCOPED_TRACE(c.length);
        QString block = QStringLiteral("(") + QString(c.length, u'A');
        block = c.length == 0 ? QString() : block.left(c.length - 1) + u')';
        const QStringList trace = withPanel({QStringLiteral("O1"), block, QStringLiteral("M30")});
        QStringList rows;
        double y = 2800;
        for (const int start : c.pieceStarts) {
            rows += row(y, 100, block.mid(start, 40));
            y += 200;
        }
        EXPECT_TRUE(holdsInOrder(trace, rows));
    }
}

// After row 29 (y 8000) the panel starts again at row 1, erasing rows 1 to 6 first.
TEST(Panel, TheRowsWrapToTheTopAfterTheTwentyNinth)
{
    QStringList lines{QStringLiteral("O1")};
    for (int i = 1; i < 40; ++i)
        lines << QStringLiteral("M08 (%1)").arg(i);
    const QStringList trace = withPanel(lines);
    EXPECT_TRUE(holdsInOrder(trace, row(8000, 100, QStringLiteral("M08 (27)"))));
    EXPECT_TRUE(holdsInOrder(trace, QStringList{QStringLiteral("box 0 2200 4340 3600 ") + darkBlue}
                                        + row(2400, 100, QStringLiteral("M08 (28)"))));
}

// Only a block that changes a position text adds move rows, X and Z a row each on
// the horizontal lathe. The Q block of a finishing replay adds none: its return
// leaves it where it started.
TEST(Panel, OnlyABlockThatMovesAddsMoveRows)
{
    const QStringList trace =
        withPanel({QStringLiteral("O1"), QStringLiteral("G0 X100. Z5."), QStringLiteral("N10 G1 X40."),
                   QStringLiteral("N20 Z-20."), QStringLiteral("G0 X100. Z5."), QStringLiteral("M08"),
                   QStringLiteral("G70 P10 Q20"), QStringLiteral("M30")});
    // The moves of lines 1 to 4 and the replayed N10; not M08, G70, the replayed N20.
    EXPECT_EQ(trace.filter(QStringLiteral("print 1500 ")).size(), 5);
    EXPECT_EQ(trace.filter(QStringLiteral("print 2700 ")).size(), 5);
    EXPECT_EQ(trace.filter(QStringLiteral("\"   Z-20.=-20\"")).size(), 1);
}

struct ReadoutCase {
    const char *lathe;
    const char *block;
    const char *x;
    const char *z;
};

// The readout shows the program's X and Z as the evaluator gives the position texts
// (rounded down to 5 decimals before the vertical lathe doubles or halves them), in
// the number print: sign or blank, shortest form, a blank after it.
TEST(Panel, TheReadoutShowsTheProgramPositionAndTheBlock)
{
    const ReadoutCase cases[] = {
        {"m", "G0 X50. Z-20.", "x  50 ", "  z -20 "},
        {"t", "G0 X50. Z-20.", "x  50 ", "  z -20 "},
        {"t", "G0 X10.00001 Z.5", "x  10 ", "  z  .5 "},
        {"m", "G0 X-.5 Z0", "x -.5 ", "  z  0 "},
    };
    for (const ReadoutCase &c : cases) {
        SCOPED_TRACE(c.block);
        HeadlessRun run(Profile::Main, QString::fromLatin1(c.lathe));
        const QStringList trace = run.draw(program({QStringLiteral("O1"), QString::fromLatin1(c.block)}));
        const QStringList readout = {
            QStringLiteral("box 2360 800 13360 1000 ") + darkBlue,
            QStringLiteral("pset 2360 800 16777215"),
            QStringLiteral("print 2360 800 \"%1\"").arg(QString::fromLatin1(c.x)),
            QStringLiteral("pset 3560 800 16777215"),
            QStringLiteral("print 3560 800 \"%1\"").arg(QString::fromLatin1(c.z)),
            QStringLiteral("pset 5260 800 16777215"),
            QStringLiteral("print 5260 800 \"%1\"").arg(QString::fromLatin1(c.block)),
        };
        EXPECT_TRUE(holdsInOrder(trace, readout));
    }
}

// An assignment adds a row at x = 600 after its block's line: the statement up to
// its "=", the value text it holds (the last one of a row of letters, the variable's
// number for an indirect value) and what that comes to.
TEST(Panel, AnAssignmentIsShownWithItsValue)
{
    const std::pair<const char *, const char *> cases[] = {
        {"#1=#2+3", "#1= 5+3: 8"},
        {"A=1B=2", "A=1B=2: 2"},
        {"#3=#[#2]", "#3=5: 5"},
    };
    for (const auto &[statement, shown] : cases) {
        SCOPED_TRACE(statement);
        const QStringList trace =
            withPanel({QStringLiteral("O1"), QStringLiteral("#2=5"), QString::fromLatin1(statement), QStringLiteral("M30")});
        EXPECT_TRUE(holdsInOrder(trace, row(3200, 100, QString::fromLatin1(statement))));
        EXPECT_TRUE(holdsInOrder(trace, row(3400, 600, QString::fromUtf8(shown))));
    }
}

// A WHILE block is shown twice, as its block line and in rows of 50 characters, and
// an empty row follows; the END block's jump back shows the WHILE rows once more
// (the assignment in the loop takes a row of its own).
TEST(Panel, AWhileBlockIsShownAgainInRowsOfFifty)
{
    const QString loop = QStringLiteral("WHILE [#1 LT 1] DO1 (") + QString(40, u'W') + u')';
    const QStringList trace = withPanel({QStringLiteral("O1"), QStringLiteral("#1=0"), loop,
                                         QStringLiteral("#1=#1+1"), QStringLiteral("END1"), QStringLiteral("M30")});
    EXPECT_TRUE(holdsInOrder(trace, row(3200, 100, loop.left(40)) + row(3400, 100, loop.mid(40))
                                        + row(3600, 100, loop.left(50)) + row(3800, 100, loop.mid(50))));
    EXPECT_TRUE(holdsInOrder(trace, row(4200, 100, QStringLiteral("#1=#1+1"))));
    EXPECT_TRUE(holdsInOrder(trace, row(4600, 100, QStringLiteral("END1")) + row(4800, 100, loop.left(50))
                                        + row(5000, 100, loop.mid(50))));
}

}
