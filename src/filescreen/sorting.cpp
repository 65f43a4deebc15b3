#include "frm_file.h"
#include "row_order.h"

#include <algorithm>

namespace {

// The order of a text column: the rows by the code-page keys of `keyText`.
template <class KeyText>
frmファイル操作::RowOrder textOrder(KeyText keyText)
{
    return [keyText](const std::vector<FileRow> &rows, bool descending) {
        std::vector<SortKey> keys;
        keys.reserve(rows.size());
        for (const FileRow &row : rows)
            keys.push_back(sortKey(keyText(row)));
        return insertionOrder(keys, descending);
    };
}

std::vector<int> bySize(const std::vector<FileRow> &rows, bool descending)
{
    std::vector<qint64> keys;
    keys.reserve(rows.size());
    for (const FileRow &row : rows)
        keys.push_back(sizeKey(row.size));
    return sizeOrder(keys, descending);
}

}

void frmファイル操作::Label1_Click()
{
    sortRows(sortname, *List1, textOrder([](const FileRow &row) { return row.name; }));
}

void frmファイル操作::Label2_Click()
{
    sortRows(sortsize, *List2, bySize);
}

// The date sort, also the closing step of every listing; a first one runs newest first.
void frmファイル操作::Label3_Click()
{
    if (sortdate == 0 && List1->ListCount() > 0 && List1->ListCount() <= maxRows)
        sortdate = 1;
    sortRows(sortdate, *List3, textOrder([](const FileRow &row) { return dateKey(row.date); }));
}

void frmファイル操作::Label9_Click()
{
    sortRows(sorthit, *List4, textOrder([](const FileRow &row) { return row.hit; }));
}

// Lists longer than the row store keep their order.
void frmファイル操作::sortRows(int &direction, ListBox &keyList, const RowOrder &order)
{
    const int n = List1->ListCount();
    if (n == 0 || n > maxRows)
        return;
    const std::vector<FileRow> rows = rowsOfLists();
    std::copy(rows.begin(), rows.end(), myflist.begin());
    std::vector<FileRow> sorted;
    sorted.reserve(rows.size());
    for (int i : order(rows, direction == 1))
        sorted.push_back(rows[i]);
    fillLists(sorted, true);
    direction = direction == 1 ? 2 : 1;
    if (isVisible())
        keyList.setFocus();
    keyList.setListIndex(0);
    mouseMove(keyList);
}
