/*
 * Gives the program folder, which an environment variable can set in place of the application's
 * own, and the hand-over file's path in it.
 */
#include "program_folder.h"

#include <QCoreApplication>
#include <QDir>

QString programFolder()
{
    const QString home = qEnvironmentVariable("VEXONC_HOME");
    return home.isEmpty() ? QCoreApplication::applicationDirPath() : home;
}

QString handOverFilePath()
{
    return QDir(programFolder()).filePath(QStringLiteral("tenmp.$$$"));
}
