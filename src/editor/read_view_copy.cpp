#include "read_view_copy.h"

#include "page_texts.h"

QStringList readViewCopyLines(const QStringList &lines)
{
    QString copy;
    int blanks = 0;
    for (const QString &line : lines) {
        if (line.isEmpty() || line == QStringLiteral(" ")) {
            ++blanks;
        } else if (isSeparatorLine(line)) {
            blanks = 0;
        } else {
            copy += QStringLiteral(" \r\n").repeated(blanks) + QStringLiteral("\r\n") + line;
            blanks = 0;
        }
    }
    return copy.split(QStringLiteral("\r\n"));
}
