#pragma once

#include <QString>

// One running copy of the program per program folder (programFolder()), whoever
// starts it: the previous-instance test, made with a lock file in that folder.
//
// The first test in a process tries to take the lock and, when it gets it, keeps
// it for the life of the process; every later test in the same process gives the
// first test's answer, so a window that repeats the test does not find its own
// process. Only a running copy keeps another out: a copy holds an flock() on the
// lock file while it runs, and the kernel lets it go when the copy ends in any way
// (killed, crashed). A lock file that no running copy holds is stale, whoever left
// it: it is removed and made anew (removing needs only the right to write the
// folder), or, where the folder does not let it go, its flock() is held instead.
// The lock file is made readable by every account, so that a copy started by
// another one can tell whether it is held.
struct SingleInstance {
    // Another copy runs for the program folder, or this copy cannot tell
    // (`refusal` then says why).
    bool anotherRunning = false;
    // Why this copy does not start although it found no other copy running: the
    // lock file cannot be tested. Empty otherwise.
    QString refusal;
};
const SingleInstance &singleInstance();

// singleInstance().anotherRunning.
bool anotherInstanceRunning();

// The lock file "vexonc.lock" in the program folder itself, so that every user who
// starts the program for that folder meets the same lock, and every name of the
// folder (a link, a path with "..") leads to it.
QString singleInstanceLockPath();
