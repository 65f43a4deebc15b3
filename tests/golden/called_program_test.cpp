// Macro calls drawn through the trace tool, which fetches called programs from the
// folder of the program it draws: here a folder of the test's own.

#include "traced_run.h"

#include "platform/files/text_file.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QStringList horizontal = {QStringLiteral("--lathe"), QStringLiteral("m")};

class CalledProgram : public ::testing::Test {
protected:
    QString write(const QString &name, const QStringList &lines)
    {
        const QString path = QDir(folder.path()).filePath(name);
        writeTextLines(path, lines);
        return path;
    }

    QTemporaryDir folder;
};

// G65 passes A and B as #1 and #2 of the called level; the called program draws a
// groove of that depth and width from where the caller stands, Z0 X20. at (7680, 5126):
// down to X16., along to Z-3., back up to X20.; back in the caller, the rapid to X50.
// goes on from the groove's end.
TEST_F(CalledProgram, DrawsAPatternWithTheCallsArguments)
{
    write(QStringLiteral("O9100.NC"), {"O9100", "G1 U[-#1]", "W[-#2]", "U#1", "M99"});
    const QString main = write(QStringLiteral("MAIN.NC"), {"O1", "G0 X20. Z0.", "G65P9100A4.B3.", "G0 X50."});
    const TracedRun run = traceProgram(main, horizontal);
    EXPECT_EQ(run.exitCode, 0);
    const QStringList groove = {
        QStringLiteral("line 10380 2966 7680 5126 255"),
        QStringLiteral("line 7680 5126 7680 5144 65535"),
        QStringLiteral("line 7680 5144 7653 5144 65535"),
        QStringLiteral("line 7653 5144 7653 5126 65535"),
        QStringLiteral("line 7653 5126 7653 4991 255"),
    };
    EXPECT_EQ(firstMissing(run.lines, groove), std::nullopt);
}

TEST_F(CalledProgram, AMissingProgramIsToldWithTheFolderSearchedAndPassedOver)
{
    const QString main = write(QStringLiteral("MAIN.NC"), {"O1", "G65P9999", "G0 X50. Z0."});
    const TracedRun run = traceProgram(main, horizontal);
    EXPECT_EQ(run.exitCode, 0);
    const QString message = QStringLiteral("msgbox \"ファイル： ") + QDir::toNativeSeparators(folder.path() + u'/')
                            + QStringLiteral("O9999  が見つかりません 実行せずに先に進みます\"");
    EXPECT_EQ(run.lines.filter(QStringLiteral("msgbox")).constFirst(), message);
}

}
