/*
 * Checks fileAttributes on entries made in a temporary folder for the length of one test. Each
 * table row carries a function that makes its entry and returns the path to ask about, with the
 * sum expected or nullopt where no attributes can be given. The helpers return paths so that they
 * nest: a link's row makes the file first and passes its path on as the target.
 */
#include "platform/files/file_attributes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <optional>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

const QFileDevice::Permissions readOnly = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
// A folder needs its execute bits to be entered, so these stay set and only the write bits are
// missing.
const QFileDevice::Permissions readOnlyFolder =
    readOnly | QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;

// The permissions are set after the bytes are written and the file is closed, because a file
// without the owner's write bit could not be opened for writing except by root.
QString file(const QDir &d, const QString &name, std::optional<QFileDevice::Permissions> permissions = {})
{
    const QString path = d.filePath(name);
    QFile f(path);
    // The helpers use EXPECT rather than ASSERT because an ASSERT returns without a value, which a
    // function returning QString may not do.
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("O1\r\n");
    f.close();
    if (permissions) {
        EXPECT_TRUE(QFile::setPermissions(path, *permissions));
    }
    return path;
}

QString folder(const QDir &d, const QString &name, std::optional<QFileDevice::Permissions> permissions = {})
{
    EXPECT_TRUE(d.mkpath(name));
    const QString path = d.filePath(name);
    if (permissions) {
        EXPECT_TRUE(QFile::setPermissions(path, *permissions));
    }
    return path;
}

// Returns the path of the link, not of its target. The target need not exist, which is how the
// dangling link is made.
QString link(const QDir &d, const QString &target, const QString &name)
{
    const QString path = d.filePath(name);
    EXPECT_TRUE(QFile::link(target, path));
    return path;
}

// Nobody opens the other end of this FIFO, so opening it for reading in the usual blocking way
// would wait forever.
QString fifo(const QDir &d)
{
    const QString path = d.filePath(QStringLiteral("fifo.nc"));
    EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    return path;
}

// A Unix socket bound to a name in the folder; the name stays after the socket is closed.
QString socketFile(const QDir &d)
{
    const QString path = d.filePath(QStringLiteral("sock.nc"));
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    // The name must be shorter than sun_path, not just as long, so that a terminating zero fits.
    // The address starts zeroed and strncpy stops one byte early, which leaves that zero in place.
    EXPECT_LT(size_t(name.size()), sizeof address.sun_path);
    std::strncpy(address.sun_path, name.constData(), sizeof address.sun_path - 1);
    const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
    EXPECT_EQ(::bind(s, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
    ::close(s);
    return path;
}

struct AttributeCase {
    const char *name;
    // Makes the entry in the test's own folder and returns the path to ask about; it runs inside
    // the test, as the folder does not exist when the table is built.
    std::function<QString(const QDir &)> make;
    // nullopt stands for a path with nothing to describe, which differs from 0, the value of a
    // plain file.
    std::optional<int> attributes;
};

// Lets a failure name the case; without it GoogleTest would print the bytes of the struct.
void PrintTo(const AttributeCase &c, std::ostream *os) { *os << c.name; }

class FileAttributes : public ::testing::TestWithParam<AttributeCase> {};

TEST_P(FileAttributes, AreTheOriginalValuesSummed)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = GetParam().make(QDir(dir.path()));
    EXPECT_EQ(fileAttributes(path), GetParam().attributes) << path.toStdString();
}

// The values add up: 1 for read-only, 2 for hidden, 4 for a FIFO, socket or device, 16 for a
// folder. A hidden read-only file is thus 2 + 1 = 3 and a hidden folder 16 + 2 = 18. The last part
// of a path may be "." or ".." without counting as hidden, so those rows give 16.
const AttributeCase attributeCases[] = {
    {"PlainFile", [](const QDir &d) { return file(d, QStringLiteral("a.nc")); }, 0},
    // The owner write bit decides, whoever runs the test (CI runs as root).
    {"ReadOnlyFile", [](const QDir &d) { return file(d, QStringLiteral("a.nc"), readOnly); }, 1},
    {"OwnerWriteBitClearOthersSet",
     [](const QDir &d) {
         return file(d, QStringLiteral("a.nc"), readOnly | QFileDevice::WriteGroup | QFileDevice::WriteOther);
     },
     1},
    {"HiddenFile", [](const QDir &d) { return file(d, QStringLiteral(".a.nc")); }, 2},
    {"HiddenReadOnlyFile", [](const QDir &d) { return file(d, QStringLiteral(".a.nc"), readOnly); }, 3},
    {"Folder", [](const QDir &d) { return folder(d, QStringLiteral("rv4")); }, 16},
    {"FolderWithTrailingSlash", [](const QDir &d) { return folder(d, QStringLiteral("rv4")) + u'/'; }, 16},
    {"ReadOnlyFolder", [](const QDir &d) { return folder(d, QStringLiteral("rv4"), readOnlyFolder); }, 17},
    {"HiddenFolder", [](const QDir &d) { return folder(d, QStringLiteral(".rv4")); }, 18},
    {"HiddenFolderWithTrailingSlash", [](const QDir &d) { return folder(d, QStringLiteral(".rv4")) + u'/'; }, 18},
    {"DotIsAFolderOnly", [](const QDir &d) { return folder(d, QStringLiteral("rv4")) + QStringLiteral("/."); }, 16},
    {"DotDotIsAFolderOnly", [](const QDir &d) { return folder(d, QStringLiteral("rv4")) + QStringLiteral("/.."); },
     16},
    {"Fifo", fifo, 4},
    {"Socket", socketFile, 4},
    {"DevNull", [](const QDir &) { return QStringLiteral("/dev/null"); }, 4},
    {"Missing", [](const QDir &d) { return d.filePath(QStringLiteral("none.nc")); }, std::nullopt},
    {"EmptyPath", [](const QDir &) { return QString(); }, std::nullopt},
    {"InsideAMissingFolder", [](const QDir &d) { return d.filePath(QStringLiteral("no/such.nc")); }, std::nullopt},
    {"DanglingLink",
     [](const QDir &d) { return link(d, d.filePath(QStringLiteral("gone.nc")), QStringLiteral("l.nc")); },
     std::nullopt},
    {"LinkToFile", [](const QDir &d) { return link(d, file(d, QStringLiteral("a.nc")), QStringLiteral("l.nc")); }, 0},
    {"LinkToReadOnlyFile",
     [](const QDir &d) { return link(d, file(d, QStringLiteral("a.nc"), readOnly), QStringLiteral("l.nc")); }, 1},
    {"LinkToFolder",
     [](const QDir &d) { return link(d, folder(d, QStringLiteral("rv4")), QStringLiteral("l")); }, 16},
    {"LinkToDevNull", [](const QDir &d) { return link(d, QStringLiteral("/dev/null"), QStringLiteral("l.nc")); }, 4},
    // Hidden goes by the name the path gives, the rest by what the link points to.
    {"HiddenLinkToFile",
     [](const QDir &d) { return link(d, file(d, QStringLiteral("a.nc")), QStringLiteral(".l.nc")); }, 2},
    {"LinkToHiddenFile",
     [](const QDir &d) { return link(d, file(d, QStringLiteral(".a.nc")), QStringLiteral("l.nc")); }, 0},
};

INSTANTIATE_TEST_SUITE_P(Paths, FileAttributes, ::testing::ValuesIn(attributeCases),
                         [](const ::testing::TestParamInfo<AttributeCase> &info) { return std::string(info.param.name); });

}
