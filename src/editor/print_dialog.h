#pragma once

#include <QFont>
#include <QString>

class FileDialogs;
class Prompts;

// The editor windows' printing: the printer dialog, then the text in the view's
// font family on the printer chosen, with the pages, copies and order chosen there
// and its progress shown while it lasts. A cancelled dialog or a stopped print
// prints nothing. A print that fails is reported as "印刷できませんでした" with
// the printer's name, or with its PDF file and the reason; a PDF file is written
// only whole, so a failed or stopped print leaves none and an existing file as it
// was.
void printWithDialog(FileDialogs &dialogs, Prompts &prompts, const QString &text, const QFont &font);
