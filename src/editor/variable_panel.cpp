/*
 * Builds the panel text by filtering the edit text line by line, keeping the order of the lines.
 */
#include "variable_panel.h"

#include "platform/files/text_file.h"

namespace variablePanel {

namespace {

bool listed(QStringView line, Rule rule)
{
    if (line.startsWith(u'O') || line.startsWith(u'#'))
        return true;
    if (rule == Rule::Layout)
        return line.startsWith(u" #");
    // Any first character may precede the "#": "N#1" is listed here but not under Layout.
    return line.indexOf(u'#') == 1;
}

} // namespace

QString text(const QString &editText, Rule rule)
{
    QString panel = header;
    const QString lines = editText + QStringLiteral("\r\n");
    for (QStringView line : lineViews(lines))
        if (listed(line, rule)) {
            panel += u"\r\n";
            panel += line;
        }
    return panel;
}

} // namespace variablePanel
