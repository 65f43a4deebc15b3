#pragma once

#include <QFont>
#include <QString>

class FileDialogs;
class Prompts;

// The editor windows' printing: the printer dialog, then the text in the view's
// font family on the printer chosen. A cancelled dialog prints nothing; a printer
// that cannot take the text is reported with its name (or its file).
void printWithDialog(FileDialogs &dialogs, Prompts &prompts, const QString &text, const QFont &font);
