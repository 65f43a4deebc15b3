// findbench: the find dialogs on the real editor without a screen: find next in a
// read view of 25,999 lines (the hits of every ninetieth line, and one hit at the
// very end from the top), an upward find across 10,000 lines of the edit view,
// and すべて置換 of 5,000 hits.

#include "bench_app.h"

#include "editor/find_dialogs.h"
#include "editor/frm_edit.h"
#include "filescreen/frm_file.h"
#include "shell/frm_menu.h"

#include "platform/windows/forms.h"
#include "platform/windows/rich_text_box.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

// A program of `count` lines: the O number, count - 2 moves and `last`. Z runs from 0 to 89, so
// Z-89. first stands at i = 89, as G01 X59. Z-89., and 25,999 lines hold 288 of them.
QByteArray lines(int count, const QByteArray &last)
{
    QByteArray text = "O0001\r\n";
    for (int i = 1; i < count - 1; ++i)
        text += "G01 X" + QByteArray::number(20 + i % 50) + ". Z-" + QByteArray::number(i % 90) + ".\r\n";
    return text + last + "\r\n";
}

// The file closes as the function returns, so its bytes are written out before an editor opens it.
QString written(const QTemporaryDir &home, const QByteArray &bytes)
{
    QFile file(home.filePath(QStringLiteral("long.rv4")));
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return file.fileName();
}

// Handling an event may post further ones, hence several rounds; their fixed number ends the wait
// even if a timer keeps firing.
void settle()
{
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
}

// Milliseconds per run of `runs` runs of `step`.
template <typename Step> double perRun(int runs, Step step)
{
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < runs; ++i)
        step();
    return double(clock.nsecsElapsed()) / 1e6 / runs;
}

// Option1[1] looks down and Option1[0] up; Return in the text field starts the find. The figures
// include filling in the dialog.
void enter(FindDialog &dialog, const QString &text, bool down)
{
    dialog.Text1->setText(text);
    dialog.Option1[down ? 1 : 0]->setValue(true);
    QTest::keyClick(dialog.Text1, Qt::Key_Return);
}

}

int main(int argc, char **argv)
{
    // Qt picks its platform while the application is constructed, so this must come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir home;
    qputenv("VEXONC_HOME", home.path().toUtf8());
    const QString path = written(home, lines(25999, "M30(LAST)"));

    BenchApp app;
    Forms &forms = app.forms;
    forms.get<frmMenu>().Show();
    app.handOver(path);
    settle();
    Frm編集 &window = forms.get<Frm編集>();
    window.Timer1_Timer();
    settle();
    std::printf("the read view holds %d lines\n", window.RichTextBox1->document()->blockCount());

    window.読出しファイル内検索_Click();
    auto &readFind = forms.get<frm読出しファイル内検索>();
    // The 288 hits outnumber these 200 finds; the 199 upward ones below lead from the 200th hit
    // back to the first.
    std::printf("%-44s %8.3f ms\n", "read view, find next (every 90th line)",
                perRun(200, [&] { enter(readFind, QStringLiteral("Z-89."), true); }));
    std::printf("%-44s %8.3f ms\n", "read view, walking back up",
                perRun(199, [&] { enter(readFind, QStringLiteral("Z-89."), false); }));
    std::printf("%-44s %8.3f ms\n", "read view, the last line from the top",
                perRun(20, [&] {
                    // Each run makes two finds, this one and one for (none), which stands nowhere
                    // in the file; the halving gives the time of one.
                    enter(readFind, QStringLiteral("M30(LAST"), true);
                    readFind.Text1->setText(QStringLiteral("(none)"));
                    QTest::keyClick(readFind.Text1, Qt::Key_Return);
                }) / 2);

    window.編集_Click();
    // MARK stands in the first line alone, so a find upwards from the end crosses all 10,000
    // lines.
    window.RichTextBox2->setText(QString::fromLatin1(lines(10000, "M30")).replace(QLatin1String("O0001"),
                                                                                 QLatin1String("MARK")));
    window.検索_Click();
    settle();
    auto &find = forms.get<frm検索>();
    std::printf("%-44s %8.3f ms\n", "edit view, up from the end to the top (10,000 lines)",
                perRun(20, [&] {
                    // A hit leaves the selection at the top, so each run has to start from the end
                    // again.
                    window.RichTextBox2->setSelStart(window.RichTextBox2->TextLength());
                    enter(find, QStringLiteral("mark"), false);
                }));

    // 5,002 lines are 5,000 moves, each holding ". Z" once, between the O number and M30.
    window.RichTextBox2->setText(QString::fromLatin1(lines(5002, "M30")));
    window.RichTextBox2->setSelStart(0);
    enter(find, QStringLiteral("."), true);
    QTest::mouseClick(find.Command3, Qt::LeftButton);
    settle();
    auto &replace = forms.get<frm置換>();
    replace.Text1->setText(QStringLiteral(". Z"));
    replace.Text2->setText(QStringLiteral(".0 Z"));
    window.RichTextBox2->setSelStart(0);
    enter(replace, QStringLiteral(". Z"), true);
    // Drops earlier messages, so that those printed at the end come from the replacement.
    app.prompts.clear();
    // A single run: ".0 Z" does not contain ". Z", so a second would find nothing left to replace.
    std::printf("%-44s %8.1f ms\n", "すべて置換 of 5,000 hits", perRun(1, [&] {
                    QTest::mouseClick(replace.Command4, Qt::LeftButton);
                }));
    std::printf("replaced: %lld hits of \".0 Z\", message %s\n",
                qlonglong(window.RichTextBox2->Text().count(QLatin1String(".0 Z"))),
                qPrintable(app.prompts.messages().join(u'|')));
    return 0;
}
