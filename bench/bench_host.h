#pragma once

#include "answer_file_prompts.h"

#include "backplot/drawing_engine.h"
#include "nceval/engine_host.h"
#include "platform/image_canvas.h"

#include <QString>

#include <utility>
#include <vector>

// A window without a screen for timing drawing runs: the run paints an image, its
// keystrokes come back through the key handler at the next yield, a wait at the end
// of the text is ended by a key, and its boxes take their default answers (the end
// prompt leaves the drawing, the quit question ends it).
class BenchHost : public EngineHost {
public:
    BenchHost(double width, double height) : canvas_(width, height), width_(width), height_(height) {}

    void attach(DrawingEngine &engine) { engine_ = &engine; }
    void setEditText(const QString &text) { editText_ = text; }
    // Blocks taken up since the last call.
    long takeBlocks() { return std::exchange(blocks_, 0); }

    QString editText() const override { return editText_; }
    double screenWidth() const override { return width_; }
    double screenHeight() const override { return height_; }
    void sendKeys(const QString &keystrokes) override;
    void hideControls() override {}
    void showControls() override {}
    void focusEditView() override {}
    void focusWindow() override {}
    Canvas &canvas() override { return canvas_; }
    double windowWidth() const override { return width_; }
    double windowHeight() const override { return height_; }
    Prompts &prompts() override { return prompts_; }
    void doEvents() override;
    bool windowVisible() const override { return true; }

private:
    DrawingEngine *engine_ = nullptr;
    ImageCanvas canvas_;
    AnswerFilePrompts prompts_{{}};
    double width_;
    double height_;
    QString editText_;
    std::vector<int> queuedKeys_;
    long blocks_ = 0;
};
