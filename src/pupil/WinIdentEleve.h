#pragma once

#include "dictation/DictationData.h"
#include "pupil/IdentificationDialog.h"

#include <memory>

class QComboBox;
class QLabel;
class QPushButton;

// The dictation identification dialog: first name, surname,
// passation date, birth date and class of the pupil. Its OK checks the form
// and the dates, computes the age, writes the pupil record into the
// dictation data it was handed and only then clears its Abandon. WinZERI's
// "Créer" and "Editer" hand it their own copy of the data before its Open
// event and show it.
class WinIdentEleve : public IdentificationDialog
{
    Q_OBJECT
public:
    explicit WinIdentEleve(QWidget *parent = nullptr);

    QPushButton *BoutonOK = nullptr;   // "OK", the default button
    QLabel *StaticTitre = nullptr;     // "Identification Elève"
    QLabel *StaticClasse = nullptr;    // "Classe :"
    QComboBox *PopupClasse = nullptr;  // "CP", "CE1", "CE2"
    QPushButton *BoutonAnnuler = nullptr; // "Annuler"

    // The data this dialog reads (in edit mode) and writes; none: it reads
    // and writes nothing.
    std::shared_ptr<DictationData> Dictation;

    void Event_Open() override;
    void Event_Close() override {}
    void BoutonOK_Action();
    void BoutonAnnuler_Action();
};
