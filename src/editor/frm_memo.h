#pragma once

#include "platform/form.h"

class RichTextBox;

// The simple editor as far as it is built: one text under the file's path as its
// caption, shown and given the focus by the file screen.
class frmMemo : public Form {
public:
    static constexpr const char *formName = "frmMemo";
    explicit frmMemo(Forms &forms);

    RichTextBox *RichTextBox1;

    // Gives the window the focus, in its text.
    void SetFocus();

protected:
    void resizeEvent(QResizeEvent *event) override;
};
