#include "drawing_engine.h"

#include "hand_over.h"

#include "platform/files/program_folder.h"

namespace {

const Colour darkBlue = 0xC00000;

}

void DrawingEngine::startRun()
{
    RunLocals &r = *run_;
    if (st_.profile == Profile::Main) {
        st_.sqrerr = 0;
    } else {
        // The simple editor keeps its leave request for one run only, and fakes its
        // first two keys instead of sending itself one.
        st_.mybflg.clear();
        r.fakekey = 1;
    }
    statics_.flgfast = 1;
    r.orient = st_.lathemode == QLatin1String("m") ? 1 : -1;
    // From its first block to its end the run steers by the window's keys: the
    // window takes the keyboard, which would otherwise stay with a hidden text box
    // and type the keys into the program.
    st_.host.focusWindow();
}

Entry DrawingEngine::fullRestart()
{
    RunLocals &r = *run_;
    statics_.mynest = 0;
    r.bgcolor = darkBlue;
    r.textcolor = colours::white;
    vars_.myhnum(0, QStringLiteral("00"), statics_.mynest);
    if (!readEditText())
        return handOverFailed();
    r.lastline = r.curline - 1;
    clearWindow();
    if (st_.profile == Profile::Main)
        st_.host.hideControls();
    r.promptx = st_.host.windowWidth() * 1.85 / 5;
    r.prompty = st_.host.windowHeight() - 3000;
    if (statics_.flgprog == 0)
        statics_.flgprog = 0;
    if (statics_.flgskip == 0)
        statics_.flgskip = 1;
    r.runto = r.lastline;
    if (st_.bflg > 0)
        return Entry::ZoomWait;
    if (st_.profile == Profile::Main) {
        // The Up arrow comes back through the key handler as "U" at the first block,
        // and with `skipup` set it redraws once without moving the view.
        st_.host.sendKeys(QStringLiteral("{up}"));
        r.skipup = 1;
    }
    return Entry::View;
}

bool DrawingEngine::readEditText()
{
    RunLocals &r = *run_;
    try {
        r.curline = r.takeText(handOverText(st_.host.editText()));
        if (r.curline > RunLocals::lineLimit)
            st_.host.prompts().msgBox(QStringLiteral("描画上限の3000行を超えました 3000行までを描画します"));
        return true;
    } catch (const RunError &) {
        return false;
    }
}

Entry DrawingEngine::handOverFailed()
{
    st_.host.prompts().msgBox(QStringLiteral("描画するプログラムを受け渡せません 描画を中止します\r\n")
                              + handOverFilePath());
    leaveWindow();
    return Entry::Left;
}

Entry DrawingEngine::viewRestart()
{
    if (statics_.flgview == 0)
        defaultView();
    return Entry::Status;
}

Entry DrawingEngine::statusRestart()
{
    RunLocals &r = *run_;
    statusLines();
    startPoint();
    r.dispcnt = 1;
    r.movecnt = 0;
    drawGrid();
    st_.keycmd.clear();
    r.compoff = 0;
    return Entry::Loop;
}

Entry DrawingEngine::loopRestart()
{
    RunLocals &r = *run_;
    if (statics_.flgfast == 1)
        r.steplimit = 99999999;
    r.startline = 0;
    return Entry::Return;
}

Entry DrawingEngine::restartByLevel()
{
    if (statics_.mynest > 0) {
        statics_.mynest = 0;
        run_->curline = 0;
        return Entry::Full;
    }
    return Entry::View;
}
