#include "text_search.h"

#include "block_hits.h"
#include "keyword_lines.h"
#include "keywords.h"
#include "listing_rules.h"

#include "runtime/number_text.h"
#include "runtime/run_error.h"
#include "runtime/text_file.h"

#include <QFileInfo>

#include <vector>

namespace {

const QString noneFound = QStringLiteral("該当する文字を含んだﾌｧｲﾙはありませんでした");

QString tooManyRows()
{
    return QStringLiteral("検索結果が") + Str(maxHitRows)
           + QStringLiteral("行を超えました 検索結果が少なくなるようキーワードを変えてやり直してください");
}

QString fiveWide(int number) { return (QStringLiteral("     ") + Str(number)).right(5); }

bool opensBlock(QStringView line) { return line.startsWith(u'O'); }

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
    bool searchFile(const FileRow &row, QStringView text);
    bool report(const FileRow &row, const std::vector<QStringView> &lines, const BlockHits &hits, int blockstart,
                int blockend);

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
    QString text;
    try {
        text = readText(path);
    } catch (const RunError &) {
        if (QFileInfo(path).isDir())
            return true;
        if (!result.unreadable.contains(row.name))
            result.unreadable.append(row.name);
        lastfile_ = row.name;
        return true;
    }
    lastfile_ = row.name;
    return searchFile(row, text);
}

// The blocks of one file, each reported when the next opens or the file ends.
bool Search::searchFile(const FileRow &row, QStringView text)
{
    const std::vector<QStringView> lines = lineViews(text);
    KeywordLines held(keywords_, text, lines);
    BlockHits hits(keywords_);
    int blockstart = 0;
    for (int lineno = 1; lineno <= int(lines.size()); ++lineno) {
        const QStringView line = lines[lineno - 1];
        if (neverMatched(line))
            continue;
        if (opensBlock(line)) {
            if (blockstart > 0 && !report(row, lines, hits, blockstart, lineno - 1))
                return false;
            blockstart = lineno;
            hits.clear();
        }
        if (blockstart > 0 && held.holdsAny(lineno - 1))
            hits.match(lineno - 1, held);
    }
    return blockstart == 0 || report(row, lines, hits, blockstart, int(lines.size()));
}

bool Search::report(const FileRow &row, const std::vector<QStringView> &lines, const BlockHits &hits,
                    int blockstart, int blockend)
{
    const QString progline = lines[blockstart - 1].toString();
    for (const QString &hitText : hits.hitTexts(lines)) {
        result.rows.push_back({hitRow(progline, hitText, blockstart, blockend), row.name, row.size, row.date});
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
