/*
 * Gathers which lines of a block matched each alternative and turns them into hit texts. clear
 * opens a block, match runs for each of its lines, and hitTexts reads the result. The lines are
 * held as views, so the text behind them must stay alive and unchanged until hitTexts has copied
 * it.
 */
#include "block_hits.h"

namespace {

bool withParts(const QStringList &alternative) { return alternative.size() > 1; }

// Every line that held the keyword, joined without a separator.
QString joinedLines(const std::vector<QStringView> &held)
{
    QString text;
    for (QStringView line : held)
        text += line;
    return text;
}

// The last line of each part, joined by ";", a line shown already left out.
QString partLines(const QStringList &parts, const std::vector<QStringView> &last)
{
    QStringList shown;
    for (qsizetype m = 0; m < parts.size(); ++m) {
        if (parts[m].isEmpty())
            continue;
        // Lines are compared by their text, so last lines "G0", "M3" and "G0" show as "G0;M3".
        const QString line = last[m].toString();
        if (!shown.contains(line))
            shown.append(line);
    }
    return shown.join(u';');
}

}

BlockHits::BlockHits(const Keywords &keywords) : keywords_(keywords), lines_(keywords.kwtab.size())
{
    clear();
}

void BlockHits::clear()
{
    for (std::size_t a = 0; a < lines_.size(); ++a) {
        const QStringList &parts = keywords_.kwtab[a];
        // Null views mark the parts not met yet; hitTexts tests for exactly that.
        if (withParts(parts))
            lines_[a].assign(parts.size(), QStringView());
        else
            lines_[a].clear();
    }
}

void BlockHits::match(int index, QStringView line, KeywordLines &held)
{
    for (std::size_t a = 0; a < lines_.size(); ++a) {
        const QStringList &parts = keywords_.kwtab[a];
        if (!withParts(parts)) {
            if (held.holds(a, 0, index))
                lines_[a].push_back(line);
            continue;
        }
        // A later line overwrites an earlier one, which leaves the last line for each part.
        for (qsizetype m = 0; m < parts.size(); ++m)
            if (!parts[m].isEmpty() && held.holds(a, m, index))
                lines_[a][m] = line;
    }
}

QStringList BlockHits::hitTexts() const
{
    QStringList texts;
    for (std::size_t a = 0; a < lines_.size(); ++a) {
        const QStringList &parts = keywords_.kwtab[a];
        const std::vector<QStringView> &held = lines_[a];
        if (!withParts(parts)) {
            if (!held.empty())
                texts.append(joinedLines(held));
            continue;
        }
        // Empty parts count as met, so an alternative made only of empty parts matches a block
        // without hits and adds an empty text.
        bool everyPart = true;
        for (qsizetype m = 0; m < parts.size(); ++m)
            everyPart = everyPart && (parts[m].isEmpty() || !held[m].isNull());
        if (everyPart)
            texts.append(partLines(parts, held));
    }
    return texts;
}
