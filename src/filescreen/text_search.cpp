#include "text_search.h"

#include "block_hits.h"
#include "decoded_and_folded.h"
#include "keyword_lines.h"
#include "keywords.h"
#include "listing_rules.h"

#include "platform/files/line_cursor.h"
#include "runtime/number_text.h"
#include "runtime/run_error.h"
#include "platform/files/text_file.h"

#include "platform/files/file_attributes.h"

#include <optional>
#include <vector>

namespace {

const QString noneFound = QStringLiteral("該当する文字を含んだﾌｧｲﾙはありませんでした");

QString tooManyRows()
{
    return QStringLiteral("検索結果が") + Str(maxHitRows)
           + QStringLiteral("行を超えました 検索結果が少なくなるようキーワードを変えてやり直してください");
}

// Line numbers are never negative: their digits, right-aligned.
QString fiveWide(int number) { return QString::number(number).rightJustified(5).right(5); }

// An empty line or a single blank is counted but never matched.
bool neverMatched(QStringView line) { return line.isEmpty() || line == u" "; }

// One search over the rows, adding result rows until the limit is passed.
class Search {
public:
    Search(const Keywords &keywords, const QString &folder) : keywords_(keywords), folder_(folder) {}

    // False once the rows are past the limit.
    bool searchRow(const FileRow &row);
    TextSearchResult result;

private:
    bool searchFile(const FileRow &row, const DecodedAndFolded &file);
    bool report(const FileRow &row, QStringView progline, const BlockHits &hits, int blockstart, int blockend);

    const Keywords &keywords_;
    const QString folder_;
    QString lastfile_;
};

// A folder's row is passed over without a word; any other entry that cannot be
// read is named.
bool Search::searchRow(const FileRow &row)
{
    if (row.name == lastfile_ || dotName(row.name))
        return true;
    const QString path = folder_ + row.name;
    DecodedAndFolded text;
    try {
        text = decodeAndFold(readBytes(path));
    } catch (const RunError &) {
        if (const auto attributes = fileAttributes(path); attributes && *attributes & FileAttribute::Folder)
            return true;
        if (!result.unreadable.contains(row.name))
            result.unreadable.append(row.name);
        lastfile_ = row.name;
        return true;
    }
    lastfile_ = row.name;
    return searchFile(row, text);
}

// The lines that open blocks, found in turn by their "O" at a line's start.
class Openings {
public:
    Openings(QStringView text, const std::vector<qsizetype> &placesOfO) : lines_(text), placesOfO_(placesOfO) {}

    // The line that opens the next block from `from` on; none when no more open.
    std::optional<TextLine> next(qsizetype from)
    {
        for (; o_ < placesOfO_.size(); ++o_) {
            if (placesOfO_[o_] < from)
                continue;
            const TextLine line = lines_.lineAt(placesOfO_[o_]);
            if (line.start == placesOfO_[o_])
                return line;
        }
        return std::nullopt;
    }
    // The line that opens the block holding line `held`, which lies past the blocks
    // asked for so far and at or after some opening: numbered back from `held`, so
    // that the lines between are never counted.
    TextLine blockOf(const TextLine &held)
    {
        qsizetype opening = -1;
        for (; o_ < placesOfO_.size() && placesOfO_[o_] <= held.start; ++o_)
            if (lines_.startsLine(placesOfO_[o_]))
                opening = placesOfO_[o_];
        return lines_.moveTo(opening, held);
    }
    int lineCount() { return lines_.lineCount(); }

private:
    LineCursor lines_;
    const std::vector<qsizetype> &placesOfO_;
    std::size_t o_ = 0;
};

QStringView lineText(QStringView text, const TextLine &line) { return text.sliced(line.start, line.end - line.start); }

// The blocks of one file that hold a keyword, each reported when the next opens
// or the file ends. Only the lines that hold a keyword and those that open blocks
// are visited.
bool Search::searchFile(const FileRow &row, const DecodedAndFolded &file)
{
    const QStringView text = file.text;
    KeywordLines held(keywords_, file.folded);
    // Unless folding joined a kana and its mark, a line has the same place in both.
    const bool samePlaces = file.folded.size() == text.size();
    LineCursor heldLines(text);
    Openings openings(text, file.placesOfO);
    BlockHits hits(keywords_);
    TextLine block;
    bool matched = false;
    std::optional<TextLine> next = openings.next(0);
    for (TextLine heldLine = held.nextLine(-1); heldLine.index >= 0; heldLine = held.nextLine(heldLine.index)) {
        const int index = heldLine.index;
        const TextLine place = samePlaces ? heldLine : heldLines.line(index);
        const QStringView line = lineText(text, place);
        if (neverMatched(line))
            continue;
        if (next && next->index <= index) {
            if (matched && !report(row, lineText(text, block), hits, block.index + 1, next->index))
                return false;
            block = openings.blockOf(place);
            matched = false;
            hits.clear();
            next = openings.next(block.end);
        }
        if (block.index < 0)
            continue;
        hits.match(index, line, held);
        matched = true;
    }
    const int blockend = next ? next->index : openings.lineCount();
    return !matched || report(row, lineText(text, block), hits, block.index + 1, blockend);
}

bool Search::report(const FileRow &row, QStringView progline, const BlockHits &hits, int blockstart, int blockend)
{
    for (const QString &hitText : hits.hitTexts()) {
        result.rows.push_back(
            {hitRow(progline.toString(), hitText, blockstart, blockend), row.name, row.size, row.date});
        if (int(result.rows.size()) > maxHitRows)
            return false;
    }
    return true;
}

}

TextSearchResult searchInFiles(const QString &folder, const std::vector<FileRow> &rows, const QString &keywordText)
{
    const QString text = keywordText.endsWith(u',') ? keywordText.chopped(1) : keywordText;
    const auto parsed = parseKeywords(text);
    if (const auto *refusal = std::get_if<QString>(&parsed))
        return {{}, *refusal, {}};
    Search search(std::get<Keywords>(parsed), folder);
    for (const FileRow &row : rows)
        if (!search.searchRow(row)) {
            search.result.rows.clear();
            search.result.message = tooManyRows();
            return search.result;
        }
    if (search.result.rows.empty())
        search.result.message = noneFound;
    return search.result;
}

QString hitRow(const QString &progline, const QString &hitText, int blockstart, int blockend)
{
    return progline + QStringLiteral(" : ") + hitText + QStringLiteral("::") + fiveWide(blockstart) + u'-'
           + fiveWide(blockend) + u'(' + fiveWide(blockend - blockstart + 1) + QStringLiteral(" )");
}
