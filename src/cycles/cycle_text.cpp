/*
 * Loads the program's lines once, capped by the constructor, so later lookups need no file.
 */
#include "cycle_text.h"

#include "platform/files/program_folder.h"
#include "runtime/run_error.h"
#include "platform/files/text_file.h"

#include <QFile>

#include <utility>

CycleText CycleText::takeHandOver()
{
    const QString path = handOverFilePath();
    QStringList lines;
    try {
        lines = readTextLines(path);
    } catch (const RunError &) {
        return CycleText({});
    }
    // Reached only after a successful read; a file that failed to read stays on disk.
    QFile::remove(path);
    return CycleText(std::move(lines));
}

CycleText::CycleText(QStringList lines) : lines_(std::move(lines))
{
    // Without this test, resize would pad a shorter text with empty lines.
    if (lines_.size() > lineLimit)
        lines_.resize(lineLimit);
}

QString CycleText::at(int index) const
{
    return index >= 0 && index < size() ? lines_[index] : QString();
}
