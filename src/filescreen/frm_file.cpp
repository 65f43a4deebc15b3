/*
 * Builds the file selection window, fills it on load and refits it whenever its size changes. The
 * constructor creates the controls and wires their events to member handlers, so the control
 * pointers must be set before a resize event reaches Form_Resize. Form_Load then marks the start
 * folder as the selected place, names the other places and makes the first listing, in that order.
 * Form_Resize sets widths and columns and leaves the list heights to Form_MouseUp. Colours carry
 * state: a cyan place label is the selected one, a cyan tab the highlighted one.
 */
#include "frm_file.h"
#include "place_scan.h"
#include "scroll_together.h"

#include "editor/frm_edit.h"
#include "shell/frm_menu.h"

#include "platform/windows/control_events.h"
#include "platform/files/file_system.h"
#include "platform/windows/forms.h"
#include "platform/files/program_folder.h"
#include "platform/windows/rich_text_box.h"
#include "platform/windows/twips.h"
#include "platform/windows/ui_fonts.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

namespace {

constexpr Colour captionGreen = 0xC0FFC0;
constexpr Colour helpGreen = 0x80FF80;
constexpr Colour headerColour = 0x808000;
// The column headers sit at 3450 and are 255 high, so the lists start at 3450 + 255 = 3705. The
// height calculations subtract this value too, so it must change together with the headers.
constexpr double listTop = 3705;
constexpr double listBottomMargin = 600;

// The four blanks in front of a place label's folder.
const QString placeIndent = QStringLiteral("    ");

Label *colouredLabel(QWidget *parent, const QString &caption, Colour back, Colour fore, double left, double top,
                     double width, double height)
{
    auto *label = placed<Label>(parent, caption, left, top, width, height);
    label->setBackColor(back);
    label->setForeColor(fore);
    return label;
}

double twipsOf(int pixels) { return twips::fromPixels(pixels); }

// Qt keeps sizes in whole pixels, so a width read back through twipsOf can differ a little from
// the one asked for. The layout code therefore reads the real width back before it places a
// neighbour.
void setTwipsWidth(QWidget &control, double width) { control.resize(twips::toPixels(width), control.height()); }
void setTwipsHeight(QWidget &control, double height) { control.resize(control.width(), twips::toPixels(height)); }
void setTwipsLeft(QWidget &control, double left) { control.move(twips::toPixels(left), control.y()); }

}

frmファイル操作::frmファイル操作(Forms &forms) : Form(forms)
{
    setCaption(QStringLiteral("ファイル選択画面  Kestrova/2018"));
    setTwipsSize(14655, 9000);
    myflist.resize(maxRows);
    createControls();
}

void frmファイル操作::createControls()
{
    Command1 = placed<CommandButton>(this, QStringLiteral("OK"), -120, 0, 2055, 480);
    Command1->Click = [this] { Command1_Click(); };
    Label6 = colouredLabel(this, QStringLiteral("選択ファイル名"), captionGreen, colours::black, 1920, 0, 1335, 495);
    Label4 = colouredLabel(this, QString(), colours::black, colours::cyan, 3240, 0, 10815, 375);
    Label7 = colouredLabel(this, QStringLiteral("選択ﾃﾞｨﾚｸﾄﾘｰ"), captionGreen, colours::black, 1920, 360, 1335, 615);
    createPlaceLabels();
    Command7 = placed<CommandButton>(this, QStringLiteral("ｴｸｽﾌﾟﾛｰﾗｰ"), 0, 480, 1935, 480);
    Command7->Click = [this] { Command7_Click(); };
    Command2 = placed<CommandButton>(this, 0, 960, 1935, 480);
    Command2->Click = [this] { Command2_Click(); };
    Text1 = placed<QLineEdit>(this, 1920, 960, 10935, 480);
    ControlEvents::of(*Text1).KeyDown = [this](int &keyCode, int shift) { Text1_KeyDown(keyCode, shift); };
    Command3 = placed<CommandButton>(this, 0, 1440, 1935, 480);
    Command3->Click = [this] { Command3_Click(); };
    Text2 = placed<QLineEdit>(this, 1920, 1440, 10935, 480);
    ControlEvents::of(*Text2).KeyDown = [this](int &keyCode, int shift) { Text2_KeyDown(keyCode, shift); };
    restoreSearchButtons();
    Command6 = placed<CommandButton>(this, QStringLiteral("簡易編集"), 0, 1920, 975, 465);
    Command6->Click = [this] { Command6_Click(); };
    Command8 = placed<CommandButton>(this, QStringLiteral("新規作成"), 960, 1920, 975, 465);
    Command8->Click = [this] { Command8_Click(); };
    Command9 = placed<CommandButton>(this, QStringLiteral("編集に戻る"), 0, 2400, 975, 465);
    Command9->Click = [this] { Command9_Click(); };
    Command4 = placed<CommandButton>(this, QStringLiteral("終了"), 960, 2400, 975, 465);
    Command4->Click = [this] { Command4_Click(); };
    createTabs();
    Label8 = colouredLabel(this, QString(), helpGreen, colours::black, 0, 2880, 14535, 555);
    // The help text doubles its ampersands, as in G71&&M03, because with mnemonics on a pair is
    // drawn as one and a single one would mark a shortcut letter.
    Label8->setShowsMnemonics(true);
    Label1 = colouredLabel(this, QStringLiteral("ファイル名"), headerColour, colours::yellow, -120, 3450, 9255, 255);
    Label2 = colouredLabel(this, QStringLiteral("サイズ"), headerColour, colours::yellow, 9120, 3450, 1455, 255);
    Label3 = colouredLabel(this, QStringLiteral("日時"), headerColour, colours::yellow, 10575, 3450, 2175, 255);
    Label1->Click = [this] { Label1_Click(); };
    Label2->Click = [this] { Label2_Click(); };
    Label3->Click = [this] { Label3_Click(); };
    // Spans 1560 to 9015, inside Label1's -120 to 9135. Qt stacks later siblings on top, so it
    // must be created after Label1 to be seen and clicked.
    Label9 = colouredLabel(this, QStringLiteral("プログラム名 :  検索ヒット行内容"), headerColour, colours::yellow, 1560,
                           3480, 7455, 255);
    Label9->Click = [this] { Label9_Click(); };
    createLists();
    using uiFonts::Face, uiFonts::Weight;
    setFonts({{List4, uiFonts::defaultPoints, Weight::regular, Face::fixed},
              {List2, uiFonts::defaultPoints, Weight::regular, Face::fixed},
              {List3, uiFonts::defaultPoints, Weight::regular, Face::fixed}});
}

void frmファイル操作::createPlaceLabels()
{
    const double lefts[] = {3240, 5040, 6870, 8685, 10500, 12240};
    for (int i = 0; i < 6; ++i) {
        Label5[i] = colouredLabel(this, QString(), colours::black, colours::white, lefts[i], 360, 1815, 615);
        // The index is captured by value because the loop variable is gone by the time a click
        // arrives.
        Label5[i]->Click = [this, i] { Label5_Click(i); };
    }
}

void frmファイル操作::createTabs()
{
    const double lefts[] = {1920, 4050, 6180, 8310, 10440};
    for (int i = 0; i < 10; ++i) {
        // Two rows of five: tab 7 takes lefts[7 % 5] = 6180 and the lower row at 2400.
        Command5[i] = placed<CommandButton>(this, lefts[i % 5], i < 5 ? 1920 : 2400, 2130, 495);
        Command5[i]->setBackColor(tabGrey);
        Command5[i]->Click = [this, i] { Command5_Click(i); };
        ControlEvents::of(*Command5[i]).MouseDown = [this, i](int button, int shift, double, double) {
            Command5_MouseDown(i, button, shift);
        };
    }
}

void frmファイル操作::createLists()
{
    List1 = placed<ListBox>(this, 0, listTop, 4095, 4200);
    List4 = placed<ListBox>(this, 4080, listTop, 5295, 3930);
    List2 = placed<ListBox>(this, 9120, listTop, 1455, 3930);
    List3 = placed<ListBox>(this, 10560, listTop, 2295, 3930);
    List2->setRightAligned();
    for (ListBox *list : {List1, List4, List2, List3}) {
        list->setColours(colours::black, colours::yellow);
        // Each list reports its row changes, so a move by mouse, key or code in one column brings
        // the others along. Qt emits this signal only when the row really changes, which lets the
        // mutual updates come to rest.
        connect(list, &QListWidget::currentRowChanged, this, [this, list] { alignRows(*list); });
        list->DblClick = [this] { List1_DblClick(); };
    }
    List1->MouseMove = [this] { List1_MouseMove(); };
    List2->MouseMove = [this] { List2_MouseMove(); };
    List3->MouseMove = [this] { List3_MouseMove(); };
    List4->MouseMove = [this] { List4_MouseMove(); };
    List1->KeyDown = [this](int &keyCode, int shift) { List1_KeyDown(keyCode, shift); };
    List2->KeyDown = [this](int &keyCode, int shift) { List2_KeyDown(keyCode, shift); };
    List3->KeyDown = [this](int &keyCode, int shift) { List3_KeyDown(keyCode, shift); };
    List4->KeyDown = [this](int &keyCode, int) { List4_KeyDown(keyCode); };
    List1->KeyUp = [this] { List1_KeyUp(); };
    new ScrollTogether({List1, List4, List2, List3}, this);
}

void frmファイル操作::Form_Load()
{
    // The hidden state of List4 means that no search hits are shown: Form_Resize picks its layout
    // by it, and Command6_Click decides by it whether to open the whole file or only the hit's
    // lines.
    List4->hide();
    Label9->hide();
    for (CommandButton *tab : Command5)
        tab->setCaption(QString());
    helpText();
    for (Label *place : Label5) {
        place->setCaption(QString());
        place->setForeColor(colours::white);
    }
    Label4->setForeColor(colours::cyan);
    const QString folder = programFolder();
    // The folder must end with a slash because file paths are made by plain joining, as in seldir
    // + selectedName().
    startdir = folder.endsWith(u'/') ? folder : folder + u'/';
    seldir = startdir;
    Label5[0]->setCaption(placeIndent + startdir);
    Label4->setCaption(startdir);
    Label5[0]->setForeColor(colours::cyan);
    placeFolders();
    firstListing();
}

void frmファイル操作::helpText()
{
    const QString crlf = QStringLiteral("\r\n");
    Label8->setCaption(crlf
                       + QStringLiteral("  複数の文字列を指定していずれかを含むOR検索をするときは "
                                        "文字列と文字列の間にｶﾝﾏ，を挟んでください 例 G71,G72,M98")
                       + crlf
                       + QStringLiteral("  複数の文字列を指定してどちらも含むAND検索をするときは "
                                        "文字列と文字列の間に＆を挟んでください 例 G71&&M03&&S500,G72&&M04&&S300"));
}

void frmファイル操作::placeFolders()
{
    // The leading :: reaches the free function, which this member's name would otherwise hide.
    // Place 0 is the start folder, so result k goes to label k + 1; with six labels, the result
    // may hold at most five folders.
    const QStringList places = ::placeFolders(driveRoots());
    for (int k = 0; k < places.size(); ++k)
        Label5[k + 1]->setCaption(placeIndent + places[k]);
}

// The start folder listed, stored in folder tab 0 and bound to place 0. Its newest
// entry is selected (as after every listing), so that OK and Enter take the newest
// program at once, however recently the folder itself was changed.
void frmファイル操作::firstListing()
{
    // 1 means descending, so the newest rows come first.
    sortdate = 1;
    mydirlist();
    // Acts as a left click with Shift on tab 0, which stores the current listing; mydirlist must
    // therefore have run before.
    Command5_MouseDown(0, 1, 1);
    Command5[0]->setCaption(Label5[0]->Caption());
    Command5[0]->setBackColor(colours::cyan);
    Command5[0]->Tag = QStringLiteral("0");
    mycommand5index = 0;
}

// Whenever the window comes back (shown, or left to by the window above it) the
// selected row has the keyboard, so that its keys act at once.
void frmファイル操作::Form_Activate()
{
    // Going back to the editor is offered only while it holds some text.
    Command9->setEnabled(!forms().get<Frm編集>().RichTextBox1->Text().isEmpty());
    List1->setFocus();
}

void frmファイル操作::resizeEvent(QResizeEvent *event)
{
    Form::resizeEvent(event);
    Form_Resize();
}

void frmファイル操作::mouseReleaseEvent(QMouseEvent *event)
{
    Form::mouseReleaseEvent(event);
    Form_MouseUp();
}

// The width is the client area's, so that the date column ends at the window's
// right edge rather than under its frame.
void frmファイル操作::Form_Resize()
{
    const double w = ScaleWidth();
    const double h = Height();
    // Text1 starts at 1920 and Command1 is 2055 wide, so the box ends about 135 twips short of the
    // right edge.
    setTwipsWidth(*Text1, w - twipsOf(Command1->width()));
    setTwipsWidth(*Text2, twipsOf(Text1->width()));
    setTwipsWidth(*Label8, w);
    const double sizeWidth = twipsOf(List2->width());
    const double dateWidth = twipsOf(List3->width());
    // The space left of the size and date columns must exceed 1000 twips. With their initial
    // widths of 1455 and 2295 the window must be wider than 4750; below that the columns stay
    // where they were.
    if (w - sizeWidth - dateWidth > 1000) {
        // isHidden reports an explicit hide, not whether the list is on screen, so the choice is
        // also right before the window is first shown.
        if (List4->isHidden()) {
            Label9->hide();
            setTwipsWidth(*List1, w - sizeWidth - dateWidth);
        } else {
            Label9->show();
            const double screenWidth = twipsOf(QGuiApplication::primaryScreen()->size().width());
            // The name column shrinks in proportion to the window: as wide as the date column when
            // the window fills the primary screen's width, half of that at half the width.
            setTwipsWidth(*List1, w * dateWidth / screenWidth);
            // List4 begins 180 twips after List1 and is 200 narrower than the free space, so it
            // ends about 20 twips before the size column.
            setTwipsWidth(*List4, w - twipsOf(List1->width()) - sizeWidth - dateWidth - 200);
            setTwipsLeft(*List4, twipsOf(List1->width()) + 180);
            setTwipsWidth(*Label9, twipsOf(List4->width()));
        }
        setTwipsLeft(*List2, w - dateWidth - sizeWidth);
        setTwipsLeft(*List3, w - dateWidth);
        setTwipsWidth(*Label1, twipsOf(List1->width()));
        setTwipsLeft(*Label2, twipsOf(List2->x()));
        setTwipsLeft(*Label3, twipsOf(List3->x()));
        setTwipsLeft(*Label9, twipsOf(List4->x()));
    }
    // Heights are refitted only when h exceeds 3705 + 600 = 4305, since the lists would otherwise
    // get a zero or negative height.
    if (h - listTop - listBottomMargin > 0)
        Form_MouseUp();
}

// Also runs when a mouse button is released on the form itself. A height of 9000 gives lists of
// 9000 - 3705 - 600 = 4695; the other three copy List1's real height, so all four end level.
void frmファイル操作::Form_MouseUp()
{
    setTwipsHeight(*List1, Height() - listTop - listBottomMargin);
    for (ListBox *list : {List2, List3, List4})
        setTwipsHeight(*list, twipsOf(List1->height()));
}

QStringList frmファイル操作::machineCodes() const
{
    QStringList codes;
    // The codes keep the order of the menu's options; openDialog falls back on the first option's
    // caption when the editor gives no extension.
    for (const OptionButton *option : forms().get<frmMenu>().Option1)
        codes.append(option->Caption());
    return codes;
}
