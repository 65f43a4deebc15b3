#pragma once

// Which editor window an engine belongs to. The simple editor's engine differs from
// the main editor's in a few messages, offsets and skipped steps; every such place
// tests this value instead of keeping a second copy of the code.
enum class Profile {
    Main, // Frm編集, the main editor window
    Memo, // frmMemo, the simple editor window
};
