/*
 * Lays the whole text out once as a single tall column, then records where each page begins as an
 * index into a flat list of rows. Drawing a page replays the rows between two such starts, moved
 * up by the top of the first. Separately, a page choice is expanded into the sequence of page
 * indexes to draw.
 */
#include "text_pages.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>

TextPages::TextPages(const QString &text, const QFont &font, QPaintDevice *device, const QSizeF &page)
{
    QFont printFont = font;
    printFont.setPointSizeF(10);
    // The device is set before the text so that the 10 point font is measured at its resolution,
    // in the same pixels as the page size.
    document_.documentLayout()->setPaintDevice(device);
    document_.setDefaultFont(printFont);
    document_.setDocumentMargin(0);
    document_.setPlainText(text);
    // The width settles the wrapping, so it has to come before layOut, which reads the finished
    // lines.
    document_.setTextWidth(page.width());
    layOut(page.height());
}

// A row starts a new page when its bottom would pass the page's; a row taller
// than a page has one of its own.
void TextPages::layOut(qreal pageHeight)
{
    const QAbstractTextDocumentLayout *layout = document_.documentLayout();
    qreal pageTop = 0;
    for (QTextBlock block = document_.begin(); block.isValid(); block = block.next()) {
        const qreal blockTop = layout->blockBoundingRect(block).top();
        const QTextLayout *lines = block.layout();
        for (int i = 0; i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            const qreal top = blockTop + line.y();
            // With pages 100 high and rows 30 high, the fourth row would end at 120, so it opens
            // page two and pageTop becomes 90.
            if (firstRows_.empty() || top + line.height() - pageTop > pageHeight) {
                firstRows_.push_back(rows_.size());
                pageTop = top;
            }
            // The row points into document_'s own layout, so it holds only while the document is
            // not laid out again.
            rows_.push_back({lines, i, top});
        }
    }
}

void TextPages::draw(QPainter &painter, int index) const
{
    const std::size_t first = firstRows_[index];
    const std::size_t end = std::size_t(index) + 1 < firstRows_.size() ? firstRows_[index + 1] : rows_.size();
    const qreal pageTop = rows_[first].top;
    for (std::size_t r = first; r < end; ++r) {
        const Row &row = rows_[r];
        const QTextLine line = row.layout->lineAt(row.line);
        // QTextLine::draw adds the line's position within its block, so line.y() is taken off to
        // leave only the offset on the page.
        line.draw(&painter, QPointF(0, row.top - pageTop - line.y()));
    }
}

std::vector<int> printedPages(int pageCount, const PageChoice &choice)
{
    const int first = choice.fromPage > 0 ? choice.fromPage - 1 : 0;
    // Pages 3 to 9 of a text of 5 give the indexes 2 to 4; a first page past the end gives none.
    const int last = choice.toPage > 0 ? std::min(choice.toPage, pageCount) - 1 : pageCount - 1;
    std::vector<int> range;
    for (int page = first; page <= last; ++page)
        range.push_back(page);
    if (choice.lastPageFirst)
        std::reverse(range.begin(), range.end());
    const int copies = std::max(1, choice.copies);
    std::vector<int> pages;
    if (choice.collate) {
        for (int copy = 0; copy < copies; ++copy)
            pages.insert(pages.end(), range.begin(), range.end());
    } else {
        // Two copies of pages 1 and 2 come out as 0, 0, 1, 1 here, but as 0, 1, 0, 1 when
        // collated.
        for (const int page : range)
            pages.insert(pages.end(), std::size_t(copies), page);
    }
    return pages;
}
