#include "block_hits.h"

namespace {

bool withParts(const QStringList &alternative) { return alternative.size() > 1; }

// Every line that held the keyword, joined without a separator.
QString joinedLines(const std::vector<QStringView> &lines, const std::vector<int> &held)
{
    QString text;
    for (int index : held)
        text += lines[index];
    return text;
}

// The last line of each part, joined by ";", a line shown already left out.
QString partLines(const std::vector<QStringView> &lines, const QStringList &parts, const std::vector<int> &last)
{
    QStringList shown;
    for (qsizetype m = 0; m < parts.size(); ++m) {
        if (parts[m].isEmpty())
            continue;
        const QString line = lines[last[m]].toString();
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
        if (withParts(parts))
            lines_[a].assign(parts.size(), -1);
        else
            lines_[a].clear();
    }
}

void BlockHits::match(int index, KeywordLines &held)
{
    for (std::size_t a = 0; a < lines_.size(); ++a) {
        const QStringList &parts = keywords_.kwtab[a];
        if (!withParts(parts)) {
            if (held.holds(a, 0, index))
                lines_[a].push_back(index);
            continue;
        }
        for (qsizetype m = 0; m < parts.size(); ++m)
            if (!parts[m].isEmpty() && held.holds(a, m, index))
                lines_[a][m] = index;
    }
}

QStringList BlockHits::hitTexts(const std::vector<QStringView> &lines) const
{
    QStringList texts;
    for (std::size_t a = 0; a < lines_.size(); ++a) {
        const QStringList &parts = keywords_.kwtab[a];
        const std::vector<int> &held = lines_[a];
        if (!withParts(parts)) {
            if (!held.empty())
                texts.append(joinedLines(lines, held));
            continue;
        }
        bool everyPart = true;
        for (qsizetype m = 0; m < parts.size(); ++m)
            everyPart = everyPart && (parts[m].isEmpty() || held[m] >= 0);
        if (everyPart)
            texts.append(partLines(lines, parts, held));
    }
    return texts;
}
