#pragma once

#include <QString>

// The variable panel beside the edit view: a header line, then the edit text's
// macro-variable and program-number lines, each after CR LF.
namespace variablePanel {

inline const QString header = QStringLiteral("   F12 : 変数更新表示");

enum class Rule {
    // The edit layout: lines that begin with "#", " #" or "O".
    Layout,
    // The F12 key: lines whose first "#" is their first or second character, and
    // lines that begin with "O".
    Refresh,
};

// The panel's text for an edit text, its lines split at CR LF, CR or LF; the last
// line counts also without a line end.
QString text(const QString &editText, Rule rule);

} // namespace variablePanel
