#pragma once

#include <QString>

// Where the help window and the About window find their page: beside the
// program in the folder "Aide", or in the development tree when the program
// runs as DebugVernalix.exe.
QString helpPagePath(const QString &applicationFolder, const QString &executableName,
                     const QString &pageName);
