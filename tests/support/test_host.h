#pragma once

#include "nceval/engine_host.h"
#include "platform/prompts/program_fetch.h"
#include "platform/canvas/recording_canvas.h"
#include "scripted_prompts.h"

#include <QFileInfo>

// A window-less host for engine tests: a recording canvas of the window's size,
// scripted prompts, and a window that fills the screen, holds an edit text and
// otherwise lets nothing happen (no events, no controls). It has no file loaded
// unless a test loads one, and fetches called programs from that file's folder.
// The headless host adds what a drawing run needs of the window.
class TestHost : public EngineHost {
public:
    explicit TestHost(double width = 15360, double height = 11520)
        : canvas_(width, height), width_(width), height_(height) {}

    QString editText() const override { return editText_; }
    double screenWidth() const override { return width_; }
    double screenHeight() const override { return height_; }
    void sendKeys(const QString &) override {}
    void hideControls() override {}
    void showControls() override {}
    void focusEditView() override {}
    void focusWindow() override {}

    Canvas &canvas() override { return canvas_; }
    double windowWidth() const override { return width_; }
    double windowHeight() const override { return height_; }
    Prompts &prompts() override { return prompts_; }
    void doEvents() override {}
    bool windowVisible() const override { return true; }
    void fetchProgram(const QString &name) override { fetchCalledProgram(prompts(), loadedFolder(), name, true); }

    void setWindowSize(double width, double height)
    {
        width_ = width;
        height_ = height;
        canvas_.resize(width, height);
    }
    void setEditText(const QString &text) { editText_ = text; }
    // The file the window has loaded; empty: none.
    void setLoadedFile(const QString &path) { loadedFile_ = path; }
    QString loadedFolder() const { return loadedFile_.isEmpty() ? QString() : QFileInfo(loadedFile_).absolutePath(); }

    RecordingCanvas &recording() { return canvas_; }
    const RecordingCanvas &recording() const { return canvas_; }
    ScriptedPrompts &scripted() { return prompts_; }

private:
    RecordingCanvas canvas_;
    ScriptedPrompts prompts_;
    double width_;
    double height_;
    QString editText_;
    QString loadedFile_;
};
