#pragma once

#include <QSerialPort>
#include <QString>

// The line settings of a settings string such as "9600,e,7,1": baud rate, parity
// letter (n, e, o, m or s, either case), data bits (5 to 8) and stop bits (1, 1.5
// or 2), separated by commas.
struct LineSettings {
    qint32 baudRate;
    QSerialPort::Parity parity;
    QSerialPort::DataBits dataBits;
    QSerialPort::StopBits stopBits;
};

// The settings the string stands for; a string that is not of that form raises
// invalid property value.
LineSettings parseLineSettings(const QString &settings);
