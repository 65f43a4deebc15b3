#pragma once

#include <QString>

// The device behind port number n (COM1 is 1): the one named by the environment
// variable VEXONC_COMn when that is set; otherwise /dev/ttyS0 for COM1, /dev/ttyS1
// for COM2 and so on on Linux, and COMn itself on Windows.
QString comDeviceName(int port);
