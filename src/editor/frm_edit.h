#pragma once

#include "program_buffer.h"
#include "window_engine_host.h"

#include "backplot/drawing_engine.h"
#include "platform/windows/controls.h"
#include "platform/prompts/file_dialogs.h"
#include "platform/windows/form.h"
#include "platform/windows/form_timer.h"
#include "platform/canvas/image_canvas.h"

#include <QDateTime>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

class QAction;
struct BufferCommand;
class QLineEdit;
class PlainTextBox;
class RichTextBox;

// The main editor window: one NC program file read into the program buffer, its
// read view and page buttons, the edit view, and the drawing engine that draws the
// edit text on the window itself. The window's `Tag`, `Label1`'s caption and
// `Tag`, `Label2`'s `Tag`, `Label3`'s `Tag` and the page buttons' `Tag`s are the
// engine's own fields.
class Frm編集 : public Form {
    // First, so that the public variables below can be the engine's own.
    ImageCanvas canvas_;
    WindowEngineHost host_;
    DrawingEngine engine_;

public:
    static constexpr const char *formName = "Frm編集";
    explicit Frm編集(Forms &forms);
    ~Frm編集() override;

    // Controls.
    RichTextBox *RichTextBox1;
    std::array<CommandButton *, 27> Command1{};
    Label *Label3;
    Label *Label2;
    QLineEdit *Text2;
    Label *Label1;
    RichTextBox *RichTextBox2;
    PlainTextBox *Text1;
    FormTimer Timer1;

    // Menu commands.
    QAction *読出;
    QAction *読出し画面保存;
    QAction *読出しファイル内検索;
    QAction *w画面;
    QAction *個別プログラム名表示;
    QAction *描画;
    QAction *検索;
    QAction *文字大;
    QAction *文字小;
    QAction *編集;
    QAction *保存;
    QAction *送受信;
    QAction *印刷;
    QAction *終了;

    // Public variables.
    QString fname;
    QString yomidasi_fname;
    QString mydir;
    QString myfname;
    std::int16_t pend = 0;
    std::int16_t &p;
    std::int16_t flglock = 0;
    std::int16_t mytimer = 0;
    float myrich2co = 0;
    std::int16_t richtext2henkou = 0;
    std::int16_t &qflg;
    std::int16_t &bflg;
    QString &mybflg;
    std::int16_t &flgif;
    std::int16_t &sqrerr;
    std::int16_t &mybspeed;

    DrawingEngine &engine() { return engine_; }
    ProgramBuffer &buffer() { return buffer_; }
    // How often the program has filled the read view with a new text.
    int readViewFills() const { return readViewFills_; }

    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int &cancel, int unloadMode) override;
    void Form_Unload(int &cancel) override;
    // The Ctrl shortcuts of the menu commands, from every control of the window.
    void Form_KeyPreview(int &keyCode, int shift) override;
    bool ownsKey(int keyCode, int shift) const override;

    void fileload(std::int16_t MYP);
    void Command1_Click(int index);
    void Timer1_Timer();
    void 終了_Click();
    void 読出_Click();
    void 送受信_Click();
    void 検索_Click();
    void 読出しファイル内検索_Click();
    // Offers to save a modified edit text. True when the command may go on: the
    // text was saved, the user said No, or it was not modified. `textStays`: the
    // command leaves the text in the edit view (a join save, the editor only
    // hidden); a No then keeps it modified, so that the command that later
    // replaces it asks again.
    bool mysave(bool textStays = false);
    // The saves and the printing of the edit text, and the save of the read view.
    void 保存_Click();
    void 読出し画面保存_Click();
    void 印刷_Click();
    // The clock of the date name that mysave proposes; a test may set it.
    std::function<QDateTime()> clock = &QDateTime::currentDateTime;

    // Layouts and text size.
    void 個別プログラム名表示_Click();
    void 編集_Click();
    void w画面_Click();
    void 文字大_Click();
    void 文字小_Click();
    void myhide();
    // The drawing command and the keys of a drawing run.
    void 描画_Click();
    void Form_KeyDown(int &keyCode, int shift);
    // True while the window's drawing run draws.
    bool drawing() const;

    // Keys, focus and clicks of the views and the program list.
    void RichTextBox2_KeyDown(int &keyCode, int shift);
    void Text1_KeyDown(int &keyCode, int shift);
    void Text2_KeyDown(int &keyCode, int shift);
    void RichTextBox1_KeyDown(int &keyCode, int shift);
    void RichTextBox1_GotFocus();
    void RichTextBox2_GotFocus();
    void Text2_GotFocus();
    void Text2_LostFocus();
    void Label2_Click();
    // Clicks on the window's surface: the program list, or the corners of a region
    // zoom during a drawing run.
    void Form_MouseDown(int button, int shift, double x, double y);
    void Form_Click();
    void Form_DblClick();

    // The window's surface, on which the program list and the drawing runs draw;
    // a test may record what the list draws instead.
    virtual Canvas &canvas() { return canvas_; }
    CanvasWidget *surface() const { return surface_; }
    // What the window's surface shows.
    const QImage &picture() const { return canvas_.image(); }
    Prompts &prompts();
    // Runs a change of a view that the program makes itself: it does not count as
    // the user's edit.
    template <typename Change> void asProgram(Change change)
    {
        ++programEdits_;
        change();
        --programEdits_;
    }

private:
    void createControls();
    void createMenu();
    void bindEngineFields();
    // Steps of the activation.
    void machineOfTakenFile(const QString &path);
    bool takeHandedOverFile();
    void readHandedOverFile();
    void readFileAfresh();
    void selectAgain();
    void firstLayout();
    void textColourRule();
    // Steps of fileload.
    class PageButtons;
    bool replacesEditText(const BufferCommand &command) const;
    void runOperation(const BufferCommand &command);
    void readFile();
    void emptyWindowBuffer();
    void forgetFile();
    void selectProgram(std::int16_t program, bool marktoggle);
    void keepFreeText();
    void showPage(int page);
    void readViewCheck();
    void joinIndicator();
    void drawList(std::int16_t selected, bool marktoggle);
    void clearList();
    // Steps of the saves.
    bool saveAs(const QString &path, const QStringList &lines);
    bool saveJoin(const QString &path);
    bool saveReadViewCopy();
    void readCopy();
    bool writeReadViewCopy(const QString &path);
    bool offerReadViewSave(bool cancellable);
    bool readViewChanged() const;
    void fillReadView();
    void dropReadViewChanges();
    void keepReadViewAsSaved();
    void captionFollowsFile();
    // The views and the keys.
    void connectViewEvents();
    QAction *shortcutItem(int keyCode) const;
    bool joinMode() const;
    void setJoinMode(bool on);
    void listKeyMove(int &keyCode);
    void fillVariablePanel(bool refresh);
    enum class Layout { List, Edit, TwoPane };
    void madeLayout(Layout layout);
    // Makes again the layout the window shows, once something has shown every
    // control.
    void layOutAgain();
    void makeLayout(Layout layout);
    // The screen's free area has changed (another display, another resolution):
    // the window fills the new area at once, before the window manager resizes it,
    // and its layout is made again for it.
    void fitScreen(const QRect &area);
    void switchColourScheme();
    void fillEditView(const QString &text, Colour colour);
    // A message of the reading, shown once per activation.
    void readingMessage(const QString &text);
    // The called program of a drawing run, from the folder of the loaded file; a
    // missing one is named in one of the run's boxes.
    void fetchProgram(const QString &name, Prompts &boxes);
    // The lathe type question of the drawing command; false when it was declined.
    bool askLatheType();

    ProgramBuffer buffer_;
    CanvasWidget *surface_ = nullptr;
    int programEdits_ = 0;
    // The user has changed the read view since the program last filled it.
    bool readViewTyped_ = false;
    int readViewFills_ = 0;
    Colour editBackColour_;
    // The edit view holds the free-writing entry's text (the program has put it
    // there and nothing else since).
    bool freeEntryShown_ = false;
    // The marked programs written by the join save, one line each.
    QStringList joinSaveText_;
    // The current file as it was read, or as this window last wrote it: a save onto
    // it after it changed on disk says so.
    std::optional<FileStamp> fileAsRead_;
    bool activating_ = false;
    // An activation that came while the window's drawing run drew: it runs once the
    // run has returned.
    bool activationPending_ = false;
    QStringList shownThisActivation_;
    // The layout shown and the one made before it; the window is created as the
    // list layout shows it.
    Layout layout_ = Layout::List;
    Layout layoutBefore_ = Layout::List;
    // The close box has shown every control: the layout is made again when the
    // window comes back.
    bool layoutUndone_ = false;
};
