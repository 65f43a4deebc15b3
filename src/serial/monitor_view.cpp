/*
 * Each repaint replaces the whole text from the shared MonitorText, which must outlive the view.
 */
#include "monitor_view.h"

namespace {

constexpr int repaintMs = 16;

}

MonitorView::MonitorView(QWidget *parent, const MonitorText &text) : QPlainTextEdit(parent), text_(text)
{
    setReadOnly(true);
    setFrameShape(QFrame::NoFrame);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    later_.setSingleShot(true);
    connect(&later_, &QTimer::timeout, this, [this] { showNow(); });
    sinceShown_.start();
}

void MonitorView::showWhenDue()
{
    const qint64 elapsed = sinceShown_.elapsed();
    // After 10 ms the timer gets the remaining 6; a running timer is left alone, so steady calls
    // cannot keep postponing the repaint.
    if (elapsed >= repaintMs)
        showNow();
    else if (!later_.isActive())
        later_.start(int(repaintMs - elapsed));
}

void MonitorView::showNow()
{
    later_.stop();
    setPlainText(text_.text());
    sinceShown_.restart();
}
