#include "QtFrench.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

#include <clocale>
#include <cstring>

namespace QtFrench {

namespace {

// Every variable from which Qt or the C library may read a locale.
const char *const kVariables[] = {"LC_ALL", "LC_NUMERIC", "LC_TIME", "LC_MONETARY", "LC_MESSAGES",
                                  "LC_MEASUREMENT", "LC_COLLATE", "LANG", "LANGUAGE"};

struct Gap {
    const char *context;
    const char *source;
    const char *french;
};

// Texts of Qt 6 that its French translation does not hold.
const Gap kGaps[] = {
    {"QAbstractFileIconProvider", "Drive", "Disque"},
    {"QAbstractFileIconProvider", "File", "Fichier"},
    {"QAbstractFileIconProvider", "File Folder", "Dossier"},
    {"QAbstractFileIconProvider", "Folder", "Dossier"},
    {"QAbstractFileIconProvider", "Alias", "Alias"},
    {"QAbstractFileIconProvider", "Shortcut", "Raccourci"},
    {"QAbstractFileIconProvider", "Unknown", "Inconnu"},
};

} // namespace

Environment::Environment()
{
    for (const char *name : kVariables) {
        if (qEnvironmentVariableIsSet(name))
            m_saved.append({name, qgetenv(name)});
        else
            m_saved.append({name, std::nullopt});
    }
    for (const char *name : kVariables)
        qunsetenv(name);
    qputenv("LC_ALL", "fr_FR.UTF-8");
    qputenv("LANGUAGE", "fr");
}

void Environment::restore()
{
    // Qt has read the system locale by now; make sure it has, then give the
    // environment and the C library their user's settings back.
    QLocale::system();
    for (const auto &[name, value] : std::as_const(m_saved)) {
        if (value)
            qputenv(name.constData(), *value);
        else
            qunsetenv(name.constData());
    }
    m_saved.clear();
    std::setlocale(LC_ALL, "");
}

QString Gaps::translate(const char *context, const char *sourceText, const char *, int) const
{
    if (!context || !sourceText)
        return QString();
    for (const Gap &gap : kGaps) {
        if (std::strcmp(context, gap.context) == 0 && std::strcmp(sourceText, gap.source) == 0)
            return QString::fromUtf8(gap.french);
    }
    return QString();
}

bool install(QCoreApplication *application)
{
    const QLocale french(QLocale::French, QLocale::France);
    QLocale::setDefault(french);
    auto *qt = new QTranslator(application);
    const bool found = qt->load(french, QStringLiteral("qtbase"), QStringLiteral("_"),
                                QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (found)
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    // Installed last, asked first: it answers only for its own texts.
    QCoreApplication::installTranslator(new Gaps(application));
    return found;
}

} // namespace QtFrench
