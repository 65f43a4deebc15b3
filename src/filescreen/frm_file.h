#pragma once

#include "file_row.h"
#include "list_box.h"

#include "platform/windows/controls.h"
#include "platform/files/file_stamp.h"
#include "platform/windows/form.h"

#include <QLineEdit>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// The file screen: one folder listed in four side-by-side columns (name, size,
// date, search hit), newest first, the place folders to jump to and the folder
// tabs that keep listings. It hands the chosen file to the main editor (OK, Enter,
// the open dialog) in the selected path `Label4` and the load request `Tag`, or
// fills the simple editor (簡易編集, 新規作成).
class frmファイル操作 : public Form {
public:
    static constexpr const char *formName = "frmファイル操作";
    explicit frmファイル操作(Forms &forms);

    // Controls.
    CommandButton *Command1;
    Label *Label6;
    Label *Label4;
    Label *Label7;
    std::array<Label *, 6> Label5{};
    CommandButton *Command7;
    CommandButton *Command2;
    QLineEdit *Text1;
    CommandButton *Command3;
    QLineEdit *Text2;
    CommandButton *Command6;
    CommandButton *Command8;
    CommandButton *Command9;
    CommandButton *Command4;
    std::array<CommandButton *, 10> Command5{};
    Label *Label8;
    Label *Label1;
    Label *Label2;
    Label *Label3;
    Label *Label9;
    ListBox *List1;
    ListBox *List4;
    ListBox *List2;
    ListBox *List3;

    // What a folder tab keeps besides its rows.
    struct TabInfo {
        QString folder;
        QString hitShown; // "1" when the hit column was shown, else "0"
        QString text1;
        QString text2;
        // The rows the row limit left out of the tab's listing.
        std::vector<FileRow> leftOut;
    };

    // A column's order of the rows (indices), given the rows and whether descending.
    using RowOrder = std::function<std::vector<int>(const std::vector<FileRow> &, bool descending)>;

    // Window state.
    std::int16_t mylabel5index = 0;
    std::int16_t mycommand5index = 0;
    std::vector<FileRow> myflist;
    std::array<std::vector<FileRow>, 10> mytablist;
    std::array<TabInfo, 10> mytabinfo;
    // Sort directions: 0 (none yet), 1 descending, 2 ascending.
    int sortname = 0;
    int sortsize = 0;
    int sortdate = 0;
    int sorthit = 0;
    // The folder listed, ending with "/", and the program folder the screen starts in.
    QString seldir;
    QString startdir;

    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int &cancel, int unloadMode) override;
    void Form_Resize();
    void Form_MouseUp();

    void Label5_Click(int index);
    void mydirlist();
    // The column sorts.
    void Label1_Click();
    void Label2_Click();
    void Label3_Click();
    void Label9_Click();

    // The folder tabs: Shift with the left button stores the listing into an empty
    // tab, Shift with the right button clears a tab, a click restores one.
    void Command5_MouseDown(int index, int button, int shift);
    void Command5_Click(int index);

    // The searches: in the listed names by Text1's keywords, inside the listed
    // files by Text2's; Enter in either box runs its search.
    void Command2_Click();
    void namekensaku();
    void Text1_KeyDown(int &keyCode, int shift);
    void Command3_Click();
    void mojikensaku();
    void Text2_KeyDown(int &keyCode, int shift);

    // The four lists as one table.
    void List1_MouseMove();
    void List2_MouseMove();
    void List3_MouseMove();
    void List4_MouseMove();
    void List1_KeyUp();
    void List1_KeyDown(int &keyCode, int shift);
    void List2_KeyDown(int &keyCode, int shift);
    void List3_KeyDown(int &keyCode, int shift);
    void List4_KeyDown(int &keyCode);
    void List1_DblClick();

    void Command1_Click();
    void Command4_Click();
    void Command9_Click();
    void Command7_Click();
    void Command6_Click();
    void Command8_Click();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // The folder tabs' colour when not highlighted.
    static constexpr Colour tabGrey = 0xC0C0C0;

    void createControls();
    void createLists();
    void createPlaceLabels();
    void createTabs();
    void helpText();
    // Load steps.
    void placeFolders();
    void firstListing();
    // The rows put into the four lists (the hit texts only when asked), and taken back.
    void fillLists(const std::vector<FileRow> &rows, bool withHits);
    std::vector<FileRow> rowsOfLists() const;
    // Puts the other lists on the row of `list` and shows that row's path in Label4.
    void alignRows(ListBox &list);
    // The rows reordered by `order`, the direction flipped, the first row selected
    // in the key column's list.
    void sortRows(int &direction, ListBox &keyList, const RowOrder &order);
    void mouseMove(ListBox &list);
    void followList(ListBox &source);
    void arrowSteps(ListBox &source, int &keyCode);
    // The keys of a row from the names, sizes or dates: delete, rename, the
    // arrows, Enter and Shift+F2.
    void rowKeys(ListBox &source, int &keyCode, int shift);
    // Selects a row that the list has; leaves it where it is otherwise.
    void selectRow(ListBox &list, int row);
    void showPath();
    // The folder of the place label last shown in cyan, empty when none is.
    QString currentPlace() const;
    void enterFolder(const QString &name);
    void handOver();
    void loadInEditor(const QString &path);
    // A file whose lines the editor's views cannot show is named in a message and
    // not handed over, so that the editor keeps what it holds.
    bool tooLongToEdit(const QString &path);
    // Shows why a file is refused, if it is; whether it is.
    bool refusalShown(const std::optional<QString> &why);
    // The delete key: false when the start folder holds no file of the row's name.
    bool deleteIntoTrash();
    // The file row nearest after `row`, else before it; `row` when there is none.
    int nearestFileRow(int row) const;
    void renameSelected();
    // The listing just made, saved into the highlighted tab when that tab keeps
    // this folder's plain listing.
    void updateHighlightedTab();
    void bindPlaceToTab(int index);
    void highlightTab(int index);
    // The listing's rows, folder, hit column and keyword texts kept in a tab.
    void storeListing(int index);
    // A search's result kept in the first empty tab, else in tab 9, and named
    // after the keywords when it has rows.
    void storeResult(const QString &keywordText);
    // The index of the selected place (the first cyan place label) as text, empty
    // when none is selected.
    QString selectedPlace() const;
    void clearTab(int index);
    void showSearching(CommandButton &button);
    void restoreSearchButtons();
    void setKeywordColours(Colour text1, Colour text2);
    // The listing's rows before a search, those the row limit left out after the
    // ones shown: the shown ones copied into the row store, then all taken out of
    // the lists, which the search fills again.
    std::vector<FileRow> rowsBeforeSearch();
    // The keyboard to the names, on their selected row, once the window is shown
    // (a hidden window gives it to them when it is shown).
    void focusNames();
    // The focus to the names, on the first row when there is one.
    void focusFirstRow();
    void setControlsEnabled(bool enabled);
    QStringList machineCodes() const;
    QString selectedName() const;
    // Whether the selected row, or the row, names a file (not empty, ".", ".." or a
    // folder row).
    bool fileRowSelected() const;
    bool isFileRow(int row) const;
    // The open dialog of Shift+F2; a cancel consumes the key.
    void openDialog(int &keyCode);
    // Fills the simple editor, names the file in its caption and shows it; `read` is
    // the file as it was read, nothing for a new text.
    void showSimpleEditor(const QString &text, const QString &caption,
                          const std::optional<FileStamp> &read = std::nullopt);

    // Shows the newest rows up to the row limit and keeps the rest for the
    // searches; what the user is to be told of the cut, empty when none.
    QString showNewest(std::vector<FileRow> rows);

    // After the lists were filled anew: the row of `name` when they show `folder`
    // again and list it, else the newest entry other than "." and ".." (the first
    // row when there is none), so that Enter and OK take a file.
    void selectAfterListing(const QString &folder, const QString &name);

    bool listsFilling_ = false;
    // The folder whose rows the lists show.
    QString listedFolder_;
    // The oldest rows of the listing shown that the row limit left out: the
    // searches look at them too.
    std::vector<FileRow> leftOut_;
};
