#pragma once

#include <QString>

// The data of one pupil's dictation, as the dictation window holds it: the
// five cleaned transcriptions, the pupil record with the class code, the two
// flags of the "Créer"/"Editer" dialog protocol, the text last built for the
// editor and the scan position in the phonetic list. A plain value: each
// "Créer"/"Editer" works on its own copy and the window takes it back only
// when the whole entry was confirmed.
struct DictationData {
    QString BufPart1; // text 1 (ten syllables), "" when the class skips it
    QString Nom;
    QString Prenom;
    QString DateNaiss; // dd/mm/yyyy as typed
    QString DatePass;  // dd/mm/yyyy as typed
    QString Age;       // age text at the passation date, may be empty
    QString Classe;    // "CP", "CE1" or "CE2"
    QString BufPart2;  // text 2 (11 words)
    QString BufPart3;  // text 3 (14 words)
    QString BufPart4;  // text 4 (24 words), "" when the class skips it
    QString BufPart5;  // text 5 (26 words), "" when the class skips it
    bool Abandon = false; // true while the dialog shown last was not confirmed
    QString TexteDictee;  // the last text built for the editor
    bool Edition = false; // false for "Créer", true for "Editer"
    int indexPH = 0;      // 1-based position of the next phonetic lookup

    // BufPart1 to BufPart5 by text number (1 to 5).
    QString &bufPart(int text);
    const QString &bufPart(int text) const;

    friend bool operator==(const DictationData &, const DictationData &) = default;
};

inline QString &DictationData::bufPart(int text)
{
    switch (text) {
    case 1: return BufPart1;
    case 2: return BufPart2;
    case 3: return BufPart3;
    case 4: return BufPart4;
    default: return BufPart5;
    }
}

inline const QString &DictationData::bufPart(int text) const
{
    return const_cast<DictationData *>(this)->bufPart(text);
}
