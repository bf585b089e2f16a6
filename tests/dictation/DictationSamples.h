#pragma once

// Sample transcriptions for the dictation's tests.
#include "dictation/DictationData.h"
#include "dictation/DictationTexts.h"

#include <QStringList>

namespace DictationSamples {

// count words stem0 stem1 ... separated by single spaces.
inline QString words(const QString &stem, int count)
{
    QStringList w;
    for (int i = 0; i < count; ++i)
        w << stem + QString::number(i);
    return w.join(QLatin1Char(' '));
}

// A cleaned transcription of text 1 to 5 with its right count, its words
// telling the text: <stem><text>w0 <stem><text>w1 ...
inline QString rightText(int text, const QString &stem = QStringLiteral("t"))
{
    return words(stem + QString::number(text) + QLatin1Char('w'), DictationTexts::expectedCount(text) + 1);
}

struct Pupil {
    QString nom, prenom, datePass, dateNaiss, age;
};

// The pupil's dictation in the class, every text of the class right and
// the others empty.
inline DictationData dictation(const QString &classe, const Pupil &p, const QString &stem = QStringLiteral("t"))
{
    DictationData d;
    d.Nom = p.nom;
    d.Prenom = p.prenom;
    d.DatePass = p.datePass;
    d.DateNaiss = p.dateNaiss;
    d.Age = p.age;
    d.Classe = classe;
    const DictationTexts::ClassTexts texts = DictationTexts::classTexts(classe);
    for (int k = texts.first; k <= texts.last; ++k)
        d.bufPart(k) = rightText(k, stem);
    return d;
}

} // namespace DictationSamples
