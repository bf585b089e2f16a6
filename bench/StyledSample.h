#pragma once

#include "editor/rtf/RtfDocument.h"

#include <iterator>

// Paragraphs of twelve short runs that change font, size, weight, slant,
// underline, colour and alignment, with accents, characters outside the code
// page, tabs and line breaks: about 715 bytes of RTF per paragraph.
inline RtfDocument styledSample(int paragraphs)
{
    const QString words[] = {
        QString::fromUtf8("L'élève "), QString::fromUtf8("a répondu à la question "),
        QString::fromUtf8("sur les fractions – "), QString::fromUtf8("« très bien » "),
        QString::fromUtf8("puis il a rédigé une phrase complète. "),
        QString::fromUtf8("Ω≈π "), QString("\t"), QString(QChar(QChar::LineSeparator)),
        QString::fromUtf8("Coût : 5 € "), QString::fromUtf8("œuvre façade naïve "),
    };
    const char *fonts[] = {"Arial", "Times New Roman", "Comic Sans MS", "DejaVu Sans"};
    const QColor colors[] = {Qt::black, QColor(200, 0, 0), QColor(0, 100, 0), QColor(0, 0, 180)};
    RtfDocument d;
    int n = 0;
    for (int p = 0; p < paragraphs; ++p) {
        RtfParagraph para;
        para.alignment = RtfAlignment(p % 4);
        for (int r = 0; r < 12; ++r, ++n) {
            RtfRun run;
            run.text = words[n % std::size(words)] + words[(n * 7 + 3) % std::size(words)];
            run.fontFamily = QString::fromLatin1(fonts[(n / 5) % 4]);
            run.pointSize = 10 + (n % 5) * 1.5;
            run.bold = n % 3 == 0;
            run.italic = n % 5 == 1;
            run.underline = n % 7 == 2;
            run.color = colors[(n / 3) % 4];
            para.runs.append(run);
        }
        d.paragraphs.append(para);
    }
    return d;
}
