#include "plain_text_box.h"

#include <QMimeData>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QUrl>

#include <algorithm>

namespace {

// Whether a block ends at text[i] where a cursor inserts `text`: at LF, CR and
// the paragraph separator, CR LF being one end (at its LF).
bool endsBlock(const QString &text, qsizetype i)
{
    const QChar c = text.at(i);
    if (c == u'\r')
        return i + 1 == text.size() || text.at(i + 1) != u'\n';
    return c == u'\n' || c == QChar::ParagraphSeparator;
}

// Whether the text is nothing but the source's file links, as a file manager
// offers a copied or dragged file: its links, and at most their addresses as text.
bool onlyFileLinks(const QMimeData &source, const QString &text)
{
    const QList<QUrl> urls = source.urls();
    if (urls.isEmpty() || !std::all_of(urls.begin(), urls.end(), [](const QUrl &url) { return url.isLocalFile(); }))
        return false;
    QStringList links;
    for (const QUrl &url : urls)
        links << url.toString() << QString::fromLatin1(url.toEncoded()) << url.toLocalFile();
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts);
    return std::all_of(lines.begin(), lines.end(), [&](const QString &line) { return links.contains(line.trimmed()); });
}

// The text that a source offers to paste.
QString offeredText(const QMimeData *source)
{
    if (!source)
        return {};
    const QString text = source->text();
    return onlyFileLinks(*source, text) ? QString() : text;
}

}

void PlainTextBox::insertFromMimeData(const QMimeData *source)
{
    const QString offered = offeredText(source);
    if (offered.isEmpty())
        return;
    const QString text = pastedText(offered);
    if (const auto why = pasteRefusal(text)) {
        if (PasteRefused)
            PasteRefused(*why);
        return;
    }
    QTextCursor cursor = textCursor();
    cursor.insertText(text);
    setTextCursor(cursor);
}

std::optional<QString> PlainTextBox::pasteRefusal(const QString &text) const
{
    const QTextCursor cursor = textCursor();
    const QTextBlock first = document()->findBlock(cursor.selectionStart());
    const QTextBlock last = document()->findBlock(cursor.selectionEnd());
    qsizetype breaks = 0;
    qsizetype longest = 0;
    qsizetype line = cursor.selectionStart() - first.position();
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (endsBlock(text, i)) {
            longest = std::max(longest, line);
            line = 0;
            ++breaks;
        } else if (text.at(i) != u'\r') {
            ++line;
        }
    }
    longest = std::max(longest, line + last.position() + last.length() - 1 - cursor.selectionEnd());
    if (bounds_.lineLength > 0 && longest > bounds_.lineLength)
        return QStringLiteral("%1 文字を超える行は貼り付けられません").arg(bounds_.lineLength);
    const qsizetype lines = document()->blockCount() - (last.blockNumber() - first.blockNumber()) + breaks;
    if (bounds_.lines > 0 && lines > bounds_.lines)
        return QStringLiteral("貼り付けると %1 行を超えるため、貼り付けられません").arg(bounds_.lines);
    return std::nullopt;
}
