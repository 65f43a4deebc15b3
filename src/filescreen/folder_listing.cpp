#include "folder_listing.h"
#include "listing_rules.h"

#include "platform/file_attributes.h"
#include "platform/file_system.h"

#include <algorithm>

namespace {

const QString dirValue = QStringLiteral("<Dir>");

FileRow dotRow(const QString &folder, const QString &name)
{
    QString date;
    if (!isRoot(folder))
        date = fileDateText(folder.chopped(1)).value_or(QString());
    return {QString(), name, sizeText(dirValue), date};
}

FileRow entryRow(const QString &path, const QString &name, bool attributesRead)
{
    const auto length = fileLength(path);
    const auto date = fileDateText(path);
    if (!attributesRead || !length || !date)
        return {QString(), name, sizeText(QString()), QString()};
    const bool folderLike = *length == 0 && !name.contains(u'.');
    return {QString(), name, sizeText(folderLike ? dirValue : QString::number(*length)), *date};
}

}

FolderListing listFolder(const QString &folder, const QStringList &machineCodes)
{
    FolderListing listing;
    const auto names = folderEntries(folder);
    if (!names) {
        listing.readable = false;
        return listing;
    }
    for (const QString &name : *names) {
        const QString path = folder + name;
        const auto attributes = fileAttributes(path);
        if (!listedEntry(name, attributes, machineCodes))
            continue;
        listing.rows.push_back(dotName(name) ? dotRow(folder, name) : entryRow(path, name, attributes.has_value()));
    }
    return listing;
}

std::vector<FileRow> newestRows(std::vector<FileRow> rows, int count)
{
    std::stable_sort(rows.begin(), rows.end(), [](const FileRow &a, const FileRow &b) { return a.date > b.date; });
    if (int(rows.size()) <= count)
        return rows;
    auto others = count - std::count_if(rows.begin(), rows.end(), [](const FileRow &row) { return dotName(row.name); });
    std::vector<FileRow> kept;
    for (FileRow &row : rows)
        if (dotName(row.name) || others-- > 0)
            kept.push_back(std::move(row));
    return kept;
}
