/*
 * Runs a CUPS scheduler for the tests and reads back what its queues received. The constructor
 * makes the folders, then lets startOnAFreePort choose a port, point the clients at it, write the
 * configuration and launch cupsd, up to three times. An empty failure_ after construction means
 * the scheduler is up: start clears it once the port answers, and stop fills it. Commands and job
 * queries find the scheduler through the server settings made before the launch. The page counts
 * come from the documents in the spool folder, not from the scheduler's replies.
 */
#include "private_print_system.h"

#include "poll_until.h"
#include "windows/pdf_pages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <arpa/inet.h>
#include <csignal>
#include <cups/cups.h>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <memory>

namespace {

// These are the folder names that writeConfiguration puts into the scheduler's settings, so the
// two must change together. "root" must also exist before the configuration is written, as opening
// a file does not create its folder.
const QStringList folders{"root", "spool", "tmp", "cache", "state", "log"};

// A program of the print system, on the path or where Debian puts the
// administrators' ones; empty when it is not installed.
QString toolPath(const QString &name)
{
    // The first search covers PATH, the second only the two folders named, which an ordinary
    // user's PATH often leaves out.
    const QString onPath = QStandardPaths::findExecutable(name);
    return onPath.isEmpty() ? QStandardPaths::findExecutable(name, {"/usr/sbin", "/sbin"}) : onPath;
}

sockaddr_in loopback(int port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(quint16(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// A port of the loopback that nothing listens on now; 0 when none is found.
int freePort()
{
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    // Binding to port 0 makes the kernel choose an unused port, and getsockname then tells which
    // one it was.
    sockaddr_in address = loopback(0);
    socklen_t size = sizeof address;
    const bool bound = bind(probe, reinterpret_cast<sockaddr *>(&address), size) == 0 &&
                       getsockname(probe, reinterpret_cast<sockaddr *>(&address), &size) == 0;
    // The probe has to let go of the port, or the scheduler could not listen on it.
    close(probe);
    return bound ? ntohs(address.sin_port) : 0;
}

bool writeFile(const QString &path, const QString &text)
{
    QFile file(path);
    // The size compared is that of the UTF-8 bytes, not of the characters, so text outside ASCII
    // is measured correctly too.
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) == text.toUtf8().size();
}

// Whether the scheduler answers on its port.
bool answers(int port)
{
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address = loopback(port);
    // A completed TCP connection is enough here; no request is sent.
    const bool connected = connect(probe, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    close(probe);
    return connected;
}

struct IppDeleter {
    void operator()(ipp_t *ipp) const { ippDelete(ipp); }
};

int integerOf(ipp_t *response, const char *name)
{
    // An attribute missing from the response counts as 0, so a job without "number-of-documents"
    // has no spool files read and keeps 0 pages.
    ipp_attribute_t *attribute = ippFindAttribute(response, name, IPP_TAG_INTEGER);
    return attribute ? ippGetInteger(attribute, 0) : 0;
}

}

PrivatePrintSystem::PrivatePrintSystem()
{
    // Checked before anything is started, so that a test can tell a missing package from a
    // scheduler that fails.
    if (toolPath(QStringLiteral("cupsd")).isEmpty() || toolPath(QStringLiteral("lpadmin")).isEmpty()) {
        failure_ = QStringLiteral("cupsd or lpadmin is not installed (packages cups, cups-client)");
        return;
    }
    if (!folder_.isValid()) {
        failure_ = QStringLiteral("no temporary folder: ") + folder_.errorString();
        return;
    }
    // The scheduler runs its helpers as the account lp, which must reach the folders.
    QFile::setPermissions(folder_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                              QFileDevice::ReadGroup | QFileDevice::ExeGroup |
                                              QFileDevice::ReadOther | QFileDevice::ExeOther);
    for (const QString &name : folders)
        QDir(folder_.path()).mkdir(name);
    // Another program may take the free port before the scheduler does: a few tries.
    for (int attempt = 0; attempt < 3; ++attempt)
        if (startOnAFreePort())
            return;
}

bool PrivatePrintSystem::startOnAFreePort()
{
    // Each try picks a new port, which is why the server settings and the configuration are made
    // anew each time as well.
    port_ = freePort();
    if (port_ == 0) {
        failure_ = QStringLiteral("no free port on the loopback");
        return false;
    }
    const QByteArray server = "127.0.0.1:" + QByteArray::number(port_);
    // The environment variable reaches the commands started as child processes, such as lpadmin;
    // cupsSetServer covers the library calls made in this process.
    qputenv("CUPS_SERVER", server);
    cupsSetServer(server.constData());
    if (!writeConfiguration()) {
        failure_ = QStringLiteral("cannot write the scheduler's configuration in ") + folder_.path();
        return false;
    }
    return start();
}

PrivatePrintSystem::~PrivatePrintSystem() { stop(); }

bool PrivatePrintSystem::writeConfiguration()
{
    const QDir dir(folder_.path());
    const QString logs = dir.filePath(QStringLiteral("log"));
    // PreserveJobFiles keeps the documents that jobs() counts pages in, and PreserveJobHistory
    // keeps finished jobs in the list. With no authentication asked for, lpadmin can add queues
    // without a password.
    const QString server = QStringLiteral(
                               "Listen 127.0.0.1:%1\nLogLevel warn\nBrowsing No\nWebInterface No\n"
                               "DefaultAuthType None\nPreserveJobFiles Yes\nPreserveJobHistory Yes\n"
                               "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                               "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n")
                               .arg(port_);
    // FileDevice must be on for the queues of addQueue, whose device is a file.
    const QString files = QStringLiteral("ServerRoot %1\nRequestRoot %2\nTempDir %3\nCacheDir %4\nStateDir %5\n"
                                         "ErrorLog %6/error_log\nAccessLog %6/access_log\nPageLog %6/page_log\n"
                                         "FileDevice Yes\nUser lp\nGroup lp\n")
                              .arg(dir.filePath("root"), dir.filePath("spool"), dir.filePath("tmp"),
                                   dir.filePath("cache"), dir.filePath("state"), logs);
    return writeFile(dir.filePath("root/cupsd.conf"), server) && writeFile(dir.filePath("root/cups-files.conf"), files);
}

bool PrivatePrintSystem::start()
{
    const QDir dir(folder_.path());
    scheduler_.setProcessChannelMode(QProcess::MergedChannels);
    // A test that crashes takes its scheduler with it.
    scheduler_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    // With -f cupsd stays in the foreground, so scheduler_ follows the scheduler itself; a cupsd
    // that put itself in the background would look finished.
    scheduler_.start(toolPath(QStringLiteral("cupsd")), {"-f", "-c", dir.filePath("root/cupsd.conf"), "-s",
                                               dir.filePath("root/cups-files.conf")});
    if (!scheduler_.waitForStarted(generousWaitMs)) {
        failure_ = QStringLiteral("cupsd does not start: ") + scheduler_.errorString();
        return false;
    }
    // The wait ends when the port answers or when the scheduler is no longer running, so the state
    // has to be looked at again afterwards to tell the two apart.
    const bool up = pollUntil([&] { return scheduler_.state() != QProcess::Running || answers(port_); });
    if (!up || scheduler_.state() != QProcess::Running) {
        QFile log(dir.filePath("log/error_log"));
        log.open(QIODevice::ReadOnly);
        failure_ = QStringLiteral("cupsd does not answer on port %1: ").arg(port_) +
                   QString::fromLocal8Bit(scheduler_.readAll() + log.readAll());
        stop();
        return false;
    }
    failure_.clear();
    return true;
}

void PrivatePrintSystem::stop()
{
    // Returning here leaves failure_ alone, so the reason a start failed is not replaced when
    // there is nothing to stop.
    if (scheduler_.state() == QProcess::NotRunning)
        return;
    scheduler_.terminate();
    // Waiting for the end matters to restart, which needs both the port and scheduler_ free again.
    // A scheduler that ignores the request to end is killed.
    if (!scheduler_.waitForFinished(generousWaitMs)) {
        scheduler_.kill();
        scheduler_.waitForFinished(generousWaitMs);
    }
    failure_ = QStringLiteral("the scheduler was stopped");
}

bool PrivatePrintSystem::restart()
{
    stop();
    // Calling start directly keeps port_ and the files already in the folders; startOnAFreePort
    // would move to another port.
    return start();
}

bool PrivatePrintSystem::command(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(toolPath(program), arguments);
    // A program that is not installed has an empty path and cannot start, so the wait fails and
    // the result is false.
    return process.waitForFinished(generousWaitMs) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

bool PrivatePrintSystem::addQueue(const QString &queue)
{
    const QString device = QStringLiteral("file://") + QDir(folder_.path()).filePath(queue + QStringLiteral(".out"));
    // The -E has to follow -p: there it enables the queue and makes it accept jobs, while before
    // -p it would ask for encryption.
    return command(QStringLiteral("lpadmin"), {"-p", queue, "-v", device, "-E"});
}

std::vector<PrivatePrintSystem::Job> PrivatePrintSystem::jobs(const QString &queue) const
{
    cups_job_t *list = nullptr;
    // The 0 asks for the jobs of every user, not just the caller's. On an error the count is
    // negative, so the loop is skipped and the result is empty.
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &list, queue.toUtf8().constData(), 0, CUPS_WHICHJOBS_ALL);
    std::vector<Job> jobs;
    for (int i = 0; i < count; ++i) {
        Job job;
        job.id = list[i].id;
        ipp_t *request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
        const QByteArray uri = "ipp://localhost/jobs/" + QByteArray::number(job.id);
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.constData());
        // cupsDoRequest frees the request itself, so only the response needs an owner here.
        const std::unique_ptr<ipp_t, IppDeleter> response(cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/"));
        job.copies = integerOf(response.get(), "copies");
        job.documents = integerOf(response.get(), "number-of-documents");
        // The scheduler names its spooled documents by job and document number, padded with zeros:
        // document 1 of job 7 is spool/d00007-001. Documents are counted from 1.
        for (int document = 1; document <= job.documents; ++document)
            job.pages += pdfPages(QDir(folder_.path()).filePath(QStringLiteral("spool/d%1-%2")
                                                                    .arg(job.id, 5, 10, QChar(u'0'))
                                                                    .arg(document, 3, 10, QChar(u'0'))));
        jobs.push_back(job);
    }
    cupsFreeJobs(count, list);
    // Job ids rise as jobs are submitted, so ordering by id puts the oldest first.
    std::sort(jobs.begin(), jobs.end(), [](const Job &a, const Job &b) { return a.id < b.id; });
    return jobs;
}
