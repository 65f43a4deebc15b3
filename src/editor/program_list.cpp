#include "program_list.h"

#include "runtime/number_text.h"
#include "platform/files/text_file.h"

#include <algorithm>

namespace programList {

namespace {

constexpr Colour markedColour = colours::red;
constexpr Colour unmarkedColour = colours::blue;

QString entryText(const ProgramBuffer &buffer, int i, std::int16_t pend)
{
    return i == pend ? freeEntryCaption : buffer.filelines[buffer.progstart[i]].left(20);
}

double entryX(int i) { return i <= rows ? firstColumn : secondColumn; }
double entryY(int i) { return rowHeight * (i <= rows ? i : i - rows) + 298; }
double entryRight(int i) { return i <= rows ? secondColumn - columnGap : right; }

// The last line that belongs to program p: a last line that begins with "(" is the
// next program's title comment, and the empty lines just before it, as far back as
// three lines, go with it. The last program has no next program: its closing
// comment is its own.
int lastOwnLine(const ProgramBuffer &buffer, int p, std::int16_t pend)
{
    const int first = buffer.progstart[p];
    const int e = buffer.progstart[p + 1] - 1;
    if (p + 1 >= pend || !buffer.filelines[e].startsWith(u'('))
        return e;
    int last = e - 1;
    while (last >= std::max(first, e - 3) && buffer.filelines[last].isEmpty())
        --last;
    return last;
}

} // namespace

void clear(Canvas &canvas)
{
    canvas.box(left, top, right, std::max(bottom, canvas.height()), colours::buttonFace);
}

void draw(Canvas &canvas, ProgramBuffer &buffer, const Drawing &drawing)
{
    clear(canvas);
    for (int i = 1; i <= drawing.pend; ++i) {
        std::int16_t &mark = buffer.progmark[i];
        QString symbol;
        if (i != drawing.p) {
            symbol = mark == 0 ? QStringLiteral("○") : QStringLiteral("◎");
        } else if (drawing.joinMode && drawing.marktoggle) {
            mark = mark == 0 ? -1 : 0;
            symbol = mark == 0 ? QStringLiteral("●") : QStringLiteral("◎");
        } else {
            symbol = QStringLiteral("●");
        }
        canvas.setForeColor(mark == 0 ? unmarkedColour : markedColour);
        canvas.psetFore(entryX(i), entryY(i));
        canvas.printUpTo(symbol + Str(i) + QStringLiteral(" : ") + entryText(buffer, i, drawing.pend), entryRight(i));
    }
}

QString programText(const ProgramBuffer &buffer, int p, std::int16_t pend)
{
    const int first = buffer.progstart[p];
    const int last = lastOwnLine(buffer, p, pend);
    qsizetype size = 0;
    for (int n = first; n <= last; ++n)
        size += buffer.filelines[n].size() + 2;
    QString text;
    text.reserve(size);
    for (int n = first; n <= last; ++n) {
        text += buffer.filelines[n];
        text += u"\r\n";
    }
    return text;
}

// A program written after an unwritten one takes its title comment from the end
// of that one; one written before an unwritten program leaves that program's title
// out. Between two written programs every line stays where it is.
QStringList joinSaveLines(const ProgramBuffer &buffer, std::int16_t pend)
{
    const auto marked = [&](int i) { return buffer.progmark[i] == -1; };
    QStringList lines;
    for (int i = 1; i <= pend; ++i) {
        if (!marked(i))
            continue;
        if (i == pend) {
            lines += splitLines(buffer.freetext);
            continue;
        }
        const int first = buffer.progstart[i];
        if (i > 1 && !marked(i - 1) && lastOwnLine(buffer, i - 1, pend) < first - 1)
            lines.append(buffer.filelines[first - 1]);
        const int last = marked(i + 1) ? buffer.progstart[i + 1] - 1 : lastOwnLine(buffer, i, pend);
        for (int n = first; n <= last; ++n)
            lines.append(buffer.filelines[n]);
    }
    return lines;
}

} // namespace programList
