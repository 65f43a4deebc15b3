/*
 * Runs the two keyword searches of the file window, one over the listed names and one inside the
 * files. A button click, or Enter in its box, marks the button, empties the lists into a row
 * vector, searches those rows and fills the lists with what matched. Setting sortdate to 1 before
 * Label3_Click then puts the newest first. The name search calls storeResult before that sort, the
 * text search after it.
 */
#include "frm_file.h"
#include "keywords.h"
#include "text_search.h"

#include "platform/windows/forms.h"
#include "platform/canvas/image_canvas.h"
#include "platform/prompts/key_codes.h"
#include "platform/prompts/prompts.h"

#include "platform/files/file_names.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr int namesInUnreadableMessage = 10;

const QString noNameFound = QStringLiteral("該当するﾌｧｲﾙ名はありませんでした");

void setTextColour(QLineEdit &box, Colour colour)
{
    // The palette is copied, changed in one role and set back, so the box keeps its other colours.
    QPalette palette = box.palette();
    palette.setColor(QPalette::Text, toQColor(colour));
    box.setPalette(palette);
}

QString unreadableMessage(const QStringList &names)
{
    // Names past the tenth are left out without a word: of 12 unreadable files, 10 are shown.
    QStringList shown;
    for (const QString &name : names.mid(0, namesInUnreadableMessage))
        shown.append(readableFileName(name));
    return QStringLiteral("読めないファイルがありました ") + shown.join(u' ');
}

}

void frmファイル操作::Text1_KeyDown(int &keyCode, int)
{
    if (keyCode == keys::enter)
        Command2_Click();
}

void frmファイル操作::Text2_KeyDown(int &keyCode, int)
{
    if (keyCode == keys::enter)
        Command3_Click();
}

void frmファイル操作::setKeywordColours(Colour text1, Colour text2)
{
    setTextColour(*Text1, text1);
    setTextColour(*Text2, text2);
}

// The button shows the search running; the window takes no input until it ends.
void frmファイル操作::showSearching(CommandButton &button)
{
    button.setBackColor(colours::cyan);
    button.setCaption(QStringLiteral("検索中"));
    // repaint() draws at once; a queued repaint would wait for the event loop, which runs again
    // only after the search.
    button.repaint();
}

void frmファイル操作::restoreSearchButtons()
{
    Command2->setCaption(QStringLiteral("ﾌｧｲﾙ名検索"));
    Command3->setCaption(QStringLiteral("ﾌｧｲﾙ内文字検索"));
    Command2->setBackColor(colours::buttonFace);
    Command3->setBackColor(colours::buttonFace);
}

std::vector<FileRow> frmファイル操作::rowsBeforeSearch()
{
    std::vector<FileRow> rows = rowsOfLists();
    std::copy(rows.begin(), rows.end(), myflist.begin());
    fillLists({}, false);
    // The rows held in leftOut_ join the listed ones, so both are searched; clearing it afterwards
    // drops the moved-from rows.
    rows.insert(rows.end(), std::make_move_iterator(leftOut_.begin()), std::make_move_iterator(leftOut_.end()));
    leftOut_.clear();
    return rows;
}

void frmファイル操作::focusNames()
{
    if (isVisible())
        List1->setFocus();
}

void frmファイル操作::focusFirstRow()
{
    focusNames();
    if (List1->ListCount() > 0)
        List1->setListIndex(0);
}

// The result is kept in a tab in the order of the listing, then shown newest first.
void frmファイル操作::Command2_Click()
{
    if (Text1->text().isEmpty())
        return;
    showSearching(*Command2);
    setKeywordColours(colours::blue, colours::black);
    namekensaku();
    storeResult(Text1->text());
    // 1 makes sortRows sort descending and then flip the value to 2, so the next date sort runs
    // oldest first.
    sortdate = 1;
    Label3_Click();
    focusFirstRow();
}

void frmファイル操作::namekensaku()
{
    const std::vector<FileRow> rows = rowsBeforeSearch();
    List4->hide();
    Form_Resize();
    const auto parsed = parseKeywords(Text1->text());
    QString message = noNameFound;
    QString cut;
    if (const auto *refusal = std::get_if<QString>(&parsed)) {
        message = *refusal;
    } else {
        std::vector<FileRow> found;
        for (const FileRow &row : rows)
            if (nameMatches(std::get<Keywords>(parsed), row.name))
                found.push_back(row);
        cut = showNewest(std::move(found));
    }
    // A refused keyword text ends here too: rowsBeforeSearch has emptied the lists, and message
    // then holds the refusal.
    if (List1->ListCount() == 0) {
        forms().prompts().msgBox(message);
        setKeywordColours(colours::black, colours::black);
    } else if (!cut.isEmpty()) {
        forms().prompts().msgBox(QStringLiteral("該当する") + cut);
    }
    restoreSearchButtons();
}

// The result is shown newest first and kept in a tab in that order.
void frmファイル操作::Command3_Click()
{
    if (Text2->text().isEmpty())
        return;
    showSearching(*Command3);
    setKeywordColours(colours::black, colours::blue);
    mojikensaku();
    sortdate = 1;
    Label3_Click();
    focusFirstRow();
    storeResult(Text2->text());
}

// Files that cannot be read are passed over and named after the search.
void frmファイル操作::mojikensaku()
{
    // Keeps the position of the first cyan button, 2 for the third one; with none cyan the earlier
    // index stays.
    const auto highlighted =
        std::find_if(Command5.begin(), Command5.end(), [](const CommandButton *b) { return b->BackColor() == colours::cyan; });
    if (highlighted != Command5.end())
        mycommand5index = std::int16_t(highlighted - Command5.begin());
    const std::vector<FileRow> rows = rowsBeforeSearch();
    List4->show();
    Label9->show();
    Form_Resize();
    const TextSearchResult result = searchInFiles(seldir, rows, Text2->text());
    fillLists(result.rows, true);
    // A message always comes without rows (refused keywords, too many hits or none), so the hit
    // column is hidden again.
    if (!result.message.isEmpty()) {
        forms().prompts().msgBox(result.message);
        setKeywordColours(colours::black, colours::black);
        List4->hide();
        Form_Resize();
    }
    // Tested apart from the message, since a search with hits can also have passed over files.
    if (!result.unreadable.isEmpty())
        forms().prompts().msgBox(unreadableMessage(result.unreadable));
    restoreSearchButtons();
}
