/*
 * Presents a QTextDocument, whose breaks take one position, through positions that count a break
 * as two. Selection, searching and insertion go through selection(), select() and setSelection(),
 * which work on the view's cursor or, between beginOneEdit and endOneEdit, on the one held in
 * oneEdit_. Undo steps Qt's stack until characters_ reports a change of characters, so changes of
 * format alone go with it. Where one format is kept, giving it back after an undo is a new edit to
 * Qt, so redo replays the changes stored in takenBack_ instead.
 */
#include "rich_text_box.h"

#include "platform/canvas/image_canvas.h"
#include "text_positions.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QScopedValueRollback>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <memory>

using textpos::InBreak;

namespace {

// The property of the characters of a marked line.
constexpr int lineMark = QTextFormat::UserProperty + 1;

// Text that takes over a neighbour's format would otherwise take its line mark too, and lineMarked
// would report a line that was never marked.
QTextCharFormat unmarked(QTextCharFormat format)
{
    format.clearProperty(lineMark);
    return format;
}

// Such a text cannot be found in block.text(): a break lies between two blocks, and a lone LF is
// held there as a line separator. Find and FindBackward therefore search the joined Text() for it.
bool hasBreak(const QString &text)
{
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
}

// The one value that `valueOf` gives every character of the document from Qt
// position `from` to `to` (breaks left out), or none when they differ. A range of
// breaks alone gives `fallback`.
template <typename T, typename ValueOf>
std::optional<T> uniform(const QTextDocument &doc, int from, int to, ValueOf valueOf, T fallback)
{
    std::optional<T> found;
    for (QTextBlock block = doc.findBlock(from); block.isValid() && block.position() < to;
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.position() >= to)
                break;
            // The first block can begin before the range. With `from` 5, a fragment at 0 of length
            // 5 ends where the range starts and is left out.
            if (fragment.position() + fragment.length() <= from)
                continue;
            const T value = valueOf(fragment.charFormat());
            if (found && *found != value)
                return std::nullopt;
            found = value;
        }
    }
    // Breaks belong to no fragment, so `found` is still empty after a range that holds nothing
    // else.
    return found ? found : std::optional<T>(fallback);
}

}

RichTextBox::RichTextBox(QWidget *parent)
    : PlainTextBox(parent), characters_(*document(), [this] {
          // The stored changes hold positions in the text as the undo left it. Another edit makes
          // them stale, while undoEdit and bringBack set undoing_ so that their own changes do not
          // empty the list.
          if (!undoing_)
              takenBack_.clear();
          if (Change)
              Change();
      })
{
}

QString RichTextBox::Text() const
{
    return textpos::text(*document());
}

int RichTextBox::TextLength() const
{
    return textpos::length(*document());
}

void RichTextBox::setText(const QString &text)
{
    // QPlainTextEdit::setPlainText gives the whole new text the format in which
    // the editor's cursor would insert: make that the old first character's.
    const QTextCharFormat format = unmarked(document()->isEmpty() ? textCursor().charFormat() : formatAt(0));
    QTextCursor cursor = textCursor();
    // With a selection, setCharFormat would format the selected old text instead of setting the
    // format for insertion.
    cursor.clearSelection();
    cursor.setCharFormat(format);
    setTextCursor(cursor);
    if (oneFormat_)
        keptFormat_ = format;
    setPlainText(textpos::withLfBreaks(text));
    if (document()->isEmpty()) {
        // No character keeps the format: the empty line and the insertion point do.
        QTextCursor empty = textCursor();
        empty.setBlockCharFormat(format);
        empty.setCharFormat(format);
        setTextCursor(empty);
    }
}

int RichTextBox::SelStart() const
{
    return textpos::toUnits(*document(), selection().selectionStart());
}

void RichTextBox::setSelStart(int start)
{
    select(start, 0);
}

int RichTextBox::SelLength() const
{
    const QTextCursor current = selection();
    // Both ends are mapped on their own because the distance differs between the two counts: a
    // selection of "a", a break and "b" is 3 document positions but 4 units.
    return textpos::toUnits(*document(), current.selectionEnd())
        - textpos::toUnits(*document(), current.selectionStart());
}

void RichTextBox::setSelLength(int length)
{
    select(SelStart(), std::max(0, length));
}

QString RichTextBox::SelText() const
{
    QString text = selection().selectedText();
    text.replace(QChar::ParagraphSeparator, QLatin1String("\r\n"));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text;
}

void RichTextBox::setSelText(const QString &text)
{
    QTextCursor moved = selection();
    // The format has to be read before insertText removes the characters that carry it.
    const QTextCharFormat format =
        unmarked(moved.hasSelection() ? formatAt(moved.selectionStart()) : moved.charFormat());
    moved.insertText(textpos::withLfBreaks(text), format);
    setSelection(moved);
}

std::optional<Colour> RichTextBox::SelColor() const
{
    const QTextCursor cursor = selection();
    if (!cursor.hasSelection())
        return colourOf(cursor.charFormat());
    return uniform<Colour>(
        *document(), cursor.selectionStart(), cursor.selectionEnd(),
        [this](const QTextCharFormat &format) { return colourOf(format); },
        colourOf(formatAt(cursor.selectionStart())));
}

void RichTextBox::setSelColor(Colour colour)
{
    QTextCharFormat format;
    format.setForeground(toQColor(colour & 0xFFFFFF));
    mergeFormat(format);
}

std::optional<double> RichTextBox::SelFontSize() const
{
    const QTextCursor cursor = selection();
    if (!cursor.hasSelection())
        return sizeOf(cursor.charFormat());
    return uniform<double>(
        *document(), cursor.selectionStart(), cursor.selectionEnd(),
        [this](const QTextCharFormat &format) { return sizeOf(format); },
        sizeOf(formatAt(cursor.selectionStart())));
}

void RichTextBox::setSelFontSize(double points)
{
    // Written as a negation so that NaN, which compares false with everything, is turned away as
    // well.
    if (!(points > 0))
        return;
    QTextCharFormat format;
    format.setFontPointSize(points);
    mergeFormat(format);
}

int RichTextBox::Find(const QString &text, int start, int end)
{
    const int length = TextLength();
    const int limit = end >= 0 ? std::min(end, length) : length;
    start = std::max(0, start);
    // An `end` before `start` also ends here, since the difference is then negative. With start 4,
    // limit 6 and a text of 3 units, only 2 units are left and nothing can fit.
    if (text.isEmpty() || start > length || limit - start < text.size())
        return -1;
    const int hit = hasBreak(text) ? findInText(text, start, limit) : findByLines(text, start, limit);
    if (hit >= 0)
        select(hit, int(text.size()));
    return hit;
}

int RichTextBox::Find(const QString &text)
{
    // A hit becomes the selection, so calling this again with the same text searches only that hit
    // and finds it once more; going on to the next one takes the overload with a start.
    if (selection().hasSelection()) {
        const int start = SelStart();
        return Find(text, start, start + SelLength());
    }
    return Find(text, 0);
}

int RichTextBox::FindBackward(const QString &text, int before)
{
    const int length = TextLength();
    before = std::min(before, length);
    if (text.isEmpty() || before <= 0)
        return -1;
    const qsizetype size = text.size();
    int hit = -1;
    if (hasBreak(text)) {
        const QString whole = Text();
        // The last start allowed is the one just before `before`, but no later than where the text
        // still fits: before 8, 10 units and a text of 4 give min(7, 6) = 6. A negative result
        // must not reach lastIndexOf, which would count it from the end.
        const qsizetype from = std::min<qsizetype>(before - 1, whole.size() - size);
        if (from >= 0)
            hit = int(whole.lastIndexOf(text, from, Qt::CaseInsensitive));
    } else {
        // A hit has no break in it, so one that starts before a position inside a
        // break starts before the break.
        const QTextDocument &doc = *document();
        const int q = textpos::toQt(doc, before, InBreak::start);
        QTextBlock block = doc.findBlock(q);
        // When q is a line's first position this is -1, so nothing in that line qualifies and the
        // search goes on in the line above.
        qsizetype lastStart = q - block.position() - 1; // in the line that holds q
        while (block.isValid()) {
            const QString line = block.text();
            const qsizetype from = std::min(lastStart, line.size() - size);
            const qsizetype at = from >= 0 ? line.lastIndexOf(text, from, Qt::CaseInsensitive) : -1;
            if (at >= 0) {
                // The block number is the number of breaks before the line, each counting one more
                // unit than in the document: the third line (block number 2), starting at document
                // position 8, starts at unit 10.
                hit = int(block.position() + block.blockNumber() + at);
                break;
            }
            block = block.previous();
            // The length includes the break, so it lies beyond any start in the line; the min
            // above cuts it down to the last place where the text fits.
            lastStart = block.length();
        }
    }
    if (hit >= 0)
        select(hit, int(size));
    return hit;
}

void RichTextBox::UpTo(const QString &set, bool forward, bool negate)
{
    const QTextDocument &doc = *document();
    // True when membership in the set differs from `negate`. A line separator is looked up as LF,
    // the character that Text() gives for it.
    const auto stopsAt = [&](QChar c) {
        return set.contains(c == QChar::LineSeparator ? QChar(u'\n') : c) != negate;
    };
    const QTextCursor cursor = selection();
    if (forward) {
        const int from = cursor.selectionEnd();
        for (QTextBlock block = doc.findBlock(from); block.isValid(); block = block.next()) {
            const QString line = block.text();
            const int blockUnits = block.position() + block.blockNumber();
            // Only the first block starts partway; in later ones the difference is negative and
            // becomes 0.
            for (qsizetype i = std::max(0, from - block.position()); i < line.size(); ++i) {
                if (stopsAt(line.at(i))) {
                    select(blockUnits + int(i), 0);
                    return;
                }
            }
            // The last block has no break after it, so only a block with a successor can stop
            // here.
            if (block.next().isValid() && (stopsAt(QLatin1Char('\r')) || stopsAt(QLatin1Char('\n')))) {
                select(blockUnits + int(line.size()), 0);
                return;
            }
        }
        select(TextLength(), 0);
    } else {
        const int from = cursor.selectionStart();
        QTextBlock block = doc.findBlock(from);
        qsizetype end = from - block.position(); // in the line that holds from
        while (block.isValid()) {
            const QString line = block.text();
            const int blockUnits = block.position() + block.blockNumber();
            for (qsizetype i = end; i > 0; --i) {
                if (stopsAt(line.at(i - 1))) {
                    select(blockUnits + int(i), 0);
                    return;
                }
            }
            // At the line's start: the break before it is LF, then CR.
            if (block.previous().isValid() && (stopsAt(QLatin1Char('\n')) || stopsAt(QLatin1Char('\r')))) {
                // An LF that stops the move leaves the insertion point after the break, at the
                // line's start. If only the CR does, the position is between the two, and select()
                // moves it before the break: for a line starting at unit 7, 6 is passed and 5
                // results.
                select(stopsAt(QLatin1Char('\n')) ? blockUnits : blockUnits - 1, 0);
                return;
            }
            block = block.previous();
            end = block.length() - 1;
        }
        select(0, 0);
    }
}

void RichTextBox::markLines(const QList<int> &lines)
{
    QTextCharFormat mark;
    mark.setProperty(lineMark, true);
    QTextDocument &doc = *document();
    const bool undo = doc.isUndoRedoEnabled();
    // Turning undo off also empties Qt's undo and redo stacks, which is why marking belongs right
    // after setText.
    doc.setUndoRedoEnabled(false);
    for (const int line : lines) {
        const QTextBlock block = doc.findBlockByNumber(line);
        if (!block.isValid())
            continue;
        // A line here is a whole block, so one that holds a lone LF is marked across all its rows.
        QTextCursor cursor(block);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(mark);
    }
    doc.setUndoRedoEnabled(undo);
}

bool RichTextBox::lineMarked(int line) const
{
    const QTextBlock block = document()->findBlockByNumber(line);
    // A block's length counts its break, so 1 means an empty line. It has no fragments, and the
    // loop below would otherwise call it marked.
    if (!block.isValid() || block.length() <= 1)
        return false;
    for (auto it = block.begin(); !it.atEnd(); ++it)
        if (!it.fragment().charFormat().boolProperty(lineMark))
            return false;
    return true;
}

void RichTextBox::undoEdit()
{
    const QScopedValueRollback undoing(undoing_, true);
    const int before = characters_.changes();
    const QString text = characters_.characters();
    int steps = 0;
    // One undo() may take back a format alone, so steps are taken until the count of character
    // changes moves or nothing is left to undo.
    for (; characters_.changes() == before && document()->isUndoAvailable(); ++steps)
        undo();
    if (characters_.changes() != before) {
        if (oneFormat_) {
            // The difference is taken while the old text is still at hand. giveKeptFormat then
            // changes formats only, but its merge over the text counts as an edit and drops Qt's
            // own redo steps.
            takenBack_.push_back(takenBack(text, characters_.characters()));
            giveKeptFormat();
        }
        return;
    }
    // No change of characters was found, so the format changes undone on the way are put back and
    // the text looks as before.
    for (; steps > 0; --steps)
        redo();
}

void RichTextBox::redoEdit()
{
    if (!takenBack_.empty()) {
        const TakenBack change = takenBack_.back();
        takenBack_.pop_back();
        // Without this, the insertion in bringBack would count as a new edit and empty the rest of
        // takenBack_, ending a series of redos after the first.
        const QScopedValueRollback undoing(undoing_, true);
        bringBack(change);
        return;
    }
    const int before = characters_.changes();
    while (characters_.changes() == before && document()->isRedoAvailable())
        redo();
    // The changes of format alone that came after it, up to the next change of
    // characters.
    while (document()->isRedoAvailable()) {
        const int redone = characters_.changes();
        redo();
        // This step went one too far and is undone again. If "a" was typed, coloured, and "b"
        // typed after it, one redo brings back "a" and its colour and leaves "b" for the next.
        if (characters_.changes() != redone) {
            undo();
            return;
        }
    }
}

// Cuts off what both texts share at the start and at the end. From "abcd" to "abd", head is 2 and
// tail 1, giving position 2, nothing taken and "c" brought.
RichTextBox::TakenBack RichTextBox::takenBack(const QString &before, const QString &after)
{
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype head = 0;
    while (head < shorter && before.at(head) == after.at(head))
        ++head;
    qsizetype tail = 0;
    // The tail may not reach into the head: from "aaa" to "aa" the head is already 2, and a tail
    // counted past it would make the middle lengths negative.
    while (tail < shorter - head && before.at(before.size() - 1 - tail) == after.at(after.size() - 1 - tail))
        ++tail;
    return {int(head), after.mid(head, after.size() - head - tail), before.mid(head, before.size() - head - tail)};
}

// The characters changed back, then the kept format given; undoEdit takes both back
// at once, as it takes every change of format alone with the change of characters
// before it. The view follows only a document that no edit block holds open: one
// still open lays out none of its changes yet.
void RichTextBox::bringBack(const TakenBack &change)
{
    QTextCursor cursor(document());
    cursor.setPosition(change.position);
    cursor.setPosition(change.position + int(change.taken.size()), QTextCursor::KeepAnchor);
    cursor.insertText(change.brought);
    setTextCursor(cursor);
    giveKeptFormat();
}

bool RichTextBox::coversWholeText(const QTextCursor &cursor) const
{
    // characterCount includes the final block's end, hence the 1. An empty text counts as covered,
    // so a colour set on an empty box becomes part of the kept format.
    return cursor.selectionStart() == 0 && cursor.selectionEnd() == document()->characterCount() - 1;
}

void RichTextBox::giveKeptFormat()
{
    if (keptFormat_.properties().isEmpty())
        return;
    QTextCursor all(document());
    all.select(QTextCursor::Document);
    if (all.hasSelection())
        all.mergeCharFormat(keptFormat_);
    QTextCursor typing = textCursor();
    // Without a selection the merge sets only the format of text typed next; a selection has
    // already received the format as part of the whole text.
    if (!typing.hasSelection()) {
        typing.mergeCharFormat(keptFormat_);
        setTextCursor(typing);
    }
}

void RichTextBox::keyPressEvent(QKeyEvent *event)
{
    if (!isReadOnly() && (event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo))) {
        event->matches(QKeySequence::Undo) ? undoEdit() : redoEdit();
        event->accept();
        return;
    }
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // With Shift held, Qt's editor would put a line separator inside the line instead of starting
    // a new block. It gets a copy of the key without Shift, and the copy's accepted state is
    // passed back to the real event.
    if (enter && (event->modifiers() & Qt::ShiftModifier)) {
        QKeyEvent plain(event->type(), event->key(), event->modifiers() & ~Qt::ShiftModifier,
                        event->text(), event->isAutoRepeat(), ushort(event->count()));
        QPlainTextEdit::keyPressEvent(&plain);
        event->setAccepted(plain.isAccepted());
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void RichTextBox::contextMenuEvent(QContextMenuEvent *event)
{
    // The caller owns the menu that Qt creates; exec below blocks until it closes, so it lives
    // long enough.
    const std::unique_ptr<QMenu> menu(createStandardContextMenu(event->pos()));
    for (QAction *item : menu->actions()) {
        const bool undoItem = item->objectName() == QLatin1String("edit-undo");
        if (!undoItem && item->objectName() != QLatin1String("edit-redo"))
            continue;
        // Qt's own undo or redo would otherwise run beside ours on the same click.
        disconnect(item, &QAction::triggered, nullptr, nullptr);
        connect(item, &QAction::triggered, this, [this, undoItem] { undoItem ? undoEdit() : redoEdit(); });
    }
    menu->exec(event->globalPos());
}

QString RichTextBox::pastedText(const QString &pasted) const
{
    QString text = textpos::withLfBreaks(pasted);
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    // A lone LF in a text with CR arrives here as a line separator. Unlike setText, a paste makes
    // it a break, so CR and LF mixed in one text both start new lines.
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text;
}

void RichTextBox::select(int start, int length)
{
    const QTextDocument &doc = *document();
    const int total = textpos::length(doc);
    const int from = std::clamp(start, 0, total);
    const int to = std::clamp(from + std::max(0, length), from, total);
    QTextCursor moved = selection();
    moved.setPosition(textpos::toQt(doc, from, InBreak::start));
    // An empty range must not set a second position, since a place inside a break maps to both of
    // its sides and the break would be selected. In "ab", break, "cd", select(3, 0) gives the
    // point before the break, while select(3, 1) selects the whole break.
    if (to > from)
        moved.setPosition(textpos::toQt(doc, to, InBreak::end), QTextCursor::KeepAnchor);
    setSelection(moved);
}

void RichTextBox::beginOneEdit()
{
    oneEdit_ = textCursor();
    oneEdit_->beginEditBlock();
}

void RichTextBox::endOneEdit()
{
    // The block is closed before the view gets the cursor, for the view lays out nothing of an
    // open one. Emptying oneEdit_ makes selection() return the view's cursor again. Each call
    // needs a beginOneEdit before it.
    oneEdit_->endEditBlock();
    const QTextCursor edited = *oneEdit_;
    oneEdit_.reset();
    setTextCursor(edited);
}

QTextCursor RichTextBox::selection() const
{
    return oneEdit_ ? *oneEdit_ : textCursor();
}

void RichTextBox::setSelection(const QTextCursor &cursor)
{
    if (oneEdit_)
        *oneEdit_ = cursor;
    else
        setTextCursor(cursor);
}

// As the view's own mergeCurrentCharFormat: the selection's format, or with
// nothing selected the format of text typed next.
void RichTextBox::mergeFormat(const QTextCharFormat &format)
{
    // A format given to part of the text is not kept. Merging adds to what is there, so a size set
    // after a colour leaves both kept.
    if (oneFormat_ && coversWholeText(selection()))
        keptFormat_.merge(format);
    if (oneEdit_)
        oneEdit_->mergeCharFormat(format);
    else
        mergeCurrentCharFormat(format);
}

int RichTextBox::findByLines(const QString &text, int start, int limit)
{
    // A hit has no break in it, so none starts inside a break.
    const QTextDocument &doc = *document();
    const int q = textpos::toQt(doc, start, InBreak::end);
    QTextBlock block = doc.findBlock(q);
    qsizetype from = q - block.position();
    for (; block.isValid(); block = block.next()) {
        const int blockUnits = block.position() + block.blockNumber();
        // Even the earliest hit in this line would end past the limit, and later lines start
        // further on: at unit 18 with a text of 3 and limit 20, 21 is too far.
        if (blockUnits + from + text.size() > limit)
            return -1;
        const qsizetype at = block.text().indexOf(text, from, Qt::CaseInsensitive);
        if (at >= 0)
            return blockUnits + at + text.size() <= limit ? int(blockUnits + at) : -1;
        from = 0;
    }
    return -1;
}

int RichTextBox::findInText(const QString &text, int start, int limit)
{
    // Text() writes breaks as CR LF, so its indexes are already units. Hits have equal length, so
    // if the first one passes the limit, later ones do too.
    const qsizetype at = Text().indexOf(text, start, Qt::CaseInsensitive);
    return at >= 0 && at + text.size() <= limit ? int(at) : -1;
}

QTextCharFormat RichTextBox::formatAt(int qtPos) const
{
    const QTextBlock block = document()->findBlock(qtPos);
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (fragment.contains(qtPos))
            return fragment.charFormat();
    }
    // The break at the line's end: its format is the next line's own.
    const QTextBlock next = block.next();
    // The last line has no next one, so a position at the end of the document gets that line's own
    // block format.
    return next.isValid() ? next.charFormat() : block.charFormat();
}

Colour RichTextBox::colourOf(const QTextCharFormat &format) const
{
    const QColor c = format.hasProperty(QTextFormat::ForegroundBrush) ? format.foreground().color()
                                                                       : palette().color(QPalette::Text);
    // Red goes in the low byte: red 0x12, green 0x34 and blue 0x56 give 0x563412.
    return Colour(c.red()) | Colour(c.green()) << 8 | Colour(c.blue()) << 16;
}

double RichTextBox::sizeOf(const QTextCharFormat &format) const
{
    // Characters without a size of their own are shown in the document's default font, so its size
    // is the one reported.
    return format.hasProperty(QTextFormat::FontPointSize) ? format.fontPointSize()
                                                          : document()->defaultFont().pointSizeF();
}
