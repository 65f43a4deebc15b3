#include "platform/windows/qt_translations.h"
#include "platform/windows/ui_fonts.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The dialog tests show real Qt dialogs on the offscreen platform, which needs no
// display, in the program's font and language. Qt's file dialog writes its own settings on closing; they go to a folder
// of the run's own, not to the user's.
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    uiFonts::useApplicationWide();
    useJapaneseQtTexts(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
