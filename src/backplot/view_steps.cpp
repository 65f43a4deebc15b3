#include "drawing_engine.h"

#include "prompt_answers.h"
#include "run_failures.h"

#include "runtime/whole_number.h"

// The view changes offered by the run-time keys, the step prompt and the end prompt
// alike; each caller chooses its amounts and what follows.

// The program point under the window's centre stays there, to the twip: both origin
// coordinates are worked out with the scale before the step.
void DrawingEngine::zoomStep(double step)
{
    RunStatics &s = statics_;
    const double w = st_.host.windowWidth();
    const double h = st_.host.windowHeight();
    const double old = s.myscale;
    const double scale = old + step;
    resumeNext([&] { s.orgv = Int(checkedFinite(h / 2 + divide(s.orgv - h / 2, old) * scale)); });
    resumeNext([&] { s.orgh = Int(checkedFinite(w / 2 + divide(s.orgh - w / 2, old) * scale)); });
    s.myscale = scale;
}

bool DrawingEngine::canZoomOut() const
{
    return statics_.myscale - 10 > 0;
}

// The magnification shown in the status line is `myscale` / 140. Neither origin
// coordinate is cut to a whole number. The step prompt divides the origin's distance
// from the centre by the old scale before it multiplies; the end prompt multiplies
// first (`productFirst`), which can end in another last digit.
void DrawingEngine::magnify(double n, bool productFirst)
{
    RunStatics &s = statics_;
    const double w = st_.host.windowWidth();
    const double h = st_.host.windowHeight();
    const double old = s.myscale;
    const auto shift = [&](double distance) {
        return productFirst ? divide(distance * (s.myscale - old), old) : divide(distance, old) * (s.myscale - old);
    };
    resumeNext([&] { s.myscale = checkedFinite(n * 140); });
    resumeNext([&] { s.orgh = checkedFinite(s.orgh + shift(s.orgh - w / 2)); });
    resumeNext([&] { s.orgv = checkedFinite(s.orgv + shift(s.orgv - h / 2) / 2); });
}

void DrawingEngine::moveView(double dh, double dv)
{
    RunStatics &s = statics_;
    resumeNext([&] { s.orgh = checkedFinite(s.orgh + dh); });
    resumeNext([&] { s.orgv = checkedFinite(s.orgv + dv); });
}

// The tool path erased with the panel's area is not drawn again.
void DrawingEngine::hidePanel()
{
    statics_.flgprog = 0;
    st_.host.canvas().box(0, 2000, st_.host.windowWidth() / 4 + 500, 9000, run_->bgcolor);
    drawGrid();
}

void DrawingEngine::eraseHelpBand()
{
    const double h = st_.host.windowHeight();
    const double top = st_.profile == Profile::Main ? h - 900 : h - 700;
    st_.host.canvas().box(50, top, 13950, h - 300, run_->bgcolor);
}

// From here on the window's key handler ignores keys until both corners are picked.
void DrawingEngine::askForRegion()
{
    st_.bflg = 1;
    st_.host.prompts().msgBox(QStringLiteral("左上隅をポイントしてください"));
}

void DrawingEngine::keepLatheType()
{
    st_.lathemode = run_->orient == 1 ? QStringLiteral("m") : QStringLiteral("t");
}

bool DrawingEngine::inCalledProgram() const
{
    return statics_.mynest > 0;
}

void DrawingEngine::catchUp()
{
    run_->steplimit = run_->movecnt;
}

std::optional<Flow> DrawingEngine::panAnswer(const QString &answer, double pan, bool upKeepsLimitInCall)
{
    const struct {
        const char *upper;
        const char *lower;
        double dh;
        double dv;
    } pans[] = {{"D", "d", 0, 1}, {"U", "u", 0, -1}, {"R", "r", 1, 0}, {"L", "l", -1, 0}};
    for (const auto &p : pans) {
        if (!answerIs(answer, {p.upper, p.lower}))
            continue;
        clearWindow();
        moveView(p.dh * pan, p.dv * pan);
        if (!(upKeepsLimitInCall && p.dv < 0 && inCalledProgram()))
            catchUp();
        return Flow::reenter(Entry::ByLevel);
    }
    return std::nullopt;
}

// The other lathe type, drawn again in its default view; later runs keep it.
Flow DrawingEngine::otherLatheType(int orient)
{
    clearWindow();
    run_->orient = orient;
    statics_.flgview = 0;
    catchUp();
    keepLatheType();
    return Flow::reenter(Entry::ByLevel);
}
