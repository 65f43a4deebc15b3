#pragma once

#include <QString>

class QSerialPort;

// Why a port could not open its device, in the words the user is shown: a
// Japanese reason for every kind of failure (no such device, a device in use, a
// folder or something that is no serial port named as the device, ...); words
// the system gave that are not known are added in parentheses.
QString portOpenReason(const QSerialPort &port, const QString &device);
