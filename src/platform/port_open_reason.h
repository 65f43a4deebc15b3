#pragma once

#include <QString>

class QSerialPort;

// Why a port could not open its device, in the words the user is shown: a
// Japanese reason for every kind of failure (no such device, a device in use, a
// folder or something that is no serial port named as the device, ...), followed
// by the system's own words in parentheses.
QString portOpenReason(const QSerialPort &port, const QString &device);
