/*
 * Turns a braced keystroke into its key code: a single character gives its own value, a longer
 * name is looked up in a table, and 0 means no match.
 */
#include "key_codes.h"

#include <array>
#include <utility>

int keystrokeCode(const QString &keystroke)
{
    if (keystroke.size() < 3 || !keystroke.startsWith(u'{') || !keystroke.endsWith(u'}'))
        return 0;
    const QString name = keystroke.mid(1, keystroke.size() - 2).toUpper();
    if (name.size() == 1) {
        const QChar c = name[0];
        const bool plain = (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u' ';
        // Other characters are refused because their values can be those of other keys: a period
        // is 46, the code of del.
        return plain ? c.unicode() : 0;
    }
    static const std::array<std::pair<const char *, int>, 6> named = {{
        {"ENTER", keys::enter},
        {"ESC", keys::escape},
        {"UP", keys::up},
        {"DOWN", keys::down},
        {"LEFT", keys::left},
        {"RIGHT", keys::right},
    }};
    for (const auto &[text, code] : named)
        if (name == QLatin1String(text))
            return code;
    return 0;
}
