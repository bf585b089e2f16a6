/*
 * Picks where a help page lies from the executable's name: the development folder fixed at build
 * time, or "Aide" beside the program.
 */
#include "HelpPages.h"

#include "StartupRules.h"

#include <QDir>

#ifndef VX_DEV_HELP_DIR
#define VX_DEV_HELP_DIR ""
#endif

QString helpPagePath(const QString &applicationFolder, const QString &executableName,
                     const QString &pageName)
{
    if (StartupRules::usesDevelopmentHelp(executableName))
        return QDir(QStringLiteral(VX_DEV_HELP_DIR)).filePath(pageName);
    return QDir(applicationFolder).filePath(QStringLiteral("Aide/") + pageName);
}
