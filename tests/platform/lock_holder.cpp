// For the single-instance tests only: a process that makes the single-instance
// test for the program folder of its VEXONC_HOME, prints "locked" (it holds the
// lock), "busy" (another process does) or "refused" and the reason (it cannot
// tell), and repeats the test and its answer for every line it reads from standard
// input, until that input ends.
#include "platform/files/single_instance.h"

#include <QCoreApplication>

#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    std::string line;
    do {
        const SingleInstance &instance = singleInstance();
        const QString answer = !instance.anotherRunning   ? QStringLiteral("locked")
                               : instance.refusal.isEmpty() ? QStringLiteral("busy")
                                                            : QStringLiteral("refused ") + instance.refusal;
        std::puts(answer.toUtf8().constData());
        std::fflush(stdout);
    } while (std::getline(std::cin, line));
    return 0;
}
