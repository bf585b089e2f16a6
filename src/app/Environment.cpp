/*
 * Answers the program's questions about the machine through Qt. current() returns the instance
 * given to setCurrent() when there is one, and otherwise a single real instance made on first use.
 */
#include "Environment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
Environment *g_override = nullptr;
}

QDate Environment::today() const
{
    return QDate::currentDate();
}

QString Environment::applicationFolder() const
{
    return QCoreApplication::applicationDirPath();
}

QString Environment::resourcesFolder() const
{
    const QDir dir(applicationFolder() + QStringLiteral("/Resources"));
    // A missing Resources folder gives an empty path rather than one that does not exist, so
    // callers only test for emptiness.
    return dir.exists() ? dir.absolutePath() : QString();
}

QString Environment::executableName() const
{
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

Environment &Environment::current()
{
    static Environment real;
    return g_override ? *g_override : real;
}

void Environment::setCurrent(Environment *env)
{
    g_override = env;
}
