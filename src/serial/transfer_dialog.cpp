/*
 * Builds the request for a transfer's file dialog from the data kind and the caller's folder,
 * extension and name; it only fills in the request and shows nothing.
 */
#include "transfer_dialog.h"

FileDialogRequest transferDialog(const DataKind &kind, const QString &titleTail, const QString &folder,
                                 const QString &extension, const QString &fileName)
{
    // With kind character O and extension rv4 this gives "O*.rv4", which serves as both label and
    // pattern below.
    const QString pattern = QString(kind.kindch) + QStringLiteral("*.") + extension;
    const QString filter = extension + QStringLiteral("ファイル (") + pattern + QStringLiteral(")|") + pattern +
                           QStringLiteral("|すべてのファイル 　(*.*)|*.*|ＮＣ　ファイル (*.NC)|*.NC|"
                                          "テキスト ファイル (*.txt)|*.txt|");
    FileDialogRequest request;
    request.title = kind.kindname + titleTail;
    request.initDir = folder;
    request.fileName = fileName;
    request.filters = filtersFromText(filter);
    request.filterIndex = 1;
    return request;
}
