#pragma once

#include "app_fixture.h"
#include "byte_names.h"
#include "file_times.h"

#include "editor/frm_memo.h"

#include "platform/files/text_file.h"

#include <QDir>
#include <QTest>

inline const QDateTime longAgo(QDate(2000, 1, 1), QTime(0, 0));

inline QDateTime day(int year) { return QDateTime(QDate(year, 6, 1), QTime(8, 0)); }

class FileScreenTest : public AppFixture {
protected:
    // A program file in the program folder, last modified at `when`.
    QString program(const QString &name, const QDateTime &when, const QByteArray &bytes = "O1\r\nM30\r\n")
    {
        const QString path = writeFile(name, bytes);
        EXPECT_TRUE(setModified(path, when));
        return path;
    }

    // The program started and ファイル編集 chosen: the editor shows the file screen,
    // which lists the program folder (whose "." and ".." are older than any file).
    frmファイル操作 &openScreen()
    {
        if (!forms->find<frmMenu>())
            start();
        EXPECT_TRUE(setModified(home.path(), longAgo));
        QTest::mouseClick(forms->get<frmMenu>().Command1[0], Qt::LeftButton);
        settle();
        EXPECT_TRUE(fileScreen().isVisible());
        return fileScreen();
    }

    static QStringList items(const ListBox &list)
    {
        QStringList texts;
        for (int i = 0; i < list.ListCount(); ++i)
            texts.append(list.List(i));
        return texts;
    }
    static void select(frmファイル操作 &screen, const QString &name)
    {
        screen.List1->setListIndex(int(items(*screen.List1).indexOf(name)));
    }
    // What a label shows: the picture of its caption.
    static QImage shownLabel(Label &label) { return label.grab().toImage(); }

    // A program file in the program folder named "Oテスト.rv4" in code page 932
    // bytes, as copied from a Windows machine without converting its name.
    static QByteArray windowsName() { return encodeCp932(QStringLiteral("Oテスト.rv4")); }
    void windowsNamedProgram(const QByteArray &bytes)
    {
        ASSERT_TRUE(writeByteNamed(home.path(), windowsName(), bytes, day(2020)));
    }
    frmMemo &memo() { return forms->get<frmMemo>(); }
    // The names of the rows kept in a folder tab.
    static QStringList savedNames(const frmファイル操作 &screen, int tab)
    {
        QStringList names;
        for (const FileRow &row : screen.mytablist[tab])
            names.append(row.name);
        return names;
    }
};
