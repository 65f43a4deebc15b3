/*
 * Builds each text from fixed wording, mostly with the expression joined on; the profile alters
 * only the bracket and square-root texts.
 */
#include "evaluator_messages.h"

QString syntaxMessage(const QString &expr)
{
    return QStringLiteral("文法エラーです") + expr;
}

QString unreadableCharacterMessage(const QString &expr, QChar c)
{
    return expr + QStringLiteral("判別不能文字があります   \r") + c + u'\r';
}

QString bracketCountMessage(Profile profile, const QString &expr)
{
    // The main editor adds the expression on a second line; the simple editor leaves it out.
    const QString text = QStringLiteral("[の数が合いません");
    return profile == Profile::Main ? text + QStringLiteral("\r\n") + expr : text;
}

QString zeroDivisorMessage()
{
    return QStringLiteral("0で割り算です 終了します");
}

QString squareRootMessage(Profile profile, const QString &expr, SquareRootFailure failure)
{
    // Sqrt and Sqr share this default wording; only Asin and Acos replace it.
    QString what = QStringLiteral("SQRTの中身が負です ");
    if (failure == SquareRootFailure::Asin)
        what = QStringLiteral("ASINでSQRTの中身が負です ");
    else if (failure == SquareRootFailure::Acos)
        what = QStringLiteral("ACOSでSQRTの中身が負です ");
    const QString ending = profile == Profile::Main ? QStringLiteral("計算不能です") : QStringLiteral("終了します");
    return expr + what + ending;
}
