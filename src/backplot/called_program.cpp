#include "drawing_engine.h"

#include "hand_over.h"

#include "runtime/resume_next.h"
#include "runtime/run_error.h"

// Swaps the text in hand for the called program's, one level deeper. The level keeps
// the caller's name and the calling block, for the return. The simple editor keeps
// the requested name after a modal re-call.
void DrawingEngine::enterCalledProgram(const QString &name, bool recall)
{
    RunLocals &r = *run_;
    const std::int16_t level = statics_.mynest;
    r.callstack[std::size_t(level)][0] = level == 0 ? st_.programName : r.calledname;
    r.callstack[std::size_t(level)][1] = double(r.curline);
    st_.programName = name;
    const QStringList text = fetchCalledText(name);
    statics_.mynest = std::int16_t(level + 1);
    r.calledname = name;
    takeCalledText(text);
    if (!recall || st_.profile == Profile::Main)
        st_.programName = r.line(0).left(5);
}

// The end of a called program's text: the caller's text is taken up again (the main
// program's from the edit view, a called one's fetched again by the name it was
// called by) and the drawing goes on with the block after the call.
Flow DrawingEngine::macroReturn()
{
    RunLocals &r = *run_;
    const std::int16_t level = std::int16_t(statics_.mynest - 1);
    checkIndex(level, qsizetype(r.callstack.size()));
    statics_.mynest = level;
    takeCalledText(level == 0 ? handOverText(st_.host.editText()) : callerText(level));
    if (st_.profile == Profile::Main)
        st_.programName = r.line(0).left(5);
    resumeNext([&] { vars_.myhnum(-1, QString(), level); });
    r.startline = int(r.callstack[std::size_t(level)][1].number()) + 1;
    return Flow::reenter(Entry::Return);
}

QStringList DrawingEngine::callerText(std::int16_t level)
{
    RunLocals &r = *run_;
    const QString name = r.callstack[std::size_t(level)][0].text();
    st_.programName = name;
    r.calledname = name;
    return fetchCalledText(name);
}

// Only what the window's fetch writes is read: a hand-over file left from before
// is removed first. The fetch may change the editor's program number; it is kept.
QStringList DrawingEngine::fetchCalledText(const QString &name)
{
    discardHandOver();
    const std::int16_t p = st_.p;
    resumeNext([&] { st_.host.fetchProgram(name); });
    st_.p = p;
    return takeHandOver();
}

// A text longer than the run holds is cut at the same limit as the edit text. An
// empty file is one empty block, whose end returns to the caller. A run going on to
// the end of the text goes on to the end of the new one.
void DrawingEngine::takeCalledText(const QStringList &lines)
{
    RunLocals &r = *run_;
    const bool toEnd = r.runto == double(r.lastline);
    r.lastline = r.takeText(lines.isEmpty() ? QStringList{QString()} : lines) - 1;
    if (toEnd)
        r.runto = double(r.lastline);
}
