/*
 * Builds the message and the stored codes of a run-time error, and holds the index check that
 * raises one. Each constructor gets its wording from describe(); the one for file operations
 * builds on the one with a detail and adds two codes that do not show in the message.
 */
#include "run_error.h"

namespace {

const char *describe(RunError::Number n)
{
    switch (n) {
    case RunError::InvalidCall: return "invalid procedure call or argument";
    case RunError::Overflow: return "overflow";
    case RunError::SubscriptOutOfRange: return "subscript out of range";
    case RunError::DivisionByZero: return "division by zero";
    case RunError::TypeMismatch: return "type mismatch";
    case RunError::FileNotFound: return "file not found";
    case RunError::FileAlreadyOpen: return "file already open";
    case RunError::FileExists: return "file already exists";
    case RunError::InputPastEnd: return "input past end of file";
    case RunError::PermissionDenied: return "permission denied";
    case RunError::PathFileAccessError: return "path/file access error";
    case RunError::PathNotFound: return "path not found";
    case RunError::InvalidPropertyValue: return "invalid property value";
    case RunError::InvalidPortNumber: return "invalid port number";
    case RunError::PortAlreadyOpen: return "port already open";
    case RunError::PortUnavailable: return "the port is not available";
    case RunError::PortNotOpen: return "the port is not open";
    }
    // With no default case above, a compiler can warn of a Number left without a text; other
    // values end here.
    return "run-time error";
}

}

RunError::RunError(Number number)
    : std::runtime_error(describe(number)), number_(number)
{
}

RunError::RunError(Number number, const QString &detail)
    : std::runtime_error(std::string(describe(number)) + ": " + detail.toStdString()), number_(number)
{
}

RunError::RunError(Number number, const QString &detail, int systemError, int deviceError)
    : RunError(number, detail)
{
    // Assigned in the body because a delegating constructor cannot also initialize members.
    systemError_ = systemError;
    deviceError_ = deviceError;
}

void checkIndex(long long index, long long size)
{
    // The signed type lets a negative index be seen as such instead of wrapping to a large one.
    // With size 3, index 2 passes and 3 raises; with size 0 every index raises.
    if (index < 0 || index >= size)
        throw RunError(RunError::SubscriptOutOfRange);
}
