/*
 * Turns a flow control number into label text; numbers outside 1 to 3 give "None".
 */
#include "handshake_name.h"

QString handshakeName(int handshaking)
{
    switch (handshaking) {
    case 1: return QStringLiteral("XOnXoff");
    case 2: return QStringLiteral("RTS");
    case 3: return QStringLiteral("RTSXOnXOff");
    default: return QStringLiteral("None");
    }
}
