/*
 * Builds fonts in one function that both the application-wide default and the per-control tables
 * go through, so the two agree.
 */
#include "ui_fonts.h"

#include <QApplication>

namespace uiFonts {

QFont font(double points, Weight weight, Face face)
{
    QFont result(face == Face::fixed ? QStringLiteral("IPAGothic") : QStringLiteral("IPAPGothic"));
    // The hint guides Qt's choice of a substitute where the named family is missing.
    result.setStyleHint(face == Face::fixed ? QFont::Monospace : QFont::SansSerif);
    result.setPointSizeF(points);
    result.setBold(weight == Weight::bold);
    return result;
}

void useApplicationWide() { QApplication::setFont(font()); }

} // namespace uiFonts

void setFonts(std::initializer_list<ControlFont> fonts)
{
    for (const ControlFont &entry : fonts)
        entry.control->setFont(uiFonts::font(entry.points, entry.weight, entry.face));
}
