#include "TextFiles.h"

#include "Cp1252.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace TextFiles {

ReadResult readBytes(const QString &path, QByteArray *bytes)
{
    ReadResult r;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        r.error = QStringLiteral("Impossible de lire le fichier %1 : %2")
                      .arg(QFileInfo(path).fileName(), file.errorString());
        return r;
    }
    *bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        r.error = QStringLiteral("Impossible de lire le fichier %1 : %2")
                      .arg(QFileInfo(path).fileName(), file.errorString());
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
        r.error = QStringLiteral("Impossible d'enregistrer le fichier %1 : %2")
                      .arg(QFileInfo(path).fileName(), file.errorString());
        return r;
    }
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        r.error = QStringLiteral("Impossible d'enregistrer le fichier %1 : %2")
                      .arg(QFileInfo(path).fileName(), file.errorString());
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
