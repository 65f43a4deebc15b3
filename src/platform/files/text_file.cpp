#include "text_file.h"
#include "file_names.h"
#include "extended_attributes.h"
#include "file_owner.h"
#include "held_folder.h"
#include "in_place_write.h"
#include "native_path.h"

#include "runtime/run_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <array>
#include <filesystem>
#include <cerrno>
#include <cstring>
#include <optional>
#include <vector>

namespace {

const char *const codePage = "windows-31j";

// The table behind "windows-31j" exchanges three control characters: it reads the
// byte 0x1A as U+001C, 0x1C as U+007F and 0x7F as U+001A, and writes them back the
// same way. None of the three is ever part of a double-byte character: decoding
// passes every ASCII byte by the table, and encoding exchanges them back after it.
QByteArray exchanged(QByteArray bytes, const char (&from)[3], const char (&to)[3])
{
    for (char &b : bytes)
        for (int i = 0; i < 3; ++i)
            if (b == from[i]) {
                b = to[i];
                break;
            }
    return bytes;
}

bool holdsExchangedBytes(const QByteArray &bytes)
{
    return bytes.contains('\x1a') || bytes.contains('\x1c') || bytes.contains('\x7f');
}

bool leadByte(uchar b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }
bool trailByte(uchar b) { return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC); }

// The characters of the bytes from 0x80 up, taken from the table once: `single`
// for a byte alone (a stand-in where the table assigns none), `pairs` for a lead
// byte and its trail byte (0 where the table assigns none).
struct CodeTable {
    std::array<char16_t, 256> single{};
    std::vector<char16_t> pairs = std::vector<char16_t>(0x10000);
    // The codes of each character that the table assigns to more than one pair.
    QHash<char16_t, QList<quint16>> codesOf;
};

// Keeps the codes of the characters that have more than one.
void keepSharedCodes(CodeTable &table)
{
    QHash<char16_t, QList<quint16>> codes;
    for (int code = 0; code < 0x10000; ++code)
        if (const char16_t c = table.pairs[code])
            codes[c].append(quint16(code));
    for (auto it = codes.cbegin(); it != codes.cend(); ++it)
        if (it.value().size() > 1)
            table.codesOf.insert(it.key(), it.value());
}

// The table's character for the bytes, or 0 when it assigns none: it reads an
// unassigned pair as U+FFFD and a byte it does not know as U+001A. A decoder keeps
// its error once it has one, so a new one takes over after an error.
char16_t tableCharacter(QStringDecoder &decoder, QByteArrayView bytes)
{
    decoder.resetState();
    const QString decoded = decoder.decode(bytes);
    const bool assigned = !decoder.hasError() && decoded.size() == 1 && decoded[0] != QChar(0x1A) &&
                          decoded[0] != QChar::ReplacementCharacter;
    if (decoder.hasError())
        decoder = QStringDecoder(codePage);
    return assigned ? decoded[0].unicode() : 0;
}

CodeTable readCodeTable()
{
    QStringDecoder decoder(codePage);
    CodeTable table;
    for (int b = 0x80; b <= 0xFF; ++b) {
        const char byte = char(b);
        const char16_t c = leadByte(uchar(b)) ? 0 : tableCharacter(decoder, QByteArrayView(&byte, 1));
        table.single[b] = c ? c : char16_t(standInBase + b);
        if (!leadByte(uchar(b)))
            continue;
        for (int t = 0x40; t <= 0xFC; ++t)
            if (trailByte(uchar(t))) {
                const char pair[] = {byte, char(t)};
                table.pairs[b << 8 | t] = tableCharacter(decoder, QByteArrayView(pair, 2));
            }
    }
    keepSharedCodes(table);
    return table;
}

const CodeTable &codeTable()
{
    static const CodeTable table = readCodeTable();
    return table;
}

// Copies the ASCII bytes from i as characters, in blocks of 16 bytes, each copied
// and tested on its own, which the compiler does many bytes at a time; returns
// where they end.
qsizetype copyAscii(const uchar *in, qsizetype i, qsizetype n, char16_t *out, qsizetype &length)
{
    constexpr int block = 16;
    for (; i + block <= n; i += block, length += block) {
        uchar bytes[block];
        std::memcpy(bytes, in + i, block);
        uchar bits = 0;
        for (uchar b : bytes)
            bits |= b;
        if (bits & 0x80)
            break;
        char16_t wide[block];
        for (int k = 0; k < block; ++k)
            wide[k] = bytes[k];
        std::memcpy(out + length, wide, sizeof wide);
    }
    for (; i < n && in[i] < 0x80; ++i)
        out[length++] = in[i];
    return i;
}

// Writes the bytes and commits them, with errno cleared before each call, so that
// a failure leaves in errno what that call set (or 0). An unfinished QSaveFile is
// thrown away, and the old file with it stays. The flush comes first and on its
// own: commit() flushes what is still buffered but does not notice when that
// fails, and would put the cut file in the old one's place.
bool written(QSaveFile &file, const QByteArray &bytes)
{
    if (!writeAndFlush(file, bytes))
        return false;
    errno = 0;
    return file.commit();
}

// The text in code page 932 without stand-ins, the three exchanged control
// characters put right.
QByteArray encodeByTable(QStringEncoder &encoder, QStringView text)
{
    encoder.resetState();
    const QByteArray bytes = encoder.encode(text);
    if (!holdsExchangedBytes(bytes))
        return bytes;
    return exchanged(bytes, {'\x7f', '\x1a', '\x1c'}, {'\x1a', '\x1c', '\x7f'});
}

}

// ASCII bytes are their own characters (the three exchanged ones included); the
// other bytes are looked up in the table, so that every byte the code page cannot
// map, alone or as the lead of a pair, becomes its stand-in.
QString decodeCp932(const QByteArray &bytes)
{
    const auto *in = reinterpret_cast<const uchar *>(bytes.constData());
    const qsizetype n = bytes.size();
    QString text(n, Qt::Uninitialized);
    auto *out = reinterpret_cast<char16_t *>(text.data());
    qsizetype length = 0;
    qsizetype i = 0;
    while (i < n) {
        i = copyAscii(in, i, n, out, length);
        i = decodeCp932Run(bytes, i, out, length);
    }
    text.truncate(length);
    return text;
}

// A lead byte whose pair the table does not assign reads as its stand-in alone,
// and the byte after it is read again on its own.
qsizetype decodeCp932Run(QByteArrayView bytes, qsizetype from, char16_t *out, qsizetype &length)
{
    const CodeTable &table = codeTable();
    const auto *in = reinterpret_cast<const uchar *>(bytes.data());
    const qsizetype n = bytes.size();
    qsizetype i = from;
    while (i < n && in[i] >= 0x80) {
        const char16_t pair = i + 1 < n ? table.pairs[in[i] << 8 | in[i + 1]] : 0;
        out[length++] = pair ? pair : table.single[in[i]];
        i += pair ? 2 : 1;
    }
    return i;
}

namespace {

// Whether the lead byte and the first byte of a code after it read as a pair.
bool joins(uchar lead, quint16 code)
{
    return leadByte(lead) && codeTable().pairs[lead << 8 | code >> 8] != 0;
}

// The code in which `c` is written right after the stand-in byte `byte`, where the
// table's code would join that byte into a pair: the first code of the same
// character that does not. A character read there was read from such a code.
std::optional<QByteArray> codeApartFrom(QStringEncoder &encoder, uchar byte, QChar c)
{
    const CodeTable &table = codeTable();
    const auto codes = table.codesOf.constFind(c.unicode());
    if (codes == table.codesOf.cend())
        return std::nullopt;
    const QByteArray tableCode = encodeByTable(encoder, QStringView(&c, 1));
    if (tableCode.size() != 2 || !joins(byte, quint16(uchar(tableCode[0]) << 8 | uchar(tableCode[1]))))
        return std::nullopt;
    for (const quint16 code : *codes)
        if (!joins(byte, code)) {
            const char pair[] = {char(code >> 8), char(code & 0xFF)};
            return QByteArray(pair, 2);
        }
    return std::nullopt;
}

}

bool isStandInAt(QStringView text, qsizetype i)
{
    const char16_t c = text[i].unicode();
    const bool byteRange = c >= standInBase + 0x80 && c <= standInBase + 0xFF;
    return byteRange && (i == 0 || !text[i - 1].isHighSurrogate());
}

// A stand-in writes as its byte, every other character through the table, or,
// right after a stand-in, in a code that keeps it apart from the stand-in's byte.
QByteArray encodeCp932(const QString &text)
{
    QStringEncoder encoder(codePage);
    QByteArray bytes;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!isStandInAt(text, i))
            continue;
        const char16_t c = text[i].unicode();
        bytes += encodeByTable(encoder, QStringView(text).sliced(start, i - start));
        const uchar byte = uchar(c - standInBase);
        bytes += char(byte);
        start = i + 1;
        if (start == text.size())
            break;
        if (const auto apart = codeApartFrom(encoder, byte, text[start])) {
            bytes += *apart;
            i = start++;
        }
    }
    if (start == 0)
        return encodeByTable(encoder, text);
    return bytes + encodeByTable(encoder, QStringView(text).sliced(start));
}

// Lines end at each CR, with the LF after it or before it, or, in a text without
// CR, at each LF.
std::vector<QStringView> lineViews(QStringView text)
{
    return lineViews(text, !text.contains(u'\r'));
}

std::vector<QStringView> lineViews(QStringView text, bool lfEndsLines)
{
    const char16_t end = lfEndsLines ? u'\n' : u'\r';
    std::vector<QStringView> lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = text.indexOf(end); i >= 0; i = text.indexOf(end, start)) {
        lines.push_back(text.sliced(start, lineContentEnd(text, start, i, lfEndsLines) - start));
        start = lineStartAfter(text, i, lfEndsLines);
    }
    if (start < n)
        lines.push_back(text.mid(start));
    return lines;
}

qsizetype lineStartAfter(QStringView text, qsizetype end, bool lfEndsLines)
{
    const bool lfAfter = !lfEndsLines && end + 1 < text.size() && text[end + 1] == u'\n';
    return end + (lfAfter ? 2 : 1);
}

qsizetype lineContentEnd(QStringView text, qsizetype start, qsizetype end, bool lfEndsLines)
{
    const bool lfBefore = !lfEndsLines && end > start && text[end - 1] == u'\n';
    return lfBefore ? end - 1 : end;
}

QStringList splitLines(const QString &text)
{
    QStringList lines;
    for (QStringView line : lineViews(text))
        lines.append(line.toString());
    return lines;
}

QString readText(const QString &path)
{
    return decodeCp932(readBytes(path));
}

QByteArray readBytes(const QString &path)
{
    QFile file;
    switch (openForReading(file, path)) {
    case Opening::Opened: return file.readAll();
    case Opening::NotAFile: throw RunError(RunError::PathFileAccessError, path);
    case Opening::Missing: break;
    }
    throw RunError(RunError::FileNotFound, path);
}

QStringList readTextLines(const QString &path)
{
    return splitLines(readText(path));
}

namespace {

QByteArray textBytes(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines) {
        bytes += encodeCp932(line);
        bytes += "\r\n";
    }
    return bytes;
}

// The folder that holds `file`, as the system finds it: through its links and
// the ".." after them, not by the text of the path. Raises "path not found" when
// there is none and "permission denied" when it cannot be looked into.
std::filesystem::path systemFolder(const QString &path, const std::filesystem::path &file)
{
    const std::filesystem::path parent = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    std::error_code error;
    std::filesystem::path folder = std::filesystem::canonical(parent, error);
    if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory)
        throw RunError(RunError::PathNotFound, path);
    if (error)
        throw RunError(RunError::PermissionDenied, path, error.value(), QFileDevice::OpenError);
    return folder;
}

// The file that the path names through links in its last part, each link read by
// the bytes of its target (Qt reads a target by its decoded name, which misses a
// name that is not UTF-8 or that begins with a byte-order mark), in the folder the
// system finds for it; the path itself when it is no link. A link that cannot be
// read, or a chain of links that does not end where the system's own would, raises
// "permission denied" with the reason.
std::filesystem::path linkedFile(const QString &path)
{
    constexpr int linkDepth = 40;
    std::filesystem::path file = nativePath(path);
    std::error_code error;
    for (int depth = 0; std::filesystem::is_symlink(std::filesystem::symlink_status(file, error)); ++depth) {
        if (depth == linkDepth)
            throw RunError(RunError::PermissionDenied, path, int(std::errc::too_many_symbolic_link_levels),
                           QFileDevice::OpenError);
        const std::filesystem::path target = std::filesystem::read_symlink(file, error);
        if (error)
            throw RunError(RunError::PermissionDenied, path, error.value(), QFileDevice::OpenError);
        file = file.parent_path() / target;
    }
    return systemFolder(path, file) / file.filename();
}

// What the file that takes the text is now (not_found when it is new). Raises
// "path/file access error" for something that is not a regular file, "permission
// denied" for a read-only file (the owner write bit decides, whoever runs the
// program) and for one that cannot be looked at.
std::filesystem::file_status replacedStatus(const QString &path, const std::filesystem::path &file)
{
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    if (status.type() == std::filesystem::file_type::not_found)
        return status;
    if (error)
        throw RunError(RunError::PermissionDenied, path, error.value(), QFileDevice::OpenError);
    if (!std::filesystem::is_regular_file(status))
        throw RunError(RunError::PathFileAccessError, path);
    if ((status.permissions() & std::filesystem::perms::owner_write) == std::filesystem::perms::none)
        throw RunError(RunError::PermissionDenied, path);
    return status;
}

// Writes the bytes to the new file `staging` through a QSaveFile, which takes the
// owner and group, ACL and user attributes of the file `old` it is to replace,
// when there is one; a failure raises its error with `path` as the path. False,
// and nothing made, when the new file cannot be what the old one is: its folder
// takes no new file, or the new file cannot have its owner, group, ACL or
// attributes.
bool writeStaging(const QString &staging, const QString &path, const QByteArray &bytes, const QFile *old)
{
    QSaveFile file(staging);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) {
        const int error = errno;
        if (!QFileInfo(staging).absoluteDir().exists())
            throw RunError(RunError::PathNotFound, path);
        if (old && (error == EACCES || error == EPERM))
            return false;
        // A folder that is there but takes no new name (as /proc) may not be written.
        if (error == ENOENT)
            throw RunError(RunError::PermissionDenied, path);
        throw RunError(RunError::PermissionDenied, path, error, file.error());
    }
    if (old && !(takeOwner(*old, file) && takeExtendedAttributes(*old, file)))
        return false;
    if (!written(file, bytes)) {
        const int error = errno;
        throw RunError(RunError::PermissionDenied, path, error, file.error());
    }
    return true;
}

// The bytes written under a free hidden name of plain letters in the folder of
// `target` (".vexonc-" + a number + ".save"), given the old file's owner, group and
// permissions, and then renamed to the target's own bytes. The short name always
// fits beside the file's (QSaveFile's own would be the file's name and more) and Qt
// can name it, also in a folder named by bytes. False, and nothing changed, where a
// new file cannot be what the old file `old` is (writeStaging).
bool replaceStaged(const QString &path, const std::filesystem::path &target, const QByteArray &bytes,
                   const std::filesystem::file_status &status, const QFile *old)
{
    const HeldFolder folder(QFileInfo(pathText(target)).path());
    if (folder.error() == ENOENT || folder.error() == ENOTDIR)
        throw RunError(RunError::PathNotFound, path);
    if (folder.error() != 0)
        throw RunError(RunError::PermissionDenied, path, folder.error(), QFileDevice::OpenError);
    const QString staging = folder.freeHiddenPath(QStringLiteral(".save"));
    if (!writeStaging(staging, path, bytes, old))
        return false;
    const std::filesystem::path staged = nativePath(staging);
    std::error_code error;
    if (std::filesystem::exists(status))
        std::filesystem::permissions(staged, status.permissions(), error);
    std::filesystem::rename(staged, target, error);
    if (error) {
        const int failed = error.value();
        std::filesystem::remove(staged, error);
        throw RunError(RunError::PermissionDenied, path, failed, QFileDevice::RenameError);
    }
    return true;
}

}

void writeTextLines(const QString &path, const QStringList &lines)
{
    writeBytes(path, textBytes(lines));
}

// A new file, and a file of one name whose folder takes a new file with its owner
// and group, is replaced whole by a staged copy; any other file is written in
// place (writeInPlace), so that it keeps every name, its owner and group. The link
// stays a link.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    const std::filesystem::path target = linkedFile(path);
    const std::filesystem::file_status status = replacedStatus(path, target);
    if (!std::filesystem::exists(status)) {
        replaceStaged(path, target, bytes, status, nullptr);
        return;
    }
    const QString file = pathText(target);
    QFile old;
    if (hasOtherNames(file) || openForReading(old, file) != Opening::Opened ||
        !replaceStaged(path, target, bytes, status, &old))
        writeInPlace(path, file, bytes);
}
