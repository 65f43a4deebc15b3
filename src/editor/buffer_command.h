#pragma once

#include <cstdint>

// The pure part of fileload(MYP)'s dispatch: what a
// command value asks for, given whether the buffer is loaded on entry. The window
// runs the steps themselves; this only decides them, in this order:
//   1. when `offersSave` (the command may put another text into the edit view),
//      call `mysave` when `richtext2henkou` = 3;
//   2. return at once when `fname` is "" (no further step, not even the end steps);
//   3. when `clearsArrays`, ProgramBuffer::clearArrays();
//   4. when `restoresP`, `savedp` = `p`;
//   5. `p` = `pEntry`; when `unloads`, `fileloaded` = 0;
//   then `marks`, then `operation` (with `marktoggle` for a toggle request), then,
//   when `endSteps`, the end steps (`p` = `savedp` when `restoresP`; `lastp` = `p`;
//   close file numbers 1 and 2).
struct BufferCommand {
    enum class Operation {
        JoinIndicator, // 9999: p = lastp; set the join indicator 
        JoinSave,      // 9998: write the marked programs to file number 2 
        ReadViewCheck, // 9994: the read-view check, then p = lastp
        MacroFetch,    // 7265: fetch a macro program into tenmp.$$$
        ReadFile,      // read the file named by fname
        Empty,         // empty the buffer
        ShowPage,      // show page `argument` in the read view
        Select,        // select program `argument` 
    };
    enum class Marks {
        Keep,
        ClearAll, // 9996: every join mark 0
        MarkAll,  // 9997: every join mark -1
    };

    Operation operation = Operation::ReadFile;
    int argument = 0;
    Marks marks = Marks::Keep;
    bool marktoggle = false;
    bool offersSave = false;
    bool clearsArrays = false;
    bool restoresP = false;
    bool unloads = false;
    bool endSteps = true;
    // The value of `p` after the common first steps (and after 9996 and 9997, which
    // set it to 1 before the general rule).
    std::int16_t pEntry = 0;
};

// `loaded`: `fileloaded` = 1 on entry.
BufferCommand classifyCommand(std::int16_t myp, bool loaded);
