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
// (killed, crashed). The lock file is made once, when the folder has none, and kept:
// starting and ending make and remove nothing in the folder, so they never date it,
// and the first start gives the folder back its times after making the file. The
// file is readable by every account, so that a copy started by another one can
// take its flock() too.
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
