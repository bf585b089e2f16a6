/*
 * Text rules the editor applies without a window: a save name without folder separators, a script
 * test on the text's start, and the font menu built from Qt's family list.
 */
#include "DocumentRules.h"

namespace DocumentRules {

QString defaultFileName(const QString &name)
{
    QString out = name;
    out.remove(QLatin1Char('/'));
    out.remove(QLatin1Char('\\'));
    return out;
}

bool isQcmScript(const QString &text)
{
    static const QString header = QStringLiteral("#Vernalix script file");
    // left() of a text shorter than the header returns that whole text, which cannot match, so
    // such a text is never a script.
    return text.left(header.size()).compare(header, Qt::CaseInsensitive) == 0;
}

QStringList fontMenuNames(const QStringList &families)
{
    static const QStringList aliases = {QStringLiteral("Serif"), QStringLiteral("Sans Serif"),
                                        QStringLiteral("Monospace")};
    QStringList names;
    for (QString family : families) {
        // Qt tags a family made by several foundries with its foundry.
        if (family.endsWith(QLatin1Char(']'))) {
            // For example, "Nimbus Roman [urw]" has " [" at 12 and becomes "Nimbus Roman"; open >
            // 0 keeps a name that starts with " [" whole.
            const qsizetype open = family.lastIndexOf(QLatin1String(" ["));
            if (open > 0)
                family.truncate(open);
        }
        family = family.trimmed();
        if (family.isEmpty() || aliases.contains(family, Qt::CaseInsensitive)
            || names.contains(family, Qt::CaseInsensitive))
            continue;
        names << family;
    }
    return names;
}

} // namespace DocumentRules
