#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <vector>

// A print system of the tests' own: a CUPS scheduler started on a free port of
// the loopback with every folder of its own in a temporary folder, and queues whose
// device is a file there. It makes itself this process's print system (CUPS_SERVER
// and the client library's server), so it must come before anything prints. Jobs
// keep their documents, so that what reached a queue can be read.
class PrivatePrintSystem {
public:
    PrivatePrintSystem();
    ~PrivatePrintSystem();
    PrivatePrintSystem(const PrivatePrintSystem &) = delete;
    PrivatePrintSystem &operator=(const PrivatePrintSystem &) = delete;

    // Why the scheduler is not running; empty while it runs.
    const QString &failure() const { return failure_; }

    // Adds a queue that takes jobs and prints them into a file; false when the
    // scheduler refuses.
    bool addQueue(const QString &queue);
    // Runs one of the print system's commands (cupsreject, cupsdisable, lpadmin)
    // against this scheduler; false when it fails.
    bool command(const QString &program, const QStringList &arguments);

    // Stops the scheduler, and starts it again on the same port with its queues.
    void stop();
    bool restart();

    // A job that a queue took: its copies and the pages of its documents.
    struct Job {
        int id = 0;
        int copies = 0;
        int documents = 0;
        int pages = 0;
    };
    // Every job the queue has taken, done or not, oldest first.
    std::vector<Job> jobs(const QString &queue) const;

private:
    bool startOnAFreePort();
    bool start();
    bool writeConfiguration();

    QTemporaryDir folder_;
    QProcess scheduler_;
    int port_ = 0;
    QString failure_;
};
