#include "cycle_fixture.h"

#include "platform/files/text_file.h"

#include <QDir>

#include <cmath>

namespace {

bool allFinite(RecordingCanvas &canvas)
{
    for (const auto &op : canvas.ops())
        for (const double v : {op.x1, op.y1, op.x2, op.y2, op.radius})
            if (!std::isfinite(v))
                return false;
    return true;
}

class ShopPrograms : public ::testing::TestWithParam<View> {};

// Every G71/G72 block of the shop programs goes through the cycle, one program
// after the other in one window, on both lathe types and in both windows: each
// call returns, takes the hand-over file away and draws only finite figures.
TEST_P(ShopPrograms, EveryCycleBlockIsDrawnToItsEnd)
{
    const QStringList files = QDir(QStringLiteral(CYCLE_CORPUS)).entryList({QStringLiteral("*.nc")}, QDir::Files);
    ASSERT_EQ(files.size(), 11);
    CycleFixture f(GetParam().profile, GetParam().orient);
    for (const QString &name : files) {
        SCOPED_TRACE(name.toStdString());
        const QStringList program = readTextLines(QStringLiteral(CYCLE_CORPUS "/") + name);
        f.host.recording().clearOps();
        f.drawCycles(program);
        EXPECT_FALSE(f.handOverFileExists());
        EXPECT_TRUE(allFinite(f.host.recording()));
        EXPECT_LT(f.curline, program.size());
        const bool cut = f.moves().join(u'\n').contains(QStringLiteral(" ffff"));
        if (name.startsWith(QStringLiteral("dois_lados")) || name.startsWith(QStringLiteral("bore"))) {
            EXPECT_TRUE(cut);
        }
        if (name.startsWith(QStringLiteral("m50"))) {
            EXPECT_TRUE(f.host.recording().ops().empty());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothWindowsBothLathes, ShopPrograms, ::testing::ValuesIn(allViews), viewName);

}
