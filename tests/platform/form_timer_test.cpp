#include "poll_until.h"
#include "scripted_prompts.h"

#include "platform/windows/form_timer.h"
#include "platform/windows/forms.h"
#include "platform/prompts/print_progress.h"

#include <QPrinter>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// File dialogs that the user keeps open 100 ms, the program's events running
// meanwhile as under a modal dialog, before cancelling them.
class LingeringDialogs : public FileDialogs {
public:
    std::optional<QString> open(const FileDialogRequest &) override
    {
        linger();
        return std::nullopt;
    }
    std::optional<QString> save(const FileDialogRequest &) override
    {
        linger();
        return std::nullopt;
    }
    bool setUpPrinter(QPrinter &, int) override
    {
        linger();
        return false;
    }
    std::unique_ptr<PrintProgress> printProgress() override { return nullptr; }

private:
    static void linger() { QTest::qWait(100); }
};

struct BoxCase {
    const char *meaning;
    std::function<void(Forms &)> open;
};

class FormTimerTest : public testing::TestWithParam<BoxCase> {};

// A procedure waiting in a box or a dialog is never broken into by a tick; the
// ticks come again once it has returned.
TEST_P(FormTimerTest, PassesOverItsTicksWhileABoxIsOpen)
{
    ScriptedPrompts prompts;
    prompts.whileOpen([](const QString &) { QTest::qWait(100); });
    LingeringDialogs dialogs;
    Forms forms(prompts, dialogs);
    int ticks = 0;
    FormTimer timer(forms, [&] { ++ticks; });
    timer.start(5);
    GetParam().open(forms);
    EXPECT_EQ(ticks, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks > 0; }, generousWaitMs));
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, FormTimerTest,
    testing::Values(BoxCase{"MessageBox", [](Forms &f) { f.prompts().msgBox(QStringLiteral("m")); }},
                    BoxCase{"InputBox", [](Forms &f) { f.prompts().inputBox(QStringLiteral("p")); }},
                    BoxCase{"OpenDialog", [](Forms &f) { f.dialogs().open({}); }},
                    BoxCase{"SaveDialog", [](Forms &f) { f.dialogs().save({}); }},
                    BoxCase{"PrinterDialog",
                            [](Forms &f) {
                                QPrinter printer;
                                f.dialogs().setUpPrinter(printer, 1);
                            }}),
    [](const auto &info) { return std::string(info.param.meaning); });

}
