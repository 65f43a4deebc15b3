#pragma once

#include "pty_peer.h"
#include "scripted_file_dialogs.h"
#include "scripted_prompts.h"

#include "editor/frm_edit.h"
#include "filescreen/frm_file.h"
#include "serial/frm_rs232c.h"
#include "shell/frm_menu.h"
#include "shell/windows.h"

#include "platform/windows/forms.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStyledItemDelegate>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// The program's windows on a screen-less display, with a program folder of their
// own, boxes answered from a script and file dialogs that choose what the test says.
class AppFixture : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        qputenv("VEXONC_HOME", home.path().toUtf8());
        // The drive folders are the test's own, never this machine's mounts.
        ASSERT_TRUE(QDir(drives.path()).mkpath(QStringLiteral("c")));
        qputenv("VEXONC_DRIVES", (drives.path() + QStringLiteral("/c")).toUtf8());
        // COM1 is the line's device; COM2 to COM5 do not exist.
        ASSERT_TRUE(line.isValid());
        qputenv("VEXONC_COM1", line.deviceName().toLocal8Bit());
        for (int port = 2; port <= 5; ++port)
            qputenv(qPrintable(QStringLiteral("VEXONC_COM%1").arg(port)), missingDevice().toLocal8Bit());
        prompts.clear();
        dialogs = ScriptedFileDialogs();
        forms = std::make_unique<Forms>(prompts, dialogs);
        registerWindows(*forms);
    }

    void TearDown() override
    {
        forms.reset();
        QCoreApplication::processEvents();
        qunsetenv("VEXONC_DRIVES");
    }

    // The program starting: the menu loaded and shown.
    frmMenu &start()
    {
        frmMenu &menu = forms->get<frmMenu>();
        menu.Show();
        settle();
        return menu;
    }

    // Lets the windows handle what is pending, activations included.
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    QString writeFile(const QString &name, const QByteArray &bytes) const
    {
        const QString path = home.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path;
    }

    QString missingDevice() const { return home.filePath(QStringLiteral("no-such-device")); }

    // Shows the editor as the file screen does after the user chose `loadreq`.
    void handOver(const QString &selfile, const QString &loadreq)
    {
        auto &screen = fileScreen();
        screen.Label4->setCaption(selfile);
        screen.Tag = loadreq;
        forms->show<Frm編集>();
        settle();
    }

    Frm編集 &editor() { return forms->get<Frm編集>(); }
    frmファイル操作 &fileScreen() { return forms->get<frmファイル操作>(); }

    // The texts that a list shows for its items.
    static QStringList shownItems(const ListBox &list)
    {
        const auto *delegate = dynamic_cast<const QStyledItemDelegate *>(list.itemDelegate());
        QStringList texts;
        for (int i = 0; i < list.ListCount(); ++i)
            texts.append(delegate ? delegate->displayText(list.item(i)->text(), QLocale()) : QString());
        return texts;
    }
    // The path of the file that the file screen's listing shows as `shown`, as the
    // screen keeps it: its folder followed by the row's name.
    QString listedPath(const QString &shown)
    {
        frmファイル操作 &screen = fileScreen();
        const qsizetype row = shownItems(*screen.List1).indexOf(shown);
        return row < 0 ? QString() : screen.seldir + screen.List1->List(int(row));
    }

    QTemporaryDir home;
    QTemporaryDir drives;
    PtyPeer line;
    ScriptedPrompts prompts;
    ScriptedFileDialogs dialogs;
    std::unique_ptr<Forms> forms;
};
