#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The three kinds of file the program's dialogs offer, named "rtf", "text"
// and "csv". Dialogs receive a filter such as "rtf;text" that lists type
// names; the first named type comes first in the dialog.
struct FileType {
    QString name;
    QString extension; // with its leading dot
    QString macType;
    QString macCreator;
};

class FileTypes1
{
public:
    static void _Initialize();
    static const QList<FileType> &all();

    // The name of the type whose extension the file name carries, or "".
    static QString typeOf(const QString &fileName);

    // "rtf;text" -> the name filters of a Qt file dialog: first all the
    // types together, then each type alone, in the order of the filter.
    static QStringList dialogFilters(const QString &filter);

    // The extension of the first type of a filter (".rtf" for "rtf;text").
    static QString firstExtension(const QString &filter);
};
