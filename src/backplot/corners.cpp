#include "drawing_engine.h"

#include "motion_text.h"

#include "runtime/number_text.h"
#include "runtime/resume_next.h"
#include "runtime/whole_number.h"

#include <cmath>

// The corner words of the block: ",R" rounds the corner at its end point and ",C"
// chamfers it. A value of 0 is no corner; a negative rounding is refused.
void DrawingEngine::cornerWords(const QString &block)
{
    cornerRadius_ = cornerWord(block, QStringLiteral(",R"));
    if (!cornerRadius_.isEmpty()) {
        const double radius = numberOf(cornerRadius_);
        if (radius <= 0)
            cornerRadius_.clear();
        if (radius < 0)
            st_.host.prompts().msgBox(QStringLiteral("コーナーRの値が負です エラーになります"));
    }
    chamfer_ = cornerWord(block, QStringLiteral(",C"));
    if (!chamfer_.isEmpty() && numberOf(chamfer_) == 0)
        chamfer_.clear();
}

QString DrawingEngine::cornerWord(const QString &block, const QString &word)
{
    QString value;
    if (wordPresent(block, word))
        resumeNext([&] { value = words_.mynum(block, word, statics_.mynest); });
    return value;
}

// The rounding left pending by an earlier block: the corner is the position before
// this block, the second segment this block's move. The rounding routine draws the
// first segment up to the rounding and the rounding itself; this block's move then
// starts where the rounding ends.
void DrawingEngine::completeRounding()
{
    RunLocals &r = *run_;
    if (r.rpend.flag != 1)
        return;
    if (r.newh == r.prevh && r.newv == r.prevv)
        st_.host.prompts().msgBox(
            QStringLiteral("軸移動がないところにコーナーRが指定されました エラーになります "));
    r.rpend.flag = 0;
    const double h0 = numberOf(r.rpend.startH);
    const double v0 = numberOf(r.rpend.startV);
    const double h1 = numberOf(r.prevh);
    const double v1 = numberOf(r.prevv);
    const double h2 = numberOf(r.newh);
    const double v2 = numberOf(r.newv);
    const double radius = numberOf(r.rpend.value);
    const double offset = r.compoff;
    resumeNext([&] {
        plot_.mycircleR(windowX(h0), windowY(v0), windowX(h1), windowY(v1), windowX(h2), windowY(v2),
                        radius * statics_.myscale, statics_.curspeed, r.steplimit, r.movecnt, statics_.myscale,
                        offset);
    });
    double fx = 0;
    double fy = 0;
    resumeNext([&] { fx = Val(st_.filletendH); });
    st_.filletendH.clear();
    resumeNext([&] { fy = Val(st_.filletendV); });
    st_.filletendV.clear();
    resumeNext([&] { fx = drawingH(fx); });
    resumeNext([&] { fy = drawingV(fy); });
    resumeNext([&] { r.prevh = positionText(fx); });
    resumeNext([&] { r.prevv = positionText(fy); });
}

// The chamfer left pending by an earlier block, between its segment A-B and this
// block's segment B-C. The first segment is drawn up to the chamfer, the chamfer as a
// thick black line, and this block's move starts where the chamfer ends. A chamfer
// longer than either segment is not drawn, nor is its first segment.
void DrawingEngine::completeChamfer()
{
    RunLocals &r = *run_;
    if (r.cpend.flag != 1)
        return;
    r.cpend.flag = 0;
    const double ah = numberOf(r.cpend.startH);
    const double av = numberOf(r.cpend.startV);
    const double bh = numberOf(r.cpend.cornerH);
    const double bv = numberOf(r.cpend.cornerV);
    const double ch = numberOf(r.newh);
    const double cv = numberOf(r.newv);
    const double c = numberOf(r.cpend.value);
    // Program units along both axes: v holds a diameter.
    double l1 = 0;
    double l2 = 0;
    resumeNext([&] { l1 = checkedFinite(std::sqrt(std::pow(bh - ah, 2) + std::pow(bv - av, 2) / 4)); });
    resumeNext([&] { l2 = checkedFinite(std::sqrt(std::pow(bh - ch, 2) + std::pow(bv - cv, 2) / 4)); });
    if (c > l1 || c > l2) {
        st_.host.prompts().msgBox(QStringLiteral("コーナーCエラー 前後の線分に対しCが大きすぎます"));
        return;
    }
    // A segment without length gives the chamfer no direction: its end stays on the corner.
    double p1h = bh;
    double p1v = bv;
    double p2h = bh;
    double p2v = bv;
    resumeNext([&] { p1h = bh - divide(bh - ah, l1) * c; });
    resumeNext([&] { p1v = bv - divide(bv - av, l1) * c; });
    resumeNext([&] { p2h = bh + divide(ch - bh, l2) * c; });
    resumeNext([&] { p2v = bv + divide(cv - bv, l2) * c; });
    drawStraight(ah, av, p1h, p1v, colours::yellow);
    drawStraight(p1h, p1v, p2h, p2v, colours::black);
    resumeNext([&] { r.prevh = positionText(p2h); });
    resumeNext([&] { r.prevv = positionText(p2v); });
}

// This block's own corner waits for the next block, which gives its second segment;
// the block's move is not drawn now. A chamfer goes before a rounding in one block.
bool DrawingEngine::storeCorner()
{
    RunLocals &r = *run_;
    if (!chamfer_.isEmpty()) {
        r.cpend = {1, r.prevh, r.prevv, r.newh, r.newv, chamfer_};
        return true;
    }
    if (!cornerRadius_.isEmpty()) {
        r.rpend = {1, r.prevh, r.prevv, cornerRadius_};
        return true;
    }
    return false;
}
