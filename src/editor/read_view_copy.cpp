#include "read_view_copy.h"

#include "page_texts.h"

namespace {

bool isBlank(const QString &line) { return line.isEmpty() || line == QStringLiteral(" "); }

// A run of blank lines before a kept line: a blank added to the line before it
// (unless that line ends with one), blanks - 1 lines holding a blank, one empty line.
void addBlankRun(QStringList &copy, int blanks)
{
    if (blanks == 0)
        return;
    if (!copy.isEmpty() && !copy.last().endsWith(u' '))
        copy.last() += u' ';
    copy += QStringList(blanks - 1, QStringLiteral(" "));
    copy.append(QString());
}

}

QStringList readViewCopyLines(const QStringList &lines, const std::vector<bool> &placedSeparators)
{
    QStringList copy;
    int blanks = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines[i];
        if (isBlank(line)) {
            ++blanks;
        } else if (placedSeparators[std::size_t(i)] && isSeparatorLine(line)) {
            blanks = 0;
        } else {
            addBlankRun(copy, blanks);
            copy.append(line);
            blanks = 0;
        }
    }
    return copy;
}
