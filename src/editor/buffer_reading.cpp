#include "buffer_reading.h"

#include "platform/files/file_names.h"
#include "runtime/number_text.h"
#include "runtime/run_error.h"
#include "platform/files/text_file.h"

#include <QStringView>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

bool isProgramLetter(QChar ch)
{
    return ch == u'O' || ch == u'$';
}

// A line ends the header when its first character is "O" or "$", its first
// two characters are " O" or " $", or its second character is "$". A line whose
// second character is "O" stays in the header.
bool endsHeader(QStringView line)
{
    if (line.isEmpty())
        return false;
    if (isProgramLetter(line[0]))
        return true;
    return line.size() >= 2 && ((line[0] == u' ' && isProgramLetter(line[1])) || line[1] == u'$');
}

// The part [begin, end) of a body line that ends up in
// `filelines`. Each pass removes one trailing blank, stores the line, and removes a
// leading LF or the blank of a leading " O" or " $"; when that removal leaves
// nothing, the line stored in the last pass stays.
struct StoredPart {
    qsizetype begin;
    qsizetype end;
};

StoredPart storedPart(QStringView line)
{
    qsizetype begin = 0;
    qsizetype end = line.size();
    for (;;) {
        if (end > begin && line[end - 1] == u' ')
            --end;
        const StoredPart stored{begin, end};
        const bool leadingLf = end > begin && line[begin] == u'\n';
        const bool blankBeforeStart = end - begin >= 2 && line[begin] == u' ' && isProgramLetter(line[begin + 1]);
        if (!leadingLf && !blankBeforeStart)
            return stored;
        ++begin;
        if (begin == end)
            return stored;
    }
}

// A program starts where the first character is "O" or "$", or the second is and the first two
// are neither "GO" nor "(O". All comparisons are exact.
bool startsProgram(QStringView line)
{
    if (line.isEmpty())
        return false;
    if (isProgramLetter(line[0]))
        return true;
    if (line.size() < 2 || !isProgramLetter(line[1]))
        return false;
    return !(line[1] == u'O' && (line[0] == u'G' || line[0] == u'('));
}

// The start of a reading, as far as it touches the buffer and the buttons.
void beginReading(ProgramBuffer &buffer, PageButtonSink &buttons)
{
    buffer.fileloaded = 1;
    buffer.rtb1len = -1;
    buttons.setCaption(0, QStringLiteral(" 1"));
}

} // namespace

QString bufferText::cannotRead(const QString &path)
{
    return QStringLiteral("ファイルを読み込めません") + u'\r' + readableFileName(path);
}

QString bufferText::lineTooLong(const QString &path, qsizetype number, bool holdsLf)
{
    QString text = QStringLiteral("長すぎる行があるファイルは編集できません") + u'\r' + readableFileName(path) + u'\r' +
                   QStringLiteral("%1 行目が %2 文字を超えています").arg(number).arg(ProgramBuffer::maxLineLength);
    if (holdsLf)
        text += u'\r' + QStringLiteral("CRのあるファイルでは、LFだけでは行が終わりません");
    return text;
}

QString bufferText::textTooLong(const QString &path)
{
    return QStringLiteral("大きすぎるファイルは編集できません") + u'\r' + readableFileName(path) + u'\r' +
           QStringLiteral("読み込む行が合わせて %1 文字を超えています").arg(ProgramBuffer::maxTextLength);
}

QString bufferText::tooManyLinesToShow(const QString &path)
{
    return QStringLiteral("行数が多すぎるファイルは編集できません") + u'\r' + readableFileName(path) + u'\r' +
           QStringLiteral("%1 行を超えています").arg(ProgramBuffer::maxLinesRead);
}

BufferReading readProgramLines(ProgramBuffer &buffer, PageButtonSink &buttons, const QStringList &lines)
{
    beginReading(buffer, buttons);
    BufferReading result;

    // Header and program lines count together toward the line limit ; the
    // message comes only when a line is really left unread.
    const qsizetype readable = std::min<qsizetype>(lines.size(), ProgramBuffer::maxLinesRead);
    const bool linesLeftUnread = lines.size() > readable;

    // The header, joined once.
    qsizetype first = 0;
    qsizetype headLength = 0;
    while (first < readable && !endsHeader(lines[first])) {
        headLength += lines[first].size() + 2;
        ++first;
    }
    QString head;
    head.reserve(headLength);
    for (qsizetype i = 0; i < first; ++i) {
        head += lines[i];
        head += u"\r\n";
    }
    buffer.headtext = head;
    result.readView = head;

    if (first == readable) {
        // A file without a program line: pend = 1, only the free entry.
        if (linesLeftUnread)
            result.messages.append(bufferText::tooManyLines);
        result.messages.append(bufferText::noProgramLine);
        result.outcome = BufferReading::Outcome::NoProgramLine;
        result.pend = 1;
        result.p = 1;
        return result;
    }

    // The body lines. `page` is the window's `p` while it counts pages.
    int n = 1;
    int c = 1;
    int page = 1;
    bool programsLeftUnread = false;
    for (qsizetype i = first; i < readable; ++i) {
        const QString &line = lines[i];
        const StoredPart part = storedPart(line);
        const QStringView stored = QStringView(line).sliced(part.begin, part.end - part.begin);
        const bool start = startsProgram(stored);
        if (start && c > ProgramBuffer::maxPrograms) {
            // The reading stops before the 200th program start.
            programsLeftUnread = true;
            break;
        }
        if (stored.size() == line.size())
            buffer.filelines[n] = line;
        else
            buffer.filelines[n] = stored.toString();
        if (start) {
            buffer.progstart[c] = static_cast<std::int16_t>(n);
            ++c;
        }
        ++n;
        if (n % ProgramBuffer::pageLines == 0) {
            // The program in progress at the boundary becomes the caption of the
            // page that begins here, unless the previous page shows it already.
            const QString current = Str(c - 1);
            if (page > 0 && buttons.caption(page - 1) != current)
                buttons.setCaption(page, current);
            if (page + 1 >= ProgramBuffer::pageCount)
                break; // only at n = 26,000, after the last readable line
            ++page;
        }
    }
    if (programsLeftUnread)
        result.messages.append(bufferText::tooManyPrograms);
    else if (linesLeftUnread)
        result.messages.append(bufferText::tooManyLines);

    // The end of the body.
    result.outcome = BufferReading::Outcome::Complete;
    result.pend = static_cast<std::int16_t>(c);
    buffer.progstart[c] = static_cast<std::int16_t>(n);
    result.p = 0;

    // Buttons are hidden here, never shown.
    for (int i = 0; i < PageButtonSink::count; ++i) {
        if (Val(buttons.caption(i)) < 1)
            buttons.setVisible(i, false);
    }
    return result;
}

namespace {

// The buffer left as after reading an empty file, with the message why.
BufferReading unread(ProgramBuffer &buffer, PageButtonSink &buttons, const QString &message,
                     BufferReading::Outcome outcome)
{
    beginReading(buffer, buttons);
    buffer.headtext.clear();
    BufferReading result;
    result.outcome = outcome;
    result.messages.append(message);
    result.pend = 1;
    result.p = 1;
    return result;
}

// The bytes of a file that decide its reading: those of the lines it may read at
// their limits (two bytes a character, two a line end) and more, so that a line or
// a text beyond its limit shows as such within them, and the one line after them
// shows that it is there.
constexpr qsizetype bytesLookedAt = 2 * (qsizetype(ProgramBuffer::maxTextLength) + ProgramBuffer::maxLineLength) +
                                    2 * (ProgramBuffer::maxLinesRead + 1) + 2;

// Why the first `readable` of these lines of a file are not taken, if they are
// not: one of them longer than ProgramBuffer::maxLineLength, or all of them longer
// than ProgramBuffer::maxTextLength together.
std::optional<QString> refusal(const QString &path, const std::vector<QStringView> &lines, qsizetype readable)
{
    qsizetype total = 0;
    for (qsizetype i = 0; i < readable; ++i) {
        if (lines[i].size() > ProgramBuffer::maxLineLength)
            return bufferText::lineTooLong(path, i + 1, lines[i].contains(u'\n'));
        total += lines[i].size();
    }
    if (total > ProgramBuffer::maxTextLength)
        return bufferText::textTooLong(path);
    return std::nullopt;
}

// Why the buffer does not take the file whose lines these are, if it does not.
std::optional<QString> refusal(const QString &path, const std::vector<QStringView> &lines)
{
    return refusal(path, lines, std::min<qsizetype>(lines.size(), ProgramBuffer::maxLinesRead));
}

// The lines that the reading looks at: those it may read and the one after them,
// which tells whether a line is left unread.
QStringList linesLookedAt(const std::vector<QStringView> &lines)
{
    const qsizetype count = std::min<qsizetype>(lines.size(), ProgramBuffer::maxLinesRead + 1);
    QStringList texts;
    texts.reserve(count);
    for (qsizetype i = 0; i < count; ++i)
        texts.append(lines[i].toString());
    return texts;
}

// The first bytes of a file decoded: those that decide its reading.
QString textLookedAt(const QByteArray &bytes)
{
    return decodeCp932(bytes.first(std::min(bytes.size(), bytesLookedAt)));
}

// Why the lines of the file at `path` are not taken, if they are not: every line
// when `everyLine`, else those that the buffer reads; `unreadable` when the file
// cannot be read.
std::optional<QString> fileRefusal(const QString &path, bool everyLine, const std::optional<QString> &unreadable)
{
    QByteArray bytes;
    try {
        bytes = readBytes(path);
    } catch (const RunError &) {
        return unreadable;
    }
    if (everyLine && bytes.size() > bytesLookedAt)
        return bufferText::textTooLong(path);
    const QString text = textLookedAt(bytes);
    const std::vector<QStringView> lines = lineViews(text, !bytes.contains('\r'));
    if (!everyLine)
        return refusal(path, lines);
    if (const auto why = refusal(path, lines, qsizetype(lines.size())))
        return why;
    if (lines.size() > size_t(ProgramBuffer::maxLinesRead))
        return bufferText::tooManyLinesToShow(path);
    return std::nullopt;
}

} // namespace

std::optional<QString> programFileRefusal(const QString &path)
{
    return fileRefusal(path, false, std::nullopt);
}

std::optional<QString> wholeFileRefusal(const QString &path)
{
    return fileRefusal(path, true, std::nullopt);
}

std::optional<QString> readingRefusal(const QString &path)
{
    return fileRefusal(path, false, bufferText::cannotRead(path));
}

BufferReading readProgramFile(ProgramBuffer &buffer, PageButtonSink &buttons, const QString &path)
{
    QByteArray bytes;
    try {
        bytes = readBytes(path);
    } catch (const RunError &) {
        // A message instead of empty views under the file's name.
        return unread(buffer, buttons, bufferText::cannotRead(path), BufferReading::Outcome::Unreadable);
    }
    // Whether an LF ends a line depends on the whole file; the rest is decided
    // within its first bytes.
    const bool lfEndsLines = !bytes.contains('\r');
    const QString text = textLookedAt(bytes);
    const std::vector<QStringView> lines = lineViews(text, lfEndsLines);
    if (const auto why = refusal(path, lines))
        return unread(buffer, buttons, *why, BufferReading::Outcome::Refused);
    return readProgramLines(buffer, buttons, linesLookedAt(lines));
}
