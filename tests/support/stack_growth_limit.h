#pragma once

#include <QByteArray>
#include <QFile>

#include <algorithm>

#include <sys/resource.h>

// While it lives, the main thread's stack grows by at most `bytes` beyond its size
// now (the system checks the limit whenever that stack grows). A call that recurses
// without end then ends the test program with a stack overflow at once, before it
// can take up the machine's memory.
class StackGrowthLimit {
public:
    explicit StackGrowthLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_STACK, &saved_);
        rlimit limit = saved_;
        limit.rlim_cur = std::min(stackSize() + bytes, saved_.rlim_cur);
        setrlimit(RLIMIT_STACK, &limit);
    }
    ~StackGrowthLimit() { setrlimit(RLIMIT_STACK, &saved_); }
    StackGrowthLimit(const StackGrowthLimit &) = delete;
    StackGrowthLimit &operator=(const StackGrowthLimit &) = delete;

private:
    // The size of the main thread's stack as mapped now, from the process's map.
    static rlim_t stackSize()
    {
        QFile maps(QStringLiteral("/proc/self/maps"));
        if (!maps.open(QIODevice::ReadOnly))
            return 0;
        for (const QByteArray &line : maps.readAll().split('\n'))
            if (line.endsWith("[stack]")) {
                const QList<QByteArray> range = line.left(line.indexOf(' ')).split('-');
                return range.value(1).toULongLong(nullptr, 16) - range.value(0).toULongLong(nullptr, 16);
            }
        return 0;
    }

    rlimit saved_{};
};
