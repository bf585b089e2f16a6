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
    return text.left(header.size()).compare(header, Qt::CaseInsensitive) == 0;
}

} // namespace DocumentRules
