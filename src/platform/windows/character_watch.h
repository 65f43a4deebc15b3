#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QTextDocument;

// Tells the changes of a text document's characters (typing, a paste, a drop, a
// new text, an undo or a redo of one) from the changes of their format alone (a
// colour, a size, a mark), which Qt reports alike. It keeps a copy of the
// characters to compare each change with.
class CharacterWatch : public QObject {
public:
    // `changed` runs after every change of the characters.
    CharacterWatch(QTextDocument &document, std::function<void()> changed);

    // How many changes of the characters there have been.
    int changes() const { return changes_; }
    // The document's characters as they stand, each break one character, the break
    // after the last line left out.
    const QString &characters() const { return characters_; }

private:
    void compare(int position, int removed, int added);
    QString charactersAt(int position, int length) const;

    QTextDocument &document_;
    std::function<void()> changed_;
    QString characters_;
    int changes_ = 0;
};
