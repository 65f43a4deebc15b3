#include "drawing_engine.h"

#include "macro_text.h"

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
    if (block.contains(QStringLiteral("THEN"), Qt::CaseInsensitive))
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
    const QString value = assignedValue(statement, equals);
    // A statement that begins with its "=" names no variable.
    if (equals == 1)
        return Flow::to(Stage::EndOfMotion);
    if (isLetterTarget(targetBefore(statement, equals)))
        letterAssignments(statement, equals, value);
    else
        numberedAssignment(statement, equals, value);
    return Flow::to(Stage::EndOfMotion);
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
// "=" that does not follow a capital letter.
void DrawingEngine::letterAssignments(const QString &statement, int equals, QString value)
{
    for (;;) {
        storeVariable(std::int16_t(targetBefore(statement, equals).unicode() - u'A' + 1), value);
        const int next = findText(statement, u"=", equals + 1);
        if (next <= equals + 1 || !isLetterTarget(targetBefore(statement, next)))
            return;
        equals = next;
        value = assignedValue(statement, equals);
    }
}

// "#n=value", or "#n=#[index]" which stores the value of the variable the index
// names. The number is what stands between the first "#" and the "="; without a "#"
// the text before the "=" (a lower-case letter reads as #0).
void DrawingEngine::numberedAssignment(const QString &statement, int equals, QString value)
{
    if (statement.contains(QStringLiteral("#[")))
        value = indirectValue(statement, equals);
    const int hash = findText(statement, u"#");
    if (hash > equals)
        return;
    const QString number = hash == 0 ? statement.left(equals - 1) : statement.mid(hash, equals - hash - 1);
    resumeNext([&] { storeVariable(toInteger(Val(number)), value); });
}

// The index is read from the first "#[" after the "=" to the end of the statement,
// whatever stands before it.
QString DrawingEngine::indirectValue(const QString &statement, int equals)
{
    const std::int16_t nest = statics_.mynest;
    const int reference = findText(statement, u"#[", equals);
    QString index;
    resumeNext([&] {
        index = eval_.mykeisan(words_.myatai(statement, reference == 0 ? 1 : reference + 1, int(statement.size()), nest));
    });
    const QString named = u'#' + index.mid(1);
    QString value;
    resumeNext([&] { value = words_.myatai(named, 1, int(named.size()), nest); });
    return value;
}

// An empty value makes the store a read: nothing is stored. A number outside the
// variable tables stores nothing.
void DrawingEngine::storeVariable(std::int16_t number, const QString &value)
{
    resumeNext([&] { vars_.myhnum(number, value, statics_.mynest); });
}
