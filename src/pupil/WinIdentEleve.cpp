/*
 * This is the dictation identification dialog: the shared identity rows plus a class pop-up,
 * inside a fixed-size panel pinned to the top left. Event_Open fills the pop-up with CP, CE1 and
 * CE2, and when the handed DictationData is in edit mode it copies that record into the fields.
 * BoutonOK_Action checks the first name, the surname, the class and then the dates, in that order.
 * It stops at the first failure with a message and the focus on that field. Only when every check
 * passes does it write Dictation, clear Abandon and close.
 */
#include "WinIdentEleve.h"

#include "app/Dialogs.h"
#include "pupil/DateField.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Shows a message with a stop icon, titled "Formulaire incomplet", for a missing entry of the
// form.
void incomplete(const QString &text)
{
    Dialogs::show(text, QStringLiteral("Formulaire incomplet"), MsgIcon::Stop);
}

} // namespace

WinIdentEleve::WinIdentEleve(QWidget *parent)
    : IdentificationDialog(DateRules::LignePassation, parent)
{
    setObjectName(QStringLiteral("WinIdentEleve"));
    setWindowTitle(QStringLiteral("Vernalix : Identification"));
    // Shown by "Créer" / "Editer" once it has given the focus to EditPrenom;
    // the pop-up alone keeps the plain system font (set below).
    setUpIdentificationDialog();
    // The window gets an initial size, not a fixed one, so it can be resized while the panel below
    // keeps the design's size.
    resize(269, 305);

    // The form sits in a panel of the design's size at the top left, so that
    // resizing the window moves nothing.
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel"));
    panel->setFixedSize(269, 305);

    // Focusable controls created in the keyboard order: first name,
    // surname, passation date, birth date, class, OK, Annuler.
    createIdentityFields(panel);
    // The pop-up is created between the identity fields and the buttons, so the keyboard reaches
    // the class after the birth date.
    PopupClasse = new QComboBox(panel);
    PopupClasse->setObjectName(QStringLiteral("PopupClasse"));
    PopupClasse->setFont(QApplication::font());
    BoutonOK = new QPushButton(QStringLiteral("OK"), panel);
    BoutonOK->setObjectName(QStringLiteral("BoutonOK"));
    setDefaultButton(BoutonOK);
    BoutonAnnuler = new QPushButton(QStringLiteral("Annuler"), panel);
    BoutonAnnuler->setObjectName(QStringLiteral("BoutonAnnuler"));

    StaticTitre = new QLabel(QStringLiteral("Identification Elève"), panel);
    StaticTitre->setObjectName(QStringLiteral("StaticTitre"));
    StaticTitre->setAlignment(Qt::AlignCenter);
    QFont bold = font();
    bold.setBold(true);
    StaticTitre->setFont(bold);
    createIdentityLabels(panel);
    // The class label uses the same right-aligned helper as the identity labels, so it lines up
    // with them in row 4.
    StaticClasse = formLabel("StaticClasse", QStringLiteral("Classe :"), panel);

    auto *grid = new QGridLayout;
    addIdentityRows(grid);
    // Row 4 is the one right under rows 0 to 3 filled by addIdentityRows.
    grid->addWidget(StaticClasse, 4, 0);
    grid->addWidget(PopupClasse, 4, 1);
    grid->setVerticalSpacing(10);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(BoutonAnnuler);
    // The stretch between the two buttons puts Annuler at the left edge and OK at the right.
    buttons->addStretch();
    buttons->addWidget(BoutonOK);

    auto *form = new QVBoxLayout(panel);
    form->setContentsMargins(14, 14, 14, 14);
    form->addWidget(StaticTitre);
    form->addSpacing(8);
    form->addLayout(grid);
    form->addStretch();
    form->addLayout(buttons);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(panel, 0, Qt::AlignLeft | Qt::AlignTop);

    connect(BoutonOK, &QPushButton::clicked, this, &WinIdentEleve::BoutonOK_Action);
    connect(BoutonAnnuler, &QPushButton::clicked, this, &WinIdentEleve::BoutonAnnuler_Action);

    openDateFields();
}

void WinIdentEleve::Event_Open()
{
    // The rows follow the order of the codes in BoutonOK_Action: index 0 is CP, 1 is CE1 and 2 is
    // CE2.
    PopupClasse->addItem(QStringLiteral("CP"));
    PopupClasse->addItem(QStringLiteral("CE1"));
    PopupClasse->addItem(QStringLiteral("CE2"));
    // A pop-up given rows selects the first one: the design selects none.
    PopupClasse->setCurrentIndex(-1);

    const DictationData *data = Dictation.get();
    // Without data, or when the data is not in edit mode, the fields stay empty and no class is
    // selected.
    if (!data || !data->Edition)
        return;
    EditNom->setText(data->Nom);
    EditPrenom->setText(data->Prenom);
    EditDate->setText(data->DatePass);
    EditNaiss->setText(data->DateNaiss);
    const QString classe = data->Classe;
    // The match ignores case, so a stored "ce1" selects index 1. Any other value leaves no class
    // selected, and OK will then ask for one.
    if (classe.compare(QStringLiteral("CP"), Qt::CaseInsensitive) == 0)
        PopupClasse->setCurrentIndex(0);
    else if (classe.compare(QStringLiteral("CE1"), Qt::CaseInsensitive) == 0)
        PopupClasse->setCurrentIndex(1);
    else if (classe.compare(QStringLiteral("CE2"), Qt::CaseInsensitive) == 0)
        PopupClasse->setCurrentIndex(2);
    PopupClasse->update();
}

void WinIdentEleve::BoutonOK_Action()
{
    if (EditPrenom->text().isEmpty()) {
        incomplete(QStringLiteral("Merci de renseigner le Prénom"));
        EditPrenom->setFocus();
        return;
    }
    if (EditNom->text().isEmpty()) {
        incomplete(QStringLiteral("Merci de renseigner le Nom"));
        EditNom->setFocus();
        return;
    }
    // The index is -1 when no row is selected, so the class is required.
    const int row = PopupClasse->currentIndex();
    if (row < 0 || row > 2) {
        incomplete(QStringLiteral("Aucune classe sélectionnée\nMerci de renseigner la classe..."));
        PopupClasse->setFocus();
        return;
    }
    // The dates are checked last. When a date fails, checkDatesAndAge gives no age, nothing is
    // written and the dialog stays open.
    const std::optional<QString> age = checkDatesAndAge();
    if (!age)
        return;

    // Without data, every check still runs and OK only closes the dialog.
    if (DictationData *data = Dictation.get()) {
        // The row is 0 to 2 here because of the check above, so it indexes the same three codes as
        // the pop-up rows.
        static const char *const codes[] = {"CP", "CE1", "CE2"};
        data->Nom = EditNom->text();
        data->Prenom = EditPrenom->text();
        data->DatePass = EditDate->dateText();
        data->DateNaiss = EditNaiss->dateText();
        data->Age = *age;
        data->Classe = QString::fromLatin1(codes[row]);
        // Abandon is cleared only here, after every check passed and the record was written;
        // Annuler leaves it as it was.
        data->Abandon = false;
    }
    close();
}

void WinIdentEleve::BoutonAnnuler_Action()
{
    // Closes without touching Dictation.
    close();
}
