#pragma once

#include <QString>

// One row of the file screen: the texts of its four columns.
struct FileRow {
    QString hit;  // search-hit text (List4)
    QString name; // file name (List1)
    QString size; // size text (List2)
    QString date; // date text (List3)
};

// The most rows a listing, the row store and a folder tab hold.
constexpr int maxRows = 2501;
