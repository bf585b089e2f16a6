/*
 * Loads files from disk, builds a QTextDocument from their bytes, and saves documents as RTF or as
 * plain text. read only fetches the bytes. build then takes either the RTF path, which reads and
 * converts in two progress stages, or buildPlain, which decodes, folds line ends, cuts overlong
 * lines and fills the document in chunks. A null document in the result means the build failed or
 * was stopped.
 */
#include "DocumentFile.h"

#include "app/TextEncoding.h"
#include "app/TextFiles.h"
#include "editor/PlainText.h"
#include "editor/rtf/ParagraphCut.h"
#include "editor/rtf/RtfReader.h"
#include "editor/rtf/RtfTextDocument.h"

#include <QTextCursor>
#include <QTextDocument>

namespace DocumentFile {

namespace {

// Every line end a file may hold (CR LF, CR, LF) as one '\n', in one pass
// (QString::replace moves the rest of the text for each CR LF it shortens).
QString withLineFeeds(QString text)
{
    // Rewrites in place: out never passes in, so each character is read before its slot is
    // written. "a\r\nb\rc" becomes "a\nb\nc", one character shorter.
    QChar *out = text.data();
    const QChar *in = out;
    const QChar *const end = in + text.size();
    for (; in < end; ++in) {
        if (*in == u'\r') {
            *out++ = u'\n';
            if (in + 1 < end && in[1] == u'\n')
                ++in;
        } else {
            *out++ = *in;
        }
    }
    // Drops the tail left over, one character for each CR LF folded into one.
    text.truncate(out - text.constData());
    return text;
}

// Lines longer than a paragraph may be are cut into several (see
// ParagraphCut.h); most texts have none and come back as they are.
QString withShortLines(QString text)
{
    // This first pass only measures; the text is copied only when some line is too long.
    qsizetype longest = 0;
    for (qsizetype start = 0; start < text.size();) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            end = text.size();
        longest = qMax(longest, end - start);
        start = end + 1;
    }
    if (longest <= kLongestParagraph)
        return text;
    QString out;
    // Leaves room for one extra line end per possible cut.
    out.reserve(text.size() + text.size() / kLongestParagraph + 1);
    QStringView rest(text);
    while (!rest.isEmpty()) {
        qsizetype end = rest.indexOf(QLatin1Char('\n'));
        const qsizetype lineEnd = end < 0 ? rest.size() : end;
        QStringView line = rest.first(lineEnd);
        while (line.size() > kLongestParagraph) {
            const ParagraphCut cut = cutParagraph(line);
            // cut.end ends the piece that is kept, and cut.next is where the following piece
            // starts, so characters between them may be dropped.
            out += line.first(cut.end);
            out += QLatin1Char('\n');
            line = line.sliced(cut.next);
        }
        out += line;
        // The last line has no line end after it, so none is added. A text ending in '\n' keeps
        // that line end, since rest then becomes empty and the loop stops.
        if (end < 0)
            break;
        out += QLatin1Char('\n');
        rest = rest.sliced(end + 1);
    }
    return out;
}

} // namespace

Loaded read(const QString &path)
{
    Loaded loaded;
    const TextFiles::ReadResult r = TextFiles::readBytes(path, &loaded.bytes);
    loaded.ok = r.ok;
    loaded.error = r.error;
    // On failure no partial bytes are passed on.
    if (!r.ok)
        loaded.bytes.clear();
    return loaded;
}

Built build(const QByteArray &bytes, const QTextBlockFormat &paragraph, const Progress &progress)
{
    Built built;
    // Plain text gets the paragraph format that was passed in; RTF keeps its own.
    if (!Rtf::looksLikeRtf(bytes)) {
        built.document = buildPlain(bytes, paragraph, progress);
        return built;
    }
    built.isRtf = true;
    // Reading the bytes costs about a quarter of the whole, filling the
    // document the rest.
    const std::optional<RtfDocument> rtf = Rtf::read(bytes, progressStage(progress, 0, 250));
    // A failed RTF read or conversion returns isRtf true with no document.
    if (!rtf)
        return built;
    auto document = std::make_unique<QTextDocument>();
    if (!Rtf::toTextDocument(*rtf, document.get(), progressStage(progress, 250, 1000)))
        return built;
    document->setUndoRedoEnabled(true);
    built.document = std::move(document);
    return built;
}

std::unique_ptr<QTextDocument> buildPlain(const QByteArray &bytes, const QTextBlockFormat &paragraph,
                                          const Progress &progress)
{
    // Characters put in between two reports of the progress.
    constexpr qsizetype chunk = 64 * 1024;

    const QString text = withShortLines(withLineFeeds(TextEncoding::decodeFile(bytes)));

    auto document = std::make_unique<QTextDocument>();
    // Undo is off while loading, so the loaded text is not an undoable step; it is turned on
    // afterwards for editing.
    document->setUndoRedoEnabled(false);
    QTextCursor cursor(document.get());
    cursor.beginEditBlock();
    cursor.setBlockFormat(paragraph);
    bool stopped = false;
    for (qsizetype from = 0; from < text.size(); from += chunk) {
        // Progress is asked before each chunk, with characters done and total: 150,000 characters
        // give reports at 0, 65,536 and 131,072. A false answer stops the load and yields no
        // document; an empty text makes no report and gives an empty document.
        if (progress && !progress(from, text.size())) {
            stopped = true;
            break;
        }
        // An empty character format keeps the inserted text from taking any format from the
        // cursor.
        cursor.insertText(text.mid(from, chunk), QTextCharFormat());
    }
    cursor.endEditBlock();
    if (stopped)
        return nullptr;
    document->setUndoRedoEnabled(true);
    return document;
}

Result saveRtf(const QString &path, const QTextDocument &source)
{
    const TextFiles::WriteResult r = TextFiles::writeBytes(path, Rtf::writeRtf(source));
    return {r.ok, r.error};
}

Result saveText(const QString &path, const QString &text)
{
    // Plain text is always written in Windows-1252.
    const TextFiles::WriteResult r = TextFiles::writeCp1252(path, text);
    return {r.ok, r.error};
}

Result saveText(const QString &path, const QTextDocument &source)
{
    // The document's lines are joined with the platform line end before writing.
    return saveText(path, plainTextOf(source, TextFiles::endOfLine()));
}

} // namespace DocumentFile
