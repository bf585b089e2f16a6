#include "PlainText.h"

#include <QTextDocument>

QString plainTextOf(const QTextDocument &source, const QString &lineEnd)
{
    // Only the marks between paragraphs and lines become line ends.
    QString text = source.toRawText();
    for (QChar &c : text) {
        switch (c.unicode()) {
        case QChar::ParagraphSeparator:
        case QChar::LineSeparator:
        case 0xFDD0: // the beginning of a frame
        case 0xFDD1: // its end
            c = u'\n';
            break;
        default:
            break;
        }
    }
    if (lineEnd != QLatin1String("\n"))
        text.replace(QLatin1Char('\n'), lineEnd);
    return text;
}
