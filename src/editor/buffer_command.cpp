/*
 * Turns a command number and the loaded state into a filled BufferCommand, touching nothing else.
 * The exact codes are matched first, because the range tests after them would take 9999 for a
 * toggle and a page.
 */
#include "buffer_command.h"

BufferCommand classifyCommand(std::int16_t myp, bool loaded)
{
    using Op = BufferCommand::Operation;
    BufferCommand command;
    command.clearsArrays = myp == -1;
    command.restoresP = myp >= 1000 && myp <= 1026;
    command.unloads = myp < 0;
    command.pEntry = myp < 0 ? std::int16_t(0) : myp;
    // A negative command counts as unloaded whatever the caller passed, so it ends as ReadFile
    // with entry 0.
    if (command.unloads)
        loaded = false;

    switch (myp) {
    case 9999:
        command.operation = Op::JoinIndicator;
        return command;
    case 9998:
        command.operation = Op::JoinSave;
        return command;
    case 9997:
    case 9996:
        command.marks = myp == 9997 ? BufferCommand::Marks::MarkAll : BufferCommand::Marks::ClearAll;
        command.pEntry = 1;
        // Goes on to the general rule, where entry 1 selects program 1, or the file is read if
        // none is loaded.
        break;
    case 9994:
        command.operation = Op::ReadViewCheck;
        command.endSteps = false;
        return command;
    case 7265:
        command.operation = Op::MacroFetch;
        command.endSteps = false;
        return command;
    default:
        break;
    }

    // The general rule. Only a reading, an emptying and a selection may put another
    // text into the edit view, so only they offer to save a modified one first.
    command.offersSave = true;
    int value = command.pEntry;
    if (!loaded) {
        command.operation = Op::ReadFile;
        return command;
    }
    // 2005 becomes 5 with the toggle set and selects program 5, while `pEntry` stays 2005.
    if (value >= 2000) {
        value -= 2000;
        command.marktoggle = true;
    }
    if (value >= 1000) {
        command.operation = Op::ShowPage;
        command.argument = value - 1000;
        command.offersSave = false;
    } else if (value == 0) {
        command.operation = Op::Empty;
    } else {
        command.operation = Op::Select;
        command.argument = value;
    }
    return command;
}
