/*
 * Shows a numbered menu of data kinds and turns the typed answer into a `DataKind`. Prompt text,
 * accepted answers and labels come from one table, so a row added there appears in the menu and is
 * recognised without further code. `kindmenu` builds the prompt once, then loops over asking and
 * matching.
 */
#include "data_kind.h"

#include "platform/prompts/prompts.h"

#include "runtime/number_text.h"

#include <QStringList>

#include <array>

namespace {

struct KindEntry {
    const char *number;
    char letter;
    const char *menuLine;
};

constexpr std::array<KindEntry, 7> kinds{{
    {"1", 'O', " 1-Oプログラム"},
    {"2", 'P', " 2-P工具テーブル"},
    {"3", 'D', " 3-D工具径補正"},
    {"4", 'H', " 4-H工具調補正"},
    {"5", 'F', " 5-Fﾌｨｸﾁｬｰｵﾌｾｯﾄ"},
    {"6", 'M', " 6-M計測補正値"},
    {"7", 'Q', " 7-Q計測値"},
}};

QString menuPrompt()
{
    QStringList lines;
    for (const KindEntry &kind : kinds)
        lines << QString::fromUtf8(kind.menuLine);
    lines << QStringLiteral(" E-中止して戻る");
    return lines.join(QStringLiteral("\r\n"));
}

// Kind 1 keeps the blank of its menu line in its label; the others drop it.
DataKind kindOf(const KindEntry &entry)
{
    const QString line = QString::fromUtf8(entry.menuLine);
    // For 'P' the line " 2-P工具テーブル" becomes the label "2-P工具テーブル".
    return {QLatin1Char(entry.letter), entry.letter == 'O' ? line : line.mid(1)};
}

std::optional<DataKind> kindAnswered(const QString &answer)
{
    // The comparison is exact: "1" and "O" both give the first kind, while "o" or " 1" match
    // nothing.
    for (const KindEntry &kind : kinds)
        if (answer == QLatin1String(kind.number) || answer == QString(QLatin1Char(kind.letter)))
            return kindOf(kind);
    return std::nullopt;
}

}

std::optional<DataKind> kindmenu(Prompts &prompts, const QString &title)
{
    const QString prompt = menuPrompt();
    for (;;) {
        const QString answer = prompts.inputBox(prompt, title, QStringLiteral("1"));
        if (std::optional<DataKind> kind = kindAnswered(answer))
            return kind;
        // "9" is a number without a kind, so the box opens again; "E" is neither and leaves the
        // loop.
        if (!IsNumeric(answer))
            return std::nullopt;
    }
}
