#pragma once

#include <QString>

#include <array>

// The 27 page buttons Command1(0 to 26) of the main editor: each has a
// caption (the number text of the first program of its page, or empty) and a
// visibility. The window owns the real buttons and implements this interface over
// them, so that a caption lives in one place only; the program buffer reads and
// writes the buttons through it.
class PageButtonSink {
public:
    static constexpr int count = 27;

    virtual ~PageButtonSink() = default;

    // i from 0 to 26.
    virtual QString caption(int i) const = 0;
    virtual void setCaption(int i, const QString &text) = 0;
    virtual void setVisible(int i, bool visible) = 0;
    virtual bool shown(int i) const = 0;
};

// Page buttons held as plain data, for tests and benchmarks. They start with empty
// captions and visible.
class PlainPageButtons : public PageButtonSink {
public:
    PlainPageButtons() { visible.fill(true); }

    QString caption(int i) const override { return captions.at(i); }
    void setCaption(int i, const QString &text) override { captions.at(i) = text; }
    void setVisible(int i, bool shown) override { visible.at(i) = shown; }
    bool shown(int i) const override { return visible.at(i); }

    std::array<QString, count> captions;
    std::array<bool, count> visible;
};
