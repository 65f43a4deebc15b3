#pragma once

class RichTextBox;

// Whether the user changed a text view since the program last filled or saved it.
// Every change of the view's characters counts (typing, a paste, a drop, an
// undo), except the changes that the program makes itself through `asProgram`; a
// change of format alone (a size, a colour) never does.
class UserEdits {
public:
    void watch(RichTextBox &view);

    bool changed() const { return changed_; }
    // The text is as filled or saved.
    void forget() { changed_ = false; }

    template <typename Change> void asProgram(Change change)
    {
        ++programEdits_;
        change();
        --programEdits_;
    }

private:
    bool changed_ = false;
    int programEdits_ = 0;
};
