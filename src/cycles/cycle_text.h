#pragma once

#include <QString>
#include <QStringList>

// The program text being drawn, as the roughing cycle reads it back from the
// hand-over file "tenmp.$$$": one block per line, indexed as the drawing run
// indexes it, at most as many lines as the run itself keeps.
class CycleText {
public:
    static constexpr int lineLimit = 3001;

    // Reads the hand-over file and deletes it. A file that cannot be read gives an
    // empty text, in which no cycle block can be found.
    static CycleText takeHandOver();

    explicit CycleText(QStringList lines);

    int size() const { return int(lines_.size()); }
    bool holds(double index) const { return index >= 0 && index < size(); }
    // The block at an index; the empty text outside the text.
    QString at(int index) const;

private:
    QStringList lines_;
};
