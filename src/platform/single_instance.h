#pragma once

#include <QString>

// One running copy of the program per program folder (programFolder()), whoever
// starts it: the previous-instance test, made with a lock file in that folder.
//
// The first call in a process tries to take the lock and, when it gets it, keeps
// it for the life of the process; every later call in the same process gives the
// first call's answer, so a window that repeats the test does not find its own
// process. A lock left by a copy that died without unlocking (killed, crashed) is
// taken over: QLockFile takes a lock as stale when the process named in it is no
// longer running, or when the file is older than 30 seconds, and in either case
// removes it only when no running process holds it (on Unix, an flock() that the
// holder keeps while it runs).
bool anotherInstanceRunning();

// The lock file "vexonc.lock" in the program folder itself, so that every user who
// starts the program for that folder meets the same lock, and every name of the
// folder (a link, a path with "..") leads to it.
QString singleInstanceLockPath();
