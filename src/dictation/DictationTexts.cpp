/*
 * Holds the per-text rules of the dictation: how many spaces each cleaned transcription must hold,
 * which texts each class takes, and the French messages shown when a count is off. checkCount ties
 * them together: it cleans the typed text with NettoieTexte, counts with CompteMots, compares the
 * count with expectedCount and, on a mismatch, picks the matching message.
 */
#include "DictationTexts.h"

#include "app/TextFiles.h"
#include "dictation/TextHelpers.h"

#include <QStringList>

namespace DictationTexts {

int expectedCount(int text)
{
    // Indexed by text - 1; a text number outside 1 to 5 gets 0.
    static const int counts[] = {9, 10, 13, 23, 25};
    return text >= 1 && text <= 5 ? counts[text - 1] : 0;
}

ClassTexts classTexts(const QString &classe)
{
    auto is = [&classe](const char *code) {
        return classe.compare(QLatin1String(code), Qt::CaseInsensitive) == 0;
    };
    // Each return is a first and last text; CE2 starts at 2, so it skips text 1, and an unknown
    // code keeps the default 1 to 0, an empty run that contains no text.
    if (is("CP"))
        return {1, 3};
    if (is("CE1"))
        return {1, 4};
    if (is("CE2"))
        return {2, 5};
    return {};
}

QString tooFewMessage(int text)
{
    const QString first = QStringLiteral("Vérifiez le Texte %1 : il manque des ").arg(text);
    QStringList lines;
    if (text == 1)
        lines = {first + QStringLiteral("syllabes"),
                 QStringLiteral("Les syllabes doivent être séparées par un espace."),
                 QStringLiteral("Si des syllabes sont collées, placez"),
                 QStringLiteral("une * devant chacune après les avoir séparées.")};
    else
        lines = {first + QStringLiteral("mots"),
                 QStringLiteral("Les mots doivent être séparés par un espace."),
                 QStringLiteral("Si des mots sont collés, placez"),
                 QStringLiteral("une * devant chacun après les avoir séparés.")};
    return lines.join(TextFiles::endOfLine());
}

QString tooManyMessage(int text)
{
    const QString first = QStringLiteral("Vérifiez le Texte %1 : il ya trop de ").arg(text);
    QStringList lines;
    if (text == 1) {
        lines = {first + QStringLiteral("syllabes"),
                 QStringLiteral("Si des syllabes sont segmentées, placez"),
                 QStringLiteral("une * devant chacune après les avoir réunies.")};
    } else {
        lines << first + QStringLiteral("mots");
        if (text == 2)
            lines << QStringLiteral("Voveza doit être entré comme un seul mot.");
        lines << QStringLiteral("Si des mots sont segmentés, placez")
              << QStringLiteral("une * devant le mot reconstitué.");
    }
    return lines.join(TextFiles::endOfLine());
}

CountCheck checkCount(int text, const QString &transcription)
{
    CountCheck check;
    check.cleaned = NettoieTexte(transcription);
    // A count equal to expectedCount leaves the verdict Right and the message empty: for text 2, a
    // count of 10 is Right, 9 is TooFew and 11 is TooMany.
    const int n = CompteMots(check.cleaned);
    if (n < expectedCount(text)) {
        check.verdict = Verdict::TooFew;
        check.message = tooFewMessage(text);
    } else if (n > expectedCount(text)) {
        check.verdict = Verdict::TooMany;
        check.message = tooManyMessage(text);
    }
    return check;
}

} // namespace DictationTexts
