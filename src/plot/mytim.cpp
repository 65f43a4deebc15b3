#include "plotter.h"

#include "runtime/counting_loop.h"
#include "runtime/whole_number.h"

#include <cmath>

namespace {

// The busy-wait's work: a store the compiler must keep.
volatile unsigned spinSink = 0;

}

void Plotter::mytim(const double &bspeed, const double &spd)
{
    const double last = divide(1000.0, spd);
    if (!st_.mytimSpins) {
        const double passes = last >= 0 ? std::floor(last) + 1 : 0;
        // A level from 0 to below 1, that of every dot at full speed, is one pass
        // of the loop.
        if (bspeed >= 0 && bspeed < 1) {
            st_.mytimPasses += passes;
            return;
        }
        countingLoop(0.0, bspeed, 1.0, [&](double) {
            st_.mytimPasses += passes;
            return true;
        });
        return;
    }
    countingLoop(0.0, bspeed, 1.0, [&](double) {
        countingLoop(0.0, last, 1.0, [&](double) {
            spinSink = spinSink + 1;
            st_.mytimPasses += 1;
            return true;
        });
        return true;
    });
}
