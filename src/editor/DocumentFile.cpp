#include "DocumentFile.h"

#include "app/Cp1252.h"
#include "app/TextFiles.h"
#include "editor/rtf/RtfTextDocument.h"

#include <QTextCursor>
#include <QTextDocument>

namespace DocumentFile {

Loaded read(const QString &path)
{
    Loaded loaded;
    const TextFiles::ReadResult r = TextFiles::readBytes(path, &loaded.bytes);
    loaded.ok = r.ok;
    loaded.error = r.error;
    if (!r.ok)
        loaded.bytes.clear();
    return loaded;
}

void apply(const QByteArray &bytes, QTextDocument *target)
{
    if (!Rtf::readRtf(bytes, target))
        setPlainText(target, decodeText(bytes));
}

QString decodeText(const QByteArray &bytes)
{
    return Cp1252::decode(bytes);
}

void setPlainText(QTextDocument *target, const QString &text)
{
    // Select and replace rather than clear(): the document keeps its first
    // paragraph's format, as the field does when its text is replaced.
    QTextCursor cursor(target);
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
    cursor.setCharFormat(QTextCharFormat());
    cursor.setBlockCharFormat(QTextCharFormat());
    // Every line end a file may hold (CR LF, CR, LF) ends one paragraph.
    QString lines = text;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    cursor.insertText(lines, QTextCharFormat());
    cursor.endEditBlock();
}

Result saveRtf(const QString &path, const QTextDocument &source)
{
    const TextFiles::WriteResult r = TextFiles::writeBytes(path, Rtf::writeRtf(source));
    return {r.ok, r.error};
}

Result saveText(const QString &path, const QTextDocument &source)
{
    QString text = source.toPlainText();
    const QString eol = TextFiles::endOfLine();
    if (eol != QLatin1String("\n"))
        text.replace(QLatin1Char('\n'), eol);
    const TextFiles::WriteResult r = TextFiles::writeCp1252(path, text);
    return {r.ok, r.error};
}

} // namespace DocumentFile
