#pragma once

#include "scripted_file_dialogs.h"
#include "scripted_prompts.h"

#include "editor/frm_edit.h"
#include "filescreen/frm_file.h"
#include "shell/windows.h"

#include "platform/windows/forms.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <functional>

// A file of the benchmark, written whole.
// Handles pending events until none is left, timers due now included.
inline void untilIdle()
{
    for (int i = 0; i < 50; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// How long `measured` takes, in milliseconds.
inline double milliseconds(const std::function<void()> &measured)
{
    QElapsedTimer clock;
    clock.start();
    measured();
    return clock.nsecsElapsed() / 1e6;
}

inline void writeBenchFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
}

// The program's windows for a benchmark: boxes answered from a script, file dialogs
// that choose nothing.
struct BenchApp {
    ScriptedPrompts prompts;
    ScriptedFileDialogs dialogs;
    Forms forms{prompts, dialogs};
    BenchApp() { registerWindows(forms); }

    // Shows the editor as the file screen does after the user chose `path`; the
    // editor takes the file at its activation.
    void handOver(const QString &path)
    {
        auto &screen = forms.get<frmファイル操作>();
        screen.Label4->setCaption(path);
        screen.Tag = path;
        forms.show<Frm編集>();
    }
};
