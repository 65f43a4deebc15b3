#pragma once

class QSerialPort;

// Gives an open port the flow control of a handshaking value: 0 none, 1 XOn/XOff,
// 2 RTS/CTS, 3 RTS/CTS and XOn/XOff together. Output that XOFF has stopped
// resumes on XON only, not on any byte as Qt's software flow control has it.
void applyHandshaking(QSerialPort &port, int handshaking);
