/*
 * Puts the given bytes in a temporary file and starts a helper process on the test display, which
 * offers them on the clipboard until it is killed at destruction.
 */
#include "clipboard_offer.h"

#include "poll_until.h"

#include <QFile>
#include <QProcessEnvironment>

#include <stdexcept>

ClipboardOffer::ClipboardOffer(const XSession &x, const QString &format, const QByteArray &bytes)
{
    const QString path = folder_.filePath(QStringLiteral("offer"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("the clipboard's bytes cannot be written");
    // Closing flushes the bytes, so the holder cannot read a short file.
    file.close();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), x.display());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    holder_.setProcessEnvironment(environment);
    holder_.start(QStringLiteral(CLIPBOARD_HOLDER_PATH), {format, path});
    if (!pollUntil([&] {
            holder_.waitForReadyRead(100);
            // peek leaves the output buffered, so a "held" that arrives in pieces can still match
            // on a later pass.
            return holder_.peek(4) == "held";
        }))
        throw std::runtime_error("the clipboard holder does not hold the clipboard");
}

ClipboardOffer::~ClipboardOffer()
{
    holder_.kill();
    holder_.waitForFinished();
}
