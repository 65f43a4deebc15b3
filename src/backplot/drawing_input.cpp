#include "drawing_input.h"

#include "nceval/engine_host.h"
#include "platform/prompts/key_codes.h"

#include <array>
#include <charconv>
#include <utility>

QString keyCommand(int keyCode)
{
    static const std::array<std::pair<int, const char *>, 17> commands = {{
        {keys::enter, "esc"}, {keys::escape, "esc"}, {'V', "v"},       {'I', "i"},
        {keys::space, "P"},   {'P', "P"},            {'S', "S"},       {'B', "B"},
        {keys::down, "D"},    {'D', "D"},            {keys::up, "U"},  {'U', "U"},
        {keys::right, "R"},   {'R', "R"},            {keys::left, "L"}, {'L', "L"},
        {'Q', "Q"},
    }};
    for (const auto &[code, command] : commands)
        if (code == keyCode)
            return QString::fromLatin1(command);
    return QString::number(keyCode);
}

void drawingKeyDown(EngineState &state, int keyCode)
{
    if (state.bflg > 0)
        return;
    state.keycmd = keyCommand(keyCode);
}

namespace {

// A corner as the window stores it: the shortest decimal text of the coordinate
// taken as a single-precision number ("5290", "5290.5", "100000"), never with an
// exponent.
QString cornerText(double coordinate)
{
    std::array<char, 64> digits{};
    const auto end =
        std::to_chars(digits.data(), digits.data() + digits.size(), float(coordinate), std::chars_format::fixed).ptr;
    return QString::fromLatin1(digits.data(), end - digits.data());
}

// The mark of a picked corner, the same in both editor windows: a red circle and two
// blue lines that point into the region, the horizontal one first for the upper
// left corner and the vertical one first for the lower right.
void markCorner(EngineState &state, double x, double y, bool upperLeft)
{
    Canvas &canvas = state.host.canvas();
    canvas.circle(x, y, 100, colours::red);
    if (upperLeft) {
        canvas.line(x, y, x + 2000, y, colours::blue);
        canvas.line(x, y, x, y + 1000, colours::blue);
    } else {
        canvas.line(x, y, x, y - 1000, colours::blue);
        canvas.line(x, y, x - 2000, y, colours::blue);
    }
}

}

void drawingMouseDown(EngineState &state, int button, double x, double y)
{
    if (state.bflg == 1) {
        markCorner(state, x, y, true);
        state.zoomrect[0] = cornerText(x);
        state.zoomrect[1] = cornerText(y);
        state.host.prompts().msgBox(QStringLiteral("右下隅をポイントしてください"));
        state.bflg = 2;
    } else if (state.bflg == 2) {
        markCorner(state, x, y, false);
        state.zoomrect[2] = cornerText(x);
        state.zoomrect[3] = cornerText(y);
        state.bflg = 3;
    } else if (button > 0) {
        state.keycmd = QStringLiteral("esc");
    }
}
