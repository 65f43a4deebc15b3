#pragma once

#include <QString>
#include <stdexcept>

// A run-time error with the error number the users' programs and messages know
// (5 invalid call, 6 overflow, 9 subscript out of range, 11 division by zero, ...).
// It is raised wherever ordinary arithmetic would otherwise give infinity, NaN or
// undefined behaviour, and caught only by the procedures that go on past errors.
class RunError : public std::runtime_error {
public:
    enum Number : int {
        InvalidCall = 5,
        Overflow = 6,
        SubscriptOutOfRange = 9,
        DivisionByZero = 11,
        TypeMismatch = 13,
        FileNotFound = 53,
        FileAlreadyOpen = 55,
        InputPastEnd = 62,
        FileExists = 58,
        PermissionDenied = 70,
        PathFileAccessError = 75,
        PathNotFound = 76,
        InvalidPropertyValue = 380,
        InvalidPortNumber = 8002,
        PortAlreadyOpen = 8005,
        PortUnavailable = 8010,
        PortNotOpen = 8012,
    };

    explicit RunError(Number number);
    RunError(Number number, const QString &detail);
    // A file operation that failed: with the errno value the failing call left and
    // the file device's error (a QFileDevice::FileError), each 0 when there is none.
    RunError(Number number, const QString &detail, int systemError, int deviceError);

    Number number() const { return number_; }
    int systemError() const { return systemError_; }
    int deviceError() const { return deviceError_; }

private:
    Number number_;
    int systemError_ = 0;
    int deviceError_ = 0;
};

// Raises subscript out of range unless 0 <= index < size.
void checkIndex(long long index, long long size);
