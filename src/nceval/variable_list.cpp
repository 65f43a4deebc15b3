#include "variable_list.h"

#include "engine_host.h"
#include "evaluator.h"
#include "runtime/number_text.h"
#include "runtime/run_error.h"

#include <QStringBuilder>

namespace {

constexpr double rowHeight = 200;
constexpr double listWidth = 2000;
// A stored text longer than this is continued on rows of `continuedLength` characters.
constexpr qsizetype firstRowLength = 12;
constexpr qsizetype continuedLength = 17;
// Texts this long are worth showing evaluated as well.
constexpr qsizetype evaluatedLength = 6;
// The box that blanks the rest of the column below the common variables.
constexpr double blankedDepth = 400 + 20000;
const QString errMark = QStringLiteral("err");

}

VariableList::VariableList(EngineState &state, Evaluator &evaluator) : st_(state), eval_(evaluator)
{
    for (std::size_t i = 0; i < localLabels_.size(); ++i)
        localLabels_[i] = u'#' % Str(double(i)) % u'=';
}

void VariableList::draw(std::int16_t level)
{
    const double x0 = st_.host.windowWidth() - listWidth;
    double y = 100;
    commonSection(x0, y);
    for (int shown = level;; ++shown) {
        levelSection(x0, y, shown);
        if (shown + 1 >= int(st_.nestname.size()) || !holdsArguments(shown + 1))
            return;
    }
}

void VariableList::commonSection(double x0, double &y)
{
    for (auto &variable : st_.commonvar) {
        if (variable[0].isEmpty())
            return;
        const QString v = variable[1];
        row(x0, y, u'#' % variable[0] % u'=' % QStringView(v).left(firstRowLength));
        for (qsizetype s = firstRowLength; s < v.size(); s += continuedLength)
            row(x0, y, QStringLiteral("   ") + v.mid(s, continuedLength));
        if (v.size() >= evaluatedLength)
            row(x0, y, QStringLiteral("   =") + shownValue(variable[1]));
    }
}

void VariableList::levelSection(double x0, double &y, int level)
{
    Canvas &canvas = st_.host.canvas();
    canvas.box(x0, y, st_.host.windowWidth(), y + blankedDepth, colours::black);
    canvas.psetFore(x0, y + rowHeight);
    canvas.print(QStringLiteral("Nest Lebl") + Str(level));
    canvas.psetFore(x0, y + 2 * rowHeight);
    checkIndex(level, qsizetype(st_.nestname.size()));
    QString &name = st_.nestname[level];
    if (name.isEmpty())
        name = levelName();
    canvas.print(name);
    y += 3 * rowHeight;
    for (std::size_t i = 0; i < st_.localvar.size(); ++i) {
        QString &v = st_.localvar[i][level];
        if (!v.isEmpty())
            row(x0, y, localLabels_[i] % shownValue(v));
    }
}

// A deeper level is shown when a macro call has left arguments in its first locals.
bool VariableList::holdsArguments(int level) const
{
    for (int i = 0; i <= 2; ++i)
        if (!st_.localvar[i][level].isEmpty())
            return true;
    return false;
}

// The value a row shows for a stored text. The main editor marks a text whose
// evaluation fails on a square root with "err" and never evaluates it again, so the
// failure message is not repeated at every redraw. Its look for "err" is the row's
// value too, unless it ended with a message: the row's own evaluation shows that
// message again.
QString VariableList::shownValue(QString &cell)
{
    if (st_.profile == Profile::Memo)
        return eval_.mykeisan(cell);
    if (cell.endsWith(errMark))
        return cell;
    const Evaluator::Evaluated value = eval_.evaluate(cell);
    if (value.result.text() == errMark) {
        cell += errMark;
        return cell;
    }
    return value.failed ? eval_.mykeisan(cell) : value.result;
}

QString VariableList::levelName() const
{
    return st_.profile == Profile::Memo ? st_.myfname : st_.programName;
}

void VariableList::row(double x0, double &y, const QString &text)
{
    Canvas &canvas = st_.host.canvas();
    canvas.box(x0, y, st_.host.windowWidth(), y + rowHeight, colours::black);
    canvas.psetFore(x0, y);
    canvas.print(text);
    y += rowHeight;
}
