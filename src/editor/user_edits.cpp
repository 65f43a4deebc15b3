#include "user_edits.h"

#include "platform/rich_text_box.h"

#include <QTextDocument>

void UserEdits::watch(RichTextBox &view)
{
    connect(view.document(), &QTextDocument::contentsChange, this, [this] {
        if (programEdits_ == 0)
            changed_ = true;
    });
}
