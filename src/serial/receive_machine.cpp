/*
 * Turns received bytes into monitor text and file bytes, one character at a time, after dropping
 * the parity bit. The held CR, the column and the "%" toggle live between feed calls, so a block
 * may arrive in pieces. Each new receive needs start to reset the toggle and the held CR.
 */
#include "receive_machine.h"

namespace {

// CR with its parity bit; followed by LF it is the end-of-block character.
constexpr char parityCr = char(0x8D);
constexpr qint64 programLine = 6001;
// The monitor starts again at its top every this many line ends.
constexpr qint64 monitorLines = 60;

}

void ReceiveMachine::start()
{
    pctflg = 0;
    heldCr_ = false;
}

QByteArray ReceiveMachine::takeFileBytes()
{
    // The swap leaves file_ empty, so the same bytes are not handed out twice.
    QByteArray bytes;
    bytes.swap(file_);
    return bytes;
}

ReceiveMachine::Stop ReceiveMachine::feed(const QByteArray &bytes, qsizetype &pos)
{
    while (pos < bytes.size()) {
        // pos moves on before the byte is handled, so after a stop it points at the next unread
        // byte.
        const char byte = bytes[pos++];
        if (heldCr_) {
            heldCr_ = false;
            if (byte == '\n') {
                clearMonitorWhenDue();
                lineEnd(QStringLiteral(" EB"));
                rcvcol = 0;
                continue;
            }
            // The held CR was not followed by LF, so it is handled as a plain CR before the
            // current byte.
            character('\r');
        }
        if (byte == parityCr) {
            heldCr_ = true;
            continue;
        }
        const Stop stop = character(char(byte & 0x7F));
        if (stop != Stop::Done)
            return stop;
    }
    return Stop::Done;
}

void ReceiveMachine::clearMonitorWhenDue()
{
    if (rcvcnt % monitorLines == 0)
        monitor_.clear();
}

void ReceiveMachine::lineEnd(const QString &shown)
{
    monitor_.print(shown);
    monitor_.endLine();
    file_ += "\r\n";
    ++rcvcnt;
}

ReceiveMachine::Stop ReceiveMachine::character(char c)
{
    clearMonitorWhenDue();
    switch (c) {
    case '\t': monitor_.print(QStringLiteral(":9")); return Stop::Done;
    case '\n':
        lineEnd(QStringLiteral(":A"));
        rcvcol = 0;
        return Stop::Done;
    case '\0':
        monitor_.print(QStringLiteral(":0"));
        rcvcol = 0;
        return Stop::Done;
    case '\r':
        monitor_.print(QStringLiteral(":D"));
        ++rcvcnt;
        return Stop::Done;
    default: break;
    }
    // ":12" at column 0 is stored as "O12"; the jump to 6001 makes the test below gather it in
    // text2_ until LF or NUL resets the column.
    if (rcvcol == 0 && (c == 'O' || c == ':')) {
        c = 'O';
        rcvcol = programLine;
        text2_.clear();
    }
    if (rcvcol > programLine - 1)
        text2_ += QLatin1Char(c);
    ++rcvcol;
    if (c != '%') {
        file_ += c;
        monitor_.print(QString(QLatin1Char(c)));
        return c == '\x13' ? Stop::RoadStop : Stop::Done;
    }
    lineEnd(QStringLiteral("%"));
    // The first "%" sets the flag to 1 and receiving goes on; the second returns it to 0 and ends
    // the data.
    pctflg = 1 - pctflg;
    return pctflg == 0 ? Stop::EndMark : Stop::Done;
}
