#include "file_bytes.h"
#include "file_screen_fixture.h"
#include "killed_save.h"
#include "qstring_printer.h"

#include <unistd.h>

namespace {

const QByteArray oldProgram = QByteArray("O0001\r\nG01X123.456Z-78.9\r\n").repeated(500);

// A save of a file with a second name, written in place, killed in the middle of
// its write: the next listing of the folder shows the copy of the old bytes among
// the programs and says, in one box and once, which file was cut and where the old
// bytes are.
TEST_F(FileScreenTest, TheListingAfterACutSaveShowsTheCopyAndSaysWhere)
{
    start();
    const QString file = program(QStringLiteral("H.rv4"), day(2020), oldProgram);
    ASSERT_EQ(::link(QFile::encodeName(file).constData(),
                     QFile::encodeName(home.filePath(QStringLiteral("H2.rv4"))).constData()),
              0);
    ASSERT_TRUE(saveKilled(file, QByteArray("O0002\r\nM30\r\n").repeated(800), KillPoint::DuringTheWrite));

    frmファイル操作 &screen = openScreen();
    const QString copy = home.filePath(QStringLiteral("bak1$$$H.rv4"));
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("ファイル") + file +
                                              QStringLiteral("の保存が途中で止まりました 保存前の中身はファイル") +
                                              copy + QStringLiteral("に残っています")});
    EXPECT_TRUE(items(*screen.List1).contains(QStringLiteral("bak1$$$H.rv4")));
    EXPECT_EQ(fileBytes(copy), oldProgram);

    prompts.clear();
    screen.mydirlist();
    EXPECT_EQ(prompts.messages(), QStringList());
    EXPECT_EQ(fileBytes(copy), oldProgram);
}

}
