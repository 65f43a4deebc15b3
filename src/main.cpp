/*
 * Sets up the Qt application and its window registry, then shows the menu and runs the event loop.
 */
#include "shell/frm_menu.h"
#include "shell/windows.h"

#include "platform/files/file_size_signal.h"
#include "platform/windows/qt_file_dialogs.h"
#include "platform/windows/forms.h"
#include "platform/windows/qt_prompts.h"
#include "platform/windows/qt_translations.h"
#include "platform/windows/ui_fonts.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    ignoreFileSizeSignal();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vexonc"));
    uiFonts::useApplicationWide();
    useJapaneseQtTexts(app);
    QtPrompts prompts;
    QtFileDialogs dialogs;
    // Declared after prompts and dialogs, so it is destroyed before them.
    Forms forms(prompts, dialogs);
    registerWindows(forms);
    frmMenu &menu = forms.get<frmMenu>();
    // When creating the menu has already ended the program, the event loop is not entered.
    if (forms.ending())
        return 0;
    menu.Show();
    return QApplication::exec();
}
