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
    // Every block of the program whose first G word is 71 or 72, in order, going on
    // after the block the cycle leaves in `curline`.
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
