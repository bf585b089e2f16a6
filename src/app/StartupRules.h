#pragma once

#include <QString>
#include <QStringList>

// What the main window works out when it opens: is this a debug run, which
// build number, and the text of the phonetic list. No window here: the
// messages to show come back as texts.
namespace StartupRules {

// "DebugVernalix.exe" or "Vernalix.debug", in any letter case.
bool isDebugRun(const QString &executableName);
// Only "DebugVernalix.exe" sends the help pages to the development tree.
bool usesDevelopmentHelp(const QString &executableName);

// The decimal number a line begins with (optional sign, then digits), 0 when
// it begins with none; clamped to what a 32-bit build number can hold.
int leadingNumber(const QString &line);

// The build number zero-padded to four characters, never cut.
QString buildText(int build);

QString messagePhonetiqueMissing(); // M1
QString messageCompteMissing();     // M2

struct Result {
    int build = 0;
    QString listePhon;
    QStringList messages; // shown in this order, each in a plain box
};

// Reads (and in a debug run rewrites) the files beside the program.
Result load(const QString &applicationFolder, const QString &executableName);

// Reads phonétique.txt from the folder: true with its whole text, or false
// when it is missing or unreadable.
bool readPhonetique(const QString &applicationFolder, QString *text);

} // namespace StartupRules
