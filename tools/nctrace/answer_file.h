#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// What the user does at one yield of a traced run: a key pressed or a mouse button
// clicked on the window.
struct UserInput {
    enum Kind { Key, Click };
    Kind kind = Key;
    // Where: at the head of block `number` (its index in the text in hand, from 0)
    // the `occurrence`th time it is taken up; or, with `atWait`, at the `number`th
    // yield of the run's waits (region pick, end of text), counted over the run.
    bool atWait = false;
    int number = 0;
    int occurrence = 1;
    int keyCode = 0;   // Key: the key code (A = 65, Enter = 13, F1 = 112)
    double x = 0;      // Click: window twips
    double y = 0;
    int button = 1;
};

// An answers file read: the answers to the run's boxes in order, and the keys and
// clicks at their yields.
struct AnswerFile {
    QStringList answers;
    std::vector<UserInput> inputs;
};

// Reads the lines of an answers file. A line "@key PLACE KEY" or "@click PLACE X Y
// [BUTTON]" is a user input; "@@..." is the answer "@..."; any other line is an
// answer. PLACE is BLOCK, BLOCK:OCCURRENCE or wait:N; KEY is a letter or digit, a
// key name (enter, esc, space, up, down, left, right, f1 to f12) or a key code of two
// or more digits. Nothing, and the faulty line in `error`, for a line that starts
// with "@" and is none of these.
std::optional<AnswerFile> readAnswerFile(const QStringList &lines, QString *error);

// The key code of a key as an answers file names it; 0 for no key.
int namedKeyCode(const QString &name);
