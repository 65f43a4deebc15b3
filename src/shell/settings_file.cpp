#include "settings_file.h"

#include "platform/files/folder_times.h"

#include "runtime/run_error.h"
#include "platform/files/text_file.h"

#include <QFileInfo>

namespace {

// The first equals sign of a line, half- or full-width; -1 when there is none.
qsizetype equalsSign(const QString &line)
{
    for (qsizetype i = 0; i < line.size(); ++i)
        if (line[i] == u'=' || line[i] == u'\uFF1D')
            return i;
    return -1;
}

QString machineCode(const QString &line)
{
    const qsizetype eq = equalsSign(line);
    QString code = eq < 0 ? line : line.mid(eq + 1);
    qsizetype lead = 0;
    while (lead < code.size() && code[lead] == u' ')
        ++lead;
    return code.mid(lead);
}

QString latheType(const QString &line)
{
    // Counted from 1 as the line is read: the two characters after the sign, or the
    // first two of the line when it has none.
    const qsizetype sign = equalsSign(line) + 1;
    const auto isT = [&](qsizetype at) { return at >= 1 && at <= line.size() && line[at - 1] == u't'; };
    return isT(sign + 1) || isT(sign + 2) ? QStringLiteral("t") : QStringLiteral("m");
}

}

QStringList defaultSettingsLines()
{
    return {QStringLiteral("Dir0 =rv4"), QStringLiteral("Dir1 =rvk"), QStringLiteral("Dir2 =53m"),
            QStringLiteral("Dir3 =53n"), QStringLiteral("tate/yoko =tate")};
}

const std::array<QString, 4> &defaultMachineCodes()
{
    static const std::array<QString, 4> codes = {QStringLiteral("rv4"), QStringLiteral("rvk"),
                                                 QStringLiteral("53m"), QStringLiteral("53n")};
    return codes;
}

MachineSettings parseSettings(const QStringList &lines)
{
    MachineSettings settings;
    std::size_t taken = 0;
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1String("Dir")) || line.startsWith(QLatin1String("dir"))) {
            if (taken < settings.mdir.size())
                settings.mdir[taken++] = machineCode(line);
        } else if (line.startsWith(QLatin1String("tate/yoko"))) {
            settings.lathemode = latheType(line);
        }
    }
    return settings;
}

MachineSettings loadSettings(const QString &path)
{
    MachineSettings settings;
    try {
        // Made at the first start, without dating the program folder.
        if (!QFileInfo::exists(path))
            keepFolderTimes(QFileInfo(path).absolutePath(), [&] { writeTextLines(path, defaultSettingsLines()); });
        settings = parseSettings(readTextLines(path));
    } catch (const RunError &) {
        // Without a settings file the shop's codes are the defaults.
    }
    for (std::size_t i = 0; i < settings.mdir.size(); ++i)
        if (settings.mdir[i].isEmpty())
            settings.mdir[i] = defaultMachineCodes()[i];
    return settings;
}
