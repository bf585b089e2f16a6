#pragma once

#include <QString>
#include <QStringList>

// A QCM script as the wizard lays it out, built from its parts, so that each
// test changes one part of a known script.
struct ScriptItem {
    QString question;
    QStringList choices;
    QStringList answers; // one per note
};

struct ScriptFixture {
    QString titre = QStringLiteral("Couleurs");
    QString comment = QStringLiteral("Test de CE1");
    QString consigne = QStringLiteral("Coche la bonne réponse");
    QString nbQ, nbC, nbN; // empty: the counts of the lists below
    QStringList notes = {QStringLiteral("Total"), QStringLiteral("Bonus")};
    QList<ScriptItem> items;

    // Three items of four choices and two notes.
    static ScriptFixture small();
    // n items of c choices and k notes, every text distinct.
    static ScriptFixture generated(int n, int c, int k);

    // The lines of the file, comments and empty lines included.
    QStringList lines() const;
    QString text(const QString &eol = QStringLiteral("\n")) const;
    QByteArray bytes(const QString &eol = QStringLiteral("\n")) const;
};
