#pragma once

#include "colour.h"

#include <QString>

#include <optional>

// The drawing surface of a window, in twips (1/1440 inch), horizontal from the
// left edge to the right and vertical from the top edge downwards. Drawing only
// adds to the picture; nothing is examined afterwards.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual double width() const = 0;
    virtual double height() const = 0;

    // Clears to the back colour and puts the text position at the top left.
    virtual void cls() = 0;
    virtual void pset(double x, double y, Colour colour) = 0;
    // A dot in the foreground colour that also moves the text position there.
    virtual void psetFore(double x, double y) = 0;
    virtual void line(double x1, double y1, double x2, double y2, Colour colour) = 0;
    // A box filled with the colour, between two opposite corners.
    virtual void box(double x1, double y1, double x2, double y2, Colour colour) = 0;
    virtual void circle(double x, double y, double radius, Colour colour) = 0;
    // Prints at the text position in the foreground colour and font size, then
    // moves the text position to the start of the next line.
    void print(const QString &text) { printUpTo(text, std::nullopt); }
    // The same, showing nothing of the text right of x = `right` when given.
    virtual void printUpTo(const QString &text, std::optional<double> right) = 0;

    Colour foreColor() const { return foreColor_; }
    void setForeColor(Colour colour) { foreColor_ = colour; }
    Colour backColor() const { return backColor_; }
    void setBackColor(Colour colour) { backColor_ = colour; }
    double fontSize() const { return fontSize_; }
    void setFontSize(double points) { fontSize_ = points; }
    double currentX() const { return currentX_; }
    double currentY() const { return currentY_; }
    void setCurrentX(double x) { currentX_ = x; }
    void setCurrentY(double y) { currentY_ = y; }

    // The height of one printed line at the current font size, in twips.
    double textHeight() const { return fontSize_ * 24.0; }

protected:
    void moveTextPosition(double x, double y)
    {
        currentX_ = x;
        currentY_ = y;
    }
    void advanceLine()
    {
        currentX_ = 0;
        currentY_ += textHeight();
    }

private:
    Colour foreColor_ = colours::white;
    Colour backColor_ = colours::black;
    double fontSize_ = 9.0;
    double currentX_ = 0;
    double currentY_ = 0;
};
