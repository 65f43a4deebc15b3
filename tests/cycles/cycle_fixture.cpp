/*
 * Feeds a program to the roughing cycle through the hand-over file and turns the lines it draws
 * back into text that tests can compare. The start position goes in as expressions on the drawing
 * axes of the lathe type, and the recorded twips come out through the inverse mapping. Expected
 * and drawn moves share one formatter, so both are rounded alike before they are compared.
 */
#include "cycle_fixture.h"

#include "platform/files/program_folder.h"
#include "runtime/number_text.h"
#include "platform/files/text_file.h"

#include <QFile>

#include <cmath>

namespace {

QString number(double v)
{
    QString text = QString::number(v, 'f', 5);
    // Stops once the point itself is gone, so 100.00000 becomes 100 and not 1.
    while (text.contains(u'.') && (text.endsWith(u'0') || text.endsWith(u'.')))
        text.chop(1);
    // A tiny negative such as -0.000001 rounds to -0 and would otherwise differ from 0 as text.
    return text == QStringLiteral("-0") ? QStringLiteral("0") : text;
}

}

QString move(double x1, double z1, double x2, double z2, unsigned colour)
{
    return QStringLiteral("X%1 Z%2 > X%3 Z%4 %5")
        .arg(number(x1), number(z1), number(x2), number(z2), QString::number(colour, 16));
}

const QStringList stepShaft{
    QStringLiteral("O0001"),     QStringLiteral("G71U2.R.5"),  QStringLiteral("G71P10Q40U.5W.25F.2"),
    QStringLiteral("N10G0X40."), QStringLiteral("G1Z-20."),    QStringLiteral("X60.Z-30."),
    QStringLiteral("N40Z-40."),  QStringLiteral("M30"),
};

const QStringList faceToShoulder{
    QStringLiteral("O0002"),      QStringLiteral("G72W2.R.5"), QStringLiteral("G72P10Q40U.5W.25F.2"),
    QStringLiteral("N10G0Z-20."), QStringLiteral("G1X60."),    QStringLiteral("X40.Z-10."),
    QStringLiteral("N40Z0"),      QStringLiteral("M30"),
};

void addPass(QStringList &moves, double from, double level, double cutEnd, double retractX)
{
    // From level 96.5 with the cut to -39.75, the retract ends at X97.5 Z-39.25.
    const double back = level + retractX;
    moves << move(from, 5.25, level, 5.25, red) << move(level, 5.25, level, cutEnd, yellow)
          << move(level, cutEnd, back, cutEnd + .5, yellow) << move(back, cutEnd + .5, back, 5.25, red);
}

std::string viewName(const ::testing::TestParamInfo<View> &info)
{
    return std::string(info.param.profile == Profile::Main ? "Main" : "Memo") + (info.param.orient == -1 ? "_t" : "_m");
}

CycleFixture::CycleFixture(Profile profile, int orient)
    : st(profile, host), eval(st), store(st, eval), reader(st, store), plot(st), cycle(st, reader, eval, plot),
      orient(orient)
{
    // The variable belongs to the whole process, so of two fixtures alive at once the later one
    // sets the folder for both.
    qputenv("VEXONC_HOME", home.path().toLocal8Bit());
    st.mytimSpins = false;
    st.lathemode = orient == -1 ? QStringLiteral("t") : QStringLiteral("m");
}

void CycleFixture::startAt(const QString &x, const QString &z)
{
    if (orient == -1) {
        // X is a diameter and is drawn at half size. Here it lies on the horizontal axis, so it is
        // halved beforehand, and Z is doubled to cancel the halving on the vertical axis. The
        // brackets keep an expression whole.
        curh = QStringLiteral("[") + x + QStringLiteral("]/2");
        curv = QStringLiteral("[") + z + QStringLiteral("]*2");
    } else {
        curh = z;
        curv = x;
    }
}

void CycleFixture::handOver(const QStringList &program, int index)
{
    // Written anew for each call, because the cycle removes the file once it has run.
    writeTextLines(handOverFilePath(), program);
    st.qmode.clear();
    curline = index;
    // The main window passes its line as a 16-bit integer, the other as a double; the local copy
    // carries the cycle's result back to `curline`.
    if (st.profile == Profile::Main) {
        std::int16_t line = std::int16_t(index);
        cycle.mycycle(line, curh, curv, orgh, orgv, myscale, drawcolor, steplimit, movecnt, curspeed, compoff, mynest,
                      orient);
        curline = line;
    } else {
        double line = index;
        cycle.mycycle(line, curh, curv, orgh, orgv, myscale, drawcolor, steplimit, movecnt, curspeed, compoff, mynest,
                      orient);
        curline = int(line);
    }
}

void CycleFixture::drawCycle(const QStringList &program, int firstBlock, const QString &x, const QString &z)
{
    startAt(x, z);
    // The first block only stores depth and retract in `cycle.kept`; the second draws with them,
    // so the order matters.
    handOver(program, firstBlock);
    handOver(program, firstBlock + 1);
}

void CycleFixture::drawCycles(const QStringList &program)
{
    QString x = QStringLiteral("500");
    QString z = QStringLiteral("300");
    for (int i = 0; i < program.size(); ++i) {
        const QString &block = program[i];
        const double g = Val(reader.mynum(block, QStringLiteral("G"), mynest));
        if (g == 71 || g == 72) {
            startAt(x, z);
            handOver(program, i);
            // The loop's increment then steps past the last block the cycle consumed, so profile
            // blocks never change the tool position.
            i = curline;
            continue;
        }
        const QString bx = reader.mynum(block, QStringLiteral("X"), mynest);
        const QString bz = reader.mynum(block, QStringLiteral("Z"), mynest);
        x = bx.isEmpty() ? x : bx;
        z = bz.isEmpty() ? z : bz;
    }
}

QStringList CycleFixture::moves()
{
    QStringList out;
    int thickening = 0;
    for (const auto &op : host.recording().opsOf(RecordingCanvas::Op::Line)) {
        if (thickening > 0) {
            --thickening;
            continue;
        }
        // The first of the five black lines is listed and the next four are skipped.
        if (op.colour == 0)
            thickening = 4;
        // On the horizontal lathe, y 7995 gives 2 x (9000 - 7995) / 20 = X100.5, and x 6105 gives
        // Z5.25.
        if (orient == -1)
            out.append(move(2 * (op.x1 - orgh) / myscale, (orgv - op.y1) / myscale, 2 * (op.x2 - orgh) / myscale,
                            (orgv - op.y2) / myscale, op.colour));
        else
            out.append(move(2 * (orgv - op.y1) / myscale, (op.x1 - orgh) / myscale, 2 * (orgv - op.y2) / myscale,
                            (op.x2 - orgh) / myscale, op.colour));
    }
    return out;
}

int CycleFixture::otherFigures()
{
    return int(host.recording().ops().size() - host.recording().opsOf(RecordingCanvas::Op::Line).size());
}

bool CycleFixture::handOverFileExists() const
{
    return QFile::exists(handOverFilePath());
}
