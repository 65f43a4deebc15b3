#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// A finished document for a queue of the print system: its PDF pages in print
// order, once each, and what the print system is to do with them.
struct QueueJob {
    QString queue;
    QString title;
    QByteArray pdf;
    // The print system makes the copies, one whole copy after the other when
    // `collate`, else each page its copies at once.
    int copies = 1;
    bool collate = true;
    // The paper by the print system's name (empty: the queue's own).
    QString media;
    // The sides printed on, by the print system's name (empty: the queue's own).
    QString sides;
};

// Hands the job to the print system in one go, through its client library. The
// reason the print system gives when it refuses the job or cannot be reached;
// nothing once it has taken the whole job, also when it only holds it for later.
// A job it refuses part-way is cancelled, so that nothing half made is printed.
std::optional<QString> queueRefusal(const QueueJob &job);
