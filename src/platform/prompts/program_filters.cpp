/*
 * Writes the filters as one text of labels and patterns, which filtersFromText splits; rv4 gives
 * "rv4ファイル (*.rv4)" with "*.rv4" first.
 */
#include "program_filters.h"

QList<FileFilter> programFilters(const QString &extension)
{
    return filtersFromText(extension + QStringLiteral("ファイル (*.") + extension + QStringLiteral(")|*.") + extension +
                           QStringLiteral("|すべてのファイル 　(*.*)|*.*|ＮＣ　ファイル (*.NC)|*.NC|"
                                          "テキスト ファイル (*.txt)|*.txt|"));
}
