#pragma once

#include <QDeadlineTimer>
#include <QThread>

// Waits until the condition holds, at most `deadlineMs`; its last answer.
template <typename Condition>
bool pollUntil(Condition condition, int deadlineMs = 20000)
{
    const QDeadlineTimer deadline(deadlineMs);
    while (!condition() && !deadline.hasExpired())
        QThread::msleep(20);
    return condition();
}
