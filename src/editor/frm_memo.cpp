/*
 * Builds the simple editor's window, keeps its text box fitted to the window size, and passes the
 * last saved path on for sending. Changes the program makes to the text run through
 * `edits_.asProgram`, so that only the user's typing marks it as changed. Closing hides the window
 * instead of unloading it, which keeps the text for the next showing.
 */
#include "frm_memo.h"
#include "paste_bounds.h"
#include "print_dialog.h"
#include "text_size.h"

#include "serial/frm_rs232c.h"

#include "platform/windows/forms.h"
#include "platform/windows/ui_fonts.h"
#include "platform/windows/rich_text_box.h"

#include <algorithm>

namespace {

// These lengths are in twips. Seven buttons and two labels of 855 each end at 7695, within the
// design width.
constexpr double designWidth = 9600;
constexpr double designHeight = 7200;
constexpr double buttonWidth = 855;
constexpr double buttonHeight = 615;
constexpr double labelHeight = 255;
// The text box leaves this much of the window below it.
constexpr double textBoxMargin = 200;
// The window is never lower than this many button heights.
constexpr double lowestInButtons = 5;
constexpr double textPoints = 9;

}

// The members are built in their declared order, so the host gets a finished canvas and the engine
// a finished host. Keys coming from the host reach Form_KeyDown as a copy with shift 0, so a
// change it makes to the code does not travel back.
frmMemo::frmMemo(Forms &forms)
    : Form(forms), canvas_(designWidth, designHeight),
      host_({*this, canvas_, forms.prompts(), [this](int code) { Form_KeyDown(code, 0); },
             [this](const QString &name, Prompts &boxes) { fetchProgram(name, boxes); }}),
      engine_(Profile::Memo, host_)
{
    setTwipsSize(designWidth, designHeight);
    createControls();
    // Must follow createControls, because it goes through the control pointers set there.
    bindEngineFields();
}

frmMemo::~frmMemo() = default;

void frmMemo::createControls()
{
    surface_ = new CanvasWidget(this, canvas_);
    surface_->MouseDown = [this](int button, int shift, double x, double y) { Form_MouseDown(button, shift, x, y); };
    surface_->KeyDown = [this](int &keyCode, int shift) { Form_KeyDown(keyCode, shift); };
    // The index is the slot in the row: 拡大, index 2, starts at 1710.
    const auto button = [this](const char *caption, int index, void (frmMemo::*click)()) {
        auto *control = placed<CommandButton>(this, QString::fromUtf8(caption), buttonWidth * index, 0, buttonWidth,
                                              buttonHeight);
        control->Click = [this, click] { (this->*click)(); };
        return control;
    };
    Command1 = button("保存", 0, &frmMemo::Command1_Click);
    Command2 = button("送信", 1, &frmMemo::Command2_Click);
    Command3 = button("拡大", 2, &frmMemo::Command3_Click);
    Command4 = button("縮小", 3, &frmMemo::Command4_Click);
    Command5 = button("描画", 4, &frmMemo::Command5_Click);
    Command6 = button("印刷", 5, &frmMemo::Command6_Click);
    Command7 = button("終了", 6, &frmMemo::Command7_Click);
    Label1 = placed<Label>(this, QStringLiteral("   "), buttonWidth * 7, 0, buttonWidth, labelHeight);
    Label2 = placed<Label>(this, QStringLiteral("   "), buttonWidth * 8, 0, buttonWidth, labelHeight);
    RichTextBox1 = new RichTextBox(this);
    paintBackColor(*RichTextBox1, colours::black);
    setFonts({{RichTextBox1, textPoints, uiFonts::Weight::regular, uiFonts::Face::fixed}});
    host_.attach(*RichTextBox1, *surface_);
    edits_.watch(*RichTextBox1);
    RichTextBox1->keepOneFormat();
    boundEditorPastes(*RichTextBox1, forms());
}

void frmMemo::bindEngineFields()
{
    EngineState &st = engine_.state();
    Command1->Tag.bind(st.zoomrect[0]);
    Command2->Tag.bind(st.zoomrect[1]);
    Command3->Tag.bind(st.zoomrect[2]);
    Command4->Tag.bind(st.zoomrect[3]);
    Label1->Tag.bind(st.filletendH);
    Label2->Tag.bind(st.filletendV);
}

void frmMemo::Form_Load()
{
    // Restored first, since Form_Resize does nothing while the window is minimized.
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    setTwipsSize(Width(), Height() - 1200);
    placeTextBox();
    Command3_Click();
    Command4_Click();
}

void frmMemo::resizeEvent(QResizeEvent *event)
{
    Form::resizeEvent(event);
    Form_Resize();
}

void frmMemo::Form_Resize()
{
    if (isMinimized())
        return;
    const double lowest = lowestInButtons * buttonHeight;
    // The lowest height is 5 * 615 = 3075. Setting the size can bring resizeEvent back here; this
    // condition ends the repetition once the height is reached.
    if (Height() < lowest)
        setTwipsSize(Width(), lowest);
    placeTextBox();
}

// The text box fills the window's width below the buttons.
void frmMemo::placeTextBox()
{
    // At the lowest height of 3075 the box still gets 3075 - 615 - 200 = 2260, so its height stays
    // positive.
    placeTwips(*RichTextBox1, 0, buttonHeight, Width(), Height() - buttonHeight - textBoxMargin);
}

void frmMemo::Form_Activate()
{
    Command3_Click();
    Command4_Click();
    mydir.clear();
    myfname.clear();
}

// Closing from the title bar hides the window as 終了 does: its text stays.
void frmMemo::Form_QueryUnload(int &cancel, int unloadMode)
{
    // Other ways of unloading go ahead with `cancel` as it came in.
    if (unloadMode != unload_mode::closeBox)
        return;
    cancel = 1;
    Command7_Click();
}

QString frmMemo::captionFolder() const
{
    const QString caption = Caption();
    // The later of the two separators counts, so mixed paths work. For C:\NC\O1.NC it is at 5 and
    // the result is C:\NC\; with none, -1 + 1 takes zero characters.
    const qsizetype separator = std::max(caption.lastIndexOf(u'\\'), caption.lastIndexOf(u'/'));
    return caption.left(separator + 1);
}

void frmMemo::Command3_Click() { mymojidai(); }
void frmMemo::Command4_Click() { mymojisyo(); }
void frmMemo::mymojidai()
{
    // A change of text size is not the user's edit, so it must not cause an offer to save.
    edits_.asProgram([&] { largerText(*RichTextBox1, colours::yellow); });
}

void frmMemo::mymojisyo()
{
    edits_.asProgram([&] { smallerText(*RichTextBox1, colours::yellow); });
}

void frmMemo::fill(const QString &text, const std::optional<FileStamp> &readFrom)
{
    edits_.asProgram([&] { RichTextBox1->setText(text); });
    // Drops the changes recorded for the previous text. The stamp is replaced as well, even by
    // nothing, so a later save is not compared with the file shown before.
    edits_.forget();
    fileAsRead_ = readFrom;
}

void frmMemo::Command2_Click()
{
    auto &transfer = forms().get<frmrs232c>();
    // Only the folder and path are handed over, not the text. Both are empty unless a save has
    // succeeded since the last activation, and they are set before the transfer window shows.
    transfer.Tag = mydir;
    transfer.cmd送信->Tag = myfname;
    transfer.Command3->Tag = QStringLiteral("out-memo");
    forms().show<frmrs232c>();
}

void frmMemo::Command6_Click()
{
    // Prints what the box holds now, including unsaved typing.
    printWithDialog(forms().dialogs(), forms().prompts(), RichTextBox1->Text(), RichTextBox1->font());
}

void frmMemo::Command7_Click() { Hide(); }

void frmMemo::SetFocus()
{
    // The window is activated first, because focus set inside an inactive window does not bring
    // the keyboard to it.
    activateWindow();
    RichTextBox1->setFocus();
}
