#include "TextFiles.h"

#include "Cp1252.h"
#include "TextEncoding.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <csignal>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace TextFiles {

namespace {

const QString kNotAFile = QStringLiteral("ce n'est pas un fichier ordinaire");

// When the system said nothing (Qt refused the call itself), the cause is
// read from the file and its folder.
QString causeFromPath(const QString &path, bool writing)
{
    const QFileInfo info(path);
    if (info.isDir())
        return QStringLiteral("c'est un dossier");
    if (!writing && info.exists() && !info.isFile())
        return kNotAFile;
    if (writing && !info.absoluteDir().exists())
        return QStringLiteral("le dossier n'existe pas");
    if (!writing && !info.exists())
        return QStringLiteral("le fichier n'existe pas");
    return writing ? cause(0, writing) : QStringLiteral("la lecture a échoué");
}

QString readError(const QString &path, int systemError)
{
    const QString why = systemError != 0 ? cause(systemError, false) : causeFromPath(path, false);
    return QStringLiteral("Impossible de lire le fichier %1 : %2.").arg(QFileInfo(path).fileName(), why);
}

QString writeError(const QString &path, int systemError)
{
    const QString why = systemError != 0 ? cause(systemError, true) : causeFromPath(path, true);
    return QStringLiteral("Impossible d'enregistrer le fichier %1 : %2.").arg(QFileInfo(path).fileName(), why);
}

} // namespace

QString cause(int systemError, bool writing)
{
    switch (systemError) {
    case EACCES:
    case EPERM: // an immutable file, among others
        return QStringLiteral("accès refusé");
    case EROFS:
        return QStringLiteral("le disque est en lecture seule");
    case ENOSPC:
        return QStringLiteral("le disque est plein");
#ifdef EDQUOT
    case EDQUOT:
        return QStringLiteral("le quota d'espace disque est atteint");
#endif
    case EFBIG:
        return QStringLiteral("le fichier est trop grand");
    case ENOENT:
    case ENOTDIR:
        return writing ? QStringLiteral("le dossier n'existe pas") : QStringLiteral("le fichier n'existe pas");
    case EISDIR:
        return QStringLiteral("c'est un dossier");
    default:
        break;
    }
    return QStringLiteral("erreur du système de fichiers");
}

ReadResult openForReading(QFile &file, const QString &path)
{
    ReadResult r;
    file.setFileName(path);
    // A named pipe or a device would hold the program until something
    // writes to it, or never end: only regular files (or links to one) are
    // opened.
    const QFileInfo info(path);
    errno = 0;
    r.ok = (!info.exists() || info.isFile()) && file.open(QIODevice::ReadOnly);
    if (!r.ok)
        r.error = readError(path, errno);
    return r;
}

QString readFailure(const QFile &, const QString &path)
{
    // The system error of the failed read is long gone by the time the
    // reader gives up: the cause is read from the file.
    return readError(path, 0);
}

ReadResult readBytes(const QString &path, QByteArray *bytes)
{
    QFile file;
    ReadResult r = openForReading(file, path);
    if (!r.ok)
        return r;
    r.ok = false;
    errno = 0;
    *bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        r.error = readError(path, errno);
        bytes->clear();
        return r;
    }
    r.ok = true;
    return r;
}

ReadResult readText(const QString &path)
{
    QByteArray bytes;
    ReadResult r = readBytes(path, &bytes);
    if (r.ok)
        r.text = TextEncoding::decodeFile(bytes);
    return r;
}

WriteResult writeBytes(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    auto failed = [&](int systemError) {
        file.cancelWriting();
        return WriteResult{false, writeError(path, systemError)};
    };

    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return failed(errno);
    errno = 0;
    if (file.write(bytes) != bytes.size())
        return failed(errno);
    // A short content waits in Qt's buffer until commit(), which would then
    // rename a cut temporary file over the previous one and report success:
    // the bytes are written out, and on disk, before the commit.
    errno = 0;
    if (!file.flush())
        return failed(errno);
#ifdef Q_OS_UNIX
    errno = 0;
    if (::fsync(file.handle()) != 0 && errno != EINVAL)
        return failed(errno);
#endif
    errno = 0;
    if (!file.commit())
        return failed(errno);
    return {true, QString()};
}

WriteResult writeCp1252(const QString &path, const QString &text)
{
    return writeBytes(path, Cp1252::encode(text));
}

void ignoreFileSizeSignal()
{
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

QString replacedCharacters(const QString &text)
{
    // Enough to recognise them, short enough for a message box.
    constexpr qsizetype kNamed = 20;
    QStringList named = Cp1252::unstorable(text, kNamed + 1);
    if (named.isEmpty())
        return {};
    if (named.size() > kNamed) {
        named.removeLast();
        named << QStringLiteral("…");
    }
    return QStringLiteral("Ces caractères ne peuvent pas être enregistrés dans un fichier texte et seront "
                          "remplacés par « ? » : ")
         + named.join(QLatin1Char(' '));
}

QString endOfLine()
{
#ifdef Q_OS_WIN
    return QStringLiteral("\r\n");
#else
    return QStringLiteral("\n");
#endif
}

} // namespace TextFiles
