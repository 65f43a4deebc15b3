#include "variable_panel.h"

#include "runtime/text_file.h"

namespace variablePanel {

namespace {

bool listed(const QString &line, Rule rule)
{
    if (line.startsWith(u'O') || line.startsWith(u'#'))
        return true;
    if (rule == Rule::Layout)
        return line.startsWith(QLatin1String(" #"));
    return line.indexOf(u'#') == 1;
}

} // namespace

QString text(const QString &editText, Rule rule)
{
    QString panel = header;
    for (const QString &line : splitLines(editText + QStringLiteral("\r\n")))
        if (listed(line, rule))
            panel += QStringLiteral("\r\n") + line;
    return panel;
}

} // namespace variablePanel
