#include "variable_store.h"

#include "engine_host.h"
#include "evaluator.h"
#include "run_ended.h"
#include "runtime/number_text.h"
#include "runtime/run_error.h"

#include <QStringBuilder>

namespace {

constexpr std::int16_t redrawRequest = -1;
constexpr std::int16_t firstCommon = 34;
// Rows 0 to 50 of the common table are ever claimed; the rest stay free.
constexpr std::size_t commonLimit = 51;
const QString resetText = QStringLiteral("00");

}

VariableStore::VariableStore(EngineState &state, Evaluator &evaluator)
    : st_(state), eval_(evaluator), list_(state, evaluator)
{
}

Variant VariableStore::myhnum(std::int16_t hnum, const QString &hatai, std::int16_t hnest)
{
    if (hnum == 0 && hatai == resetText) {
        reset();
        return QString();
    }
    if (hnum == redrawRequest) {
        list_.draw(hnest);
        return Variant::empty();
    }
    if (hnum >= firstCommon)
        return common(hnum, hatai, hnest);
    return local(hnum, hatai, hnest);
}

// Empties every table for a new run. The last reported local stays, so a run that
// starts by reading it again is not told twice.
void VariableStore::reset()
{
    for (auto &levels : st_.localvar)
        levels.fill(QString());
    st_.nestname.fill(QString());
    for (auto &row : st_.commonvar)
        row.fill(QString());
}

Variant VariableStore::common(std::int16_t hnum, const QString &hatai, std::int16_t hnest)
{
    auto &row = commonRow(hnum);
    if (!hatai.isEmpty()) {
        row[1] = hatai;
        list_.draw(hnest);
        return Variant::empty();
    }
    const Variant value = evaluated(row[1]);
    if (!row[1].isEmpty())
        return value;
    reportUndefined(hnum);
    return QString();
}

Variant VariableStore::local(std::int16_t hnum, const QString &hatai, std::int16_t hnest)
{
    checkIndex(hnum, qsizetype(st_.localvar.size()));
    checkIndex(hnest, qsizetype(st_.nestname.size()));
    QString &cell = st_.localvar[hnum][hnest];
    if (!hatai.isEmpty()) {
        cell = hatai;
        list_.draw(hnest);
        return Variant::empty();
    }
    const Variant value = evaluated(cell);
    // Local 0 is never reported, and a local read again right after its report
    // reads as the evaluator's value of nothing.
    if (hnum == 0 || !cell.isEmpty() || st_.lastundef == hnum)
        return value;
    st_.lastundef = hnum;
    reportUndefined(hnum);
    return QString();
}

// The row of a common number, claimed in first-mention order when the number is new.
// Going past the limit ends the drawing run only: ending the whole program here
// would throw away the user's unsaved edit text.
std::array<QString, 2> &VariableStore::commonRow(std::int16_t hnum)
{
    for (std::size_t k = 0; k < commonLimit; ++k) {
        auto &row = st_.commonvar[k];
        if (row[0].isEmpty()) {
            row[0] = QString::number(hnum);
            return row;
        }
        if (Val(row[0]) == hnum)
            return row;
    }
    st_.host.prompts().msgBox(QStringLiteral("変数の使用が制限数50を超えました プログラムを終了します"));
    throw RunEnded();
}

// A stored text as a read hands it out: evaluated, and bracketed when it holds a
// minus, so that it can stand after an operator in the text it is put into.
Variant VariableStore::evaluated(const QString &stored)
{
    const Variant value = eval_.mykeisan(stored);
    if (value.text().contains(u'-'))
        return QString(u'[' % value.text() % u']');
    return value;
}

void VariableStore::reportUndefined(std::int16_t hnum)
{
    if (st_.flgif == 1)
        return;
    st_.host.prompts().msgBox(QStringLiteral("変数#") + Str(hnum) + QStringLiteral("は未定義です"));
}
