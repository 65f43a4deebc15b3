#pragma once

#include "number_or_text.h"

#include "platform/canvas/colour.h"
#include "runtime/run_error.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

// A corner rounding (",R") waiting for the block that gives its second segment.
struct PendingRounding {
    double flag = 0; // 1 while pending
    QString startH;  // start of the first segment
    QString startV;
    QString value;   // the radius as value text
};

// A chamfer (",C") waiting for the block that gives its second segment.
struct PendingChamfer {
    double flag = 0; // 1 while pending
    QString startH;  // start of the first segment
    QString startV;
    QString cornerH; // the corner point
    QString cornerV;
    QString value;   // the chamfer as value text
};

// The values of one drawing run: created empty when the run starts, released when it
// ends. Restarts within the run keep them unless they set them.
struct RunLocals {
    static constexpr int lineLimit = 3000; // prgtext holds the indexes 0 to 3000

    // The program text being drawn, one block per entry (a called macro program's
    // text while it is drawn).
    std::vector<QString> prgtext = std::vector<QString>(lineLimit + 1);
    // The block of `prgtext` at an index; outside 0 to 3000 a subscript failure.
    QString &line(int index)
    {
        checkIndex(index, lineLimit + 1);
        return prgtext[std::size_t(index)];
    }
    // Puts the lines into `prgtext` from index 0 on, as many as it holds; returns
    // how many it took.
    int takeText(const QStringList &lines)
    {
        const int count = int(std::min<qsizetype>(lines.size(), lineLimit + 1));
        std::copy_n(lines.begin(), count, prgtext.begin());
        return count;
    }

    int curline = 0;   // the current block; the write index while the text is read
    int lastline = 0;  // the last block read
    int startline = 0; // first block of the block loop
    int loopEnd = 0;   // the last block of the block loop, taken when the loop is entered
    double steplimit = 0; // the block count at which the run stops for the step prompt
    double movecnt = 0;   // blocks counted since the last restart
    NumberOrText runto;   // equal to `lastline` while the run goes on to its end
    int orient = 0;       // 1 horizontal lathe "m", -1 vertical lathe "t"
    Colour bgcolor = 0;   // the drawing's background
    Colour textcolor = 0; // the text colour after the status lines
    double promptx = 0;   // where the step and end prompts stand
    double prompty = 0;
    int skipup = 0;       // 1 after the run sent itself an Up keystroke
    NumberOrText myans;   // the answer of the quit question and the prompts

    double drawcolor = 0;      // the motion colour in force
    std::int16_t compoff = 0;  // the nose-radius offset in twips
    QString prevh;             // tool position before the block, drawing axes h and v
    QString prevv;
    QString newh;              // tool position after the block
    QString newv;
    PendingRounding rpend;
    PendingChamfer cpend;
    std::array<std::array<NumberOrText, 2>, 6> callstack; // per level: caller's name, calling block
    std::array<std::array<QString, 4>, 6> g66tab;         // per level: "66", G66 block, last call point h, v
    QString calledname; // the name the called program in hand was fetched by, to fetch it again
    std::array<std::int16_t, 7> whileline{};              // per DO number: its WHILE block
    std::array<std::int16_t, 7> endline{};                // per DO number: its END block
    int dispcnt = 0;   // the program panel's row last used
    int fakekey = 0;   // the simple editor's faked first keys

    // The finishing replay of a G70 block, kept across restarts, calls and returns.
    int g70line = 0;  // the G70 block while a replay is pending
    QString g70p;     // its P and Q words; a replay is pending while `g70q` is not empty
    QString g70q;
    QString g70saveh; // the tool position before the G70 block
    QString g70savev;

    bool waiting = false; // true while the run yields inside one of its waits
};
