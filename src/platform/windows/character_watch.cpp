#include "character_watch.h"

#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

CharacterWatch::CharacterWatch(QTextDocument &document, std::function<void()> changed)
    : document_(document), changed_(std::move(changed)),
      characters_(charactersAt(0, document.characterCount()))
{
    connect(&document, &QTextDocument::contentsChange, this, &CharacterWatch::compare);
}

// Qt reports a change as the characters from `position` on that `removed` counted
// before and `added` counts now; a change of format alone reports the same
// characters.
void CharacterWatch::compare(int position, int removed, int added)
{
    const QString now = charactersAt(position, added);
    const bool same = QStringView(characters_).mid(position, removed) == now;
    characters_.replace(position, removed, now);
    if (characters_.size() != document_.characterCount() - 1)
        characters_ = charactersAt(0, document_.characterCount());
    if (same)
        return;
    ++changes_;
    if (changed_)
        changed_();
}

// The characters of the document in a range, the break after the last line left
// out; each break inside is one character.
QString CharacterWatch::charactersAt(int position, int length) const
{
    const int end = document_.characterCount() - 1;
    QTextCursor cursor(&document_);
    cursor.setPosition(std::clamp(position, 0, end));
    cursor.setPosition(std::clamp(position + length, 0, end), QTextCursor::KeepAnchor);
    return cursor.selectedText();
}
