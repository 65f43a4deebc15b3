#include "plotter.h"

#include "nceval/engine_host.h"

// Edges count as on the window; the size is read anew at every test, since the
// user may resize the window while a drawing runs.
bool Plotter::onWindow(double h, double v) const
{
    return h >= 0 && h <= st_.host.windowWidth() && v >= 0 && v <= st_.host.windowHeight();
}

// An answered point question leaves no region zoom half picked.
void Plotter::emptyZoomCorners()
{
    for (int i = 0; i < 3; ++i)
        st_.zoomrect[i].clear();
}
