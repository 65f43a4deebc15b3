#include "memo_fixture.h"
#include "run_user.h"

#include <QScreen>

namespace {

struct BoxCase {
    const char *meaning;
    // The simple editor's run, else the main editor's.
    bool memo;
    // The block after the moves that opens a box.
    const char *block;
    // A part of the box's text.
    const char *boxText;
};

class PictureUnderBoxTest : public MemoFixture, public testing::WithParamInterface<BoxCase> {
protected:
    void SetUp() override
    {
        MemoFixture::SetUp();
        answersEndTheRun(prompts);
    }

    // What the window shows on the screen: the picture last painted into it.
    static QImage shown(QWidget &window) { return window.screen()->grabWindow(window.winId()).toImage(); }

    // Runs the drawing command of the window on `text`, the user leaving the run at
    // its end; the screen is taken while a box with `boxText` is open.
    QImage screenUnderBox(const QString &text, const QString &boxText)
    {
        QImage underBox;
        Form *window = nullptr;
        prompts.whileOpen([&](const QString &boxShown) {
            if (boxShown.contains(boxText))
                underBox = shown(*window);
        });
        const QString path = writeFile(QStringLiteral("O0001.rv4"), text.toUtf8());
        if (GetParam().memo) {
            frmMemo &memoWindow = showMemo(text, path);
            window = &memoWindow;
            User user([&] { return leaveAtTheEnd(memoWindow); });
            memoWindow.Command5_Click();
        } else {
            start();
            handOver(path, path);
            Frm編集 &editorWindow = editor();
            window = &editorWindow;
            prompts.answerInput(QStringLiteral("m"));
            User user([&] { return leaveAtTheEnd(editorWindow); });
            editorWindow.描画_Click();
        }
        return underBox;
    }
};

// A box that opens during a drawing run stands over the moves drawn before it.
TEST_P(PictureUnderBoxTest, TheMovesDrawnSoFarAreOnTheScreen)
{
    const BoxCase &c = GetParam();
    const QString text = QStringLiteral("O0001\r\nG0X0Z0\r\nG1X20.Z-10.\r\nG2X40.Z-20.R10.\r\n") +
                         QString::fromUtf8(c.block) + QStringLiteral("\r\nM30\r\n");
    const QImage underBox = screenUnderBox(text, QString::fromUtf8(c.boxText));
    ASSERT_FALSE(underBox.isNull()) << c.meaning << ": no box";
    EXPECT_TRUE(hasColour(underBox, QColor(255, 255, 0))) << c.meaning << ": linear move";
    EXPECT_TRUE(hasColour(underBox, QColor(0, 255, 255))) << c.meaning << ": G2 arc";
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, PictureUnderBoxTest,
    testing::Values(BoxCase{"MainEditorMissingProgram", false, "G65P9999", "が見つかりません"},
                    BoxCase{"MainEditorLineError", false, "G1X50.(A", "カッコの数が合いません"},
                    BoxCase{"SimpleEditorMissingProgram", true, "G65P9999", "が見つかりません"},
                    BoxCase{"SimpleEditorLineError", true, "G1X50.(A", "カッコの数が合いません"}),
    [](const auto &info) { return std::string(info.param.meaning); });

}
