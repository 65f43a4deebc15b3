#include "plot_fixture.h"

#include "runtime/run_error.h"

namespace {

const QString white = QStringLiteral("16777215");
const QString red = QStringLiteral("255");

QString dot(double h, double v, const QString &colour)
{
    return QStringLiteral("pset %1 %2 %3").arg(traceNumber(h), traceNumber(v), colour);
}

class MyGrid : public PlotTest {
protected:
    void draw(double z0, double x0, double bi, double flgty)
    {
        plot.mygrid(z0, x0, bi, flgty);
    }
    // Horizontal positions of the white dots on one row, in drawing order.
    std::vector<double> whiteDotsAt(double v)
    {
        std::vector<double> out;
        for (const Op &op : opsOf(Op::PSet))
            if (op.y1 == v && op.colour == colours::white)
                out.push_back(op.x1);
        return out;
    }
};

TEST_F(MyGrid, DrawsTheFirstColumnOfTheHorizontalLathesGridNodeByNode)
{
    // Origin (1000, 3000) at scale 9: columns every 450 twips from 100, rows every
    // 225 from 75; red rows where v - 3000 is a multiple of 2250, crosses where
    // h - 1000 is a multiple of 900 and v - 3000 one of 450.
    draw(1000, 3000, 9, 1);
    const QStringList expected = {
        dot(100, 75, white),
        dot(100, 300, white),
        dot(90, 300, white), dot(110, 300, white), dot(100, 290, white), dot(100, 310, white),
        dot(100, 525, white),
        dot(100, 740, red), dot(100, 760, red), dot(90, 750, red), dot(110, 750, red),
        dot(190, 750, red), dot(280, 750, red), dot(370, 750, red), dot(460, 750, red),
        dot(200, 750, red), dot(290, 750, red), dot(380, 750, red), dot(470, 750, red),
        dot(180, 750, red), dot(270, 750, red), dot(360, 750, red), dot(450, 750, red),
        dot(100, 750, red),
        dot(90, 750, red), dot(110, 750, red), dot(100, 740, red), dot(100, 760, red),
        dot(100, 975, white),
    };
    EXPECT_EQ(trace().mid(0, expected.size()), expected);
}

TEST_F(MyGrid, PlacesTheColumnsFromTheOriginAndMarksTheOriginLast)
{
    struct Case {
        double z0;
        std::vector<double> firstWhiteColumns;
    };
    // The column through the origin is red; with the origin left of the window the
    // first column lies off it, anchored all the same.
    const Case cases[] = {{1000, {100, 550, 1450}}, {-1000, {-100, 350, 800}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.z0);
        host.recording().clearOps();
        draw(c.z0, 3000, 9, 1);
        const auto columns = whiteDotsAt(75);
        ASSERT_GE(columns.size(), 3u);
        EXPECT_EQ(std::vector<double>(columns.begin(), columns.begin() + 3), c.firstWhiteColumns);
        const QStringList tail = trace().mid(trace().size() - 3);
        EXPECT_EQ(tail, (QStringList{
                            QStringLiteral("circle %1 3000 100 255").arg(c.z0),
                            QStringLiteral("line %1 3000 %2 3000 255").arg(c.z0 - 200).arg(c.z0 + 200),
                            QStringLiteral("line %1 2800 %1 3200 255").arg(c.z0),
                        }));
    }
}

TEST_F(MyGrid, RefinesTheVerticalLathesGridInTheMainEditorAboveScaleThirty)
{
    struct Case {
        Profile profile;
        double bi;
        double pz, py;
    };
    const Case cases[] = {
        {Profile::Main, 30, 750, 1500},
        {Profile::Main, 31, 77.5, 155},
        {Profile::Memo, 31, 775, 1550},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.bi << (c.profile == Profile::Main ? " main" : " memo"));
        TestHost h;
        EngineState s(c.profile, h);
        Plotter p(s);
        // The origin one anchor step beyond (10, 10): the first node (10, 10) is
        // plain, and the window holds two nodes along one axis only.
        const double z0 = 25 * c.bi + 10;
        const double x0 = 50 * c.bi + 10;
        h.setWindowSize(10 + 1.5 * c.pz, 20);
        p.mygrid(z0, x0, c.bi, -1);
        auto ops = h.recording().opsOf(Op::PSet);
        ASSERT_GE(ops.size(), 2u);
        EXPECT_EQ(ops[0].toString(), dot(10, 10, white));
        // The next column is plain in the refined grid and the origin's red column
        // otherwise, whose first dot lies 10 twips left of its node.
        const bool refined = c.pz < 25 * c.bi;
        EXPECT_EQ(ops[1].toString(), refined ? dot(10 + c.pz, 10, white) : dot(c.pz, 10, red));

        h.recording().clearOps();
        h.setWindowSize(20, 10 + 1.5 * c.py);
        p.mygrid(z0, x0, c.bi, -1);
        ops = h.recording().opsOf(Op::PSet);
        ASSERT_GE(ops.size(), 2u);
        EXPECT_EQ(ops[0].toString(), dot(10, 10, white));
        EXPECT_EQ(ops[1].toString(), refined ? dot(10, 10 + c.py, white) : dot(10, c.py, red));
    }
}

TEST_F(MyGrid, DashesEveryTickOfARedRowInTheVerticalLathesGrid)
{
    // Scale 30, origin (760, 1510): the one column at 10 meets the red row at 1510.
    host.setWindowSize(20, 2260);
    draw(760, 1510, 30, -1);
    const QStringList expected = {
        dot(10, 10, white),
        dot(10, 1500, red), dot(10, 1520, red), dot(0, 1510, red), dot(20, 1510, red),
        dot(160, 1510, red), dot(310, 1510, red), dot(460, 1510, red), dot(610, 1510, red),
        dot(170, 1510, red), dot(320, 1510, red), dot(470, 1510, red), dot(620, 1510, red),
        dot(150, 1510, red), dot(300, 1510, red), dot(450, 1510, red), dot(600, 1510, red),
        dot(10, 1510, red),
        QStringLiteral("circle 760 1510 100 255"),
        QStringLiteral("line 560 1510 960 1510 255"),
        QStringLiteral("line 760 1310 760 1710 255"),
    };
    EXPECT_EQ(trace(), expected);
}

TEST_F(MyGrid, AScaleOfZeroOrBelowEndsWithoutDrawing)
{
    for (const double bi : {0.0, -9.0}) {
        draw(1000, 3000, bi, 1);
        draw(1000, 3000, bi, -1);
    }
    EXPECT_TRUE(ops().empty());
}

TEST_F(MyGrid, AScaleTooSmallForWholeTwipSpacingsRaisesBeforeDrawing)
{
    try {
        draw(1000, 3000, 0.01, 1);
        FAIL() << "no error raised";
    } catch (const RunError &e) {
        EXPECT_EQ(e.number(), RunError::DivisionByZero);
    }
    EXPECT_TRUE(ops().empty());
}

}
