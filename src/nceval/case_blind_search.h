#pragma once

#include <QStringView>

// Where `what` first stands in `text` at or after `from`, letters matched in either
// case; -1 when it does not. The same answer as QString::indexOf with
// Qt::CaseInsensitive, which folds every character through the Unicode tables: for
// the plain ASCII words a block is searched for, the scan folds ASCII by itself and
// only looks up the other characters (the Kelvin sign still matches "K").
qsizetype indexOfCaseBlind(QStringView text, QStringView what, qsizetype from = 0);

// True when the text holds `what` anywhere, letters matched in either case.
bool containsCaseBlind(QStringView text, QStringView what);
