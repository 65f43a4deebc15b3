#pragma once

#include <QString>

// What the first block of a cycle leaves for the second: the depth of cut, the
// retract amount for X and its copy for the Z retract, as texts.
struct FirstBlockAmounts {
    QString cutdepth;
    QString retract;
    QString retractz;
};

// The amounts one second block works with, evaluated wherever they are used: its
// own copies of the first block's amounts, which take the signs of the cutting
// direction, and its finishing allowances in X (a diameter) and Z.
struct CycleAmounts : FirstBlockAmounts {
    QString Ufin;
    QString Wfin;
};
