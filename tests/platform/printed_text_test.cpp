// Where a text's ink can lie is worked out without drawing it; the waiting prints
// rely on it to leave texts undrawn that a box covers, so it must hold every pixel
// that drawing the text inks.

#include "platform/canvas/pixel_reach.h"
#include "platform/canvas/printed_text.h"

#include <gtest/gtest.h>

#include <random>

namespace {

QString randomText(std::mt19937 &random, const QString &alphabet)
{
    QString text;
    const int length = int(random() % 40);
    for (int i = 0; i < length; ++i)
        text += alphabet[int(random() % unsigned(alphabet.size()))];
    return text;
}

TEST(PrintedText, TheInkBoundHoldsTheInkOfTheDrawnText)
{
    QString printable;
    for (char16_t c = 0x20; c < 0x7F; ++c)
        printable += QChar(c);
    const QString program = QStringLiteral("GXZIKRFSTM0123456789.-+*/[]#=() ");
    std::mt19937 random(33);
    const double sizes[] = {8, 9, 10, 10.5, 12, 14, 18};
    for (int n = 0; n < 1500; ++n) {
        const TextKey key{sizes[n % 7], colours::white, randomText(random, n % 2 ? printable : program),
                          n % 5 == 0 ? int(random() % 200) : 0};
        const int height = int(std::ceil(key.fontSize * 24 / 15));
        const DrawnText drawn = drawText(key, 400, height);
        const std::optional<QRect> bound = inkBound(key, height);
        ASSERT_TRUE(bound) << key.text.toStdString();
        EXPECT_TRUE(holds(*bound, drawn.ink))
            << key.fontSize << " \"" << key.text.toStdString() << "\" ink " << drawn.ink.left() << ','
            << drawn.ink.top() << ".." << drawn.ink.right() << ',' << drawn.ink.bottom() << " bound " << bound->left()
            << ',' << bound->top() << ".." << bound->right() << ',' << bound->bottom();
    }
}

// Far narrower than a text's wide reach to the image's edge, or the bound would
// spare no drawing.
TEST(PrintedText, TheInkBoundOfAShortTextIsNarrow)
{
    const TextKey key{10, colours::white, QStringLiteral("x  40.12345 ")};
    const std::optional<QRect> bound = inkBound(key, 16);
    ASSERT_TRUE(bound);
    EXPECT_LT(bound->right(), 100);
    EXPECT_LT(bound->bottom(), 16);
}

TEST(PrintedText, NoInkBoundForTextsBeyondPrintableAscii)
{
    for (const QString &text : {QStringLiteral("G1 X1.\t"), QStringLiteral("(\u5207\u524a)"), QStringLiteral("a\nb"),
                                QStringLiteral("caf\u00e9")})
        EXPECT_FALSE(inkBound(TextKey{10, colours::white, text}, 16)) << text.toStdString();
}

}
