#pragma once

#include <QDeadlineTimer>
#include <QThread>

// A bound on waiting for something that happens anyway: long enough for the
// busiest machine, so that only a real fault ever reaches it.
inline constexpr int generousWaitMs = 60000;

// Waits until the condition holds, at most `deadlineMs`; its last answer.
template <typename Condition>
bool pollUntil(Condition condition, int deadlineMs = generousWaitMs)
{
    const QDeadlineTimer deadline(deadlineMs);
    while (!condition() && !deadline.hasExpired())
        QThread::msleep(20);
    return condition();
}
