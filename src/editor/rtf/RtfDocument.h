#pragma once

#include <QColor>
#include <QList>
#include <QString>

// The plain model between RTF bytes and a QTextDocument: paragraphs of
// styled runs, nothing more. Tabs and soft line breaks are characters of the
// run text ('\t' and QChar::LineSeparator, as QTextDocument keeps them).

enum class RtfAlignment { Left, Center, Right, Justify };

struct RtfRun
{
    QString text;
    QString fontFamily;     // empty: the document's default font
    double pointSize = 12;  // RTF counts half-points, so sizes step by 0.5
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QColor color = QColor(0, 0, 0); // the automatic colour reads as black

    // Same look, text aside: two such runs side by side are one run.
    bool sameStyle(const RtfRun &other) const
    {
        return fontFamily == other.fontFamily && pointSize == other.pointSize
            && bold == other.bold && italic == other.italic
            && underline == other.underline && color == other.color;
    }
    bool operator==(const RtfRun &other) const
    {
        return text == other.text && sameStyle(other);
    }
};

struct RtfParagraph
{
    RtfAlignment alignment = RtfAlignment::Left;
    QList<RtfRun> runs;
    // The style of the paragraph mark (its text stays empty). A paragraph
    // without text takes its height from it, so an empty line between large
    // lines keeps its size.
    RtfRun mark;

    bool operator==(const RtfParagraph &) const = default;
};

struct RtfDocument
{
    QList<RtfParagraph> paragraphs;

    bool operator==(const RtfDocument &) const = default;
};
