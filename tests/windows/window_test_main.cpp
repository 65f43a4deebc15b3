#include "platform/files/file_size_signal.h"
#include "platform/windows/qt_translations.h"
#include "platform/windows/ui_fonts.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

// The screen-less platform says of every window raised that it cannot raise it.
void quietOffscreenNotes(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    qt_message_output(type, context, message);
}

}

int main(int argc, char **argv)
{
    // The windows run here as in the program, which starts the same way.
    ignoreFileSizeSignal();
    qInstallMessageHandler(quietOffscreenNotes);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    uiFonts::useApplicationWide();
    useJapaneseQtTexts(app);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
