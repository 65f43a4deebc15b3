/*
 * Builds the editor window and ties it to the drawing engine. The constructor creates the menu,
 * then the controls, then binds engine fields to them, an order that matters because the binding
 * needs existing labels and buttons. Form_Load maximizes the window and sets the text colour, and
 * forgetFile takes the window back to its state without a file.
 */
#include "frm_edit.h"
#include "paste_bounds.h"

#include "platform/windows/forms.h"
#include "platform/windows/plain_text_box.h"
#include "platform/windows/rich_text_box.h"
#include "platform/windows/twips.h"
#include "platform/windows/ui_fonts.h"

#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>

namespace {

const QString windowCaption = QStringLiteral("Quorret  Kestrova/2018");

// The edit view shows yellow text on black.
constexpr Colour editViewBackColour = colours::black;

}

// Members are initialized in the order of their declaration, not of this list. engine_ takes
// host_, and p, qflg and the others read engine_.state(), so engine_ must be declared before them.
Frm編集::Frm編集(Forms &forms)
    : Form(forms), canvas_(15, 15),
      host_({*this, canvas_, forms.prompts(), [this](int code) { Form_KeyDown(code, 0); },
             [this](const QString &name, Prompts &boxes) { fetchProgram(name, boxes); }}),
      engine_(Profile::Main, host_), Timer1(forms, [this] { Timer1_Timer(); }), p(engine_.state().p),
      qflg(engine_.state().qflg), bflg(engine_.state().bflg), mybflg(engine_.state().mybflg),
      flgif(engine_.state().flgif), sqrerr(engine_.state().sqrerr), mybspeed(engine_.state().mybspeed)
{
    setCaption(windowCaption);
    createMenu();
    createControls();
    bindEngineFields();
    connectViewEvents();
    Timer1.setInterval(0);
}

Frm編集::~Frm編集() = default;

void Frm編集::createMenu()
{
    QMenuBar *bar = addMenuBar();
    // The captions are narrow literals decoded as UTF-8, so this source must stay in UTF-8. The
    // letter after & is the Alt key of the item.
    const auto item = [bar](const char *caption) { return bar->addAction(QString::fromUtf8(caption)); };
    読出 = item("&O読出");
    読出し画面保存 = item("&R読出し画面保存");
    読出し画面保存->setEnabled(false); // until a read view is changed
    読出しファイル内検索 = item("&A読出しファイル内検索");
    w画面 = item("&W編集2画面");
    個別プログラム名表示 = item("&V個別プログラム名表示");
    描画 = item("&G描画");
    検索 = item("&F検索");
    文字大 = item("&B文字大");
    文字小 = item("&N文字小");
    編集 = item("&E編集");
    保存 = item("&S編集画面保存");
    送受信 = item("&T送受信");
    印刷 = item("&P印刷");
    終了 = item("&Q終了");
    // These handlers hang on the signal, which Form_KeyPreview also emits for Ctrl shortcuts. They
    // therefore run even when the item is disabled or hidden, and must check for themselves
    // whether they can act.
    QObject::connect(読出, &QAction::triggered, client(), [this] { 読出_Click(); });
    QObject::connect(読出しファイル内検索, &QAction::triggered, client(), [this] { 読出しファイル内検索_Click(); });
    QObject::connect(検索, &QAction::triggered, client(), [this] { 検索_Click(); });
    QObject::connect(送受信, &QAction::triggered, client(), [this] { 送受信_Click(); });
    QObject::connect(終了, &QAction::triggered, client(), [this] { 終了_Click(); });
    QObject::connect(描画, &QAction::triggered, client(), [this] { 描画_Click(); });
    QObject::connect(保存, &QAction::triggered, client(), [this] { 保存_Click(); });
    QObject::connect(読出し画面保存, &QAction::triggered, client(), [this] { 読出し画面保存_Click(); });
    QObject::connect(印刷, &QAction::triggered, client(), [this] { 印刷_Click(); });
}

void Frm編集::createControls()
{
    QWidget *area = client();
    // Created first, because later siblings are stacked above earlier ones: the drawing surface
    // lies behind every control.
    surface_ = new CanvasWidget(area, canvas_);
    RichTextBox1 = placed<RichTextBox>(area, 240, 360, 4695, 10335);
    for (int i = 0; i < 27; ++i) {
        Command1[i] = placed<CommandButton>(area, 4920, 480 + 375 * i, 375, 375);
        // i is captured by value, so each button keeps its own number from 0 to 26. The tops run
        // from 480 to 10230 twips.
        Command1[i]->Click = [this, i] { Command1_Click(i); };
        Command1[i]->hide(); // no page without a file
    }
    Label3 = placed<Label>(area, QStringLiteral("rv4"), 240, 120, 855, 255);
    Label2 = placed<Label>(area, QStringLiteral("結合ﾓｰﾄﾞ：ｽﾍﾟｰｽ or ここをｸﾘｯｸ"), 5040, 120, 5295, 315);
    Text2 = placed<QLineEdit>(area, 10320, 0, 1095, 360);
    Label1 = placed<Label>(area, 11415, 0, 3615, 435);
    Label1->setOneLine(true); // the edit view covers its lower part
    RichTextBox2 = placed<RichTextBox>(area, 10320, 360, 4815, 10215);
    // The colour is also kept in a field, since textColourRule derives the text colour from it.
    editBackColour_ = editViewBackColour;
    paintBackColor(*RichTextBox2, editBackColour_);
    Text1 = placed<PlainTextBox>(area, 10320, 360, 4935, 10455);
    host_.attach(*RichTextBox2, *surface_);
    // Text1 starts at the same corner as the edit view and is created later, so it would cover the
    // view if shown.
    Text1->hide();
    for (PlainTextBox *box : std::initializer_list<PlainTextBox *>{RichTextBox1, RichTextBox2, Text1})
        boundEditorPastes(*box, forms());
    using uiFonts::Face, uiFonts::Weight;
    setFonts({{RichTextBox1, 9, Weight::regular, Face::fixed},
              {Label3, 9, Weight::bold},
              {Text2, 8.25},
              {Label1, 11.25},
              {RichTextBox2, 9, Weight::regular, Face::fixed},
              {Text1, 12, Weight::regular, Face::fixed}});
}

void Frm編集::bindEngineFields()
{
    EngineState &st = engine_.state();
    // The engine gets the lathe type this way: askLatheType writes Tag, and 描画_Click passes
    // nothing to byouga.
    Tag.bind(st.lathemode);
    Label1->bindCaption(st.programName);
    Label1->Tag.bind(st.filletendH);
    Label2->Tag.bind(st.filletendV);
    Label3->Tag.bind(st.keycmd);
    // The Tags of buttons 0 to 5 carry engine values that have nothing to do with the pages these
    // buttons open; do not use them for other data.
    for (int i = 0; i < 4; ++i)
        Command1[i]->Tag.bind(st.zoomrect[i]);
    Command1[4]->Tag.bind(st.qx);
    Command1[5]->Tag.bind(st.qmode);
}

// Back to a window without a file: nothing names the refused file, the buffer and
// the views are empty and no page button shows.
void Frm編集::forgetFile()
{
    emptyWindowBuffer();
    // Comes after emptyWindowBuffer, which hands the buttons to emptyBuffer and so may change what
    // they show.
    for (CommandButton *button : Command1)
        button->hide();
    // With fname empty, fileload returns before touching the buffer until another file is chosen.
    fname.clear();
    yomidasi_fname.clear();
    fileAsRead_.reset();
    setCaption(windowCaption);
}

void Frm編集::Form_Load()
{
    maximize();
    QObject::connect(screen(), &QScreen::availableGeometryChanged, client(),
                     [this](const QRect &area) { fitScreen(area); });
    textColourRule();
    文字大_Click();
    文字小_Click();
}

void Frm編集::textColourRule()
{
    const Colour back = editBackColour_;
    const bool dark = back == colours::black || back == 0x80000012;
    const Colour text = dark ? colours::yellow : Colour(0x800000);
    RichTextBox2->setSelColor(text);
    // A float holds whole numbers exactly up to 16,777,216, so both colours survive the
    // conversion: 0x800000 is 8,388,608.
    myrich2co = float(text);
}
