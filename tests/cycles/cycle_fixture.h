#pragma once

#include "cycles/roughing_cycle.h"
#include "nceval/evaluator.h"
#include "nceval/variable_store.h"
#include "nceval/word_reader.h"
#include "plot/plotter.h"
#include "test_host.h"

#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>

inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

// A headless window that counts its yields and lets a test act at each one, as a
// key pressed or a window closed during the drawing would.
class YieldingHost : public TestHost {
public:
    void doEvents() override
    {
        ++yields;
        if (onYield)
            onYield(yields);
    }
    bool windowVisible() const override { return visible; }

    int yields = 0;
    std::function<void(int)> onYield;
    bool visible = true;
};

// One editor window's roughing cycle on a headless window, with a program folder of
// its own, handed cycle blocks the way the drawing run hands them over. The view
// puts the program origin at 6000, 9000 twips at 20 twips per unit.
class CycleFixture {
public:
    explicit CycleFixture(Profile profile = Profile::Main, int orient = 1);

    // The tool position where the cycle is reached, as the run keeps it for the
    // lathe type's drawing axes.
    void startAt(const QString &x, const QString &z);
    // Writes the program to the hand-over file, empties `qmode` and hands the block
    // at `index` to the cycle; `curline` then holds what the cycle left.
    void handOver(const QStringList &program, int index);
    // Both blocks of a cycle, the first at `firstBlock`, reached at X, Z.
    void drawCycle(const QStringList &program, int firstBlock, const QString &x = QStringLiteral("100."),
                   const QString &z = QStringLiteral("5."));
    // Every block of the program whose first G word is 71 or 72, in order, going on
    // after the block the cycle leaves in `curline`; the tool position is taken from
    // the last X and Z words before each cycle block.
    void drawCycles(const QStringList &program);

    // Every straight line drawn, turned back into program units in the lathe type's
    // view: "X100.5 Z5.25 > X96.5 Z5.25 ff" (colour in hex). A black move is drawn
    // thick, as five lines; it is listed once.
    QStringList moves();
    // Figures other than straight lines (the dots and markers of arcs).
    int otherFigures();
    const QStringList &messages() { return host.scripted().messages(); }
    bool handOverFileExists() const;

    QTemporaryDir home;
    YieldingHost host;
    EngineState st;
    Evaluator eval;
    VariableStore store;
    WordReader reader;
    Plotter plot;
    RoughingCycle cycle;

    int curline = 0;
    QString curh;
    QString curv;
    double orgh = 6000;
    double orgv = 9000;
    double myscale = 20;
    double drawcolor = 0xFF;
    double steplimit = 99999999;
    double movecnt = 0;
    std::int16_t curspeed = 0;
    std::int16_t compoff = 0;
    std::int16_t mynest = 0;
    int orient;
};

// A move in the form `moves()` lists it.
QString move(double x1, double z1, double x2, double z2, unsigned colour);

constexpr unsigned red = 0xFF;
constexpr unsigned yellow = 0xFFFF;
constexpr unsigned green = 0xFF00;
constexpr unsigned cyan = 0xFFFF00;

// A pass of the test programs (start X100. Z5., depth 2., retract .5, allowances
// U.5 W.25), as the cycle draws it: the plunge from the previous level's return,
// or from the shifted start, to the level; the cut to the cut end; the retract by
// 2 x .5 in X (or by `retractX` after a change of sign) and .5 in Z; the rapid
// back to the shifted start Z 5.25. The first profile block of the programs is a
// G0, so the plunge is red.
void addPass(QStringList &moves, double from, double level, double cutEnd, double retractX = 1);

// A step shaft from X100. Z5.: profile X40. to Z-20., a taper to X60. Z-30., then to
// Z-40.; depth 2. (4 in diameter), retract .5, allowances U.5 W.25. Line 1 is the
// first cycle block, line 2 the second, line 6 the block N=Q.
extern const QStringList stepShaft;

// A face from X100. Z5.: profile down to Z-20., across to X60., a taper to X40.
// Z-10., then to Z0; depth W2., retract .5, allowances U.5 W.25. Line 1 is the
// first cycle block, line 2 the second, line 6 the block N=Q.
extern const QStringList faceToShoulder;

// The two editor windows on the two lathe types.
struct View {
    Profile profile;
    int orient;
};
inline const View allViews[] = {{Profile::Main, 1}, {Profile::Main, -1}, {Profile::Memo, 1}, {Profile::Memo, -1}};
std::string viewName(const ::testing::TestParamInfo<View> &info);
