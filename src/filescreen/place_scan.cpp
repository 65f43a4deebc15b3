/*
 * Searches drive roots for the folders offered as places, stopping as soon as the limit is
 * reached.
 */
#include "place_scan.h"

#include "platform/files/file_attributes.h"
#include "platform/files/file_system.h"

namespace {

constexpr int maxPlaces = 5;

}

QStringList placeFolders(const QStringList &driveRoots)
{
    QStringList places;
    for (const QString &root : driveRoots) {
        const auto names = folderEntries(root);
        if (!names)
            continue;
        for (const QString &name : *names) {
            if (name == QLatin1String(".") || name == QLatin1String("..")
                || !name.contains(QLatin1String("ncfile"), Qt::CaseInsensitive))
                continue;
            // Joined without a separator, so each root must end in a slash. Two matching files in
            // one root add that root twice, and both count toward the limit.
            const bool folder = fileAttributes(root + name) == FileAttribute::Folder;
            places.append(folder ? root + name + u'/' : root);
            if (places.size() == maxPlaces)
                return places;
        }
    }
    return places;
}
