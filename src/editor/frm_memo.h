#pragma once

#include "user_edits.h"
#include "window_engine_host.h"

#include "backplot/drawing_engine.h"
#include "platform/windows/controls.h"
#include "platform/files/file_stamp.h"
#include "platform/windows/form.h"
#include "platform/canvas/image_canvas.h"

class RichTextBox;

// The simple editor: one yellow text under a row of seven buttons, saved under a
// name from its start, handed to the transfer window for sending, printed, and
// drawn by a drawing engine of its own on the window itself. The caption is the
// path of the file shown; the window takes its folder and extension from it. The
// `Tag`s of the first four buttons are the engine's region-zoom corners, those of
// the two labels its fillet end point.
class frmMemo : public Form {
    // First, so that the controls' mailboxes can be the engine's own fields.
    ImageCanvas canvas_;
    WindowEngineHost host_;
    DrawingEngine engine_;

public:
    static constexpr const char *formName = "frmMemo";
    explicit frmMemo(Forms &forms);
    ~frmMemo() override;

    // Controls.
    CommandButton *Command1; // 保存
    CommandButton *Command2; // 送信
    CommandButton *Command3; // 拡大
    CommandButton *Command4; // 縮小
    CommandButton *Command5; // 描画
    CommandButton *Command6; // 印刷
    CommandButton *Command7; // 終了
    Label *Label1;
    Label *Label2;
    RichTextBox *RichTextBox1;

    // The folder of the shown file and the path of the last save, both set by a
    // save that wrote its file and handed to the transfer window by 送信; emptied at
    // every activation.
    QString mydir;
    QString myfname;

    DrawingEngine &engine() { return engine_; }
    // True while the window's drawing run draws.
    bool drawing() const { return engine_.run() != nullptr; }
    CanvasWidget *surface() const { return surface_; }
    // What the window's surface shows.
    const QImage &picture() const { return canvas_.image(); }

    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int &cancel, int unloadMode) override;
    void Form_Resize();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    // The keys and clicks of a drawing run.
    void Form_KeyDown(int &keyCode, int shift);
    void Form_MouseDown(int button, int shift, double x, double y);

    // Gives the window the focus, in its text.
    void SetFocus();

    // Puts a new text into the window, as filled by the file screen, with the file
    // it was read from as it was read (nothing for a new text).
    void fill(const QString &text, const std::optional<FileStamp> &readFrom = std::nullopt);
    // Whether the user changed the text since it was filled or saved.
    bool textChanged() const { return edits_.changed(); }
    // Before the text goes (a new fill, the program's end): a changed text is
    // offered for saving as 保存 saves it. True when the text may go (saved, or
    // given up); false when the user keeps it (Cancel, or a save that wrote nothing),
    // and a window that 終了 had hidden then shows again with it.
    bool mayDropText();
    // 保存: true when the text was written.
    bool saveText();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void createControls();
    void bindEngineFields();
    void placeTextBox();
    void mymojidai();
    void mymojisyo();
    // The folder of the path in the caption, with its closing separator; empty when
    // the caption names none.
    QString captionFolder() const;
    // The called program of a drawing run, from the folder of the caption's path;
    // a missing one is named in one of the run's boxes.
    void fetchProgram(const QString &name, Prompts &boxes);
    // The window after a drawing run that did not give it back itself.
    void giveBackControls();

    CanvasWidget *surface_ = nullptr;
    UserEdits edits_;
    // The file the text was read from as it was read, or as 保存 last wrote it: a
    // save onto it after it changed on disk says so.
    std::optional<FileStamp> fileAsRead_;
};
