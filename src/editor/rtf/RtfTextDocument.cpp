#include "editor/rtf/RtfTextDocument.h"

#include "editor/rtf/ParagraphCut.h"
#include "editor/rtf/RtfReader.h"
#include "editor/rtf/RtfWriter.h"

#include <QFontInfo>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace {

// QTextCursor::insertText starts a new block at these characters (the last
// two mark frames); inside a run they can only be line breaks.
bool breaksBlock(QChar c)
{
    const char16_t u = c.unicode();
    return u == '\n' || u == '\r' || u == QChar::ParagraphSeparator || u == 0xFDD0 || u == 0xFDD1;
}

QString runText(const QString &text)
{
    if (std::none_of(text.begin(), text.end(), breaksBlock))
        return text;
    QString clean = text;
    for (QChar &c : clean) {
        if (breaksBlock(c))
            c = QChar::LineSeparator;
    }
    return clean;
}

Qt::Alignment toQt(RtfAlignment alignment)
{
    switch (alignment) {
    case RtfAlignment::Center:
        return Qt::AlignHCenter;
    case RtfAlignment::Right:
        return Qt::AlignRight;
    case RtfAlignment::Justify:
        return Qt::AlignJustify;
    case RtfAlignment::Left:
        break;
    }
    return Qt::AlignLeft;
}

RtfAlignment fromQt(Qt::Alignment alignment)
{
    const Qt::Alignment h = alignment & Qt::AlignHorizontal_Mask;
    if (h & Qt::AlignJustify)
        return RtfAlignment::Justify;
    if (h & Qt::AlignHCenter)
        return RtfAlignment::Center;
    if (h & (Qt::AlignRight | Qt::AlignTrailing))
        return RtfAlignment::Right;
    return RtfAlignment::Left;
}

QTextCharFormat charFormat(const RtfRun &run)
{
    QTextCharFormat format;
    if (!run.fontFamily.isEmpty())
        format.setFontFamilies({run.fontFamily});
    format.setFontPointSize(run.pointSize);
    format.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(run.italic);
    format.setFontUnderline(run.underline);
    format.setForeground(run.color);
    return format;
}

} // namespace

namespace Rtf {

bool toTextDocument(const RtfDocument &document, QTextDocument *target, const Progress &progress)
{
    // Characters put in between two reports of the progress.
    constexpr qint64 reportEvery = 64 * 1024;
    qint64 total = 0;
    if (progress) {
        for (const RtfParagraph &paragraph : document.paragraphs) {
            total += 1;
            for (const RtfRun &run : paragraph.runs)
                total += run.text.size();
        }
    }
    qint64 done = 0;
    qint64 nextReport = 0;
    auto goOn = [&] {
        if (!progress || done < nextReport)
            return true;
        nextReport = done + reportEvery;
        return progress(done, total);
    };

    const bool undo = target->isUndoRedoEnabled();
    target->setUndoRedoEnabled(false);
    target->clear();

    QTextCursor cursor(target);
    cursor.beginEditBlock();
    bool first = true;
    bool stopped = false;
    for (const RtfParagraph &paragraph : document.paragraphs) {
        if (!goOn()) {
            stopped = true;
            break;
        }
        QTextBlockFormat blockFormat;
        blockFormat.setAlignment(toQt(paragraph.alignment));
        // The block's own character format sizes an empty line.
        const QTextCharFormat blockChars = charFormat(
            paragraph.runs.isEmpty() ? paragraph.mark : paragraph.runs.first());
        if (first) {
            cursor.setBlockFormat(blockFormat);
            cursor.setBlockCharFormat(blockChars);
            first = false;
        } else {
            cursor.insertBlock(blockFormat, blockChars);
        }
        done += 1;
        qsizetype inBlock = 0; // characters of the paragraph being filled
        for (const RtfRun &run : paragraph.runs) {
            if (!run.text.isEmpty()) {
                const QString text = runText(run.text);
                const QTextCharFormat format = charFormat(run);
                QStringView rest(text);
                while (inBlock + rest.size() > kLongestParagraph) {
                    const ParagraphCut cut = cutParagraph(rest, kLongestParagraph - inBlock);
                    cursor.insertText(rest.first(cut.end).toString(), format);
                    cursor.insertBlock(blockFormat, format);
                    rest = rest.sliced(cut.next);
                    inBlock = 0;
                }
                cursor.insertText(rest.toString(), format);
                inBlock += rest.size();
            }
            done += run.text.size();
            // A single paragraph may hold the whole document.
            if (!goOn()) {
                stopped = true;
                break;
            }
        }
        if (stopped)
            break;
    }
    cursor.endEditBlock();
    target->setUndoRedoEnabled(undo);
    return !stopped;
}

RtfDocument fromTextDocument(const QTextDocument &source)
{
    const QFont base = source.defaultFont();
    // Text in the default font is written under the family that shows it:
    // the default is often a generic name ("Sans Serif") that only this
    // machine's font configuration resolves, and that other word processors
    // would replace with a font of their own choosing.
    const QString baseFamily = QFontInfo(base).family();
    auto styleOf = [&](const QTextCharFormat &format) {
        const QFont font = format.font().resolve(base);
        RtfRun run;
        const bool ownFamily = format.hasProperty(QTextFormat::FontFamilies)
            || format.hasProperty(QTextFormat::FontFamily);
        run.fontFamily = ownFamily ? font.family() : baseFamily;
        run.pointSize = font.pointSizeF() > 0 ? font.pointSizeF() : 12;
        run.bold = font.weight() >= QFont::DemiBold;
        run.italic = font.italic();
        run.underline = font.underline();
        if (format.foreground().style() != Qt::NoBrush) {
            const QColor c = format.foreground().color();
            run.color = QColor(c.red(), c.green(), c.blue());
        }
        return run;
    };

    RtfDocument document;
    for (QTextBlock block = source.begin(); block.isValid(); block = block.next()) {
        RtfParagraph paragraph;
        paragraph.alignment = fromQt(block.blockFormat().alignment());
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid() || fragment.length() == 0)
                continue;
            RtfRun run = styleOf(fragment.charFormat());
            run.text = fragment.text();
            if (!paragraph.runs.isEmpty() && paragraph.runs.last().sameStyle(run))
                paragraph.runs.last().text += run.text;
            else
                paragraph.runs.append(std::move(run));
        }
        // The mark of a paragraph with text is written like its last
        // character, as word processors keep it; an empty one keeps the
        // block's own format, which sizes the empty line.
        paragraph.mark = paragraph.runs.isEmpty() ? styleOf(block.charFormat()) : paragraph.runs.last();
        paragraph.mark.text.clear();
        document.paragraphs.append(std::move(paragraph));
    }
    return document;
}

QByteArray writeRtf(const QTextDocument &source)
{
    return write(fromTextDocument(source));
}

bool readRtf(const QByteArray &rtf, QTextDocument *target)
{
    if (!looksLikeRtf(rtf))
        return false;
    toTextDocument(read(rtf), target);
    return true;
}

} // namespace Rtf
