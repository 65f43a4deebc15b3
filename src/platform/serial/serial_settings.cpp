/*
 * Splits a settings string into four fields and checks them all before returning a LineSettings;
 * the first bad field throws with the whole string as the error's text. "9600,e,7,1" gives 9600
 * baud, even parity, 7 data bits and one stop bit.
 */
#include "serial_settings.h"

#include "runtime/run_error.h"

#include <QStringList>

namespace {

[[noreturn]] void invalid(const QString &settings)
{
    throw RunError(RunError::InvalidPropertyValue, settings);
}

QSerialPort::Parity parityOf(const QString &letter, const QString &settings)
{
    const QString lower = letter.toLower();
    if (lower == QLatin1String("n"))
        return QSerialPort::NoParity;
    if (lower == QLatin1String("e"))
        return QSerialPort::EvenParity;
    if (lower == QLatin1String("o"))
        return QSerialPort::OddParity;
    if (lower == QLatin1String("m"))
        return QSerialPort::MarkParity;
    if (lower == QLatin1String("s"))
        return QSerialPort::SpaceParity;
    invalid(settings);
}

QSerialPort::StopBits stopBitsOf(const QString &text, const QString &settings)
{
    if (text == QLatin1String("1"))
        return QSerialPort::OneStop;
    if (text == QLatin1String("1.5"))
        return QSerialPort::OneAndHalfStop;
    if (text == QLatin1String("2"))
        return QSerialPort::TwoStop;
    invalid(settings);
}

}

LineSettings parseLineSettings(const QString &settings)
{
    // Empty fields are kept, so "9600,,8,1" still has four parts and fails later in parityOf.
    const QStringList parts = settings.split(QLatin1Char(','));
    if (parts.size() != 4)
        invalid(settings);
    bool baudOk = false;
    const int baud = parts[0].toInt(&baudOk);
    bool bitsOk = false;
    const int bits = parts[2].toInt(&bitsOk);
    // The range of 5 to 8 is what makes the cast to DataBits below valid, as its values equal the
    // bit counts.
    if (!baudOk || baud <= 0 || !bitsOk || bits < 5 || bits > 8)
        invalid(settings);
    return {baud, parityOf(parts[1], settings), QSerialPort::DataBits(bits), stopBitsOf(parts[3], settings)};
}
