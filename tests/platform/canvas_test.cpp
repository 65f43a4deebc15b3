/*
 * Checks two canvases that take the same drawing calls in twips: one records them as operations
 * that can be printed as trace lines or replayed, the other paints them into an image. The
 * recording tests compare operation texts and the state kept with them, the image tests compare
 * pixels. Both canvases hold a text position, font size and foreground colour, so the setters must
 * run before the print they are meant for.
 */
#include "platform/canvas/image_canvas.h"
#include "platform/canvas/recording_canvas.h"
#include "qstring_printer.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

TEST(RecordingCanvas, KeepsOperationsInOrderInTheTraceFormat)
{
    RecordingCanvas canvas(15360, 11520);
    // Counts for psetFore and print only; the other calls bring their own colour.
    canvas.setForeColor(0xFFFFFF);
    canvas.line(0, 0, 100.5, 200, 0xFFFF);
    canvas.pset(10, 20, 0xFF);
    canvas.box(1, 2, 3, 4, 0);
    canvas.circle(50, 60, 20, 0xFF00);
    // Also moves the text position, which is why the print after it is recorded at 300 400.
    canvas.psetFore(300, 400);
    canvas.print(QStringLiteral("Nest Lebl 0"));
    const QStringList expected = {
        QStringLiteral("line 0 0 100.5 200 65535"), QStringLiteral("pset 10 20 255"),
        QStringLiteral("box 1 2 3 4 0"),            QStringLiteral("circle 50 60 20 65280"),
        QStringLiteral("pset 300 400 16777215"),    QStringLiteral("print 300 400 \"Nest Lebl 0\""),
    };
    QStringList got;
    for (const auto &op : canvas.ops())
        got.append(op.toString());
    EXPECT_EQ(got, expected);
    // A print ends its line: x goes back to 0 and y moves down.
    EXPECT_EQ(canvas.currentX(), 0);
    EXPECT_GT(canvas.currentY(), 400);
}

TEST(RecordingCanvas, ReplaysItsOperationsOnAnotherCanvas)
{
    RecordingCanvas canvas(15360, 11520);
    canvas.line(0, 0, 100, 200, 0xFFFF);
    canvas.box(1, 2, 3, 4, colours::buttonFace);
    canvas.circle(50, 60, 20, 0xFF00);
    // Setting the font size or colour adds no operation; the values are kept with the operations
    // that follow.
    canvas.setFontSize(14);
    canvas.setForeColor(0xFF);
    canvas.psetFore(300, 400);
    canvas.print(QStringLiteral("倍率0.06"));
    RecordingCanvas copy(15360, 11520);
    canvas.replayOn(copy);
    // The loop indexes both lists, so their sizes must agree first.
    ASSERT_EQ(copy.ops().size(), canvas.ops().size());
    for (std::size_t i = 0; i < copy.ops().size(); ++i)
        EXPECT_EQ(copy.ops()[i].toString(), canvas.ops()[i].toString());
    // The printed form of a text leaves out font size and colour, so they are compared on their
    // own.
    EXPECT_EQ(copy.ops().back().fontSize, 14);
    EXPECT_EQ(copy.ops().back().colour, 0xFFu);
}

TEST(ImageCanvas, DrawsTheButtonFaceInTheSystemsColour)
{
    ImageCanvas canvas(150, 150);
    // This colour stands for a system colour and not for red, green and blue bytes, so the canvas
    // has to translate it.
    canvas.box(0, 0, 150, 150, colours::buttonFace);
    EXPECT_EQ(canvas.image().pixelColor(5, 5), QColor(240, 240, 240));
}

TEST(ImageCanvas, DrawsAtFifteenTwipsPerPixelInTheColourEncoding)
{
    ImageCanvas canvas(1500, 1500);
    EXPECT_EQ(canvas.image().width(), 100);
    canvas.pset(150, 300, 0x0000FF); // red in the low byte
    // 150 / 15 = 10 and 300 / 15 = 20.
    EXPECT_EQ(canvas.image().pixelColor(10, 20), QColor(255, 0, 0));
    canvas.box(0, 0, 150, 150, 0xFF0000); // blue in the high byte
    EXPECT_EQ(canvas.image().pixelColor(5, 5), QColor(0, 0, 255));
    canvas.pset(-10, 1e9, 0xFF); // off the image: nothing
    const QString path = QDir::temp().filePath(QStringLiteral("vexonc_canvas_test.png"));
    EXPECT_TRUE(canvas.savePng(path));
    QFile::remove(path);
}

// A text printed again looks as it did the first time; in another colour it is
// drawn in that colour. Each print moves the text position to the next line.
TEST(ImageCanvas, PrintsATextAlikeEveryTimeInTheForegroundColour)
{
    ImageCanvas canvas(9000, 3000);
    canvas.box(0, 0, 9000, 3000, colours::black);
    canvas.setFontSize(10);
    // Sets the whole text position each time, as a print moves it, and returns the printed area of
    // 150 x 16 pixels.
    const auto printAt = [&](double x, double y, Colour colour) {
        canvas.setCurrentX(x);
        canvas.setCurrentY(y);
        canvas.setForeColor(colour);
        canvas.print(QStringLiteral("x  50 描画"));
        EXPECT_EQ(canvas.currentY(), y + canvas.textHeight());
        return canvas.image().copy(int(x / 15), int(y / 15), 150, 16);
    };
    const QImage first = printAt(0, 0, colours::white);
    const QImage again = printAt(0, 1500, colours::white);
    // Starts 300 pixels to the right, clear of the 150 pixels compared for the first text.
    const QImage red = printAt(4500, 0, colours::red);
    EXPECT_EQ(first, again);
    bool written = false;
    bool onlyRed = true;
    for (int y = 0; y < red.height(); ++y)
        for (int x = 0; x < red.width(); ++x) {
            const QColor c = red.pixelColor(x, y);
            // Without this check an area left black would pass as only red.
            written = written || c.red() > 0;
            onlyRed = onlyRed && c.green() == 0 && c.blue() == 0;
        }
    EXPECT_TRUE(written);
    EXPECT_TRUE(onlyRed);
}

TEST(ImageCanvas, ATextWhollyOffTheImageDrawsNothingAndMovesToTheNextLine)
{
    ImageCanvas canvas(3000, 1500);
    canvas.box(0, 0, 3000, 1500, colours::black);
    const QImage before = canvas.image().copy();
    // The three positions lie right of, above and left of the image.
    for (const auto &[x, y] : {std::pair{4500.0, 0.0}, std::pair{0.0, -900.0}, std::pair{-9000.0, 300.0}}) {
        canvas.setCurrentX(x);
        canvas.setCurrentY(y);
        canvas.print(QStringLiteral("X 1.6 Z .1"));
        // The line advance must not depend on whether anything was visible.
        EXPECT_EQ(canvas.currentY(), y + canvas.textHeight());
    }
    EXPECT_EQ(canvas.image(), before);
}

// A print with a right edge shows the text up to that edge and nothing beyond it,
// there and where the same text is printed whole; the text position moves on alike.
TEST(ImageCanvas, APrintUpToAnEdgeShowsNothingBeyondIt)
{
    ImageCanvas canvas(9000, 1500);
    canvas.box(0, 0, 9000, 1500, colours::black);
    const QString text = QStringLiteral("●12 : O0012(フランジ 外径荒加工 φ80)");
    // Gives the rightmost column that is not black in the 20 rows from top, or -1 if they are all
    // black.
    const auto inkRight = [&](int top) {
        int right = -1;
        for (int y = top; y < top + 20; ++y)
            for (int x = 0; x < canvas.image().width(); ++x)
                if (canvas.image().pixelColor(x, y) != Qt::black)
                    right = std::max(right, x);
        return right;
    };
    canvas.setCurrentY(0);
    canvas.print(text);
    // Only y is set; the comparison at the end relies on the first print having put x back to
    // where it began. 600 twips are row 40.
    canvas.setCurrentY(600);
    canvas.printUpTo(text, 1500);
    EXPECT_EQ(canvas.currentY(), 600 + canvas.textHeight());
    // Starts on the edge itself, one line lower, where no room is left for any text.
    canvas.setCurrentX(1500);
    canvas.printUpTo(text, 1500);
    EXPECT_GT(inkRight(0), 150);
    // The edge of 1500 twips is column 100. Ink beyond column 90 shows that the text runs close to
    // the edge instead of ending early.
    EXPECT_GT(inkRight(40), 90);
    EXPECT_LT(inkRight(40), 100);
    EXPECT_EQ(canvas.image().copy(0, 0, 100, 20), canvas.image().copy(0, 40, 100, 20));
}

TEST(RecordingCanvas, KeepsTheRightEdgeOfAPrintAndReplaysIt)
{
    RecordingCanvas canvas(9000, 1500);
    canvas.printUpTo(QStringLiteral("O0001"), 800);
    canvas.print(QStringLiteral("O0002"));
    RecordingCanvas copy(9000, 1500);
    canvas.replayOn(copy);
    EXPECT_EQ(copy.ops()[0].right, 800);
    // A plain print has no right edge, and replaying must not give it one.
    EXPECT_FALSE(copy.ops()[1].right);
}

// What is drawn after a look at the image shows at the next look; a copy taken at a
// look keeps what it showed then.
TEST(ImageCanvas, ShowsWhatIsDrawnAfterALook)
{
    ImageCanvas canvas(1500, 1500);
    canvas.line(0, 150, 1500, 150, 0xFF);
    // copy makes separate pixels, whereas the plain QImage below may share them with the canvas.
    // Later drawing must therefore detach and leave the shared picture as it was.
    const QImage before = canvas.image().copy();
    const QImage shared = canvas.image();
    canvas.box(0, 0, 1500, 1500, 0xFF00);
    canvas.line(0, 300, 1500, 300, 0xFF);
    EXPECT_EQ(shared, before);
    // Row 10 held the first red line, which the green box has covered; row 20 shows the line drawn
    // after it.
    EXPECT_EQ(canvas.image().pixelColor(5, 10), QColor(0, 255, 0));
    EXPECT_EQ(canvas.image().pixelColor(5, 20), QColor(255, 0, 0));
}

// More texts than are kept drawn: a text printed again after them still looks as
// it did the first time.
TEST(ImageCanvas, PrintsATextAlikeAfterManyOthers)
{
    ImageCanvas canvas(9000, 1500);
    // Clears the image first, so that each picture holds this one text and nothing of the texts
    // before.
    const auto printed = [&](const QString &text) {
        canvas.box(0, 0, 9000, 1500, colours::black);
        canvas.setCurrentX(0);
        canvas.setCurrentY(0);
        canvas.print(text);
        return canvas.image().copy();
    };
    const QImage first = printed(QStringLiteral("x  50 "));
    // The numbers run from 100 to 699, so neither 50 nor 51 is among them.
    for (int n = 0; n < 600; ++n)
        printed(QStringLiteral("x  %1 ").arg(n + 100));
    EXPECT_EQ(printed(QStringLiteral("x  50 ")), first);
    // A different text must give a different picture, or the equality above would also hold for
    // blank images.
    EXPECT_NE(printed(QStringLiteral("x  51 ")), first);
}

}
