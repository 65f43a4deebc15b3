#pragma once

#include "backplot/drawing_engine.h"
#include "headless_host.h"

#include "runtime/text_file.h"

#include <QDir>
#include <QTemporaryDir>

#include <functional>
#include <vector>

// An engine whose steps a test can take over for chosen blocks, to send a block to
// any re-entry point of the run. It also notes every block taken up, in order. At
// the last line of a called program it returns to the caller, as the end of the
// text does.
class SteeredEngine : public DrawingEngine {
public:
    using DrawingEngine::DrawingEngine;

    // At the `occurrence`th time `stage` comes for block `line` (0: every time),
    // `decide` runs instead of the step and says where the block goes.
    void steer(Stage stage, int line, std::function<Flow(RunLocals &)> decide, int occurrence = 1)
    {
        steering_.push_back({stage, line, occurrence, 0, std::move(decide)});
    }

    // The index of every block taken up, in order.
    const std::vector<int> &blocks() const { return blocks_; }

protected:
    Flow runStage(Stage stage) override
    {
        RunLocals &r = *run();
        if (stage == Stage::HelpLine)
            blocks_.push_back(r.curline);
        for (Steering &s : steering_) {
            if (s.stage != stage || s.line != r.curline)
                continue;
            ++s.seen;
            if (s.occurrence == 0 || s.seen == s.occurrence)
                return s.decide(r);
        }
        if (stage == Stage::EndOfText && statics().mynest > 0 && r.curline == r.lastline) {
            r.curline -= 1;
            return macroReturn();
        }
        return DrawingEngine::runStage(stage);
    }

private:
    struct Steering {
        Stage stage;
        int line;
        int occurrence;
        int seen;
        std::function<Flow(RunLocals &)> decide;
    };
    std::vector<Steering> steering_;
    std::vector<int> blocks_;
};

// A window of 15360 x 11520 twips with its drawing engine, the program folder in a
// folder of its own, and the controls hidden as the drawing command leaves them.
struct HeadlessRun {
    explicit HeadlessRun(Profile profile = Profile::Main, QString lathe = QStringLiteral("t"))
        : engine(profile, host)
    {
        qputenv("VEXONC_HOME", folder.path().toLocal8Bit());
        host.attach(engine);
        host.hideControls();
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
