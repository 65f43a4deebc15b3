#include "program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

QString programFolder()
{
    const QString home = qEnvironmentVariable("VEXONC_HOME");
    if (home.isEmpty())
        return QCoreApplication::applicationDirPath();
    if (QDir::isAbsolutePath(home))
        return home;
    // Made absolute once, against the current folder of the start, which a double
    // click into a folder of the file screen changes later.
    const QString absolute = QDir(home).absolutePath();
    qputenv("VEXONC_HOME", QFile::encodeName(absolute));
    return absolute;
}

QString handOverFilePath()
{
    return QDir(programFolder()).filePath(QStringLiteral("tenmp.$$$"));
}
