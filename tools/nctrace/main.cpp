// nctrace: one drawing run over a program file on a window without a screen,
// printed as one line per drawing operation and box. A test tool: golden tests
// compare its output, and a person can look at the PNG of the final drawing.

#include "answer_file.h"
#include "answer_file_prompts.h"

#include "backplot/drawing_engine.h"
#include "headless_host.h"
#include "platform/canvas/image_canvas.h"
#include "runtime/run_error.h"
#include "platform/files/text_file.h"

#include <QCommandLineParser>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

namespace {

// A raw string: backslashes print as written, and a closing parenthesis directly followed by a
// double quote would end it. The budgets quoted near the end repeat yieldBudget and
// defaultDrawingBudget, so a change to either has to be made here too.
const char *const usage = R"(Runs one drawing run over PROGRAM.nc on a window without a screen and prints
every drawing operation and box of the run, one line each, in the order they happen:
  line x1 y1 x2 y2 colour      pset x y colour      circle x y r colour
  box x1 y1 x2 y2 colour       print x y "text"     msgbox "text"
  input "prompt" "default" -> "answer"
Positions are window twips, numbers plain decimals, colours decimal (red in the
low byte). In texts a backslash, CR and LF print as \\, \r and \n.

PROGRAM.nc is read as the edit view shows it: code page 932, a line ends at CR,
CR LF or LF (the edit view shows a lone LF as a line break too).

The answers file (UTF-8, one answer a line, LF or CR LF) answers the run's boxes
in order. An input box takes the next line as typed (an empty line is an empty
answer). A message box with a choice takes the next line as its button: yes, no,
ok, cancel, abort, retry, ignore, y or n (any case; anything else presses the
default button). A box with only an OK button takes no line. When the lines run
out: the step prompt (default "y") gets "a", drawing on to the end; the end
prompt (default "Y") gets "N", leaving the drawing; other input boxes get their
default; message boxes get their default button, Yes to the quit question.

A macro call (G65, G66) fetches the called program from the folder of PROGRAM.nc:
the first file, in name order, whose name begins with the program name (O and
four digits).

Lines that begin with "@" are what the user does on the window while the run
draws, wherever they stand in the file; they take no box:
  @key PLACE KEY            presses KEY
  @click PLACE X Y [BUTTON] clicks at X, Y (window twips), button 1 unless given
PLACE is where the run yields: BLOCK (the head of that block, its index in the
text in hand counted from 0, the first time it is taken up), BLOCK:N (the Nth
time; the main editor's run takes up its first block twice, the simple editor's
three times), or wait:N (the Nth yield inside the run's waits for the corners of
a region zoom or for a key at the end of the text, counted over the whole run).
KEY is a letter or digit, enter, esc, space, up, down, left, right, f1 to f12,
or a key code of two or more digits; the window turns it into its drawing
command (enter and esc "esc", v "v", i "i", space and p "P", up and u "U", ...).
A line "@@..." is the answer "@...". At the end of the text the run waits for
any key: when no @ line acts at that yield, Enter is pressed. For example
  @key 5 esc        stop continuous drawing at block 5 (the step prompt follows)
  s1                the step prompt's answer: slow speed
  @key 8 v          at block 8 ask for a region zoom ...
  @click wait:1 2000 1000
  @click wait:2 6000 4000   ... and pick its corners

The program folder (for the hand-over file) is VEXONC_HOME when it is set, else a
new temporary folder. A run still going after 200000 yields, or once it has drawn
5000000 operations (or the number given by --budget), has its window closed;
nctrace then says so and exits with 3.)";

const int yieldBudget = 200000;
// About a thousand times what a long program draws: a run that redraws for ever is
// closed before its trace fills the memory.
const std::size_t defaultDrawingBudget = 5000000;

// What the command line asked for; the initial values hold for options not given. An empty answers
// path means no answers file, an empty png path no picture.
struct Options {
    QString lathe = QStringLiteral("t");
    Profile profile = Profile::Main;
    double width = 15360;
    double height = 11520;
    bool panel = false;
    std::size_t drawingBudget = defaultDrawingBudget;
    QString answers;
    QString png;
    QString program;
};

// Gives nothing for a value it refuses, upon which main prints the short usage and exits with 2.
// Help and unknown options do not get that far: process ends the program itself.
std::optional<Options> parseOptions(const QCoreApplication &app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromUtf8(usage));
    parser.addHelpOption();
    parser.addOptions({
        {QStringLiteral("lathe"), QStringLiteral("Lathe type: t vertical (default), m horizontal."), QStringLiteral("m|t")},
        {QStringLiteral("profile"), QStringLiteral("Editor window: main (default) or memo."), QStringLiteral("main|memo")},
        {QStringLiteral("size"), QStringLiteral("Window size in twips (default 15360x11520); the screen is as large."),
         QStringLiteral("WxH")},
        {QStringLiteral("panel"), QStringLiteral("Starts with the program panel shown, as an earlier run can leave it.")},
        {QStringLiteral("budget"), QStringLiteral("Drawing operations after which a run that does not end is closed."),
         QStringLiteral("OPS")},
        {QStringLiteral("answers"), QStringLiteral("Answers to the run's boxes, one a line; keys and clicks (@ lines)."), QStringLiteral("FILE")},
        {QStringLiteral("png"), QStringLiteral("Saves the drawing as a PNG: as it stood at the last end prompt, else before the run cleared its window."), QStringLiteral("OUT")},
    });
    parser.addPositionalArgument(QStringLiteral("PROGRAM.nc"), QStringLiteral("The program to draw."));
    parser.process(app);

    Options options;
    const QString lathe = parser.value(QStringLiteral("lathe"));
    const QString profile = parser.value(QStringLiteral("profile"));
    const QString size = parser.value(QStringLiteral("size"));
    // An option left out reads as an empty string, so empty passes here and the default in Options
    // stays.
    if (parser.positionalArguments().size() != 1 || !(lathe.isEmpty() || lathe == u"m" || lathe == u"t")
        || !(profile.isEmpty() || profile == u"main" || profile == u"memo"))
        return std::nullopt;
    if (!lathe.isEmpty())
        options.lathe = lathe;
    if (profile == u"memo")
        options.profile = Profile::Memo;
    if (!size.isEmpty()) {
        // Anchored at both ends with digits only, so signs, fractions and a capital X are refused;
        // "15360x11520" gives width 15360 and height 11520.
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^(\\d+)x(\\d+)$")).match(size);
        if (!m.hasMatch())
            return std::nullopt;
        options.width = m.captured(1).toDouble();
        options.height = m.captured(2).toDouble();
    }
    options.panel = parser.isSet(QStringLiteral("panel"));
    // Tested with isSet, not by an empty value, so that an empty budget is refused instead of
    // passing for the default.
    if (parser.isSet(QStringLiteral("budget"))) {
        bool whole = false;
        options.drawingBudget = parser.value(QStringLiteral("budget")).toULongLong(&whole);
        if (!whole || options.drawingBudget == 0)
            return std::nullopt;
    }
    options.answers = parser.value(QStringLiteral("answers"));
    options.png = parser.value(QStringLiteral("png"));
    options.program = parser.positionalArguments().constFirst();
    return options;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    // The exception ends in main's catch, which prints it and exits with 1; an answers file that
    // cannot be opened therefore stops the program before any drawing.
    if (!file.open(QIODevice::ReadOnly))
        throw RunError(RunError::FileNotFound, path);
    return file.readAll();
}

// Lines ended by CR, CR LF or LF; a last line end adds no empty line.
QStringList anyLines(const QString &text)
{
    // CR LF has to stand before CR in the pattern: the other way round, one CR LF would count as
    // two line ends and put an empty line between, which would then answer a box.
    QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    // Only one empty piece goes: "a" with one line end gives one line, "a" with two gives "a" and
    // an empty answer. Empty text gives no lines.
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

QStringList answerLines(const QString &path)
{
    // Without a path the list is empty, so the boxes get their fallback replies from the start.
    return path.isEmpty() ? QStringList() : anyLines(QString::fromUtf8(fileBytes(path)));
}

// The user's keys and clicks, played at their yields through the window's handlers.
void schedule(HeadlessHost &host, const std::vector<UserInput> &inputs)
{
    for (const UserInput &input : inputs) {
        const HeadlessHost::Yield at = input.atWait ? HeadlessHost::Yield::wait(input.number)
                                                    : HeadlessHost::Yield::block(input.number, input.occurrence);
        if (input.kind == UserInput::Key)
            host.pressKey(at, input.keyCode);
        else
            host.click(at, input.x, input.y, input.button);
    }
}

QString escaped(QString line)
{
    // Backslashes go first; done later, this step would double the ones just written for CR and
    // LF, and a line break would print like a backslash followed by a letter.
    return line.replace(u'\\', QLatin1String("\\\\")).replace(u'\r', QLatin1String("\\r")).replace(u'\n', QLatin1String("\\n"));
}

// The drawing as the user last saw it: a run that returns clears its window to the
// button face last, and a picture of that would show nothing.
// Answers from the answers file, and notes how much had been drawn when the end
// prompt (default "Y") was last shown: the finished drawing as the user saw it.
class EndPromptPicture : public Prompts {
public:
    // Keeps references only, so the wrapped prompts and the canvas must outlive this object; trace
    // declares both owners ahead of it.
    EndPromptPicture(Prompts &answers, const RecordingCanvas &canvas) : answers_(answers), canvas_(canvas) {}

    msg::Answer msgBox(const QString &text, int style, const QString &title) override
    {
        return answers_.msgBox(text, style, title);
    }
    QString inputBox(const QString &prompt, const QString &title, const QString &defaultText,
                     std::optional<ScreenPos> pos) override
    {
        // Noted before the answer is given, so nothing drawn in response counts. A further end
        // prompt overwrites the number, which leaves the last one; the small "y" of the step
        // prompt does not match.
        if (defaultText == u"Y")
            drawn_ = canvas_.ops().size();
        return answers_.inputBox(prompt, title, defaultText, pos);
    }
    // Empty as long as no end prompt has come up; trace then falls back to opsBeforeLeaving.
    std::optional<std::size_t> drawn() const { return drawn_; }

private:
    Prompts &answers_;
    const RecordingCanvas &canvas_;
    std::optional<std::size_t> drawn_;
};

// Leaves out the last operation if it is a box in the button-face colour: 120 operations ending in
// one give 119, any other ending gives all 120. The empty test comes first because back needs an
// element.
std::size_t opsBeforeLeaving(const RecordingCanvas &canvas)
{
    const auto &ops = canvas.ops();
    const bool cleared = !ops.empty() && ops.back().kind == RecordingCanvas::Op::Box
                         && ops.back().colour == colours::buttonFace;
    return cleared ? ops.size() - 1 : ops.size();
}

// Performs the run and gives the exit code: 0 done, 1 picture not written, 2 faulty input line, 3
// closed by a budget. All set-up has to stand before byouga, which does the drawing and meets the
// scheduled inputs at its yields.
int trace(const Options &options)
{
    const QString text = readTextLines(options.program).join(QStringLiteral("\r\n"));
    QString faulty;
    const std::optional<AnswerFile> file = readAnswerFile(answerLines(options.answers), &faulty);
    if (!file) {
        std::fprintf(stderr, "nctrace: %s: not a key or click: %s\n", qPrintable(options.answers),
                     faulty.toUtf8().constData());
        return 2;
    }
    AnswerFilePrompts answers(file->answers);

    HeadlessHost host(options.width, options.height);
    DrawingEngine engine(options.profile, host);
    // Host and engine need each other: the engine takes the host when built, and the host learns
    // of the engine here.
    host.attach(engine);
    EndPromptPicture picture(answers, host.recording());
    host.answerWith(picture);
    host.setEditText(text);
    host.setLoadedFile(options.program);
    host.setYieldBudget(yieldBudget, options.drawingBudget);
    // Inputs are registered ahead of the run, as an early yield such as block 0 would otherwise
    // pass before its key was known.
    schedule(host, file->inputs);
    engine.state().lathemode = options.lathe;
    if (options.panel)
        engine.statics().flgprog = 1;
    engine.byouga();

    // Printed before the budget check, so a run that was closed still leaves its trace.
    for (const QString &line : host.trace())
        std::printf("%s\n", escaped(line).toUtf8().constData());
    if (!options.png.isEmpty()) {
        ImageCanvas image(options.width, options.height);
        // Replays only the first operations, up to the last end prompt or, without one, up to the
        // clearing box.
        host.recording().replayOn(image, picture.drawn().value_or(opsBeforeLeaving(host.recording())));
        // A failed save returns 1 even if a budget closed the run, as that check comes after.
        if (!image.savePng(options.png)) {
            std::fprintf(stderr, "nctrace: cannot write %s\n", qPrintable(options.png));
            return 1;
        }
    }
    if (host.closedByBudget()) {
        // %d matches yieldBudget's int and %zu the std::size_t of drawingBudget; a change of
        // either type needs one here.
        std::fprintf(stderr, "nctrace: the run did not end; its window was closed after %d yields or %zu drawing operations\n",
                     yieldBudget, options.drawingBudget);
        return 3;
    }
    return 0;
}

}

// The application object has to exist before parseOptions runs, yet its type depends on --png;
// hence the look through the raw arguments, whose five-character match also takes "--png=FILE".
int main(int argc, char **argv)
{
    // Only the PNG needs fonts, and with them a windowing platform: none on screen.
    const bool png = std::any_of(argv + 1, argv + argc, [](const char *arg) { return std::strncmp(arg, "--png", 5) == 0; });
    // QGuiApplication reads this when it is constructed, so it is set beforehand; a platform
    // already chosen in the environment stays.
    if (png && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::unique_ptr<QCoreApplication> app;
    if (png)
        app = std::make_unique<QGuiApplication>(argc, argv);
    else
        app = std::make_unique<QCoreApplication>(argc, argv);
    const std::optional<Options> options = parseOptions(*app);
    if (!options) {
        std::fprintf(stderr, "usage: nctrace [--lathe m|t] [--profile main|memo] [--size WxH] [--panel] "
                             "[--answers FILE] [--png OUT] PROGRAM.nc\n(nctrace --help tells more)\n");
        return 2;
    }
    // Lives to the end of main, where its destructor removes the folder; declared inside the if,
    // it would be gone before the run could use it.
    QTemporaryDir folder;
    if (qEnvironmentVariableIsEmpty("VEXONC_HOME"))
        qputenv("VEXONC_HOME", folder.path().toLocal8Bit());
    try {
        return trace(*options);
    } catch (const RunError &error) {
        std::fprintf(stderr, "nctrace: %s\n", error.what());
        return 1;
    }
}
