/*
 * Works out at start-up whether this is a debug run, which build number it carries and the
 * phonetic list's text, handing back any messages as texts. In a debug run, load reads compte.txt
 * beside the program, takes the number its first line begins with, adds one and writes the new
 * number back in Windows-1252; any other run gets the fixed build 1010. Then phonétique.txt is
 * read, and a message is added when it cannot be.
 */
#include "StartupRules.h"

#include "TextFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <limits>

namespace StartupRules {

namespace {
const QString kPhonetique = QStringLiteral("phonétique.txt");
const QString kCompte = QStringLiteral("compte.txt");
} // namespace

bool isDebugRun(const QString &executableName)
{
    // Every name that usesDevelopmentHelp accepts is also a debug run.
    return usesDevelopmentHelp(executableName)
        || executableName.compare(QLatin1String("Vernalix.debug"), Qt::CaseInsensitive) == 0;
}

bool usesDevelopmentHelp(const QString &executableName)
{
    return executableName.compare(QLatin1String("DebugVernalix.exe"), Qt::CaseInsensitive) == 0;
}

int leadingNumber(const QString &line)
{
    qsizetype i = 0;
    while (i < line.size() && (line.at(i) == QLatin1Char(' ') || line.at(i) == QLatin1Char('\t')))
        ++i;
    bool negative = false;
    if (i < line.size() && (line.at(i) == QLatin1Char('-') || line.at(i) == QLatin1Char('+'))) {
        negative = line.at(i) == QLatin1Char('-');
        ++i;
    }
    qint64 value = 0;
    bool any = false;
    // Only ASCII digits count: any other Unicode digit ends the number, so "  42 builds" gives 42.
    while (i < line.size() && line.at(i).isDigit() && line.at(i).unicode() < 128) {
        any = true;
        value = value * 10 + line.at(i).digitValue();
        // Pinning the value at int max + 1 keeps a long run of digits from overflowing qint64; the
        // final clamp turns it into int max, or into int min when negative, since -(max + 1) is
        // int min.
        if (value > std::numeric_limits<int>::max())
            value = qint64(std::numeric_limits<int>::max()) + 1; // saturate, keep reading
        ++i;
    }
    if (!any)
        return 0;
    if (negative)
        return int(qMax(-value, qint64(std::numeric_limits<int>::min())));
    return int(qMin(value, qint64(std::numeric_limits<int>::max())));
}

QString buildText(int build)
{
    const QString digits = QString::number(build);
    // 7 becomes "0007"; 12345 keeps all five digits.
    return digits.size() >= 4 ? digits : QString(4 - digits.size(), QLatin1Char('0')) + digits;
}

QString messagePhonetiqueMissing()
{
    const QString eol = TextFiles::endOfLine();
    return QStringLiteral("Impossible de trouver le fichier phonétique.txt :") + eol
         + QStringLiteral("l'outil de correction des dictées ne sera plus accessible.") + eol
         + QStringLiteral("Pour corriger le problème replacez phonétique.txt") + eol
         + QStringLiteral("dans le répertoire de Vernalix ou réinstallez l'application.");
}

QString messageCompteMissing()
{
    const QString eol = TextFiles::endOfLine();
    return QStringLiteral("Impossible de trouver compte.txt : il doit être placé à la racine du "
                          "répertoire projet de Vernalix")
         + eol + eol + QStringLiteral("Cliquer sur 'Ok' pour continuer.");
}

bool readPhonetique(const QString &applicationFolder, QString *text)
{
    const QString path = QDir(applicationFolder).filePath(kPhonetique);
    // A path that is missing, or that is not a regular file, counts as missing.
    if (!QFileInfo(path).isFile())
        return false;
    const TextFiles::ReadResult r = TextFiles::readText(path);
    if (!r.ok)
        return false;
    *text = r.text;
    return true;
}

Result load(const QString &applicationFolder, const QString &executableName)
{
    Result result;
    const QDir folder(applicationFolder);
    if (isDebugRun(executableName)) {
        const QString comptePath = folder.filePath(kCompte);
        if (!QFileInfo(comptePath).isFile()) {
            // Without the counter, this returns at once: build stays 0 and phonétique.txt is not
            // read.
            result.messages << messageCompteMissing();
            return result;
        }
        // An unreadable counter counts as an empty one; a counter that cannot
        // be rewritten leaves this run's number as it is.
        QString firstLine;
        const TextFiles::ReadResult r = TextFiles::readText(comptePath);
        if (r.ok)
            firstLine = r.text.section(QLatin1Char('\n'), 0, 0);
        const int previous = leadingNumber(firstLine);
        // A counter already at int max stays there instead of overflowing.
        result.build = previous == std::numeric_limits<int>::max() ? previous : previous + 1;
        TextFiles::writeCp1252(comptePath, QString::number(result.build) + TextFiles::endOfLine());
    } else {
        result.build = 1010;
    }
    if (!readPhonetique(applicationFolder, &result.listePhon))
        result.messages << messagePhonetiqueMissing();
    return result;
}

} // namespace StartupRules
