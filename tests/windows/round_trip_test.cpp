#include "file_bytes.h"
#include "file_screen_fixture.h"
#include "qstring_printer.h"

#include "editor/frm_edit.h"
#include "platform/canvas/colour.h"
#include "platform/windows/rich_text_box.h"
#include "platform/files/text_file.h"

#include <QTest>

// A file opened and saved unchanged, again and again, by each way the program
// writes program text: the edit view's Ctrl+S, the join save, the read view's copy
// and the simple editor, each saving over the file it opened. Every save gives the
// lines that were read (the first may add empty lines at the end), and from the
// second save on the file no longer changes.

namespace {

enum class Writer { CtrlS, Join, ReadViewCopy, SimpleEditor };

std::string nameOf(Writer writer)
{
    switch (writer) {
    case Writer::CtrlS: return "CtrlS";
    case Writer::Join: return "Join";
    case Writer::ReadViewCopy: return "ReadViewCopy";
    case Writer::SimpleEditor: return "SimpleEditor";
    }
    return {};
}

struct Input {
    const char *meaning;
    QByteArray bytes;
};

void PrintTo(const Input &input, std::ostream *os) { *os << input.meaning; }
void PrintTo(Writer writer, std::ostream *os) { *os << nameOf(writer); }

const Input inputs[] = {
    {"EndsWithALineEnd", "O0001\r\nG0X1.\r\nM30\r\n"},
    {"EndsWithoutALineEnd", "O0001\r\nG0X1.\r\nM30"},
    {"CrLineEnds", "O0001\rG0X1.\rM30\r"},
    {"LoneLfInsideALine", "O0001\rG0X1.\nZ2.\rM30\r"},
    {"StandInsBeforeCharactersWithTwoCodes", "O0001\r\n(\xEE\xED\x40)(\x87\xFA\x4A)(\xEE\xEE\xEF)\r\nM30\r\n"},
    {"LineThatReadsLikeASeparator", "O0001\r\n((****************  1 ****************))\r\nM30\r\n"},
};

class RoundTrip : public FileScreenTest {
protected:
    // Opens the file at `path` as `writer` reads it and saves it unchanged over itself.
    void openAndSave(Writer writer)
    {
        dialogs.answer(path);
        switch (writer) {
        case Writer::CtrlS:
            QTest::keyClick(openInEditor().RichTextBox2, Qt::Key_S, Qt::ControlModifier);
            break;
        case Writer::Join:
            markProgramOne(openInEditor());
            QTest::keyClick(editor().RichTextBox2, Qt::Key_S, Qt::ControlModifier);
            break;
        case Writer::ReadViewCopy:
            openInEditor().読出し画面保存_Click();
            break;
        case Writer::SimpleEditor:
            QTest::mouseClick(screen().Command6, Qt::LeftButton);
            settle();
            QTest::mouseClick(memo().Command1, Qt::LeftButton);
            break;
        }
        settle();
    }

    // The editor on the file: handed over the first time, read afresh later.
    Frm編集 &openInEditor()
    {
        Frm編集 &window = editor();
        if (window.fname != path) {
            handOver(path, path);
            window.Timer1_Timer();
        } else {
            window.fileload(-1);
            window.Command1_Click(0);
            window.Form_MouseDown(0, 0, 5290, 560);
        }
        settle();
        return window;
    }

    static void markProgramOne(Frm編集 &window)
    {
        window.flglock = 0;
        window.Label2->setBackColor(colours::yellow);
        window.fileload(2001);
    }

    // The file screen listing the file, selected.
    frmファイル操作 &screen()
    {
        if (!fileScreen().isVisible())
            openScreen();
        select(fileScreen(), QStringLiteral("P.rv4"));
        return fileScreen();
    }

    static QStringList linesOf(const QByteArray &bytes) { return splitLines(decodeCp932(bytes)); }

    QString path;
};

class RoundTripTest : public RoundTrip, public testing::WithParamInterface<std::tuple<Writer, Input>> {};

TEST_P(RoundTripTest, SavesTheLinesReadAndFromTheSecondSaveOnTheSameBytes)
{
    const auto &[writer, input] = GetParam();
    start();
    path = program(QStringLiteral("P.rv4"), day(2020), input.bytes);
    openAndSave(writer);
    const QByteArray first = fileBytes(path);
    openAndSave(writer);
    EXPECT_TRUE(prompts.messages().filter(QStringLiteral("ファイルを保存できませんでした")).isEmpty()) << prompts.messages().join(u'|').toStdString();
    EXPECT_EQ(fileBytes(path), first);

    const QStringList read = linesOf(input.bytes);
    const QStringList saved = linesOf(first);
    EXPECT_EQ(saved.mid(0, read.size()), read);
    const QStringList added = saved.mid(read.size());
    EXPECT_LE(added.size(), 2) << added.join(u'|').toStdString();
    EXPECT_EQ(added.filter(QRegularExpression(QStringLiteral("."))), QStringList()) << added.join(u'|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Writers, RoundTripTest,
    testing::Combine(testing::Values(Writer::CtrlS, Writer::Join, Writer::ReadViewCopy, Writer::SimpleEditor),
                     testing::ValuesIn(inputs)),
    [](const auto &info) {
        return nameOf(std::get<0>(info.param)) + "_" + std::get<1>(info.param).meaning;
    });

class LfAtALinesEndTest : public RoundTrip, public testing::WithParamInterface<Writer> {};

// In a file with CR line ends, the last line may end with an LF: written with a line
// end after it, the LF would become part of that line end. The save says so and
// leaves the file as it was.
TEST_P(LfAtALinesEndTest, IsNotWrittenAndTheSaveSaysSo)
{
    start();
    const QByteArray bytes = "O0001\rG0X1.\rM30\n";
    path = program(QStringLiteral("P.rv4"), day(2020), bytes);
    openAndSave(GetParam());
    EXPECT_EQ(fileBytes(path), bytes);
    EXPECT_EQ(prompts.messages().filter(QStringLiteral("行目がLFで終わっているため")).size(), 1) << prompts.messages().join(u'|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Writers, LfAtALinesEndTest,
                         testing::Values(Writer::CtrlS, Writer::Join, Writer::ReadViewCopy, Writer::SimpleEditor),
                         [](const auto &info) { return nameOf(info.param); });

} // namespace
