/*
 * Brings up a throwaway X display and runs command-line tools against it. The constructor's order
 * is fixed: Xvfb comes first, because the number it reports becomes the DISPLAY value that the
 * window manager and every later command need, and openbox follows. Queries and input then go
 * through run, which starts one process per command and blocks until it ends. Failures surface as
 * std::runtime_error.
 */
#include "x_session.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <stdexcept>

namespace {

// Applies to each wait separately, so the constructor's four waits can add up to about 60 seconds.
constexpr int startDeadlineMs = 15000;

std::runtime_error failure(const QString &what) { return std::runtime_error(what.toStdString()); }

// Asks first and forces after 3 seconds, which gives the process a chance to clean up. A null
// pointer or an ended process returns at once.
void stop(QProcess *process)
{
    if (!process || process->state() == QProcess::NotRunning)
        return;
    process->terminate();
    if (!process->waitForFinished(3000)) {
        process->kill();
        process->waitForFinished(3000);
    }
}

} // namespace

XSession::XSession()
{
    // Xvfb picks a free display number itself and writes it to the given file
    // descriptor once it accepts clients: standard output here.
    server_ = std::make_unique<QProcess>();
    server_->setProcessChannelMode(QProcess::SeparateChannels);
    server_->start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                            QStringLiteral("0"), QStringLiteral("1280x1024x24"),
                                            QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    if (!server_->waitForStarted(startDeadlineMs))
        throw failure(QStringLiteral("Xvfb does not start: ") + server_->errorString());
    const QDeadlineTimer deadline(startDeadlineMs);
    QByteArray number;
    // The number may arrive in pieces, so only the newline marks it complete: "7\n" becomes ":7".
    // Waiting in 100 ms slices lets the loop notice a server that has exited long before the
    // deadline.
    while (!number.endsWith('\n') && !deadline.hasExpired() && server_->state() == QProcess::Running) {
        server_->waitForReadyRead(100);
        number += server_->readAllStandardOutput();
    }
    if (!number.endsWith('\n'))
        throw failure(QStringLiteral("Xvfb gives no display: ") + QString::fromLocal8Bit(server_->readAllStandardError()));
    display_ = u':' + QString::fromLatin1(number.trimmed());

    // The window manager runs its start-up command once it manages the screen.
    QTemporaryDir marks;
    const QString ready = marks.filePath(QStringLiteral("ready"));
    windowManager_ = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display_);
    windowManager_->setProcessEnvironment(environment);
    windowManager_->start(QStringLiteral("openbox"),
                          {QStringLiteral("--startup"), QStringLiteral("touch ") + ready});
    if (!windowManager_->waitForStarted(startDeadlineMs))
        throw failure(QStringLiteral("openbox does not start: ") + windowManager_->errorString());
    const QDeadlineTimer managed(startDeadlineMs);
    while (!QFile::exists(ready) && !managed.hasExpired() && windowManager_->state() == QProcess::Running)
        QThread::msleep(20);
    if (!QFile::exists(ready))
        throw failure(QStringLiteral("openbox does not manage the display"));
}

XSession::~XSession()
{
    // The window manager is a client of the server, so it goes first, while its display still
    // exists.
    stop(windowManager_.get());
    stop(server_.get());
}

QByteArray XSession::run(const QString &program, const QStringList &arguments) const
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display_);
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    // Also false when the program could not be started, so a missing tool ends in the same
    // exception.
    if (!process.waitForFinished(startDeadlineMs)) {
        process.kill();
        process.waitForFinished(1000);
        throw failure(program + QStringLiteral(" does not finish: ") + arguments.join(u' '));
    }
    return process.readAllStandardOutput();
}

QString XSession::xdotool(const QStringList &arguments) const
{
    return QString::fromLocal8Bit(run(QStringLiteral("xdotool"), arguments));
}

QStringList XSession::windows(const QString &title) const
{
    // One window id per line; skipping empty parts makes no match an empty list, not one empty
    // string.
    return xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), title})
        .split(u'\n', Qt::SkipEmptyParts);
}

QImage XSession::screenshot(const QString &window) const
{
    // Output that does not decode as PNG gives a null QImage, not an exception.
    return QImage::fromData(run(QStringLiteral("import"), {QStringLiteral("-window"), window, QStringLiteral("png:-")}), "PNG");
}
