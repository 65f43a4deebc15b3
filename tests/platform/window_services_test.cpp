/*
 * Checks three small platform lookups against fixed expectations: the key code of a keystroke
 * text, the answer a message style gives by default, and the program folder with the hand-over
 * file in it.
 */
#include "platform/prompts/key_codes.h"
#include "platform/files/program_folder.h"
#include "platform/prompts/prompts.h"
#include "qstring_printer.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

TEST(KeystrokeCode, NamesTheKeyAWindowSendsItself)
{
    // Letter case makes no difference, braces do: "{u}" and "{U}" give 'U', but a bare "u" gives
    // 0, as do empty braces and a name or sign without a code.
    const std::pair<const char *, int> cases[] = {
        {"{up}", keys::up},   {"{UP}", keys::up},       {"{ENTER}", keys::enter}, {"{esc}", keys::escape},
        {"{down}", keys::down}, {"{left}", keys::left}, {"{right}", keys::right},  {"{u}", 'U'},
        {"{U}", 'U'},         {"{7}", '7'},             {"u", 0},                 {"{}", 0},
        {"{page}", 0},        {"{%}", 0},
    };
    for (const auto &[keystroke, code] : cases)
        EXPECT_EQ(keystrokeCode(QString::fromLatin1(keystroke)), code) << keystroke;
}

TEST(DefaultAnswer, IsTheFirstButtonOrTheSecondWhenAsked)
{
    const std::pair<int, msg::Answer> cases[] = {
        {msg::OkOnly, msg::Ok},
        {msg::OkCancel | msg::Question, msg::Ok},
        {msg::OkCancel | msg::DefaultButton2, msg::Cancel},
        {msg::YesNo, msg::Yes},
        {msg::YesNo | msg::DefaultButton2, msg::No},
        {msg::YesNoCancel | msg::Exclamation, msg::Yes},
        {msg::AbortRetryIgnore, msg::Abort},
        {msg::RetryCancel | msg::DefaultButton2, msg::Cancel},
    };
    for (const auto &[style, answer] : cases)
        EXPECT_EQ(msg::defaultAnswer(style), answer) << style;
}

TEST(ProgramFolder, IsTheFolderNamedByTheEnvironment)
{
    // The variable outlives this test: whatever runs later in the same process finds it set.
    qputenv("VEXONC_HOME", "/srv/vexonc");
    EXPECT_EQ(programFolder(), QStringLiteral("/srv/vexonc"));
    EXPECT_EQ(handOverFilePath(), QStringLiteral("/srv/vexonc/tenmp.$$$"));
}

}
