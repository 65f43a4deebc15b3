#pragma once

#include "character_watch.h"
#include "platform/canvas/colour.h"
#include "mailbox.h"
#include "plain_text_box.h"

#include <QList>
#include <QString>
#include <QTextCharFormat>
#include <QTextCursor>

#include <functional>
#include <optional>
#include <vector>

// The editor windows' text views (`RichTextBox1`, `RichTextBox2`, the simple
// editor's text) as the users' rich text box presented them, on a PlainTextBox.
//
// Positions and lengths count UTF-16 units from 0, with every line break counted
// as two units (CR LF), as the original control counted them; they are mapped to
// the document's own positions through its block tables (text_positions.h): a
// few lookups of logarithmic cost, never a scan of the text from its start. A position that
// falls between the CR and the LF of a break stands for the break: as a start or
// an insertion point it goes to the break's start (before the CR), as the end of
// a selection to the break's end (after the LF), so that a selection that covers
// part of a break covers all of it.
//
// A lone LF inside a line (a text with CR line ends can hold one, as program files
// do) stays one character of its line, shown as a new row of it; Text and SelText
// give it back as LF (text_positions.h says how the document holds it).
//
// Every member that moves the selection scrolls the view to it.
class RichTextBox : public PlainTextBox {
public:
    explicit RichTextBox(QWidget *parent = nullptr);

    // A text that the window keeps with the box.
    Mailbox Tag;
    // Runs after every change of the text's characters: typing, a paste, a drop,
    // setText, setSelText, an undo or a redo; not after a change of their format
    // alone (colours, sizes, marks).
    std::function<void()> Change;

    // The whole text, each break as CR LF. Built by joining the lines, so that it
    // is fast on long texts; TextLength gives its length without building it.
    QString Text() const;
    int TextLength() const;

    // Replaces the whole text; CR LF and a lone CR are each one break, and so is a
    // lone LF in a text without CR; in a text with CR a lone LF stays in its line.
    // The new text takes, throughout, the character format (colour, size) of the
    // old text's first character, or, when the old text is empty, the format in
    // which text would be typed (so after setSelColor on an empty box, the new text
    // has that colour). Assigning the text to itself (setText(Text())) therefore
    // gives the whole text the format of its beginning. Afterwards the insertion
    // point is at 0 with nothing selected.
    void setText(const QString &text);

    // The start of the selection (the insertion point when nothing is selected).
    // setSelStart puts the insertion point at `start` and selects nothing; a start
    // beyond the end goes to the end, a negative start is taken as 0.
    int SelStart() const;
    void setSelStart(int start);

    // The selection's length. setSelLength selects `length` units from SelStart,
    // ending at the end of the text at most; a negative length is taken as 0.
    int SelLength() const;
    void setSelLength(int length);

    // The selected text, breaks as CR LF. setSelText replaces the selection (or
    // inserts at the insertion point) and leaves the insertion point after the new
    // text, nothing selected. The new text takes the format of the selection's
    // first character, or with nothing selected the format of text typed next.
    QString SelText() const;
    void setSelText(const QString &text);

    // The colour of the selected text (24-bit, red in the low byte); with nothing
    // selected, the colour of text typed next; none (std::nullopt) when the
    // selection holds several colours. Breaks inside the selection do not count.
    std::optional<Colour> SelColor() const;
    // Colours the selected text; with nothing selected, sets the colour of text
    // typed (or inserted with setSelText) next, until the insertion point moves.
    // Only the low 24 bits count.
    void setSelColor(Colour colour);

    // The font size in points of the selected text, as SelColor; none when the
    // selection holds several sizes.
    std::optional<double> SelFontSize() const;
    // Sets it as setSelColor sets the colour; a size that is not above 0 changes
    // nothing.
    void setSelFontSize(double points);

    // Searches `text` without regard to letter case (Unicode case folding, each
    // unit matched with one unit) from `start`; with `end` >= 0 only a hit that
    // lies wholly before `end` counts (`end` beyond the text is its end). The hit
    // is selected and its position returned; -1 when there is none, and then the
    // selection stays as it was. An empty `text` finds nothing; a negative `start`
    // is taken as 0, a start beyond the end finds nothing. A `text` with CR or LF
    // in it is matched against the text with its breaks as CR LF.
    int Find(const QString &text, int start, int end = -1);
    // The original's Find with start and end left out: searches the selection when
    // there is one, otherwise the whole text.
    int Find(const QString &text);

    // The last hit of `text`, same case rule, that starts before position
    // `before` (it may reach beyond `before`); selected and returned as Find does,
    // -1 when there is none. A `before` beyond the end searches the whole text, one
    // of 0 or less finds nothing. An upward search that wants hits wholly before a
    // position s passes s - length + 1.
    int FindBackward(const QString &text, int before);

    // Moves the insertion point, selecting nothing, by characters of `set`
    // (compared exactly; a break is its CR followed by its LF):
    // - forward: from the selection's end, up to (not past) the first character
    //   that is in the set (with `negate`, not in the set); a character in the set
    //   right at the start leaves the insertion point there. None: the text's end.
    // - backward: from the selection's start, back until the character before the
    //   insertion point is in the set (with `negate`, not in it); when the
    //   character before it already is, it stays. None: the text's start.
    // Stopping between a break's CR and LF (an LF of the set going forward, a CR
    // going backward) puts the insertion point at the break's start, as every
    // position inside a break.
    void UpTo(const QString &set, bool forward = true, bool negate = false);

    // Marks the lines (counted from 0) that the window wants to know again after
    // the user's edits, as the read view its separator lines: their characters
    // carry the mark wherever editing takes them, text typed among them takes it
    // too, and text that setText or setSelText puts in never has it. Meant right
    // after setText: it leaves no undo step (and no earlier one).
    void markLines(const QList<int> &lines);
    // Whether line `line` (counted from 0) has characters and each of them carries
    // the mark.
    bool lineMarked(int line) const;

    // Runs `change`, a series of calls of the members above (not setText), as one
    // edit: the selection and the text and its format change without the view
    // following each step; the document reports the whole as one change when
    // `change` is done, one undo step takes it all back, and the view then shows
    // the selection as `change` left it.
    template <typename Change> void asOneEdit(Change change)
    {
        beginOneEdit();
        change();
        endOneEdit();
    }

    // Ctrl+Z (the context menu's Undo): takes back the last change of characters
    // together with the changes of format alone made after it; with no change of
    // characters left to take back, the text stays as it is. A change of format
    // alone, which only the program makes, is thus never undone on its own.
    void undoEdit();
    // Ctrl+Y (Redo): brings back the change of characters taken back last, with the
    // changes of format alone that followed it.
    void redoEdit();

    // For a text that has one colour and one size throughout (the edit view, the
    // simple editor's text): the format last given to all of the text (by setText,
    // or by a colour or a size set with the whole text selected) is kept, and after
    // every undoEdit and redoEdit the whole text, and the text typed next, take it
    // again. A redo then brings back the characters alone. Off as created: an undo
    // leaves the formats it brings back.
    void keepOneFormat() { oneFormat_ = true; }

protected:
    // Shift+Enter gives a break like Enter: the document has no line breaks inside
    // its lines, so that positions map as the original counted them.
    void keyPressEvent(QKeyEvent *event) override;
    // The menu's Undo and Redo are undoEdit and redoEdit.
    void contextMenuEvent(QContextMenuEvent *event) override;
    // Pasted text keeps its breaks, whatever form they come in, and nothing else.
    QString pastedText(const QString &text) const override;

private:
    void beginOneEdit();
    void endOneEdit();
    // The selection that the members work on: the view's, or during asOneEdit the
    // one that the edit moves.
    QTextCursor selection() const;
    void setSelection(const QTextCursor &cursor);
    void mergeFormat(const QTextCharFormat &format);
    void select(int start, int length);
    int findByLines(const QString &text, int start, int limit);
    int findInText(const QString &text, int start, int limit);
    QTextCharFormat formatAt(int qtPos) const;
    Colour colourOf(const QTextCharFormat &format) const;
    double sizeOf(const QTextCharFormat &format) const;

    bool coversWholeText(const QTextCursor &cursor) const;
    // Gives the whole text, and the text typed next, the kept format.
    void giveKeptFormat();

    // A change of characters that an undo took back, to be brought back by a redo:
    // at `position` (in the document's characters) `taken` stands for `brought`.
    struct TakenBack {
        int position;
        QString taken;
        QString brought;
    };
    static TakenBack takenBack(const QString &before, const QString &after);
    void bringBack(const TakenBack &change);

    std::optional<QTextCursor> oneEdit_;
    CharacterWatch characters_;
    bool oneFormat_ = false;
    QTextCharFormat keptFormat_;
    // The changes taken back by the undos since the last other change, the last one
    // last (kept only for a text of one format, whose undos leave no redo to Qt).
    std::vector<TakenBack> takenBack_;
    bool undoing_ = false;
};
