/*
 * Writes a QCM as script text line by line, with "//" lines naming each value and empty lines
 * between sections, both of which the reader skips. The values come in the order the reader
 * expects, from the header to each item's answer lines.
 */
#include "ScriptWriter.h"

#include "app/TextFiles.h"
#include "qcm/QcmData.h"
#include "qcm/ScriptReader.h"

QString scriptText(const QcmData &qcm, const QString &nbCText)
{
    const QString eol = TextFiles::endOfLine();
    QString out;
    auto line = [&](const QString &text) {
        out += text;
        out += eol;
    };
    line(ScriptReader::kHeader);
    line({});
    line(QStringLiteral("#global"));
    line({});
    line(QStringLiteral("//Titre du QCM"));
    line(qcm.titre);
    line(QStringLiteral("//Commentaire"));
    line(qcm.comment);
    line(QStringLiteral("//Consignes pour la passation"));
    line(qcm.consigne);
    line(QStringLiteral("//Nombre d'items du QCM"));
    line(QString::number(qcm.NbQ));
    line(QStringLiteral("//Nombre de choix de réponse par item"));
    // The choice count is nbCText as given, not qcm.NbC, while the loops below still write qcm.NbC
    // choices per item.
    line(nbCText);
    line(QStringLiteral("//Nombre de notes à attribuer"));
    line(QString::number(qcm.NbN));
    line(QStringLiteral("//Enoncé des notes"));
    for (int k = 0; k < qcm.NbN; ++k)
        line(qcm.EnonceNote.at(k));
    line({});
    line(QStringLiteral("#liste"));
    line({});
    for (qint64 q = 0; q < qcm.NbQ; ++q) {
        // Item headings count from 1: q = 0 writes "//item 1".
        line(QStringLiteral("//item ") + QString::number(q + 1));
        line(qcm.TextQCM.at(qcm.questionIndex(q)));
        line(QStringLiteral("//Choix"));
        for (int c = 0; c < qcm.NbC; ++c)
            line(qcm.TextQCM.at(qcm.choiceIndex(q, c)));
        for (int k = 0; k < qcm.NbN; ++k) {
            line(QStringLiteral("//Réponse ") + qcm.EnonceNote.at(k));
            line(qcm.RepNote.at(qcm.answerIndex(q, k)));
        }
        line({});
    }
    return out;
}
