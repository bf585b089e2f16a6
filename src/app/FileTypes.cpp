#include "FileTypes.h"

#include <QFileInfo>

namespace {

QList<FileType> &types()
{
    static QList<FileType> list;
    return list;
}

QString describe(const FileType &t)
{
    if (t.name == QLatin1String("rtf"))
        return QStringLiteral("Document RTF (*.rtf)");
    if (t.name == QLatin1String("text"))
        return QStringLiteral("Fichier texte (*.txt)");
    if (t.name == QLatin1String("csv"))
        return QStringLiteral("Fichier CSV (*.csv)");
    return QStringLiteral("%1 (*%2)").arg(t.name, t.extension);
}

const FileType *find(const QString &name)
{
    for (const FileType &t : FileTypes1::all()) {
        if (t.name.compare(name.trimmed(), Qt::CaseInsensitive) == 0)
            return &t;
    }
    return nullptr;
}

} // namespace

void FileTypes1::_Initialize()
{
    if (!types().isEmpty())
        return;
    const QString type = QStringLiteral("TEXT");
    const QString creator = QStringLiteral("????");
    types() = {
        {QStringLiteral("rtf"), QStringLiteral(".rtf"), type, creator},
        {QStringLiteral("text"), QStringLiteral(".txt"), type, creator},
        {QStringLiteral("csv"), QStringLiteral(".csv"), type, creator},
    };
}

const QList<FileType> &FileTypes1::all()
{
    _Initialize();
    return types();
}

QString FileTypes1::typeOf(const QString &fileName)
{
    const QString name = QFileInfo(fileName).fileName();
    for (const FileType &t : all()) {
        if (name.endsWith(t.extension, Qt::CaseInsensitive))
            return t.name;
    }
    return QString();
}

QStringList FileTypes1::dialogFilters(const QString &filter)
{
    QStringList out;
    for (const QString &name : filter.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (const FileType *t = find(name))
            out << describe(*t);
    }
    return out;
}

QString FileTypes1::firstExtension(const QString &filter)
{
    for (const QString &name : filter.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (const FileType *t = find(name))
            return t->extension;
    }
    return QString();
}
