/*
 * Keeps the program's file types in one list that is filled on first use. It turns filters of type
 * names joined by ';' into the name filters of a Qt file dialog and into extensions. Names are
 * matched ignoring case and surrounding spaces, and unknown names are dropped.
 */
#include "FileTypes.h"

#include <QFileInfo>

namespace {

QList<FileType> &types()
{
    static QList<FileType> list;
    return list;
}

// How a dialog names one type, and the word for it in a list of types.
struct Description {
    QString alone;
    QString kind;
};

Description describe(const FileType &t)
{
    if (t.name == QLatin1String("rtf"))
        return {QStringLiteral("Document RTF"), QStringLiteral("RTF")};
    if (t.name == QLatin1String("text"))
        return {QStringLiteral("Fichier texte"), QStringLiteral("texte")};
    if (t.name == QLatin1String("csv"))
        return {QStringLiteral("Fichier CSV"), QStringLiteral("CSV")};
    // A type without its own wording is named by its bare name.
    return {QStringLiteral("Fichier %1").arg(t.name), t.name};
}

QString pattern(const FileType &t)
{
    return QLatin1Char('*') + t.extension;
}

const FileType *find(const QString &name)
{
    for (const FileType &t : FileTypes1::all()) {
        // The name is trimmed first, so " Text " matches "text"; the first match in the list wins.
        if (t.name.compare(name.trimmed(), Qt::CaseInsensitive) == 0)
            return &t;
    }
    return nullptr;
}

} // namespace

void FileTypes1::_Initialize()
{
    // all() calls this each time, so this guard keeps the list from being refilled.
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
    // Only the last part of the path is tested, so a dot in a folder name cannot match; ignoring
    // case, "A.TXT" gives "text".
    for (const FileType &t : all()) {
        if (name.endsWith(t.extension, Qt::CaseInsensitive))
            return t.name;
    }
    return QString();
}

QStringList FileTypes1::dialogFilters(const QString &filter)
{
    QList<const FileType *> named;
    for (const QString &name : filter.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // Unknown names are skipped and repeated ones kept once, so "rtf;xx;rtf" names rtf alone
        // and gets no combined filter.
        if (const FileType *t = find(name); t && !named.contains(t))
            named << t;
    }
    QStringList out;
    if (named.size() > 1) {
        // The dialog opens on its first filter: it shows every type offered,
        // so that no file of the list is hidden until the user picks another.
        QStringList kinds;
        QStringList patterns;
        for (const FileType *t : named) {
            kinds << describe(*t).kind;
            patterns << pattern(*t);
        }
        // For "rtf;text;csv" this builds "Fichiers RTF, texte ou CSV (*.rtf *.txt *.csv)"; for two
        // types, "Fichiers RTF ou texte (*.rtf *.txt)".
        const QString last = kinds.takeLast();
        out << QStringLiteral("Fichiers %1 ou %2 (%3)")
                   .arg(kinds.join(QStringLiteral(", ")), last, patterns.join(QLatin1Char(' ')));
    }
    for (const FileType *t : named)
        out << QStringLiteral("%1 (%2)").arg(describe(*t).alone, pattern(*t));
    return out;
}

QString FileTypes1::firstExtension(const QString &filter)
{
    for (const QString &name : filter.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // Unknown names are passed over, so "xx;text" gives ".txt"; with no known name the result
        // is empty.
        if (const FileType *t = find(name))
            return t->extension;
    }
    return QString();
}
