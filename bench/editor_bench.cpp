// editorbench: how fast the editor windows come up and take a file, on the real
// windows without a screen: the start-up to the menu, the program buffer's reading
// of a 25,999-line file of 199 programs alone, the hand-over of that file to an
// editor until it is idle, then the commands on that file (a page click, Down in
// the list, selecting a 25,000-line program, the edit layout, a size step and one
// key typed in the edit view), the simple editor's 拡大 on a text of 10,000 lines,
// and the file screen's listing of a folder of 2,500 program files (read,
// date-sorted, the four lists filled), beside `ls -l` on it, and each column
// header's sort of 2,501 rows in their worst order.

#include "bench_app.h"
#include "median_timing.h"

#include "editor/frm_edit.h"
#include "editor/frm_memo.h"
#include "filescreen/frm_file.h"
#include "shell/frm_menu.h"
#include "shell/windows.h"

#include "platform/windows/forms.h"
#include "platform/windows/rich_text_box.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QLineEdit>
#include <QTextDocument>
#include <QTest>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/time.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int programs = 199;
constexpr int lines = 25999;
constexpr int listedFiles = 2500;

// A file of 199 programs in 25,999 lines, as a shop's long program file looks.
QByteArray longProgramFile()
{
    QByteArray text;
    const int perProgram = lines / programs;
    int written = 0;
    for (int k = 1; k <= programs; ++k) {
        text += "O" + QByteArray::number(1000 + k) + "(PART " + QByteArray::number(k) + ")\r\n";
        ++written;
        const int body = k == programs ? lines - written : perProgram - 1;
        for (int i = 0; i < body; ++i, ++written)
            text += "G01 X" + QByteArray::number(20 + i % 50) + ". Z-" + QByteArray::number(i % 90) + ". F0.2\r\n";
    }
    return text;
}

// A folder of program files as a shop's machine folder looks: names of one
// machine, each file a few hundred bytes, each modified at its own time.
void writeProgramFolder(const QString &folder)
{
    const char *codes[] = {"rv4", "rvk", "53m", "53n", "txt"};
    const qint64 start = QDateTime(QDate(2015, 1, 1), QTime(8, 0)).toSecsSinceEpoch();
    for (int i = 0; i < listedFiles; ++i) {
        QFile file(QStringLiteral("%1/O%2.%3").arg(folder).arg(i, 4, 10, QChar(u'0')).arg(QLatin1String(codes[i % 5])));
        file.open(QIODevice::WriteOnly);
        file.write(QByteArray("O1\r\nG0X100.Z5.\r\nM30\r\n").repeated(1 + i % 20));
        file.close();
        // Spread over years in an order unlike the names'.
        const qint64 when = start + (qint64(i) * 7919 % listedFiles) * 86400 / 2;
        const timeval times[2] = {{when, 0}, {when, 0}};
        utimes(QFile::encodeName(file.fileName()).constData(), times);
    }
}

using App = BenchApp;


}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir home;
    qputenv("VEXONC_HOME", home.path().toUtf8());
    const QString path = home.filePath(QStringLiteral("long.rv4"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(longProgramFile());
    file.close();

    std::unique_ptr<App> app;
    print("start-up to the menu", timed([&] { app.reset(); app = std::make_unique<App>(); }, [&] {
              app->forms.get<frmMenu>().Show();
              untilIdle();
          }));

    Frm編集 &editor = app->forms.get<Frm編集>();
    editor.fname = path;
    print("fileload alone (25,999 lines)", timed([&] { editor.fileload(0); }, [&] { editor.fileload(-1); }));

    print("hand-over to an idle editor", timed(
                                             [&] {
                                                 app.reset();
                                                 app = std::make_unique<App>();
                                                 app->forms.get<frmMenu>().Show();
                                                 untilIdle();
                                             },
                                             [&] {
                                                 app->handOver(path);
                                                 untilIdle();
                                             }));
    // What the hand-over left, so that a figure is not taken for a run that read nothing.
    const Frm編集 &handed = app->forms.get<Frm編集>();
    std::printf("the editor holds %d programs and %zu characters in its edit view\n", handed.pend - 1,
                std::size_t(handed.RichTextBox2->Text().size()));

    Frm編集 &window = app->forms.get<Frm編集>();
    const auto nothing = [] {};
    print("page click (page 20)", timed(nothing, [&] {
              QTest::mouseClick(window.Command1[20], Qt::LeftButton);
              untilIdle();
          }));
    print("Down in the 199-entry list", timed([&] { window.個別プログラム名表示_Click(); }, [&] {
              QTest::keyClick(window.Text2, Qt::Key_Down);
          }));

    // One program of 25,000 lines among the file's 25,999.
    const QString bigPath = home.filePath(QStringLiteral("big.rv4"));
    QFile big(bigPath);
    big.open(QIODevice::WriteOnly);
    QByteArray bigText = "O0001\r\n";
    for (int i = 0; i < 24999; ++i)
        bigText += "G01 X" + QByteArray::number(20 + i % 50) + ". Z-" + QByteArray::number(i % 90) + ". F0.2\r\n";
    bigText += longProgramFile().left(longProgramFile().indexOf("O1190"));
    big.write(bigText);
    big.close();
    window.fname = bigPath;
    window.fileload(-1);
    window.flglock = 0;
    print("selecting a 25,000-line program", timed([&] { window.fileload(2); }, [&] { window.fileload(1); }));
    std::printf("the selected program has %d lines\n", window.RichTextBox2->document()->blockCount() - 1);
    print("edit layout with its panel", timed(nothing, [&] { window.編集_Click(); }));
    print("size step", timed(nothing, [&] {
              window.文字大_Click();
              window.文字小_Click();
          }) / 2);
    window.RichTextBox2->setFocus();
    window.RichTextBox2->setSelStart(window.RichTextBox2->TextLength() / 2);
    print("one key in the edit view", timed(nothing, [&] { QTest::keyClick(window.RichTextBox2, Qt::Key_A); }));
    std::printf("the edit view holds %zu characters\n", std::size_t(window.RichTextBox2->Text().size()));

    frmMemo &memo = app->forms.get<frmMemo>();
    memo.RichTextBox1->setText(QString::fromLatin1(longProgramFile()).section(QStringLiteral("\r\n"), 0, 9999));
    print("simple editor 拡大 (10,000 lines)", timed([&] { memo.Command4_Click(); }, [&] { memo.Command3_Click(); }));
    std::printf("the simple editor holds %d lines\n", memo.RichTextBox1->document()->blockCount());

    QTemporaryDir programs;
    writeProgramFolder(programs.path());
    auto &screen = app->forms.get<frmファイル操作>();
    print("file screen listing (2,500 files)", timed([] {}, [&] {
              screen.seldir = programs.path();
              screen.sortdate = 1;
              screen.mydirlist();
          }));
    std::printf("the lists hold %d rows, the first %s\n", screen.List3->ListCount(),
                qPrintable(screen.List1->List(0) + u' ' + screen.List3->List(0)));
    // Each header click on 2,501 rows already in their order, the worst for the
    // insertion passes: every row is compared with every row placed before it.
    const auto worstOrder = [&](int &direction) {
        return [&] {
            for (ListBox *list : {screen.List1, screen.List2, screen.List3, screen.List4})
                list->clear();
            for (int i = 0; i < 2501; ++i) {
                screen.List1->addItem(QStringLiteral("O%1.rv4").arg(i, 4, 10, QChar(u'0')));
                screen.List2->addItem(QStringLiteral("　　　%1").arg(i, 5, 10, QChar(u'0')));
                screen.List3->addItem(QStringLiteral("2015/%1").arg(i, 4, 10, QChar(u'0')));
                screen.List4->addItem(QStringLiteral("O%1 : G71").arg(i, 4, 10, QChar(u'0')));
            }
            direction = 2;
        };
    };
    print("name header, 2,501 rows", timed(worstOrder(screen.sortname), [&] { screen.Label1_Click(); }));
    print("size header, 2,501 rows", timed(worstOrder(screen.sortsize), [&] { screen.Label2_Click(); }));
    print("date header, 2,501 rows", timed(worstOrder(screen.sortdate), [&] { screen.Label3_Click(); }));
    print("hit header, 2,501 rows", timed(worstOrder(screen.sorthit), [&] { screen.Label9_Click(); }));
    QProcess ls;
    ls.setStandardOutputFile(QProcess::nullDevice());
    print("ls -l on the same folder", timed([] {}, [&] {
              ls.start(QStringLiteral("ls"), {QStringLiteral("-l"), programs.path()});
              ls.waitForFinished();
          }));
    return 0;
}
