#pragma once

#include <QFont>
#include <QWidget>

#include <initializer_list>

// The faces of the windows' texts. The twips layouts were measured with Japanese
// Gothic faces; these two have the same widths: a proportional one for captions,
// labels and buttons, a fixed one where columns of text must line up.
namespace uiFonts {

enum class Face { proportional, fixed };
enum class Weight { regular, bold };

// The size of every control's text that is not given one of its own.
constexpr double defaultPoints = 9;

QFont font(double points = defaultPoints, Weight weight = Weight::regular, Face face = Face::proportional);

// Makes the proportional face at the default size the font of every window and
// dialog of the program, whatever the desktop's default.
void useApplicationWide();

} // namespace uiFonts

// A control's text, as its window's table of fonts gives it.
struct ControlFont {
    QWidget *control;
    double points;
    uiFonts::Weight weight = uiFonts::Weight::regular;
    uiFonts::Face face = uiFonts::Face::proportional;
};

// Gives each control of the table its font.
void setFonts(std::initializer_list<ControlFont> fonts);
