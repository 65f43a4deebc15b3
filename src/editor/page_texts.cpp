#include "page_texts.h"

#include "runtime/number_text.h"
#include "platform/files/text_file.h"

#include <QRegularExpression>

namespace {

bool beginsWith(const QString &line, QChar c)
{
    return !line.isEmpty() && line[0] == c;
}

bool beginsProgram(const QString &line)
{
    return beginsWith(line, u'O') || beginsWith(line, u'$');
}

// The lines from n to E are all empty, and line E - 1 or E begins with "(":
// what is left of the page is empty lines after a comment, and is left out.
bool pageEndsAt(const ProgramBuffer &buffer, int n, int e)
{
    if (n <= e - 5)
        return false;
    for (int i = n; i <= e; ++i)
        if (!buffer.filelines[i].isEmpty())
            return false;
    return beginsWith(buffer.filelines[e - 1], u'(') || beginsWith(buffer.filelines[e], u'(');
}

// The last line index of page j, whose first program is f.
int pageEnd(const ProgramBuffer &buffer, const PageButtonSink &buttons, int j, int f, std::int16_t pend)
{
    if (j == ProgramBuffer::pageCount - 1)
        return std::min(buffer.progstart[f] + ProgramBuffer::pageLines, ProgramBuffer::lastLineIndex);
    const int g = int(Val(buttons.caption(j + 1)));
    return g > 0 ? buffer.progstart[g] - 1 : buffer.progstart[pend];
}

// The text of page j, whose first program is f and whose last line index is e,
// and where its separator lines stand.
void buildPage(ProgramBuffer &buffer, int j, int f, int e)
{
    QString t;
    QList<int> separators;
    int lines = 0;
    const auto addSeparator = [&](int emptyLines, int k) {
        t += crlf.repeated(emptyLines) + separatorLine(k) + crlf;
        lines += emptyLines;
        separators.append(lines++);
    };
    int k = f;
    const int s = buffer.progstart[f];
    for (int n = s; n <= e; ++n) {
        const QString &line = buffer.filelines[n];
        if (beginsProgram(line)) {
            if (n == s)
                addSeparator(1, k);
            else if (!beginsWith(buffer.filelines[n - 1], u'('))
                addSeparator(4, k);
            ++k;
        }
        if (pageEndsAt(buffer, n, e))
            break;
        t += line + crlf;
        ++lines;
    }
    buffer.pagetext[j] = t;
    buffer.pageSeparators[j] = separators;
}

} // namespace

QString separatorLine(int k)
{
    return QStringLiteral("((**************** ") + Str(k) + QStringLiteral(" ****************))");
}

bool isSeparatorLine(const QString &line)
{
    static const QRegularExpression separator(QStringLiteral(R"(^\(\(\*{16} [ -]\d+ \*{16}\)\)$)"));
    return separator.match(line).hasMatch();
}

void buildPageTexts(ProgramBuffer &buffer, const PageButtonSink &buttons, std::int16_t pend)
{
    for (int j = 0; j < ProgramBuffer::pageCount && buttons.shown(j); ++j) {
        const int f = int(Val(buttons.caption(j)));
        if (f < 1 || f >= pend)
            continue;
        buildPage(buffer, j, f, pageEnd(buffer, buttons, j, f, pend));
    }
}

QString readViewText(const ProgramBuffer &buffer)
{
    qsizetype size = buffer.headtext.size();
    for (const QString &page : buffer.pagetext)
        size += page.size();
    QString text;
    text.reserve(size);
    text += buffer.headtext;
    for (const QString &page : buffer.pagetext)
        text += page;
    return text;
}

QList<int> readViewSeparators(const ProgramBuffer &buffer)
{
    QList<int> lines;
    int offset = int(buffer.headtext.count(crlf));
    for (int j = 0; j < ProgramBuffer::pageCount; ++j) {
        for (const int line : buffer.pageSeparators[j])
            lines.append(offset + line);
        offset += int(buffer.pagetext[j].count(crlf));
    }
    return lines;
}
