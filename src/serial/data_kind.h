#pragma once

#include <QString>

#include <optional>

class Prompts;

// One of the seven kinds of NC data that go over the line: the letter that the
// data's start line begins with (also the prefix of the file names offered) and
// the label shown in titles and messages.
struct DataKind {
    QChar kindch;
    QString kindname;
};

// Asks for a data kind in an input box with the given title until the answer is a
// kind, or not a number; nothing when the user gives up (Cancel, "E", other text).
std::optional<DataKind> kindmenu(Prompts &prompts, const QString &title);
