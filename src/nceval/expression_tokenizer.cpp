#include "expression_tokenizer.h"

#include "evaluator_messages.h"

namespace {

// The names the language knows, in the order they are tried at a position.
const char16_t *const names[] = {u"SIN", u"COS", u"TAN", u"ASIN", u"ACOS", u"ATAN", u"SQR", u"MOD",
                                 u"AND", u"OR",  u"XOR", u"FUP", u"FIX",  u"ROUND", u"ABS"};

bool isIntegerOperatorName(const QString &name)
{
    return name == u"MOD" || name == u"AND" || name == u"OR" || name == u"XOR";
}

bool isNumberCharacter(QChar c)
{
    return c == u'.' || (c >= u'0' && c <= u'9');
}

bool isBracket(const QString &slot)
{
    return slot == u"[" || slot == u"]";
}

class Tokenizer {
public:
    Tokenizer(const QString &expr, TokenList &tok) : expr_(expr), tok_(tok) {}

    std::optional<EvaluationStop> run()
    {
        const qsizetype length = expr_.size();
        for (qsizetype i = 0; i < length; ++i) {
            const std::optional<QString> refusal = read(i);
            if (refusal)
                return EvaluationStop{*refusal};
        }
        tok_.tokcount = tokpos_;
        return std::nullopt;
    }

private:
    // Reads the character at i (and the rest of a name starting there, moving i to its
    // last letter); returns the message when the character is refused.
    std::optional<QString> read(qsizetype &i)
    {
        const QChar c = expr_[i];
        if (c == u' ' || c == u',')
            return std::nullopt;
        if (c == u'+' || c == u'-' || c == u'*' || c == u'/')
            return operatorCharacter(c);
        if (c == u'[') {
            openBracket();
            return std::nullopt;
        }
        if (c == u']') {
            tok_[++tokpos_] = QStringLiteral("]");
            return std::nullopt;
        }
        if (c == u'.' && tok_[tokpos_].endsWith(u'.'))
            return syntaxMessage(expr_);
        if (isNumberCharacter(c)) {
            numberRun(i);
            return std::nullopt;
        }
        const QString name = nameAt(i);
        if (name.isEmpty())
            return unreadableCharacterMessage(expr_, c);
        if (isIntegerOperatorName(name))
            integerOperator(name);
        else
            functionName(name, i);
        i += name.size() - 1;
        return std::nullopt;
    }

    // "+" and "-" take slot 1 while it is empty; "*" and "/" always take a new slot.
    std::optional<QString> operatorCharacter(QChar c)
    {
        if (isOperatorToken(tok_[tokpos_]))
            return syntaxMessage(expr_);
        const bool sign = c == u'+' || c == u'-';
        if (sign && tok_[1].isEmpty())
            tok_[1] = c;
        else
            tok_[++tokpos_] = c;
        return std::nullopt;
    }

    // A bracket at the very start gets a "+" before it; the slot after a "[" is a fresh one.
    void openBracket()
    {
        if (tok_[1].isEmpty()) {
            tok_[1] = QStringLiteral("+");
            tok_[2] = QStringLiteral("[");
            tokpos_ = 3;
            return;
        }
        tok_[++tokpos_] = QStringLiteral("[");
        ++tokpos_;
    }

    // The digits and points from i on go to the current slot at once, up to a point
    // that follows a point (refused when it is read); i moves to the last one taken.
    void numberRun(qsizetype &i)
    {
        if (isBracket(tok_[tokpos_]))
            ++tokpos_;
        qsizetype end = i + 1;
        while (end < expr_.size() && isNumberCharacter(expr_[end]) && !(expr_[end] == u'.' && expr_[end - 1] == u'.'))
            ++end;
        tok_[tokpos_] += QStringView(expr_).mid(i, end - i);
        i = end - 1;
    }

    // The name starting at position i, "SQRT" when "SQR" goes on with "T", or the
    // empty text when none starts there.
    QString nameAt(qsizetype i) const
    {
        for (const char16_t *candidate : names) {
            const QString name = QString::fromUtf16(candidate);
            if (expr_.mid(i, name.size()) != name)
                continue;
            if (name == u"SQR" && expr_.mid(i, 4) == u"SQRT")
                return QStringLiteral("SQRT");
            return name;
        }
        return {};
    }

    // MOD, AND, OR, XOR stand in their own slot between the slots of their operands.
    void integerOperator(const QString &name)
    {
        tok_[tokpos_ + 1] = name;
        tokpos_ += 2;
    }

    // A function replaces whatever the current slot holds with its token, taking the
    // operator character written just before the name ("+" otherwise). "SQR" after an
    // operator other than "+" becomes "SQRT".
    void functionName(const QString &name, qsizetype i)
    {
        const QChar before = i > 0 ? expr_[i - 1] : QChar();
        if (before != u'-' && before != u'*' && before != u'/') {
            tok_[tokpos_] = u'+' + name;
            return;
        }
        tok_[tokpos_] = before + (name == u"SQR" ? QStringLiteral("SQRT") : name);
    }

    const QString &expr_;
    TokenList &tok_;
    int tokpos_ = 1;
};

}

std::optional<EvaluationStop> tokenizeExpression(const QString &expr, TokenList &tok)
{
    return Tokenizer(expr, tok).run();
}
