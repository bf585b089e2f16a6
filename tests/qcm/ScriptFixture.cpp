/*
 * Builds QCM script files for tests from their parts. small and generated fill in the parts. lines
 * lays them out as a header, a "#global" section with each value under its "//" label, and a
 * "#liste" section with each item's question, its choices and one answer line per note. text joins
 * the lines and bytes encodes the result in Cp1252. An empty count field is written as the size of
 * the matching list, so a test that sets one can write a count that disagrees with the lists.
 */
#include "ScriptFixture.h"

#include "app/Cp1252.h"

ScriptFixture ScriptFixture::small()
{
    ScriptFixture f;
    f.items = {
        {QStringLiteral("Le ciel est ?"),
         {QStringLiteral("bleu"), QStringLiteral("rouge"), QStringLiteral("vert"), QStringLiteral("noir")},
         {QStringLiteral("1"), QStringLiteral("0")}},
        {QStringLiteral("L'herbe est ?"),
         {QStringLiteral("jaune"), QStringLiteral("verte"), QStringLiteral("grise"), QStringLiteral("rose")},
         {QStringLiteral("2"), QStringLiteral("1-3")}},
        {QStringLiteral("La neige est ?"),
         {QStringLiteral("blanche"), QStringLiteral("froide"), QStringLiteral("chaude"), QStringLiteral("bleue")},
         {QStringLiteral("12"), QStringLiteral("4")}},
    };
    return f;
}

ScriptFixture ScriptFixture::generated(int n, int c, int k)
{
    ScriptFixture f;
    // Drops the two default note names, so exactly k notes are named.
    f.notes.clear();
    for (int j = 0; j < k; ++j)
        f.notes << QStringLiteral("Note %1").arg(j + 1);
    for (int q = 0; q < n; ++q) {
        ScriptItem item;
        item.question = QStringLiteral("Question %1 : quelle réponse choisir ?").arg(q + 1);
        for (int i = 0; i < c; ++i)
            item.choices << QStringLiteral("Réponse %1 de l'item %2").arg(i + 1).arg(q + 1);
        for (int j = 0; j < k; ++j)
            item.answers << QString::number((q + j) % c + 1);
        f.items << item;
    }
    return f;
}

QStringList ScriptFixture::lines() const
{
    // The choice count comes from the first item only, and is written as 0 when there are no
    // items.
    const int choices = items.isEmpty() ? 0 : int(items.first().choices.size());
    QStringList l = {QStringLiteral("#Vernalix script file"), QString(), QStringLiteral("#global"), QString(),
                     QStringLiteral("//Titre du QCM"), titre,
                     QStringLiteral("//Commentaire"), comment,
                     QStringLiteral("//Consignes pour la passation"), consigne,
                     QStringLiteral("//Nombre d'items du QCM"), nbQ.isEmpty() ? QString::number(items.size()) : nbQ,
                     QStringLiteral("//Nombre de choix de réponse par item"), nbC.isEmpty() ? QString::number(choices) : nbC,
                     QStringLiteral("//Nombre de notes à attribuer"), nbN.isEmpty() ? QString::number(notes.size()) : nbN,
                     QStringLiteral("//Enoncé des notes")};
    l += notes;
    l << QString() << QStringLiteral("#liste") << QString();
    for (int i = 0; i < items.size(); ++i) {
        const ScriptItem &item = items[i];
        l << QStringLiteral("//item %1").arg(i + 1) << item.question << QStringLiteral("//Choix");
        l += item.choices;
        for (int k = 0; k < item.answers.size(); ++k)
            l << QStringLiteral("//Réponse ") + notes.value(k) << item.answers[k];
        l << QString();
    }
    return l;
}

QString ScriptFixture::text(const QString &eol) const
{
    // The end of line is also added after the last line, so the text always ends with one.
    return lines().join(eol) + eol;
}

QByteArray ScriptFixture::bytes(const QString &eol) const
{
    return Cp1252::encode(text(eol));
}
