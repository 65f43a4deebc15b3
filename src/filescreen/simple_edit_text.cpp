/*
 * Joins file lines into CR LF text for the editor, and reads a found block's line range back from
 * the fixed-width end of its hit text.
 */
#include "simple_edit_text.h"

#include "runtime/number_text.h"

QString simpleEditText(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines) {
        text += line.endsWith(u' ') ? line.chopped(1) : line;
        text += QStringLiteral("\r\n");
    }
    return text;
}

QString wholeFileText(const QStringList &lines)
{
    const QString lineEnd = QStringLiteral("\r\n");
    const QString text = simpleEditText(lines);
    return text.endsWith(lineEnd + lineEnd) ? text : text + lineEnd;
}

HitLines hitLines(const QString &hitText)
{
    // In "   12-   20(    9 )" the first 11 of the 19 characters are "   12-   20".
    const QString numbers = hitText.right(19).left(11);
    return {int(Val(numbers.left(5))), int(Val(numbers.right(5)))};
}

HitLines hitLines(const QString &hitText, const QStringList &lines)
{
    constexpr int wrap = 100000;
    const HitLines shown = hitLines(hitText);
    // Block 99998 to 100003 shows 99998 and 3: -99995 wraps to the length 5.
    const int length = ((shown.last - shown.first) % wrap + wrap) % wrap;
    for (qsizetype first = shown.first; first >= 1 && first <= lines.size(); first += wrap)
        if (hitText.startsWith(lines[first - 1] + QStringLiteral(" : ")))
            return {int(first), int(first) + length};
    return shown;
}
