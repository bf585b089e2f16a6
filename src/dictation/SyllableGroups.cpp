#include "SyllableGroups.h"

#include "app/TextFiles.h"

#include <QList>
#include <QStringList>
#include <QStringView>

namespace SyllableGroups {

namespace {

struct Line {
    QString text;              // the line with one space appended
    QList<QStringView> syllables; // the pieces that end at a space
};

} // namespace

Result generate(const QString &text)
{
    // Cut the lines at carriage returns.
    QList<Line> lines;
    qsizetype from = 0;
    while (from < text.size()) {
        qsizetype cr = text.indexOf(QLatin1Char('\r'), from);
        if (cr < 0)
            cr = text.size();
        if (lines.size() > 4)
            return {Outcome::TooManyLines, {}};
        lines.append({text.mid(from, cr - from) + QLatin1Char(' '), {}});
        from = cr + 1;
    }
    if (lines.size() < 2)
        return {Outcome::TooFewLines, {}};
    if (lines.size() > 4)
        return {Outcome::TooManyLines, {}};

    // Syllables, the number of groups and the length of the result, in 64
    // bits and stopped as soon as a bound is passed.
    const QString eol = TextFiles::endOfLine();
    qint64 groups = 1;
    for (Line &line : lines) {
        const QStringView view(line.text);
        qsizetype start = 0;
        for (qsizetype i = 0; i < view.size(); ++i) {
            if (view.at(i) == QLatin1Char(' ')) {
                line.syllables.append(view.mid(start, i - start));
                start = i + 1;
            }
        }
        groups *= line.syllables.size();
        if (groups > MaxGroups)
            return {Outcome::TooManyGroups, {}};
    }
    qint64 length = groups + eol.size(); // a space after each group, the empty line
    for (const Line &line : lines) {
        length += line.text.size() + eol.size();
        // Each syllable of a line stands in groups / (its count) groups.
        const qint64 repeat = groups / line.syllables.size();
        length += (line.text.size() - line.syllables.size()) * repeat;
        if (length > MaxLength)
            return {Outcome::TooManyGroups, {}};
    }

    Result result;
    QString &out = result.text;
    out.reserve(length);
    for (const Line &line : lines)
        out += line.text + eol;
    out += eol;
    // The passes count like a number whose lowest digit is line 1's syllable.
    QList<qsizetype> index(lines.size(), 0);
    for (qint64 g = 0; g < groups; ++g) {
        for (qsizetype i = 0; i < lines.size(); ++i)
            out += lines[i].syllables[index[i]];
        out += QLatin1Char(' ');
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (++index[i] < lines[i].syllables.size())
                break;
            index[i] = 0;
        }
    }
    return result;
}

QString messageEditorClosed()
{
    return QStringList{QStringLiteral("Entrez les groupes de syllabes dans l'éditeur."),
                       QStringLiteral("Séparez chaque syllabe par un espace,"),
                       QStringLiteral("chaque groupe de syllabes par un saut de ligne.")}
        .join(TextFiles::endOfLine());
}

QString messageTooFewLines()
{
    return QStringList{QStringLiteral("Entrez au moins deux groupes de syllabes dans l'éditeur,."),
                       QStringLiteral("Séparez chaque groupe de syllabes"),
                       QStringLiteral("par un saut de ligne.")}
        .join(TextFiles::endOfLine());
}

QString messageTooManyLines()
{
    return QStringList{QStringLiteral("Entrez quatre lignes de syllabes maximum."),
                       QStringLiteral("dans l'éditeur."),
                       QStringLiteral("Dans chaque ligne chaque syllabe doit être séparée par un espace.")}
        .join(TextFiles::endOfLine());
}

QString messageTooManyGroups()
{
    return QStringLiteral("Trop de groupes de syllabes : 100 000 au plus. "
                          "Réduisez le nombre de syllabes par ligne.");
}

QString message(Outcome outcome)
{
    switch (outcome) {
    case Outcome::TooFewLines:
        return messageTooFewLines();
    case Outcome::TooManyLines:
        return messageTooManyLines();
    case Outcome::TooManyGroups:
        return messageTooManyGroups();
    case Outcome::Done:
        break;
    }
    return {};
}

} // namespace SyllableGroups
