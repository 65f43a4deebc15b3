#include "cycle_drawing.h"

#include "nceval/evaluator.h"
#include "nceval/word_reader.h"
#include "plot/plotter.h"
#include "runtime/number_text.h"

CycleDrawing::CycleDrawing(CycleParts parts, CycleCall &call, const CycleText &text, const FirstBlockAmounts &kept)
    : st(parts.st), reader(parts.reader), eval(parts.eval), plot(parts.plot), call(call), text(text),
      amounts{kept, {}, {}}, line(toLong(call.curline))
{
}

// A cycle whose profile start cannot be found draws nothing and leaves the run at
// its own block. Otherwise the run goes on after the profile.
void CycleDrawing::draw()
{
    readParameters(text.at(line));
    const std::optional<int> start = profileStart();
    if (!start)
        return;
    setStartPoint();
    collectProfile(*start);
    call.curline = line;
    checkProfile();
    const bool roughed = kind == 1 ? g71Roughing() : g72Roughing();
    if (roughed)
        finishingPass();
}

// The value of a text wherever the cycle needs a number: the evaluator's result
// read as a number, 0 for a text it rejects.
double CycleDrawing::value(const QString &text)
{
    return eval.number(text);
}

// A cell is evaluated at its first read; its number serves every later read while
// the cell keeps its text. A text that fails is evaluated at every read, so that
// its message shows each time as before.
double CycleDrawing::cellValue(int row, ProfileTable::Column column)
{
    if (const std::optional<double> kept = profile.number(row, column))
        return *kept;
    const Evaluator::Evaluated evaluated = eval.evaluate(profile.cell(row, column));
    if (!evaluated.failed)
        profile.keepNumber(row, column, evaluated.number);
    return evaluated.number;
}

// An amount is evaluated at its first read as well; a new sign makes a new text.
double CycleDrawing::amount(const QString &text)
{
    for (const KeptAmount &kept : keptAmounts)
        if (kept.text == text)
            return kept.number;
    const Evaluator::Evaluated evaluated = eval.evaluate(text);
    if (!evaluated.failed)
        keptAmounts.push_back({text, evaluated.number});
    return evaluated.number;
}

QString CycleDrawing::word(const QString &block, const QString &code)
{
    QString found;
    resumeNext([&] { found = reader.mynum(block, code, call.mynest); });
    return found;
}

// The value text right after the first R (or G) of an arc block, in either case;
// a block without that letter is read from its start.
QString CycleDrawing::arcWord(const QString &arc, QChar letter)
{
    const int position = int(arc.indexOf(letter, 0, Qt::CaseInsensitive)) + 1;
    QString found;
    resumeNext([&] { found = reader.myatai(arc, position + 1, int(arc.length()), call.mynest); });
    return found;
}

// One straight move of the cycle from the previous point to the current one, in
// the view of the lathe type.
void CycleDrawing::drawLine(double colour)
{
    const double speed = call.curspeed;
    const double offset = call.compoff;
    resumeNext([&] {
        if (call.orient == -1)
            plot.myline(prevx / 2, prevz * 2, curx / 2, curz * 2, call.orgh, call.orgv, call.myscale, colour,
                        call.steplimit, call.movecnt, speed, offset);
        else
            plot.myline(prevz, prevx, curz, curx, call.orgh, call.orgv, call.myscale, colour, call.steplimit,
                        call.movecnt, speed, offset);
    });
}

// A point on the window as the lathe type's view draws it, for the arcs and
// corner radii of the finishing pass.
ScreenPoint CycleDrawing::viewPoint(double x, double z) const
{
    if (call.orient == -1)
        return {checkedFinite(call.orgh + (x / 2) * call.myscale), checkedFinite(call.orgv - z * call.myscale)};
    return {checkedFinite(call.orgh + z * call.myscale), checkedFinite(call.orgv - (x * call.myscale) / 2)};
}
