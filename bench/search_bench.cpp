// searchbench: how fast the file screen searches, on the real window without a
// screen: ﾌｧｲﾙ内文字検索 over a folder of 1,000 program files of 3,000 lines each
// (read, searched, its rows listed newest first and kept in a tab), the search of
// the files alone, and `LC_ALL=C grep -c -i` for the same keyword over the same
// files, all with the files in the page cache; then ﾌｧｲﾙ名検索 over 2,501 rows.

#include "bench_app.h"
#include "median_timing.h"

#include "filescreen/frm_file.h"
#include "filescreen/text_search.h"

#include "platform/files/text_file.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

namespace {

constexpr int files = 1000;
constexpr int linesPerFile = 3000;
constexpr int programsPerFile = 10;
constexpr int listedRows = 2501;
const QString keyword = QStringLiteral("t0707");

// A file of ten programs as a shop writes them: a tool change, a comment, moves.
// One program in five, over the files, uses the tool T0707.
QByteArray programFile(int file)
{
    QStringList lines;
    const int perProgram = linesPerFile / programsPerFile;
    for (int k = 0; k < programsPerFile; ++k) {
        const int tool = (file + k) % 5 == 0 ? 707 : 101 + k;
        lines << QStringLiteral("O%1(外径荒加工 %2)").arg(file * programsPerFile + k, 4, 10, QChar(u'0')).arg(k)
              << QStringLiteral("G50 S2000")
              << QStringLiteral("T%1 M03 S800").arg(tool, 4, 10, QChar(u'0'));
        for (int i = 3; i < perProgram; ++i)
            lines << QStringLiteral("N%1 G01 X%2.5 Z-%3.25 F0.2").arg(i).arg(20 + i % 60).arg(i % 90);
    }
    return encodeCp932(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

QStringList writeFolder(const QString &folder)
{
    QStringList paths;
    for (int i = 0; i < files; ++i) {
        QFile file(QStringLiteral("%1/P%2.rv4").arg(folder).arg(i, 4, 10, QChar(u'0')));
        file.open(QIODevice::WriteOnly);
        file.write(programFile(i));
        paths << file.fileName();
    }
    return paths;
}


// 2,501 rows of one machine folder, each with its own date.
void fillRows(frmファイル操作 &screen)
{
    for (ListBox *list : {screen.List1, screen.List2, screen.List3, screen.List4})
        list->clear();
    for (int i = 0; i < listedRows; ++i) {
        screen.List1->addItem(QStringLiteral("O%1.%2").arg(i, 4, 10, QChar(u'0')).arg(i % 2 ? u"rv4" : u"rvk"));
        screen.List2->addItem(QStringLiteral("　　　　　%1").arg(100 + i % 900));
        screen.List3->addItem(QStringLiteral("2015/%1").arg(i * 7919 % listedRows, 4, 10, QChar(u'0')));
        screen.List4->addItem(QString());
    }
}

}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir home;
    qputenv("VEXONC_HOME", home.path().toUtf8());
    QTemporaryDir folder;
    const QStringList paths = writeFolder(folder.path());

    BenchApp app;
    auto &screen = app.forms.get<frmファイル操作>();
    const QString seldir = folder.path() + u'/';
    const auto listFolder = [&] {
        screen.seldir = seldir;
        screen.sortdate = 1;
        screen.List4->hide();
        screen.mydirlist();
    };
    screen.Text2->setText(keyword);
    listFolder();
    screen.Command3_Click();
    const double window = timed(listFolder, [&] { screen.Command3_Click(); });
    std::printf("the search gave %d rows, the first %s\n", screen.List4->ListCount(), qPrintable(screen.List4->List(0)));

    std::vector<FileRow> rows;
    for (const QString &path : paths)
        rows.push_back({QString(), path.mid(seldir.size()), QString(), QString()});
    const double alone = timed([] {}, [&] { searchInFiles(seldir, rows, keyword); });

    QProcess grep;
    grep.setStandardOutputFile(QProcess::nullDevice());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    grep.setProcessEnvironment(environment);
    const auto runGrep = [&] {
        grep.start(QStringLiteral("grep"), QStringList{QStringLiteral("-c"), QStringLiteral("-i"), keyword} + paths);
        grep.waitForFinished(-1);
    };
    runGrep();
    const double grepped = timed([] {}, runGrep);

    print("ﾌｧｲﾙ内文字検索, 1,000 files of 3,000 lines", window);
    print("the search of the files alone", alone);
    print("LC_ALL=C grep -c -i on the same files", grepped);
    std::printf("%-44s %9.2f x grep (window), %.2f x grep (search alone)\n", "ratio", window / grepped,
                alone / grepped);

    screen.Text1->setText(QStringLiteral("o1&rv4,o2&rvk"));
    const double names = timed([&] { fillRows(screen); }, [&] { screen.Command2_Click(); });
    print("ﾌｧｲﾙ名検索, 2,501 rows", names);
    std::printf("the name search kept %d rows\n", screen.List1->ListCount());
    return 0;
}
