#pragma once

class QFileDialog;

// Widens the columns of Qt's file dialog after the name (size, type, date) to what
// they show and the dialog to hold every column, as far as its screen's free area
// allows: the dialog's own widths are made for English texts and cut the
// program's. Where the screen is too narrow for them all, the name column gives up
// what its names do not need. A dialog is made no narrower, and no taller than that area, and
// moved inside it.
void fitDialogToColumns(QFileDialog &dialog);
