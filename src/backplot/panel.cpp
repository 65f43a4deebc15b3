#include "drawing_engine.h"

#include "runtime/resume_next.h"

// The block's row on the program panel while the panel is shown, and the block
// counter: every block that gets this far counts once for stepping, whatever it holds.
Flow DrawingEngine::panelLine()
{
    if (!(statics_.flgprog == 0))
        printPanelPieces(100, currentBlock(), 40);
    run_->movecnt += 1;
    return Flow::next();
}

// The end point of a block that has moved the tool, while the panel is shown.
Flow DrawingEngine::moveRows()
{
    RunLocals &r = *run_;
    if (statics_.flgprog == 0 || (r.newv == r.prevv && r.newh == r.prevh))
        return Flow::next();
    if (r.orient == 1)
        positionTextRows();
    else
        programPositionRow();
    return Flow::next();
}

// The horizontal lathe's move rows: the position texts with their values, X and Z a
// row each or more.
void DrawingEngine::positionTextRows()
{
    RunLocals &r = *run_;
    resumeNext([&] { printPanelPieces(1500, QStringLiteral("X") + r.newv + u'=' + eval_.mykeisan(r.newv), 40); });
    resumeNext([&] {
        printPanelPieces(2700, QStringLiteral("Z") + r.newh + u'=' + eval_.mykeisan(r.newh), 40, QStringLiteral("   "));
    });
}

// The vertical lathe's move row: the program's X and Z in one row, in a narrower band.
void DrawingEngine::programPositionRow()
{
    nextPanelRow();
    const double y = panelRowY(run_->dispcnt);
    st_.host.canvas().box(0, y, st_.host.windowWidth() / 5, y + 1200, run_->bgcolor);
    const auto [x, z] = programPosition();
    printAt(1500, y, panelX_.of(x));
    printAt(2700, y, panelZ_.of(z));
}

// The tool position in program X and Z under the status lines, with the block's text;
// the text position goes back to the panel's current row.
Flow DrawingEngine::positionReadout()
{
    RunLocals &r = *run_;
    const double w = st_.host.windowWidth();
    st_.host.canvas().box(w - 13000, 800, w - 2000, 1000, r.bgcolor);
    const auto [x, z] = programPosition();
    printAt(w - 13000, 800, readoutX_.of(x));
    printAt(w - 11800, 800, readoutZ_.of(z));
    printAt(w - 10100, 800, currentBlock());
    st_.host.canvas().psetFore(100, panelRowY(r.dispcnt));
    return Flow::next();
}

// The program's X (a diameter) and Z at the end of the block, from the drawing axes
// of the lathe type.
std::pair<double, double> DrawingEngine::programPosition()
{
    RunLocals &r = *run_;
    if (r.orient == 1) {
        const double x = numberOf(r.newv);
        return {x, numberOf(r.newh)};
    }
    const double x = numberOf(r.newh) * 2;
    return {x, numberOf(r.newv) / 2};
}

// The panel's rows run from 2400 down to 8000 twips; after the 29th the panel starts
// again from the top, erasing its first rows.
void DrawingEngine::nextPanelRow()
{
    RunLocals &r = *run_;
    r.dispcnt += 1;
    if (r.dispcnt > 29) {
        r.dispcnt = 1;
        st_.host.canvas().box(0, 2200, panelWidth(), 3600, r.bgcolor);
    }
}

double DrawingEngine::panelRowY(int row) const
{
    return 2200 + 200 * (row % 30);
}

double DrawingEngine::panelWidth() const
{
    return st_.host.windowWidth() / 4 + 500;
}

// A row of text on the next row, with the five rows below it erased, so that a gap
// always follows the newest row.
void DrawingEngine::printPanelRow(double x, const QString &text)
{
    nextPanelRow();
    const double y = panelRowY(run_->dispcnt);
    st_.host.canvas().box(0, y, panelWidth(), y + 1200, run_->bgcolor);
    printAt(x, y, text);
}

// A text in rows of `size` characters each, every row after `lead`; an empty text
// still takes one row.
void DrawingEngine::printPanelPieces(double x, const QString &text, int size, const QString &lead)
{
    qsizetype from = 0;
    printPanelRow(x, lead + text.mid(from, size));
    while (from + size < text.size()) {
        from += size;
        printPanelRow(x, lead + text.mid(from, size));
    }
}
