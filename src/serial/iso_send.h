#pragma once

#include "data_kind.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <variant>

// ISO code on the line: each character with even parity in bit 7, each block
// ended by LF, the data framed by "%" blocks.
namespace iso {

// The most lines a send reads from its file.
constexpr int maxSendLines = 39999;

// The character (0 to 127) with bit 7 set when bits 0 to 6 hold an odd count of 1s.
char evenParity(char16_t code);
// The line's characters with their parity bits, then LF.
QByteArray block(const QString &line);
// "%" as a block of its own, the start and end mark.
QByteArray markBlock();

// The lines of a file that a send puts on the line: from `first` to `last`,
// followed by the end mark when the last one does not begin with "%".
struct SendPlan {
    int first = 0;
    int last = -1;
    bool endMark = true;
};

// What a send of these lines (at most three trailing empty ones already dropped)
// sends, or the message that refuses it before any byte goes out.
std::variant<SendPlan, QString> planSend(const QStringList &lines, int last, const DataKind &kind);

// The index of the last line kept: at most three trailing empty lines dropped.
int lastLineKept(const QStringList &lines);

}
