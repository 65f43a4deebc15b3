#include <QApplication>

#include <gtest/gtest.h>

// The image canvas paints text and the rich text box is a widget: both want an
// application, which the offscreen platform gives without a display.
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
