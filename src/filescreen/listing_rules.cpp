/*
 * Decides which directory entries are listed and lays out the size column.
 */
#include "listing_rules.h"

#include "platform/files/file_attributes.h"

namespace {

const QStringList fixedCodes = {
    QStringLiteral("jhb"), QStringLiteral("jha"), QStringLiteral("53N"), QStringLiteral("RVK"),
    QStringLiteral("RV4"), QStringLiteral("53M"), QStringLiteral("JHA"), QStringLiteral("JHB"),
    QStringLiteral("JHC"), QStringLiteral("txt"), QStringLiteral("TXT"),
};

constexpr int sizeWidth = 8;

}

bool listedEntry(const QString &name, std::optional<int> attributes, const QStringList &machineCodes)
{
    // Unreadable attributes equal no number, so such an entry, like a folder with further
    // attribute bits, is judged by its name.
    if (attributes == FileAttribute::Folder || name == QLatin1String(".."))
        return true;
    if (name.startsWith(QLatin1String("ncfile")))
        return false;
    const QString last3 = name.right(3);
    return machineCodes.contains(last3) || fixedCodes.contains(last3) || name.startsWith(QLatin1String("jhc"));
}

QString sizeText(const QString &value)
{
    // "123" gets five ideographic spaces; "1000" gets four and then a blank in front. "<Dir>"
    // converts to 0, gets three and so equals folderSizeText.
    const QString padded = value.size() >= sizeWidth ? value : QString(sizeWidth - value.size(), QChar(0x3000)) + value;
    return value.toLongLong() >= 999 ? u' ' + padded : padded;
}
