#pragma once

#include <QFont>
#include <QSizeF>
#include <QString>
#include <QTextDocument>

#include <vector>

class QPainter;
class QPaintDevice;
class QTextLayout;

// Plain text laid out for printing on pages of a given size: in the given font
// family at 10 points, long lines wrapped at the page's width, and every page
// holding whole rows, so that each row of the text is printed on one page only.
class TextPages {
public:
    // The text as the device prints it on pages of `page` (in the device's pixels).
    TextPages(const QString &text, const QFont &font, QPaintDevice *device, const QSizeF &page);

    int count() const { return int(firstRows_.size()); }
    // Draws page `index` (from 0) with its first row at the painter's top.
    void draw(QPainter &painter, int index) const;

private:
    struct Row {
        const QTextLayout *layout;
        int line;
        qreal top;
    };

    void layOut(qreal pageHeight);

    QTextDocument document_;
    std::vector<Row> rows_;
    // The index in rows_ of each page's first row.
    std::vector<std::size_t> firstRows_;
};

// The pages and copies a print dialog asks for: the pages from `fromPage` to
// `toPage` (counted from 1; 0 for both: every page), `copies` times, whole copies
// one after the other when `collate`, else each page its copies at once, and the
// last page first when asked.
struct PageChoice {
    int fromPage = 0;
    int toPage = 0;
    int copies = 1;
    bool collate = true;
    bool lastPageFirst = false;
};

// The pages to print, in order and each as often as it is printed, counted from 0,
// of a text of `pageCount` pages.
std::vector<int> printedPages(int pageCount, const PageChoice &choice);
