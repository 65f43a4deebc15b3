#pragma once

#include <QFont>
#include <QString>

class FileDialogs;
class Prompts;

// The editor windows' printing: the printer dialog, told how many pages the text
// has, then the text in the view's font family on the printer or PDF file chosen,
// with the pages, copies and order chosen there and its progress shown while it
// lasts. Every page is made before anything leaves the program: a cancelled dialog
// or a stopped print prints nothing and writes nothing, and a PDF file is written
// only whole. A print that fails, that the print system refuses, or whose pages do
// not exist is reported as "印刷できませんでした" with the printer's name or the
// PDF file and the reason, once the progress has gone; it leaves every file as it
// was.
void printWithDialog(FileDialogs &dialogs, Prompts &prompts, const QString &text, const QFont &font);
