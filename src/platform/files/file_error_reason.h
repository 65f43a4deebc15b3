#pragma once

#include <QFileDevice>
#include <QString>

#include <system_error>

// Why a file operation failed, in the words the user is shown: a folder that may
// not be written, a full disk, a name too long, something not found, ... The
// system's error is an errno value or a std::filesystem error code (on Windows a
// system error, which maps to the same reasons).
QString fileErrorReason(std::error_code error);

// The reason after a failed call on a file device: from the errno value that the
// failing call left (0 when it left none), else from the device's own error.
QString fileErrorReason(QFileDevice::FileError error, int systemError);
