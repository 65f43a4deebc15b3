#pragma once

#include "program_buffer.h"
#include "window_engine_host.h"

#include "backplot/drawing_engine.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/image_canvas.h"

#include <QStringList>
#include <QTimer>

#include <array>
#include <cstdint>

class QAction;
struct BufferCommand;
class QLineEdit;
class QPlainTextEdit;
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
    QPlainTextEdit *Text1;
    QTimer Timer1;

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

    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int &cancel, int unloadMode) override;
    void Form_Unload(int &cancel) override;

    void fileload(std::int16_t MYP);
    void Command1_Click(int index);
    void Timer1_Timer();
    void 終了_Click();
    void 読出_Click();
    void 送受信_Click();
    void 検索_Click();
    void 読出しファイル内検索_Click();
    // Offers to save a modified edit text.
    void mysave();

    // The drawing command and the keys and clicks of a drawing run.
    void 描画_Click();
    void 編集_Click();
    void myhide();
    void Form_KeyDown(int &keyCode, int shift);
    void Form_MouseDown(int button, int shift, double x, double y);
    // The window's surface, on which the program list and the drawing runs draw.
    ImageCanvas &canvas() { return canvas_; }
    CanvasWidget *surface() const { return surface_; }
    // True while the window's drawing run draws.
    bool drawing() const;
    Prompts &prompts();

private:
    void createControls();
    void createMenu();
    void bindEngineFields();
    // Steps of the activation.
    QString extensionOfSelectedPath();
    void takeHandedOverFile();
    void readHandedOverFile();
    void firstLayout();
    void textColourRule();
    // Steps of fileload.
    class PageButtons;
    void runOperation(const BufferCommand &command);
    void readFile();
    void emptyWindowBuffer();
    void selectProgram(std::int16_t program);
    // A message of the reading, shown once per activation.
    void readingMessage(const QString &text);
    // The called program of a drawing run, from the folder of the loaded file.
    void fetchProgram(const QString &name);
    // The lathe type question of the drawing command; false when it was declined.
    bool askLatheType();

    ProgramBuffer buffer_;
    CanvasWidget *surface_ = nullptr;
    bool activating_ = false;
    // An activation that came while the window's drawing run drew: it runs once the
    // run has returned.
    bool activationPending_ = false;
    QStringList shownThisActivation_;
};
