#include "TextFiles.h"

#include "Cp1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace TextFiles {

namespace {

// Qt's own error strings are English; the user reads French.
QString reason(const QFileDevice &file, const QString &path, bool writing)
{
    const QFileInfo info(path);
    switch (file.error()) {
    case QFileDevice::ReadError:
        return QStringLiteral("la lecture a échoué");
    case QFileDevice::WriteError:
    case QFileDevice::ResizeError:
        return QStringLiteral("l'écriture a échoué (disque plein ?)");
    default:
        break;
    }
    if (writing && !info.absoluteDir().exists())
        return QStringLiteral("le dossier n'existe pas");
    if (!writing && !info.exists())
        return QStringLiteral("le fichier n'existe pas");
    if (info.isDir())
        return QStringLiteral("c'est un dossier");
    if (file.error() == QFileDevice::OpenError || file.error() == QFileDevice::PermissionsError)
        return QStringLiteral("accès refusé");
    return QStringLiteral("erreur du système de fichiers");
}

QString readError(const QFileDevice &file, const QString &path)
{
    return QStringLiteral("Impossible de lire le fichier %1 : %2.")
        .arg(QFileInfo(path).fileName(), reason(file, path, false));
}

QString writeError(const QFileDevice &file, const QString &path)
{
    return QStringLiteral("Impossible d'enregistrer le fichier %1 : %2.")
        .arg(QFileInfo(path).fileName(), reason(file, path, true));
}

} // namespace

ReadResult openForReading(QFile &file, const QString &path)
{
    ReadResult r;
    file.setFileName(path);
    r.ok = file.open(QIODevice::ReadOnly);
    if (!r.ok)
        r.error = readError(file, path);
    return r;
}

QString readFailure(const QFile &file, const QString &path)
{
    return readError(file, path);
}

ReadResult readBytes(const QString &path, QByteArray *bytes)
{
    QFile file;
    ReadResult r = openForReading(file, path);
    if (!r.ok)
        return r;
    r.ok = false;
    *bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        r.error = readError(file, path);
        return r;
    }
    r.ok = true;
    return r;
}

ReadResult readCp1252(const QString &path)
{
    QByteArray bytes;
    ReadResult r = readBytes(path, &bytes);
    if (r.ok)
        r.text = Cp1252::decode(bytes);
    return r;
}

WriteResult writeBytes(const QString &path, const QByteArray &bytes)
{
    WriteResult r;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        r.error = writeError(file, path);
        return r;
    }
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        r.error = writeError(file, path);
        file.cancelWriting();
        return r;
    }
    r.ok = true;
    return r;
}

WriteResult writeCp1252(const QString &path, const QString &text)
{
    return writeBytes(path, Cp1252::encode(text));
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
