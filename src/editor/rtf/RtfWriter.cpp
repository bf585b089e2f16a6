#include "editor/rtf/RtfWriter.h"

#include "app/Cp1252.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace {

class Writer
{
public:
    explicit Writer(const RtfDocument &document) : m_doc(document) {}

    QByteArray write();

private:
    void collectTables();
    void writeFontTable();
    void writeColorTable();
    void writeParagraph(const RtfParagraph &paragraph);
    void writeRun(const RtfRun &run);
    void writeStyle(const RtfRun &run);
    void collect(const RtfRun &run);
    void writeText(const QString &text);
    void writeFontName(const QString &name);
    void writeHex(int byte);
    void writeNumber(qint64 n) { m_out.append(QByteArray::number(n)); }

    const RtfDocument &m_doc;
    QByteArray m_out;
    QStringList m_fontList;
    QHash<QString, int> m_fonts;
    QList<QRgb> m_colorList; // entry 0, automatic, is not in the list
    QHash<QRgb, int> m_colors;
};

QRgb rgbOf(const QColor &color)
{
    return qRgb(color.red(), color.green(), color.blue());
}

QByteArray Writer::write()
{
    collectTables();
    qsizetype textSize = 0;
    for (const RtfParagraph &p : m_doc.paragraphs) {
        for (const RtfRun &r : p.runs)
            textSize += r.text.size() + 24;
    }
    m_out.reserve(256 + textSize + textSize / 4);

    m_out.append("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\r\n");
    writeFontTable();
    writeColorTable();
    for (const RtfParagraph &p : m_doc.paragraphs)
        writeParagraph(p);
    m_out.append("}\r\n");
    return m_out;
}

void Writer::collectTables()
{
    for (const RtfParagraph &p : m_doc.paragraphs) {
        for (const RtfRun &r : p.runs)
            collect(r);
        collect(p.mark);
    }
}

void Writer::collect(const RtfRun &r)
{
    if (!r.fontFamily.isEmpty() && !m_fonts.contains(r.fontFamily)) {
        m_fonts.insert(r.fontFamily, int(m_fontList.size()));
        m_fontList.append(r.fontFamily);
    }
    const QRgb rgb = rgbOf(r.color);
    // Black is the automatic colour: no entry, no \cf.
    if (rgb != qRgb(0, 0, 0) && !m_colors.contains(rgb)) {
        m_colorList.append(rgb);
        m_colors.insert(rgb, int(m_colorList.size()));
    }
}

void Writer::writeFontTable()
{
    m_out.append("{\\fonttbl");
    for (int i = 0; i < m_fontList.size(); ++i) {
        m_out.append("{\\f");
        writeNumber(i);
        m_out.append("\\fnil\\fcharset0 ");
        writeFontName(m_fontList.at(i));
        m_out.append(";}");
    }
    m_out.append("}\r\n");
}

void Writer::writeColorTable()
{
    m_out.append("{\\colortbl;");
    for (const QRgb rgb : m_colorList) {
        m_out.append("\\red");
        writeNumber(qRed(rgb));
        m_out.append("\\green");
        writeNumber(qGreen(rgb));
        m_out.append("\\blue");
        writeNumber(qBlue(rgb));
        m_out.append(';');
    }
    m_out.append("}\r\n");
}

void Writer::writeParagraph(const RtfParagraph &paragraph)
{
    m_out.append("\\pard\\plain");
    switch (paragraph.alignment) {
    case RtfAlignment::Left:
        m_out.append("\\ql");
        break;
    case RtfAlignment::Center:
        m_out.append("\\qc");
        break;
    case RtfAlignment::Right:
        m_out.append("\\qr");
        break;
    case RtfAlignment::Justify:
        m_out.append("\\qj");
        break;
    }
    for (const RtfRun &run : paragraph.runs)
        writeRun(run);
    // The paragraph mark's own style: an empty line is as tall as it.
    writeStyle(paragraph.mark);
    m_out.append("\\par\r\n");
}

void Writer::writeRun(const RtfRun &run)
{
    if (run.text.isEmpty())
        return;
    m_out.append('{');
    writeStyle(run);
    m_out.append(' ');
    writeText(run.text);
    m_out.append('}');
}

// The character style words of a run, on top of \plain.
void Writer::writeStyle(const RtfRun &run)
{
    if (!run.fontFamily.isEmpty()) {
        m_out.append("\\f");
        writeNumber(m_fonts.value(run.fontFamily));
    }
    // Half-points; the smallest size that still shows is half a point.
    const double halfPoints = std::round(run.pointSize * 2);
    m_out.append("\\fs");
    writeNumber(qint64(std::clamp(halfPoints, 1.0, 3276.0)));
    if (run.bold)
        m_out.append("\\b");
    if (run.italic)
        m_out.append("\\i");
    if (run.underline)
        m_out.append("\\ul");
    const int color = m_colors.value(rgbOf(run.color), 0);
    if (color != 0) {
        m_out.append("\\cf");
        writeNumber(color);
    }
}

void Writer::writeHex(int byte)
{
    static const char hex[] = "0123456789abcdef";
    m_out.append("\\'");
    m_out.append(hex[byte >> 4]);
    m_out.append(hex[byte & 0xF]);
}

// A name in the font table is read back as it was written: only a plain ';'
// ends it and only plain blanks around it are dropped, so a ';', blanks at
// either end, line ends and tabs are written as hex bytes, never as the
// \line or \tab of body text.
void Writer::writeFontName(const QString &name)
{
    // Blanks before the first other character or after the last one.
    qsizetype first = 0;
    while (first < name.size() && name.at(first) == u' ')
        ++first;
    qsizetype last = name.size() - 1;
    while (last >= first && name.at(last) == u' ')
        --last;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name.at(i);
        const char16_t u = c.unicode();
        if (u == ' ' && i >= first && i <= last) {
            m_out.append(' ');
        } else if (u > 0x20 && u < 0x80 && u != ';') {
            if (u == '\\' || u == '{' || u == '}')
                m_out.append('\\');
            m_out.append(char(u));
        } else if (const int b = Cp1252::byteFor(c); b > 0) {
            writeHex(b);
        } else {
            m_out.append("\\u");
            writeNumber(qint16(u));
            m_out.append('?');
        }
    }
}

void Writer::writeText(const QString &text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 0x20 && u < 0x80) {
            if (u == '\\' || u == '{' || u == '}')
                m_out.append('\\');
            m_out.append(char(u));
            continue;
        }
        if (u == '\t') {
            m_out.append("\\tab ");
            continue;
        }
        if (u == QChar::LineSeparator || u == '\n' || u == '\r') {
            m_out.append("\\line ");
            continue;
        }
        const int b = Cp1252::byteFor(c);
        if (b >= 0) {
            writeHex(b);
            continue;
        }
        // RTF takes \uN as a signed 16-bit number; a surrogate pair is
        // written as its two halves.
        m_out.append("\\u");
        writeNumber(qint16(u));
        m_out.append('?');
    }
}

} // namespace

namespace Rtf {

QByteArray write(const RtfDocument &document)
{
    return Writer(document).write();
}

} // namespace Rtf
