#include "cycle_drawing.h"

#include "nceval/engine_host.h"

#include <QStringList>

// After the passes of each profile segment the window handles its pending events
// once. The quit key ends the cycle and asks the run, through `qmode`, whether the
// drawing is to end; a view key ends it so that the run applies the key at once;
// closing the window ends it too. Any other key waits in `keycmd` for the run.
bool CycleDrawing::stopPoint()
{
    st.host.doEvents();
    if (windowClosing())
        return true;
    const QString &key = st.keycmd;
    if (key == QStringLiteral("Q") || key == QStringLiteral("q")) {
        st.qmode = QStringLiteral("Q");
        return true;
    }
    static const QStringList viewKeys{QStringLiteral("P"), QStringLiteral("S"), QStringLiteral("B"),
                                      QStringLiteral("D"), QStringLiteral("U"), QStringLiteral("R"),
                                      QStringLiteral("L"), QStringLiteral("v"), QStringLiteral("i")};
    return viewKeys.contains(key);
}

// The main editor marks its closing in `qflg`; the simple editor's window is
// hidden when it is closed.
bool CycleDrawing::windowClosing() const
{
    return st.profile == Profile::Main ? st.qflg == 9999 : !st.host.windowVisible();
}
