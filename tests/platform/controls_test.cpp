#include "platform/controls.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// A label shows "&&" in its caption as one "&", as the help texts rely on.
TEST(Label, ShowsADoubledAmpersandAsOne)
{
    QWidget window;
    window.resize(400, 100);
    auto *label = placed<Label>(&window, QStringLiteral("例 G71&&M03,T0101&&M08"), 0, 0, 4500, 300);
    auto *blank = placed<Label>(&window, QString(), 0, 0, 4500, 300);
    QImage expected = blank->grab().toImage();
    {
        QPainter painter(&expected);
        painter.setFont(blank->font());
        painter.drawText(blank->contentsRect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                         QStringLiteral("例 G71&M03,T0101&M08"));
    }
    EXPECT_EQ(label->grab().toImage(), expected);
}

// The part of a label left of its window's edge is not seen; the caption starts
// at the edge, as a label placed there would show it.
TEST(Label, PlacedPartlyLeftOfItsWindowShowsItsCaptionFromTheEdge)
{
    QWidget window;
    window.resize(400, 100);
    auto *shifted = placed<Label>(&window, QStringLiteral("ファイル名"), -120, 0, 3000, 255);
    auto *inside = placed<Label>(&window, QStringLiteral("ファイル名"), 0, 0, 2880, 255);
    EXPECT_EQ(shifted->grab(QRect(8, 0, 192, 17)).toImage(), inside->grab(QRect(0, 0, 192, 17)).toImage());
}

} // namespace
