#pragma once

#include "answer_file_prompts.h"
#include "test_host.h"

#include "backplot/drawing_engine.h"
#include "platform/canvas/image_canvas.h"

#include <QString>

#include <utility>
#include <vector>

// A window without a screen for timing drawing runs: the run paints an image, its
// keystrokes come back through the key handler at the next yield, a wait at the end
// of the text is ended by a key, and its boxes take their default answers (the end
// prompt leaves the drawing, the quit question ends it).
class BenchHost : public TestHost {
public:
    BenchHost(double width, double height) : TestHost(width, height), canvas_(width, height) {}

    void attach(DrawingEngine &engine) { engine_ = &engine; }
    // Blocks taken up since the last call.
    long takeBlocks() { return std::exchange(blocks_, 0); }

    void sendKeys(const QString &keystrokes) override;
    Canvas &canvas() override { return canvas_; }
    Prompts &prompts() override { return prompts_; }
    void doEvents() override;

private:
    DrawingEngine *engine_ = nullptr;
    ImageCanvas canvas_;
    AnswerFilePrompts prompts_{{}};
    std::vector<int> queuedKeys_;
    long blocks_ = 0;
};
