#pragma once

#include <QImage>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>

// A private X display for one test: Xvfb on a display number it picks itself, and
// a light window manager on it, so that windows are activated, raised and given the
// keyboard as on a user's desktop. Input goes in through XTEST (xdotool), as a
// user's mouse and keyboard send it. Throws when the display or the window manager
// does not start.
class XSession {
public:
    XSession();
    ~XSession();
    XSession(const XSession &) = delete;
    XSession &operator=(const XSession &) = delete;

    // ":N"
    QString display() const { return display_; }
    // Runs xdotool with the arguments on this display; its standard output.
    QString xdotool(const QStringList &arguments) const;
    // The visible windows whose title matches the regular expression.
    QStringList windows(const QString &title) const;
    // A window as it is shown on the screen.
    QImage screenshot(const QString &window) const;

private:
    QByteArray run(const QString &program, const QStringList &arguments) const;

    std::unique_ptr<QProcess> server_;
    std::unique_ptr<QProcess> windowManager_;
    QString display_;
};
