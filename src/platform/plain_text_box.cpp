#include "plain_text_box.h"

#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>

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

bool offersPlainText(const QMimeData &source)
{
    const QStringList formats = source.formats();
    return std::any_of(formats.begin(), formats.end(),
                       [](const QString &format) { return format.startsWith(QLatin1String("text/plain")); });
}

// The text of a source that offers some: a source that offers file links and no
// text of its own gives the links as text, which is no text to paste.
QString offeredText(const QMimeData *source)
{
    if (!source || (source->hasUrls() && !offersPlainText(*source)))
        return {};
    return source->text();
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
