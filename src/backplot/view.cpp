/*
 * Places the program on the window and draws what surrounds the tool path: grid, status lines and
 * key help. The view is an origin (`orgh`, `orgv`) and a scale (`myscale`) kept in `statics_`, so
 * it outlasts a single drawing pass, while `run_` supplies the lathe type, colours and step
 * counts. A restart sets the default view if `flgview` is 0, then writes the status lines, resets
 * the start point and draws the grid. Changing the view redraws nothing by itself; the callers
 * clear the window and re-enter the run.
 */
#include "drawing_engine.h"

#include "run_failures.h"

#include "runtime/number_text.h"
#include "runtime/whole_number.h"

#include <algorithm>
#include <array>

// Reads `orient`, so a change of lathe type must be stored before this runs. Setting `flgview` to
// 1 keeps later restarts from discarding a panned or zoomed view; callers put it back to 0 to get
// the default again.
void DrawingEngine::defaultView()
{
    RunStatics &s = statics_;
    const double screenW = st_.host.screenWidth();
    const double screenH = st_.host.screenHeight();
    s.orgv = screenH / 5 * 4 - 4000;
    s.orgh = screenW / 2;
    s.myscale = 9;
    if (run_->orient == -1) {
        s.orgh = screenW / 7 * 2.5;
        s.orgv = screenH / 7 * 1.8;
        s.myscale = 9;
    }
    s.flgview = 1;
}

QString DrawingEngine::speedWord() const
{
    // `flgfast` outranks `curspeed`, so choosing a slower speed must also clear it. The step
    // prompt's delays 150, 50 and 0 fall into the three ranges below.
    if (statics_.flgfast == 1)
        return QStringLiteral("描画速度:最高速");
    if (statics_.curspeed > 100)
        return QStringLiteral("描画速度:低速");
    if (statics_.curspeed > 40)
        return QStringLiteral("描画速度:中速");
    return QStringLiteral("描画速度:高速");
}

QString DrawingEngine::axisAndSkipText() const
{
    const QString axes = run_->orient == 1 ? QStringLiteral("X↑  Z→   ") : QStringLiteral("X→  Z↑   ");
    const QString skip = statics_.flgskip == 1 ? QStringLiteral("ｵﾌﾟｼｮﾅﾙﾌﾞﾛｯｸｽｷｯﾌﾟ:ON  ")
                                                : QStringLiteral("ｵﾌﾟｼｮﾅﾙﾌﾞﾛｯｸｽｷｯﾌﾟ:OFF  ");
    return axes + skip;
}

// The magnification `myscale` / 140 to two decimals, halves upwards.
QString DrawingEngine::magnification() const
{
    // At the default scale of 9, 6.43 + 0.5 is cut to 6 and shows as 0.06.
    return numberText(Int(statics_.myscale / 140 * 100 + 0.5) / 100);
}

void DrawingEngine::printAt(double x, double y, const QString &text)
{
    Canvas &canvas = st_.host.canvas();
    canvas.psetFore(x, y);
    canvas.print(text);
}

void DrawingEngine::statusLines()
{
    RunLocals &r = *run_;
    Canvas &canvas = st_.host.canvas();
    canvas.setFontSize(14);
    canvas.setForeColor(colours::red);
    const QString panel = statics_.flgprog == 1 ? QStringLiteral(" プログラム表示 ") : QStringLiteral(" プログラム非表示 ");
    const double left = st_.host.windowWidth() - 13000;
    // The box has to come before the text, or the new status would be printed over the old one.
    canvas.box(left, 100, st_.host.windowWidth() - 3000, 800, r.bgcolor);
    printAt(left, 100, axisAndSkipText() + speedWord());
    printAt(left, 400, r.line(0) + QStringLiteral(" 倍率") + magnification() + panel);
    canvas.setForeColor(r.textcolor);
    canvas.setFontSize(10);
}

void DrawingEngine::helpLine()
{
    RunLocals &r = *run_;
    Canvas &canvas = st_.host.canvas();
    const double h = st_.host.windowHeight();
    const bool memo = st_.profile == Profile::Memo;
    // The key help shows while the run has steps left or is heading for the last line; otherwise
    // its band is wiped.
    if (r.steplimit > r.movecnt || r.runto == r.lastline) {
        const double y = h - (memo ? 650 : 850);
        canvas.pset(150, y, canvas.backColor());
        canvas.setCurrentX(150);
        canvas.setCurrentY(y);
        canvas.print(QStringLiteral("[連続描画中コマンド]esc:終了 U D R L:移動 B:拡大 S:縮小 領域選択:V "
                                    "倍率等初期化:I プログラム表示切替:P "));
    } else {
        canvas.box(50, h - (memo ? 1100 : 900), 13950, h - 100, r.bgcolor);
    }
}

// Every drawing pass starts its first move here: Z300, X500 on the horizontal
// lathe, X1600, Z400 on the vertical lathe.
void DrawingEngine::startPoint()
{
    RunLocals &r = *run_;
    const QString h = r.orient == 1 ? QStringLiteral("300") : QStringLiteral("800");
    // The vertical view draws X halved and Z doubled, so X1600 and Z400 both become 800.
    const QString v = r.orient == 1 ? QStringLiteral("500") : QStringLiteral("800");
    r.prevv = v;
    r.prevh = h;
    r.newv = v;
    r.newh = h;
}

void DrawingEngine::drawGrid()
{
    resumeNext([&] { plot_.mygrid(statics_.orgh, statics_.orgv, statics_.myscale, double(run_->orient)); });
}

// Needs `bgcolor` to be set already, and wipes the status lines and grid along with the path.
void DrawingEngine::clearWindow()
{
    st_.host.canvas().box(0, 0, st_.host.windowWidth(), st_.host.windowHeight(), run_->bgcolor);
}

// Scales the view so that the picked rectangle fills the window in its tighter
// direction, with the rectangle's centre at the window's centre. Corners picked in
// any order make the same rectangle; a rectangle without width or height, or one
// that would leave no scale above 0 (from a scale below 1), leaves the view as it
// was.
void DrawingEngine::rescale()
{
    RunStatics &s = statics_;
    std::array<double, 4> c{};
    for (std::size_t i = 0; i < c.size(); ++i)
        resumeNext([&] { c[i] = Val(st_.zoomrect[i]); });
    const double x1 = std::min(c[0], c[2]);
    const double x2 = std::max(c[0], c[2]);
    const double y1 = std::min(c[1], c[3]);
    const double y2 = std::max(c[1], c[3]);
    if (x2 > x1 && y2 > y1) {
        const double w = st_.host.windowWidth();
        const double h = st_.host.windowHeight();
        const double old = s.myscale;
        double scale = 0;
        resumeNext([&] {
            // The smaller ratio wins so that the whole rectangle fits: in a 12000 by 9000 window,
            // a 3000 by 3000 pick gives 3 against 4, and scale 9 becomes 27.
            const bool byHeight = h / (y2 - y1) < w / (x2 - x1);
            scale = Int(checkedFinite(byHeight ? s.myscale * h / (y2 - y1) : s.myscale * w / (x2 - x1)));
        });
        if (scale > 0) {
            s.myscale = scale;
            // Dividing by `old` matters because `myscale` already holds the new scale here.
            resumeNext([&] { s.orgv = Int(checkedFinite(h / 2 + divide(s.orgv - (y1 + y2) / 2, old) * s.myscale)); });
            resumeNext([&] { s.orgh = Int(checkedFinite(w / 2 + divide(s.orgh - (x1 + x2) / 2, old) * s.myscale)); });
        }
    }
    // The corners are emptied even when the rectangle was rejected.
    for (QString &corner : st_.zoomrect)
        corner.clear();
}
