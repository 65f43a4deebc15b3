#pragma once

class QCoreApplication;

// Has Qt's own dialogs and boxes (file dialogs, the printer dialog, the buttons of
// message boxes) speak Japanese, as the rest of the program does, whatever the
// desktop's language. Without Qt's translation files they stay in English.
void useJapaneseQtTexts(QCoreApplication &app);
