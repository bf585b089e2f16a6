#pragma once

#include "dictation/DictationData.h"
#include "dictation/Scoring.h"

#include <QString>
#include <QStringList>

#include <string>

// What the correction tests share: a small phonetic list of their own (so
// that they do not move with the shipped one), the dictation texts written
// right, and a short form of a text's credits.
namespace CorrectionFixture {

inline QString q(const char *utf8) { return QString::fromUtf8(utf8); }

// The 43 keys in the order of the lookups, each with two spellings. Some
// entries leave out their own key, so that a word equal to its model
// spelling earns its points without the list.
inline const QString &testList()
{
    static const QString list = q(
        "Test list\r\n"
        "@u\r\nu hu/\r\n@i\r\ni y/\r\n@é\r\né ez/\r\n@co\r\nco ko/\r\n@ti\r\nti ty/\r\n"
        "@ga\r\nga gha/\r\n@sou\r\nsou sout/\r\n@mon\r\nmon mont/\r\n@pin\r\npin pain/\r\n"
        "@dul\r\ndul dule/\r\n"
        "@sa\r\nsa ça/\r\n@bi\r\nbi by/\r\n@ne\r\nne nne/\r\n@vu\r\nvu vue/\r\n"
        "@chat\r\ncha chas/\r\n@noir\r\nnoire nouar/\r\n@joué\r\njouer jouez/\r\n@lui\r\nlui luit/\r\n"
        "@au\r\no eau/\r\n@mois\r\nmoi mouas/\r\n@partirons\r\npartiron/\r\n"
        "@cirque\r\nsirque circ/\r\n@car\r\nkar quar/\r\n@centre\r\nsentre santre/\r\n"
        "@aéré\r\naérer aérez/\r\n"
        "@travaille\r\ntravaille travail/\r\n@magasin\r\nmagazin/\r\n"
        "@d'articles\r\nd'article darticle/\r\n@sportifs\r\nsportif sporttif/\r\n"
        "@sort\r\nsort sor/\r\n@moins\r\nmoin mouin/\r\n@déjà\r\ndeja dégà/\r\n"
        "@très\r\ntrè trait/\r\n@animée\r\nanimé animer/\r\n"
        "@alors\r\nalor alord/\r\n@directions\r\ndirection direxion/\r\n"
        "@observer\r\nobservé opserver/\r\n@feux\r\nfeu feus/\r\n"
        "@tricolores\r\ntricolore tricolor/\r\n@règlent\r\nrègle raigle/\r\n"
        "@circulation\r\nsirculation circulasion/\r\n@protégeant\r\nprotéjant/\r\n"
        "@piétons\r\npiéton piétont/\r\n");
    return list;
}

// The texts with every checked word written right.
inline QString text1() { return q("u i é co ti ga sou mon pin dul"); }
inline QString text2() { return q("sabine a vu un chat noir elle a joué avec lui"); }
inline QString text3() { return q("au mois de mai nous partirons au cirque dans le car du centre aéré"); }
inline QString text4()
{
    return q("maman travaille dans un magasin d'articles pour les sportifs elle sort tous "
             "les jours à huit moins cinq la rue est déjà très animée");
}
inline QString text5()
{
    return q("les voitures roulent alors dans toutes les directions c'est le moment de bien "
             "observer les feux tricolores qui règlent la circulation en protégeant les "
             "nombreux piétons");
}

// A CP, CE1 or CE2 pupil with empty texts.
inline DictationData pupil(const char *classe)
{
    DictationData d;
    d.Nom = q("Durand");
    d.Prenom = q("Léa");
    d.DateNaiss = q("12/07/2017");
    d.DatePass = q("05/03/2024");
    d.Age = q("6 ans 7 mois");
    d.Classe = q(classe);
    return d;
}

// The same pupil with the five texts written right.
inline DictationData rightTexts(const char *classe)
{
    DictationData d = pupil(classe);
    d.BufPart1 = text1();
    d.BufPart2 = text2();
    d.BufPart3 = text3();
    d.BufPart4 = text4();
    d.BufPart5 = text5();
    return d;
}

// "P 1+2 3+2 | U 16+4 | G": each category's ranges, start+length, in order.
inline std::string describe(const TextScore &score)
{
    QStringList parts;
    const char *names[] = {"P", "U", "G"};
    for (Category c : {P, U, G}) {
        QString part = QString::fromLatin1(names[c]);
        for (const Range &r : score.ranges[c])
            part += QStringLiteral(" %1+%2").arg(r.start).arg(r.length);
        parts.append(part);
    }
    return parts.join(QStringLiteral(" | ")).toStdString();
}

} // namespace CorrectionFixture
