#pragma once

// A point on the window in twips: h to the right of the left edge, v down from the
// top edge.
struct ScreenPoint {
    double h = 0;
    double v = 0;
};
