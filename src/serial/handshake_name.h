#pragma once

#include <QString>

// The name the labels show for a flow control (`hsname`): "None", "XOnXoff",
// "RTS" or "RTSXOnXOff" for 0, 1, 2 and 3.
QString handshakeName(int handshaking);
