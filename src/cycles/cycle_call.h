#pragma once

#include <QString>

#include <cstdint>

// The thirteen values the drawing run hands to a cycle block, as references to the
// run's own variables. The cycle writes back only the block index, the motion
// colour and (through the corner-radius routine) the speed level.
struct CycleCall {
    double &curline;                // index of the cycle block; after a second block the block N=Q
    const QString &curh;            // tool position, horizontal drawing axis, as text
    const QString &curv;            // tool position, vertical drawing axis, as text
    const double &orgh;             // window x of the program origin, twips
    const double &orgv;             // window y of the program origin, twips
    const double &myscale;          // twips per program unit
    double &drawcolor;              // the motion colour in force
    const double &steplimit;        // block count at which the run stops for its step prompt
    const double &movecnt;          // blocks counted so far
    std::int16_t &curspeed;         // drawing delay level
    const std::int16_t &compoff;    // tool-nose offset line in twips
    const std::int16_t &mynest;     // macro call level of every word search
    const int &orient;              // 1 horizontal lathe "m", -1 vertical lathe "t"
};
