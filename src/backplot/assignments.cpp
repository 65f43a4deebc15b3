#include "drawing_engine.h"

#include "macro_text.h"

#include "nceval/case_blind_search.h"
#include "nceval/run_ended.h"
#include "runtime/number_text.h"
#include "runtime/resume_next.h"
#include "runtime/whole_number.h"

namespace {

// An "=" inside a comment makes no assignment: when the first ")" follows the first
// "=", the first "(" must follow it as well.
bool isAssignment(const QString &statement, int equals)
{
    const int close = findText(statement, u")");
    return equals > 0 && (close == 0 || close < equals || findText(statement, u"(") > equals);
}

bool isLetterTarget(QChar c)
{
    return c >= u'A' && c <= u'Z';
}

// The character just before the "=" at a position (from 2).
QChar targetBefore(const QString &statement, int equals)
{
    return statement[equals - 2];
}

}

// A whole block that sets macro variables. A block with "THEN" anywhere is an IF
// statement, whose consequence may be an assignment of its own.
Flow DrawingEngine::assignments()
{
    const QString block = currentBlock();
    if (containsCaseBlind(block, u"THEN"))
        return Flow::next();
    return assignmentStatement(block).value_or(Flow::next());
}

// Stores the values of an assignment statement (a block, or the consequence of an
// IF) as the text the value reader gives; they are evaluated when they are read.
// A statement that stores is done with its motion processing: it draws nothing.
std::optional<Flow> DrawingEngine::assignmentStatement(const QString &statement)
{
    const int equals = findText(statement, u"=");
    if (!isAssignment(statement, equals))
        return std::nullopt;
    QString shown = assignedValue(statement, equals);
    // A statement that begins with its "=" names no variable.
    if (equals > 1) {
        if (isLetterTarget(targetBefore(statement, equals)))
            shown = letterAssignments(statement, equals, shown);
        else
            shown = numberedAssignment(statement, equals, shown);
    }
    assignmentRow(statement, shown);
    return Flow::to(Stage::EndOfMotion);
}

// With the panel on, the statement up to its "=" (sought from the third character),
// the value text it holds and what that value comes to.
void DrawingEngine::assignmentRow(const QString &statement, const QString &shown)
{
    if (statics_.flgprog == 0)
        return;
    const int equals = findText(statement, u"=", 3);
    const QString target = equals == 0 ? QString() : statement.left(equals);
    resumeNext([&] { printPanelPieces(600, target + shown + u':' + eval_.mykeisan(shown), 40); });
}

// The value after the "=" at a position. A "[" left open ends the drawing, after the
// value reader's message.
QString DrawingEngine::assignedValue(const QString &statement, int equals)
{
    QString value;
    resumeNext([&] { value = words_.myatai(statement, equals + 1, int(statement.size()), statics_.mynest); });
    if (value == u"err")
        throw RunEnded();
    return value;
}

// "A=1B=2C=3": each letter names its local variable (A #1 to Z #26), up to the first
// "=" that does not follow a capital letter. Gives the last value stored.
QString DrawingEngine::letterAssignments(const QString &statement, int equals, QString value)
{
    for (;;) {
        storeVariable(std::int16_t(targetBefore(statement, equals).unicode() - u'A' + 1), value);
        const int next = findText(statement, u"=", equals + 1);
        if (next <= equals + 1 || !isLetterTarget(targetBefore(statement, next)))
            return value;
        equals = next;
        value = assignedValue(statement, equals);
    }
}

// "#n=value", or "#n=#[index]" which stores the value of the variable the index
// names. The number is what stands between the first "#" and the "="; without a "#"
// the text before the "=" (a lower-case letter reads as #0). Gives the value text,
// or for an indirect value the number of the variable it was taken from.
QString DrawingEngine::numberedAssignment(const QString &statement, int equals, QString value)
{
    QString shown = value;
    if (statement.contains(QStringLiteral("#["))) {
        shown = indirectIndex(statement, equals);
        value = referencedValue(shown);
    }
    const int hash = findText(statement, u"#");
    if (hash > equals)
        return shown;
    const QString number = hash == 0 ? statement.left(equals - 1) : statement.mid(hash, equals - hash - 1);
    resumeNext([&] { storeVariable(toInteger(Val(number)), value); });
    return shown;
}

// The number of the variable an indirect value names: the index is read from the
// first "#[" after the "=" to the end of the statement, whatever stands before it.
QString DrawingEngine::indirectIndex(const QString &statement, int equals)
{
    const int reference = findText(statement, u"#[", equals);
    QString index;
    resumeNext([&] {
        index = eval_.mykeisan(
            words_.myatai(statement, reference == 0 ? 1 : reference + 1, int(statement.size()), statics_.mynest));
    });
    return index.mid(1);
}

// The value of the variable with a number given as text.
QString DrawingEngine::referencedValue(const QString &number)
{
    const QString named = u'#' + number;
    QString value;
    resumeNext([&] { value = words_.myatai(named, 1, int(named.size()), statics_.mynest); });
    return value;
}

// An empty value makes the store a read: nothing is stored. A number outside the
// variable tables stores nothing.
void DrawingEngine::storeVariable(std::int16_t number, const QString &value)
{
    resumeNext([&] { vars_.myhnum(number, value, statics_.mynest); });
}
