/*
 * Sorts the lines of an answers file into box answers and user inputs. readAnswerFile decides by
 * the leading @ signs and passes input lines to readInput, which splits them into words and uses
 * readPlace, readNumber and namedKeyCode for the parts. One input line that cannot be read makes
 * the whole file fail, with that line handed back.
 */
#include "answer_file.h"

#include <QRegularExpression>

#include <array>
#include <utility>

int namedKeyCode(const QString &name)
{
    // A single digit is the digit key, not a code: "8" gives 56. Code 8 has to be written "08",
    // which the number branch at the end accepts.
    if (name.size() == 1) {
        const QChar c = name.at(0).toUpper();
        const bool plain = (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
        return plain ? c.unicode() : 0;
    }
    static const std::array<std::pair<const char *, int>, 7> named = {{
        {"enter", 13}, {"esc", 27}, {"space", 32}, {"left", 37}, {"up", 38}, {"right", 39}, {"down", 40},
    }};
    const QString lower = name.toLower();
    for (const auto &[text, code] : named)
        if (lower == QLatin1String(text))
            return code;
    const QRegularExpressionMatch f = QRegularExpression(QStringLiteral("^f([1-9]|1[0-2])$")).match(lower);
    // f1 gives 112 and f12 gives 123.
    if (f.hasMatch())
        return 111 + f.captured(1).toInt();
    bool ok = false;
    const int code = name.toInt(&ok);
    return ok && code > 0 && code < 256 && name.size() >= 2 && name.at(0) != u'+' ? code : 0;
}

namespace {

bool readPlace(const QString &place, UserInput &input)
{
    static const QRegularExpression wait(QStringLiteral("^wait:([1-9]\\d*)$"));
    static const QRegularExpression block(QStringLiteral("^(\\d+)(?::([1-9]\\d*))?$"));
    if (const QRegularExpressionMatch m = wait.match(place); m.hasMatch()) {
        input.atWait = true;
        input.number = m.captured(1).toInt();
        return true;
    }
    if (const QRegularExpressionMatch m = block.match(place); m.hasMatch()) {
        bool ok = false;
        input.number = m.captured(1).toInt(&ok);
        // An occurrence too large for an int converts to 0, which the return below refuses.
        input.occurrence = m.captured(2).isEmpty() ? 1 : m.captured(2).toInt();
        return ok && input.occurrence > 0;
    }
    return false;
}

bool readNumber(const QString &text, double &number)
{
    bool ok = false;
    number = text.toDouble(&ok);
    return ok;
}

std::optional<UserInput> readInput(const QString &line)
{
    // A run of spaces counts as one separator, so extra blanks do not change the word counts
    // tested below.
    const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    UserInput input;
    if (words.size() == 3 && words[0] == QLatin1String("@key")) {
        input.kind = UserInput::Key;
        input.keyCode = namedKeyCode(words[2]);
        if (readPlace(words[1], input) && input.keyCode != 0)
            return input;
    } else if ((words.size() == 4 || words.size() == 5) && words[0] == QLatin1String("@click")) {
        input.kind = UserInput::Click;
        // Stays 1 when the line has only four words.
        double button = 1;
        if (readPlace(words[1], input) && readNumber(words[2], input.x) && readNumber(words[3], input.y)
            && (words.size() == 4 || (readNumber(words[4], button) && button >= 1 && button <= 4))) {
            input.button = int(button);
            return input;
        }
    }
    return std::nullopt;
}

}

std::optional<AnswerFile> readAnswerFile(const QStringList &lines, QString *error)
{
    AnswerFile file;
    for (const QString &line : lines) {
        // Must come before the test for a single @, which would take "@@home" for an input and
        // fail; here it becomes the answer "@home".
        if (line.startsWith(QLatin1String("@@"))) {
            file.answers.append(line.mid(1));
        } else if (line.startsWith(u'@')) {
            const std::optional<UserInput> input = readInput(line);
            if (!input) {
                if (error)
                    *error = line;
                return std::nullopt;
            }
            file.inputs.push_back(*input);
        } else {
            // An empty line is kept, as an empty answer.
            file.answers.append(line);
        }
    }
    return file;
}
