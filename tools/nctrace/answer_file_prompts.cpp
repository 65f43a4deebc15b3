/*
 * Answers message and input boxes from a list of lines, using up one line for each box that offers
 * a choice or takes text, and falls back to fixed replies or default buttons once the list is
 * empty.
 */
#include "answer_file_prompts.h"

#include <array>
#include <utility>

namespace {

msg::Answer button(const QString &line, int style)
{
    static const std::array<std::pair<const char *, msg::Answer>, 9> names = {{
        {"yes", msg::Yes},
        {"y", msg::Yes},
        {"no", msg::No},
        {"n", msg::No},
        {"ok", msg::Ok},
        {"cancel", msg::Cancel},
        {"abort", msg::Abort},
        {"retry", msg::Retry},
        {"ignore", msg::Ignore},
    }};
    const QString name = line.trimmed().toLower();
    for (const auto &[text, answer] : names)
        if (name == QLatin1String(text))
            return answer;
    return msg::defaultAnswer(style);
}

}

msg::Answer AnswerFilePrompts::msgBox(const QString &, int style, const QString &)
{
    // The low three bits carry the button set, so flags above them do not matter. Returning here
    // leaves the next line for the next box.
    if ((style & 7) == msg::OkOnly)
        return msg::Ok;
    if (answers_.isEmpty())
        return msg::defaultAnswer(style);
    return button(answers_.takeFirst(), style);
}

QString AnswerFilePrompts::inputBox(const QString &, const QString &, const QString &defaultText,
                                    std::optional<ScreenPos>)
{
    if (!answers_.isEmpty())
        return answers_.takeFirst();
    // The comparison minds case, which is what tells the two prompts apart.
    if (defaultText == QLatin1String("y"))
        return QStringLiteral("a");
    if (defaultText == QLatin1String("Y"))
        return QStringLiteral("N");
    return defaultText;
}
