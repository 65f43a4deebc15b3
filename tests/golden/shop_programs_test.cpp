// The shop programs hold dialects the drawing does not know; each must still be drawn
// to its end on both lathe types in both editor windows: the run reports what it
// cannot take, goes on, and leaves by itself at the quit question.

#include "traced_run.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

// Every figure on the window has finite positions.
bool figuresFinite(const QStringList &lines)
{
    for (const QString &line : lines) {
        const bool figure = line.startsWith(QStringLiteral("line")) || line.startsWith(QStringLiteral("pset"))
                            || line.startsWith(QStringLiteral("circle")) || line.startsWith(QStringLiteral("box"));
        if (figure && (line.contains(QStringLiteral("nan")) || line.contains(QStringLiteral("inf"))))
            return false;
    }
    return true;
}

struct Window {
    const char *lathe;
    const char *profile;
};

class ShopPrograms : public ::testing::TestWithParam<Window> {};

TEST_P(ShopPrograms, EachIsDrawnToItsEndAndLeft)
{
    const QDir folder(QStringLiteral(SHOP_PROGRAMS));
    const QStringList files = folder.entryList({QStringLiteral("*.nc")}, QDir::Files);
    ASSERT_EQ(files.size(), 11);
    for (const QString &name : files) {
        SCOPED_TRACE(name.toStdString());
        const TracedRun run = traceProgram(folder.filePath(name),
                                           {QStringLiteral("--lathe"), QString::fromLatin1(GetParam().lathe),
                                            QStringLiteral("--profile"), QString::fromLatin1(GetParam().profile)});
        EXPECT_EQ(run.exitCode, 0);
        ASSERT_FALSE(run.lines.isEmpty());
        EXPECT_EQ(run.lines.constLast(), QStringLiteral("box 0 0 15360 11520 2147483663"));
        EXPECT_TRUE(figuresFinite(run.lines));
    }
}

INSTANTIATE_TEST_SUITE_P(BothLathesBothWindows, ShopPrograms,
                         ::testing::Values(Window{"m", "main"}, Window{"m", "memo"}, Window{"t", "main"},
                                           Window{"t", "memo"}),
                         [](const ::testing::TestParamInfo<Window> &info) {
                             return std::string(info.param.lathe) + "_" + info.param.profile;
                         });

}
