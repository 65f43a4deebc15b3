#pragma once

#include "backplot/drawing_engine.h"
#include "headless_host.h"
#include "qstring_printer.h"

#include "platform/files/text_file.h"

#include <QDir>
#include <QTemporaryDir>

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

// An engine whose steps a test can take over for chosen blocks, to send a block to
// any re-entry point of the run. It also notes every block taken up, in order.
class SteeredEngine : public DrawingEngine {
public:
    using DrawingEngine::DrawingEngine;

    // At the `occurrence`th time `stage` comes for block `line` (0: every time),
    // `decide` runs instead of the step and says where the block goes.
    void steer(Stage stage, int line, std::function<Flow(RunLocals &)> decide, int occurrence = 1)
    {
        steering_.push_back({stage, line, occurrence, 0, std::move(decide)});
    }

    // After `stage` has run for block `line` (-1: any block), every time, `look` sees
    // the run's values and where the step sent the block. A step that a failure
    // abandoned is not seen.
    void observe(Stage stage, int line, std::function<void(RunLocals &, const Flow &)> look)
    {
        observers_.push_back({stage, line, std::move(look)});
    }

    // The index of every block taken up, in order.
    const std::vector<int> &blocks() const { return blocks_; }
    // True once the run has reached the end of the main program's text.
    bool reachedEnd() const { return endReached_.has_value(); }
    // The blocks taken up until the run first reached the end of the main program's
    // text (all of them when it never did).
    std::vector<int> blocksBeforeEnd() const
    {
        return std::vector<int>(blocks_.begin(), blocks_.begin() + std::ptrdiff_t(endReached_.value_or(blocks_.size())));
    }

    // The block's end-of-text step is passed over every time, as for a placeholder:
    // at the last line the run goes on to the step test and the end of its loop.
    void passOverEndOfText(int line)
    {
        steer(Stage::EndOfText, line, [](RunLocals &) { return Flow::next(); }, 0);
    }

protected:
    Flow runStage(Stage stage) override
    {
        RunLocals &r = *run();
        if (stage == Stage::HelpLine)
            blocks_.push_back(r.curline);
        if (stage == Stage::EndOfText && r.curline == r.lastline && statics().mynest == 0 && !endReached_)
            endReached_ = blocks_.size();
        for (Steering &s : steering_) {
            if (s.stage != stage || s.line != r.curline)
                continue;
            ++s.seen;
            if (s.occurrence == 0 || s.seen == s.occurrence)
                return s.decide(r);
        }
        const int line = r.curline;
        const Flow flow = DrawingEngine::runStage(stage);
        for (Observer &o : observers_)
            if (o.stage == stage && (o.line == -1 || o.line == line))
                o.look(*run(), flow);
        return flow;
    }

private:
    struct Steering {
        Stage stage;
        int line;
        int occurrence;
        int seen;
        std::function<Flow(RunLocals &)> decide;
    };
    struct Observer {
        Stage stage;
        int line;
        std::function<void(RunLocals &, const Flow &)> look;
    };
    std::vector<Steering> steering_;
    std::vector<Observer> observers_;
    std::vector<int> blocks_;
    std::optional<std::size_t> endReached_;
};

// A window of 15360 x 11520 twips with its drawing engine, the program folder in a
// folder of its own, and the controls hidden as the drawing command leaves them.
// Its user presses Enter at the end of the text and, once the scripted answers have
// run out, leaves the drawing at the end prompt (its default "Y" would draw again);
// a run that still goes on after `yieldBudget` yields has its window closed.
//
// What the run does by itself around its blocks: the main editor's run takes up its
// first block twice (the Up arrow it sends itself at its start comes back as "U" and
// draws again without moving the view), the simple editor's three times (its faked
// "D" and "U"). Leaving at the end prompt takes up the last block once more; the main
// editor's run then draws again from its first block (its own "U" keystroke) and
// leaves after it.
struct HeadlessRun {
    static constexpr int yieldBudget = 100000;

    explicit HeadlessRun(Profile profile = Profile::Main, QString lathe = QStringLiteral("t"))
        : engine(profile, host)
    {
        qputenv("VEXONC_HOME", folder.path().toLocal8Bit());
        host.attach(engine);
        host.hideControls();
        host.setYieldBudget(yieldBudget);
        host.scripted().answerWhenOut(QStringLiteral("Y"), QStringLiteral("N"));
        engine.state().lathemode = lathe;
    }

    // Draws the text once and returns the trace of the run.
    QStringList draw(const QString &text)
    {
        host.setEditText(text);
        engine.byouga();
        return host.trace();
    }

    // Runs `look` with the run's values at the head of a block, after its yield.
    void atBlock(int line, std::function<void(RunLocals &)> look, int occurrence = 1)
    {
        host.act(HeadlessHost::Yield::block(line, occurrence), [this, look] { look(*engine.run()); });
    }

    QString handOverFile() const { return QDir(folder.path()).filePath(QStringLiteral("tenmp.$$$")); }

    // A program file that macro calls fetch: it stands beside the loaded file, which
    // is in the run's program folder.
    void programFile(const QString &fileName, const QStringList &lines)
    {
        const QDir dir(folder.path());
        host.setLoadedFile(dir.filePath(QStringLiteral("MAIN.NC")));
        writeTextLines(dir.filePath(fileName), lines);
    }

    // The macro variables that hold a text: the locals of a level, then the commons,
    // each as "#n=text".
    QStringList variables(int level = 0)
    {
        const EngineState &st = engine.state();
        QStringList held;
        for (std::size_t n = 0; n < st.localvar.size(); ++n)
            if (!st.localvar[n][std::size_t(level)].isEmpty())
                held.append(QStringLiteral("#%1=%2").arg(n).arg(st.localvar[n][std::size_t(level)]));
        for (const auto &row : st.commonvar)
            if (!row[0].isEmpty() && !row[1].isEmpty())
                held.append(QStringLiteral("#%1=%2").arg(row[0], row[1]));
        return held;
    }

    QTemporaryDir folder;
    HeadlessHost host;
    SteeredEngine engine;
};

// The first lines of a small program, joined as the edit view holds them.
inline QString program(const QStringList &lines)
{
    return lines.join(QStringLiteral("\r\n"));
}

// The index of the first trace line that begins with `start`, from `from` on; -1 when
// there is none.
inline qsizetype indexStartingWith(const QStringList &trace, const QString &start, qsizetype from = 0)
{
    for (qsizetype i = from; i < trace.size(); ++i)
        if (trace[i].startsWith(start))
            return i;
    return -1;
}

// The trace up to the first end prompt (all of it when there was none): what the run
// drew before the user chose how to go on.
inline QStringList untilEndPrompt(const QStringList &trace)
{
    const qsizetype prompt = indexStartingWith(trace, QStringLiteral("input \"描画完了 描画を続けますか"));
    return prompt < 0 ? trace : trace.mid(0, prompt);
}
