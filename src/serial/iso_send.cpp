/*
 * Checks a file's lines before a send and encodes them as blocks. The last index from lastLineKept
 * goes into planSend, which finds the start line and looks for characters the code cannot carry.
 * Encoding comes after that: block masks each character to seven bits, so one above 0x7F would go
 * out as a different character had planSend not refused it.
 */
#include "iso_send.h"

#include "runtime/number_text.h"

#include <bit>

namespace iso {

namespace {

const QString endOfSend = QStringLiteral("\r\n送信を終了します");

// An index past the end reads as an empty line, so the start search can run beyond a short file.
QString lineAt(const QStringList &lines, int index)
{
    return index >= 0 && index < lines.size() ? lines[index] : QString();
}

QString noStartLine(const DataKind &kind, const QString &gap)
{
    return QString(kind.kindch) + QStringLiteral("で始まる") + gap + kind.kindname +
           QStringLiteral("データーファイル がありません") + endOfSend;
}

// The index of the line's first character that ISO code cannot carry (one above
// 0x7F: kanji, kana, half-width katakana), or -1.
int firstUncarried(const QString &line)
{
    for (int index = 0; index < line.size(); ++index)
        if (line[index].unicode() > 0x7F)
            return index;
    return -1;
}

QString uncarriedCharacter(int lineIndex, const QString &line, int column)
{
    return QStringLiteral("行") + Str(lineIndex + 1) + QStringLiteral("の") + Str(column + 1) +
           QStringLiteral("文字目の「") + line[column] + QStringLiteral("」は送信できません") + endOfSend;
}

// The start line: one of the first four lines, never the one before the last,
// with at most one "%" line before it.
std::variant<int, QString> findStartLine(const QStringList &lines, int last, const DataKind &kind)
{
    // Fixture offsets begin at a line starting with "H".
    const DataKind shown{kind.kindch == QLatin1Char('F') ? QChar(u'H') : kind.kindch, kind.kindname};
    int marks = 0;
    for (int index = 0;; ++index) {
        const QString line = lineAt(lines, index);
        // The mark test comes before the position tests, so a first "%" line is passed over
        // wherever it stands. With kindch 'O' and last 3, the lines "%", "O1", "G0", "%" give
        // index 1.
        if (line.contains(QLatin1Char('%'))) {
            if (++marks == 2)
                return QStringLiteral("データーはじめの印% とデーター終わりの印% の間に データーがありません") +
                       endOfSend;
        } else if (index == last - 1) {
            return noStartLine(shown, QStringLiteral(" "));
        } else if (index > 3) {
            return noStartLine(shown, QStringLiteral("  "));
        } else if (line.startsWith(shown.kindch)) {
            return index;
        }
    }
}

}

char evenParity(char16_t code)
{
    // "%" is 0x25 with three 1 bits, so it becomes 0xA5; "A" is 0x41 with two and stays.
    const unsigned low = code & 0x7F;
    return char(std::popcount(low) % 2 ? low | 0x80 : low);
}

QByteArray block(const QString &line)
{
    QByteArray bytes;
    bytes.reserve(line.size() + 1);
    for (QChar c : line)
        bytes.append(evenParity(c.unicode()));
    // LF (0x0A) has two 1 bits, so it is even without a parity bit.
    bytes.append('\n');
    return bytes;
}

QByteArray markBlock() { return block(QStringLiteral("%")); }

int lastLineKept(const QStringList &lines)
{
    // Becomes -1 when the list holds at most three lines and all are empty; planSend then finds no
    // start line and refuses.
    int last = int(lines.size()) - 1;
    for (int i = 0; i < 3 && last >= 0 && lines[last].isEmpty(); ++i)
        --last;
    return last;
}

std::variant<SendPlan, QString> planSend(const QStringList &lines, int last, const DataKind &kind)
{
    const std::variant<int, QString> start = findStartLine(lines, last, kind);
    if (const QString *refusal = std::get_if<QString>(&start))
        return *refusal;
    const int first = std::get<int>(start);
    for (int index = first; index <= last; ++index)
        if (const int column = firstUncarried(lines[index]); column >= 0)
            return uncarriedCharacter(index, lines[index], column);
    // A start line is not empty and so lies at or before last, which makes last a valid index
    // here.
    return SendPlan{first, last, !lines[last].startsWith(QLatin1Char('%'))};
}

}
