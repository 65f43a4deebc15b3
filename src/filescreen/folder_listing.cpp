/*
 * Reads a folder into display rows and, when there are too many, splits them into shown and left
 * out. listFolder builds the rows, newestRows makes the cut and cutMessage words it for the user.
 * The cut compares date texts as strings, so it finds the newest only as long as their text order
 * is their time order.
 */
#include "folder_listing.h"
#include "listing_rules.h"

#include "platform/files/file_attributes.h"
#include "platform/files/file_system.h"

#include <algorithm>

namespace {

const QString dirValue = QStringLiteral("<Dir>");

FileRow dotRow(const QString &folder, const QString &name)
{
    QString date;
    // The path ends with "/", which is chopped off before the folder is examined.
    if (!isRoot(folder))
        date = fileDateText(folder.chopped(1)).value_or(QString());
    return {QString(), name, sizeText(dirValue), date};
}

// A folder's row carries "<Dir>", a file's its length; a link that names nothing
// has no length and is dated by the link itself.
FileRow entryRow(const QString &path, const QString &name, std::optional<int> attributes)
{
    QString size;
    if (attributes && *attributes & FileAttribute::Folder)
        size = dirValue;
    else if (const auto length = attributes ? fileLength(path) : std::nullopt)
        size = QString::number(*length);
    return {QString(), name, sizeText(size), entryDateText(path).value_or(QString())};
}

qsizetype dotRows(const std::vector<FileRow> &rows)
{
    return std::count_if(rows.begin(), rows.end(), [](const FileRow &row) { return dotName(row.name); });
}

}

FolderListing listFolder(const QString &folder, const QStringList &machineCodes)
{
    FolderListing listing;
    const auto names = folderEntries(folder);
    if (!names) {
        // Tells a folder that could not be read from an empty one, which also gives no rows.
        listing.readable = false;
        return listing;
    }
    for (const QString &name : *names) {
        const QString path = folder + name;
        const auto attributes = fileAttributes(path);
        if (!listedEntry(name, attributes, machineCodes))
            continue;
        listing.rows.push_back(dotName(name) ? dotRow(folder, name) : entryRow(path, name, attributes));
    }
    return listing;
}

CutRows newestRows(std::vector<FileRow> rows, int count)
{
    if (int(rows.size()) <= count)
        return {std::move(rows), {}};
    // A stable sort keeps rows with equal dates in the order they came in.
    std::stable_sort(rows.begin(), rows.end(), [](const FileRow &a, const FileRow &b) { return a.date > b.date; });
    CutRows cut;
    // The dot rows are counted before any row is moved from, and their places are set aside. With
    // a count of 5 and 8 rows, two of them dots, 3 others are shown and 3 left out. A dot row
    // passes the test below without using up one of those places.
    auto others = count - dotRows(rows);
    for (FileRow &row : rows)
        (dotName(row.name) || others-- > 0 ? cut.shown : cut.leftOut).push_back(std::move(row));
    return cut;
}

QString cutMessage(const CutRows &rows)
{
    // newestRows never leaves a dot row out, so counting them among the shown rows is enough. With
    // 2501 shown, two of them dots, and 10 left out, the message says 2509 and 2499.
    const qsizetype dots = dotRows(rows.shown);
    const QString all = QString::number(qsizetype(rows.shown.size() + rows.leftOut.size()) - dots);
    return QStringLiteral("ファイルとフォルダーが%1件あります 新しい順に%2件を表示します 検索は%1件すべてから行います")
        .arg(all, QString::number(qsizetype(rows.shown.size()) - dots));
}
