/*
 * Turns a port number into a device name; a variable set but empty counts as unset.
 */
#include "com_ports.h"

QString comDeviceName(int port)
{
    const QString named = qEnvironmentVariable(qPrintable(QStringLiteral("VEXONC_COM%1").arg(port)));
    if (!named.isEmpty())
        return named;
#ifdef Q_OS_WIN
    return QStringLiteral("COM%1").arg(port);
#else
    return QStringLiteral("/dev/ttyS%1").arg(port - 1);
#endif
}
