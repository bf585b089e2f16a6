/*
 * Builds rich text by escaping markup and wrapping it in a paragraph whose white-space style keeps
 * blanks and line ends, and builds titles by doubling each "[*]".
 */
#include "AsWritten.h"

QString richTextAsWritten(const QString &text, bool wrap)
{
    const QString whiteSpace = wrap ? QStringLiteral("pre-wrap") : QStringLiteral("pre");
    return QStringLiteral("<p style=\"white-space:%1\">%2</p>").arg(whiteSpace, text.toHtmlEscaped());
}

QString windowTitleAsWritten(const QString &text)
{
    QString title = text;
    return title.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
}
