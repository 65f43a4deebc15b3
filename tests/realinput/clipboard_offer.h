#pragma once

#include "x_session.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// Another program on the display that has copied `bytes` in one format (as
// "text/plain;charset=utf-8" or "text/uri-list"): it owns the display's clipboard
// for as long as this lives. Throws when it does not come to own it.
class ClipboardOffer {
public:
    ClipboardOffer(const XSession &x, const QString &format, const QByteArray &bytes);
    ~ClipboardOffer();
    ClipboardOffer(const ClipboardOffer &) = delete;
    ClipboardOffer &operator=(const ClipboardOffer &) = delete;

private:
    QTemporaryDir folder_;
    QProcess holder_;
};
