#include "plotter.h"

// An answered point question leaves no region zoom half picked.
void Plotter::emptyZoomCorners()
{
    for (int i = 0; i < 3; ++i)
        st_.zoomrect[i].clear();
}
