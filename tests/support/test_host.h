#pragma once

#include "nceval/engine_host.h"
#include "platform/recording_canvas.h"
#include "scripted_prompts.h"

// A window-less host for engine tests: a recording canvas of the window's size and
// scripted prompts.
class TestHost : public EngineHost {
public:
    explicit TestHost(double width = 15360, double height = 11520)
        : canvas_(width, height), width_(width), height_(height) {}

    Canvas &canvas() override { return canvas_; }
    double windowWidth() const override { return width_; }
    double windowHeight() const override { return height_; }
    Prompts &prompts() override { return prompts_; }
    void doEvents() override {}
    bool windowVisible() const override { return true; }

    void setWindowSize(double width, double height)
    {
        width_ = width;
        height_ = height;
        canvas_.resize(width, height);
    }

    RecordingCanvas &recording() { return canvas_; }
    ScriptedPrompts &scripted() { return prompts_; }

private:
    RecordingCanvas canvas_;
    ScriptedPrompts prompts_;
    double width_;
    double height_;
};
