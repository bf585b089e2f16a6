// The dictation identification dialog driven by the
// dictation window's "Créer" and "Editer": the form, the order
// of its checks, what its OK writes into the copy of the dictation data it
// was handed, and that "Annuler" and the close box write nothing and leave
// Abandon set.
#include "app/SharedInstance.h"
#include "app/WinMain.h"
#include "dictation/WinCreerDICT.h"
#include "dictation/WinZERI.h"
#include "pupil/DateField.h"
#include "pupil/WinIdentEleve.h"
#include "support/GuiFixture.h"
#include "support/GuiTestSupport.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <utility>

namespace {

// What the test does on the dialog that the next click shows.
std::function<void(WinIdentEleve *)> g_duringShow = [](WinIdentEleve *) {};

// Stores the body to run on the dialog that the next click shows.
void duringShow(std::function<void(WinIdentEleve *)> body)
{
    g_duringShow = std::move(body);
}

// The clicked action now waits on the dialog: run the body on it, close it
// if the body left it open, and let the action go on.
void driveDialog()
{
    // std::exchange puts back the no-op body. The next click then cannot rerun a body whose [&]
    // captures refer to locals of a finished test.
    GuiTest::drive<WinIdentEleve>(std::exchange(g_duringShow, [](WinIdentEleve *) {}));
}

// The six identification fields. The defaulted == lets QCOMPARE compare records.
struct Record {
    QString nom, prenom, datePass, dateNaiss, age, classe;
    bool operator==(const Record &) const = default;
};

Record record(const DictationData *z)
{
    return {z->Nom, z->Prenom, z->DatePass, z->DateNaiss, z->Age, z->Classe};
}

// A class index of -1 leaves the combo box with no class selected.
void fill(WinIdentEleve *d, const QString &prenom, const QString &nom, const QString &date,
          const QString &naiss, int classe)
{
    d->EditPrenom->setText(prenom);
    d->EditNom->setText(nom);
    d->EditDate->setText(date);
    d->EditNaiss->setText(naiss);
    d->PopupClasse->setCurrentIndex(classe);
}

void ok(WinIdentEleve *d)
{
    QTest::mouseClick(d->findChild<QPushButton *>("BoutonOK"), Qt::LeftButton);
}

} // namespace

namespace QTest {
// Lets QCOMPARE print both Records on a failure. QTest frees the string with delete[], so it is
// built with qstrdup.
template<>
char *toString(const Record &r)
{
    return qstrdup(QStringLiteral("{Nom '%1', Prenom '%2', DatePass '%3', DateNaiss '%4', Age '%5', Classe '%6'}")
                       .arg(r.nom, r.prenom, r.datePass, r.dateNaiss, r.age, r.classe).toUtf8().constData());
}
} // namespace QTest

class TestDictationIdent : public QObject
{
    Q_OBJECT

    std::unique_ptr<GuiFixture> m_fx;
    WinZERI *m_zeri = nullptr;
    // The copy of the dictation data that the click handed to the dialog.
    std::shared_ptr<DictationData> m_handed;

    // The OK cleared Abandon in the handed copy: the action went on to the
    // entry of the texts (which sets Abandon again before it shows them).
    bool wentOnToTheTexts() const { return existingInstance<WinCreerDICT>() != nullptr; }

    // The dialog's Dictation pointer is kept as a shared_ptr, so the handed copy can still be
    // checked after the dialog has closed.
    void takeHanded()
    {
        WinIdentEleve *d = existingInstance<WinIdentEleve>();
        QVERIFY(d);
        m_handed = d->Dictation;
        QVERIFY(m_handed);
    }

    // The order matters: the click must create the dialog before its copy can be taken, and the
    // copy must be taken before driveDialog closes the dialog.
    void creer()
    {
        QTest::mouseClick(m_zeri->findChild<QPushButton *>("ButCreer"), Qt::LeftButton);
        takeHanded();
        driveDialog();
    }
    void editer()
    {
        QTest::mouseClick(m_zeri->findChild<QPushButton *>("ButEditer"), Qt::LeftButton);
        takeHanded();
        driveDialog();
    }
    // Returns an empty name when no widget in the dialog has focus.
    QString focusOf(WinIdentEleve *d) { return d->focusWidget() ? d->focusWidget()->objectName() : QString(); }
    void stored(const Record &r)
    {
        m_zeri->Data.Nom = r.nom;
        m_zeri->Data.Prenom = r.prenom;
        m_zeri->Data.DatePass = r.datePass;
        m_zeri->Data.DateNaiss = r.dateNaiss;
        m_zeri->Data.Age = r.age;
        m_zeri->Data.Classe = r.classe;
        // As after a load: "Editer" is enabled.
        m_zeri->ButEditer->setEnabled(true);
    }

private slots:
    // A fixed fixture date makes every "today" field show 05/03/2024.
    void init()
    {
        m_fx = std::make_unique<GuiFixture>();
        m_fx->env.date = QDate(2024, 3, 5);
        m_fx->startMainWindow();
        m_zeri = sharedInstance<WinZERI>();
    }

    void cleanup()
    {
        m_fx.reset();
        m_zeri = nullptr;
    }

    // BATIsOpened is true while the dictation window is open and becomes false once it closes.
    void dictationWindowHoldsWhatTheDialogNeeds()
    {
        QCOMPARE(m_zeri->findChild<QPushButton *>("ButCreer")->text(), QStringLiteral("Créer"));
        QCOMPARE(m_zeri->findChild<QPushButton *>("ButEditer")->text(), QStringLiteral("Editer"));
        QCOMPARE(record(&m_zeri->Data), Record());
        QVERIFY(!m_zeri->Data.Abandon);
        QVERIFY(!m_zeri->Data.Edition);
        QVERIFY(winMain()->BATIsOpened);
        m_zeri->close();
        QVERIFY(!winMain()->BATIsOpened);
    }

    // In create mode, Abandon is set while the form shows. Both names are empty, both dates show
    // today and no class is selected.
    void createModeOpensOnAnEmptyForm()
    {
        bool seen = false;
        duringShow([&](WinIdentEleve *d) {
            seen = true;
            QVERIFY(m_handed->Abandon);
            QVERIFY(!m_handed->Edition);
            QVERIFY(d->isVisible());
            QCOMPARE(d->windowTitle(), QStringLiteral("Vernalix : Identification"));
            QCOMPARE(d->size(), QSize(269, 305));
            QVERIFY(d->minimumSize() != d->maximumSize()); // resizable
            QVERIFY(!(d->windowFlags() & Qt::WindowMaximizeButtonHint));
            QCOMPARE(d->findChild<QLabel *>("StaticTitre")->text(), QStringLiteral("Identification Elève"));
            QVERIFY(d->StaticTitre->font().bold());
            QCOMPARE(d->findChild<QLabel *>("StaticPrenom")->text(), QStringLiteral("Prénom :"));
            QCOMPARE(d->findChild<QLabel *>("StaticNom")->text(), QStringLiteral("Nom :"));
            QCOMPARE(d->findChild<QLabel *>("StaticDate")->text(), QStringLiteral("Date :"));
            QCOMPARE(d->findChild<QLabel *>("StaticNaissance")->text(), QStringLiteral("Naissance :"));
            QCOMPARE(d->findChild<QLabel *>("StaticClasse")->text(), QStringLiteral("Classe :"));
            QCOMPARE(d->findChild<QPushButton *>("BoutonOK")->text(), QStringLiteral("OK"));
            QCOMPARE(d->findChild<QPushButton *>("BoutonAnnuler")->text(), QStringLiteral("Annuler"));
            QVERIFY(d->EditPrenom->text().isEmpty());
            QVERIFY(d->EditNom->text().isEmpty());
            QCOMPARE(d->EditDate->text(), QStringLiteral("05/03/2024"));
            QCOMPARE(d->EditNaiss->text(), QStringLiteral("05/03/2024"));
            QCOMPARE(d->EditDate->toolTip(), QStringLiteral("Date pour le calcul (jj/mm/aaaa)"));
            QCOMPARE(d->EditNaiss->toolTip(), QStringLiteral("Date de naissance (jj/mm/aaaa)"));
            auto *popup = d->findChild<QComboBox *>("PopupClasse");
            QCOMPARE(popup->count(), 3);
            QCOMPARE(popup->itemText(0), QStringLiteral("CP"));
            QCOMPARE(popup->itemText(1), QStringLiteral("CE1"));
            QCOMPARE(popup->itemText(2), QStringLiteral("CE2"));
            QCOMPARE(popup->currentIndex(), -1);
            QCOMPARE(focusOf(d), QStringLiteral("EditPrenom"));
            // Keyboard order: names, dates, class, OK, Annuler.
            QCOMPARE(d->EditPrenom->nextInFocusChain(), static_cast<QWidget *>(d->EditNom));
            QCOMPARE(d->EditNom->nextInFocusChain(), static_cast<QWidget *>(d->EditDate));
            QCOMPARE(d->EditDate->nextInFocusChain(), static_cast<QWidget *>(d->EditNaiss));
            QCOMPARE(d->EditNaiss->nextInFocusChain(), static_cast<QWidget *>(d->PopupClasse));
            QCOMPARE(d->PopupClasse->nextInFocusChain(), static_cast<QWidget *>(d->BoutonOK));
            QCOMPARE(d->BoutonOK->nextInFocusChain(), static_cast<QWidget *>(d->BoutonAnnuler));

            // The window grows; the controls keep their places.
            const QPoint before = d->BoutonOK->mapTo(d, QPoint());
            d->resize(400, 420);
            QCoreApplication::processEvents();
            QCOMPARE(d->BoutonOK->mapTo(d, QPoint()), before);
        });
        creer();
        QVERIFY(seen);
        QVERIFY(m_handed->Abandon);
        QVERIFY(!wentOnToTheTexts());
        QCOMPARE(record(m_handed.get()), Record());
    }

    // The checks go in this order: first name, last name, class, test date, birth date, then birth
    // before test. The dates 32/01/2008 and 45/13/2015 pass unreported until a class is chosen.
    // Each failure shows one Stop message, moves the focus to its field, and keeps the dialog open
    // with the handed copy untouched.
    void checksRunInOrderAndReportOnlyTheFirstFault()
    {
        // Each step: what the form holds when OK is pressed, and the message.
        struct Step {
            QString prenom, nom, date, naiss;
            int classe;
            QString message, title, focus;
        };
        const QString incomplete = QStringLiteral("Formulaire incomplet");
        const QList<Step> steps = {
            {"", "", "05/03/2024", "05/03/2024", -1, "Merci de renseigner le Prénom", incomplete, "EditPrenom"},
            {"Léa", "", "32/01/2008", "45/13/2015", -1, "Merci de renseigner le Nom", incomplete, "EditNom"},
            {"Léa", "Martin", "32/01/2008", "45/13/2015", -1,
             "Aucune classe sélectionnée\nMerci de renseigner la classe...", incomplete, "PopupClasse"},
            {"Léa", "Martin", "32/01/2008", "45/13/2015", 1,
             "La date de passation n'est pas valide !\nMerci de vérifier votre entrée.", "Erreur date", "EditDate"},
            {"Léa", "Martin", "04/03/2024", "45/13/2015", 1,
             "La date de Naissance n'est pas valide !\nMerci de vérifier votre entrée.", "Erreur date", "EditNaiss"},
            {"Léa", "Martin", "04/03/2024", "05/03/2024", 1,
             "Nul n'est sensé avoir vécu avant sa naissance !\nMerci de vérifier les dates entrées...",
             "Erreur de date", "BoutonOK"},
        };
        bool closed = false;
        duringShow([&](WinIdentEleve *d) {
            for (const Step &s : steps) {
                m_fx->dialogs.messages.clear();
                fill(d, s.prenom, s.nom, s.date, s.naiss, s.classe);
                ok(d);
                QCOMPARE(m_fx->dialogs.messages.size(), 1);
                QCOMPARE(m_fx->dialogs.messages[0].text, s.message);
                QCOMPARE(m_fx->dialogs.messages[0].title, s.title);
                QCOMPARE(m_fx->dialogs.messages[0].icon, MsgIcon::Stop);
                QCOMPARE(focusOf(d), s.focus);
                QVERIFY(!d->isClosed());
                QVERIFY(m_handed->Abandon);
                QCOMPARE(record(m_handed.get()), Record());
            }
            m_fx->dialogs.messages.clear();
            // Age from 15/03/2016 to 04/03/2024: 7 years 11 months to 15/02/2024, then 14 days to
            // the end of February 2024 plus 4 days, which gives 18 days.
            fill(d, "Léa", "Martin", "04/03/2024", "15/03/2016", 1);
            ok(d);
            closed = d->isClosed();
        });
        creer();
        QVERIFY(closed);
        QVERIFY(m_fx->dialogs.messages.isEmpty());
        QVERIFY(wentOnToTheTexts());
        QCOMPARE(record(m_handed.get()),
                 (Record{"Martin", "Léa", "04/03/2024", "15/03/2016", "7 ans 11 mois 18 jours", "CE1"}));
        // The window's own record waits for the entry of the texts.
        QCOMPARE(record(&m_zeri->Data), Record());
    }

    // From 15/03/2014 to 14/03/2020 gives 5 years 11 months to 15/02/2020, then 14 days in
    // February 2020 plus 14 days, which gives 28. A first name of a single space passes the
    // first-name check. When there are no years or months, the age starts with a space, and the
    // same day gives an empty age.
    void okWrites_data()
    {
        QTest::addColumn<QString>("prenom");
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("naiss");
        QTest::addColumn<int>("classe");
        QTest::addColumn<QString>("age");
        QTest::addColumn<QString>("code");

        QTest::newRow("CP") << "Léa" << "Martin" << "14/03/2020" << "15/03/2014" << 0 << "5 ans 11 mois 28 jours" << "CP";
        QTest::newRow("blank first name") << " " << "Martin" << "05/03/2024" << "01/01/2016" << 2 << "8 ans 2 mois 4 jours" << "CE2";
        QTest::newRow("same day: empty age") << "Léa" << "Martin" << "05/03/2024" << "05/03/2024" << 1 << "" << "CE1";
        QTest::newRow("names as typed") << " léa " << "MARTIN-Dupont" << "31/04/2015" << "01/04/2015" << 1 << " 30 jours" << "CE1";
    }

    // The class is stored as the popup's text for the chosen row, and the names are stored as
    // typed.
    void okWrites()
    {
        QFETCH(QString, prenom);
        QFETCH(QString, nom);
        QFETCH(QString, date);
        QFETCH(QString, naiss);
        QFETCH(int, classe);
        QFETCH(QString, age);
        QFETCH(QString, code);

        duringShow([&](WinIdentEleve *d) {
            fill(d, prenom, nom, date, naiss, classe);
            ok(d);
            QVERIFY(d->isClosed());
            QVERIFY(!m_handed->Abandon);
        });
        creer();
        QVERIFY(m_fx->dialogs.messages.isEmpty());
        QVERIFY(wentOnToTheTexts());
        QCOMPARE(record(m_handed.get()), (Record{nom, prenom, date, naiss, age, code}));
    }

    // Return in a date field acts as OK. Exactly one year gives "1 an", with no months or days.
    void returnPressesOk()
    {
        duringShow([&](WinIdentEleve *d) {
            fill(d, "Léa", "Martin", "05/03/2024", "05/03/2023", 0);
            QTest::keyClick(d->EditNaiss, Qt::Key_Return);
            QVERIFY(d->isClosed());
        });
        creer();
        QVERIFY(wentOnToTheTexts());
        QCOMPARE(m_handed->Age, QStringLiteral("1 an"));
    }

    // Annuler, and the close box in edit mode, both leave Abandon set, keep the earlier record, do
    // not go on to the texts and show no message.
    void annulerAndCloseBoxWriteNothing()
    {
        const Record earlier{"Durand", "Paul", "01/02/2023", "03/04/2015", "7 ans 9 mois 29 jours", "CE2"};
        stored(earlier);
        duringShow([&](WinIdentEleve *d) {
            fill(d, "Léa", "Martin", "05/03/2024", "01/01/2016", 0);
            QTest::mouseClick(d->findChild<QPushButton *>("BoutonAnnuler"), Qt::LeftButton);
            QVERIFY(d->isClosed());
        });
        creer();
        QVERIFY(m_handed->Abandon);
        QVERIFY(!wentOnToTheTexts());
        QCOMPARE(record(m_handed.get()), earlier);
        QVERIFY(!existingInstance<WinIdentEleve>());

        m_zeri->Data.Abandon = false;
        duringShow([&](WinIdentEleve *d) {
            fill(d, "Léa", "Martin", "05/03/2024", "01/01/2016", 0);
            d->close(); // the close box
        });
        editer();
        QVERIFY(m_handed->Abandon);
        QVERIFY(!wentOnToTheTexts());
        QVERIFY(m_handed->Edition);
        QCOMPARE(record(m_handed.get()), earlier);
        QVERIFY(m_fx->dialogs.messages.isEmpty());
    }

    // Class codes map to popup rows without regard to case. An unknown or empty code leaves no row
    // selected.
    void editModePrefillsTheForm_data()
    {
        QTest::addColumn<QString>("classe");
        QTest::addColumn<int>("row");
        QTest::newRow("CP") << "CP" << 0;
        QTest::newRow("CE1") << "CE1" << 1;
        QTest::newRow("ce2 ignores case") << "ce2" << 2;
        QTest::newRow("other code") << "CM1" << -1;
        QTest::newRow("empty") << "" << -1;
    }

    // The fields show the stored dates, but DateDepart and DateNaissance hold today's date.
    void editModePrefillsTheForm()
    {
        QFETCH(QString, classe);
        QFETCH(int, row);
        stored({"Durand", "Paul", "01/02/2023", "03/04/2015", "x", classe});
        duringShow([&](WinIdentEleve *d) {
            QVERIFY(m_handed->Edition);
            QCOMPARE(d->EditNom->text(), QStringLiteral("Durand"));
            QCOMPARE(d->EditPrenom->text(), QStringLiteral("Paul"));
            QCOMPARE(d->EditDate->text(), QStringLiteral("01/02/2023"));
            QCOMPARE(d->EditNaiss->text(), QStringLiteral("03/04/2015"));
            QCOMPARE(d->PopupClasse->currentIndex(), row);
            // The date properties keep today's date.
            QCOMPARE(d->DateDepart, (DateRules::DateParts{5, 3, 2024}));
            QCOMPARE(d->DateNaissance, (DateRules::DateParts{5, 3, 2024}));
            ok(d);
            if (row < 0) {
                QCOMPARE(m_fx->dialogs.messages.size(), 1);
                QCOMPARE(m_fx->dialogs.messages[0].text,
                         QStringLiteral("Aucune classe sélectionnée\nMerci de renseigner la classe..."));
                QVERIFY(!d->isClosed());
            } else {
                // OK without changes writes the same texts back and
                // recomputes the age from the stored dates.
                QVERIFY(d->isClosed());
            }
        });
        editer();
        // Without a class the OK stops at the class message, so the stored age "x" stays.
        // Otherwise the age is recomputed: 03/04/2015 to 01/02/2023 gives 7 years 9 months to
        // 03/01/2023, then 28 days in January plus 1 day, which gives 29.
        if (row < 0) {
            QVERIFY(m_handed->Abandon);
            QVERIFY(!wentOnToTheTexts());
            QCOMPARE(m_handed->Age, QStringLiteral("x"));
        } else {
            QVERIFY(wentOnToTheTexts());
            QCOMPARE(record(m_handed.get()),
                     (Record{"Durand", "Paul", "01/02/2023", "03/04/2015", "7 ans 9 mois 29 jours",
                             QStringList{"CP", "CE1", "CE2"}[row]}));
        }
    }

    // Créer after an edit clears Edition in the handed copy and opens an empty form with today's
    // dates.
    void createModeAfterAnEditReadsNothing()
    {
        stored({"Durand", "Paul", "01/02/2023", "03/04/2015", "x", "CE1"});
        m_zeri->Data.Edition = true;
        duringShow([&](WinIdentEleve *d) {
            QVERIFY(d->EditNom->text().isEmpty());
            QCOMPARE(d->EditDate->text(), QStringLiteral("05/03/2024"));
            QCOMPARE(d->PopupClasse->currentIndex(), -1);
        });
        creer();
        QVERIFY(!m_handed->Edition);
    }

    // In edit mode a letter in a date field is refused with one beep. That field resets to today's
    // date rather than the stored date, and the other date field keeps its stored value.
    void editModeLetterResetsToTodayNotTheStoredDate()
    {
        stored({"Durand", "Paul", "01/02/2023", "03/04/2015", "x", "CE1"});
        duringShow([&](WinIdentEleve *d) {
            d->EditNaiss->setCursorPosition(0);
            QTest::keyClicks(d->EditNaiss, QStringLiteral("q"));
            QCOMPARE(d->EditNaiss->text(), QStringLiteral("05/03/2024"));
            QCOMPARE(d->EditDate->text(), QStringLiteral("01/02/2023"));
            QCOMPARE(m_fx->dialogs.beeps, 1);
        });
        editer();
    }
};

QTEST_MAIN(TestDictationIdent)
#include "test_dictation_ident.moc"
