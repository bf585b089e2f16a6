// The QCM identification dialog driven by the launch of a
// passation: what it shows, what its OK writes into the QCM
// pupil record, and that a refusal or the close box writes nothing.
#include "app/SharedInstance.h"
#include "app/WinMain.h"
#include "editor/WinText.h"
#include "pupil/DateField.h"
#include "pupil/WinIdent.h"
#include "QcmWindowSupport.h"
#include "ScriptFixture.h"
#include "qcm/WinChargeQCM.h"
#include "support/GuiFixture.h"
#include "support/GuiTestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <memory>
#include <utility>

namespace {

// What the test does on the dialog that the next click shows.
std::function<void(WinIdent *)> g_duringShow = [](WinIdent *) {};

// Stores the body that the next driveDialog runs on the shown dialog, replacing any body set
// before; with none set, the default does nothing to the dialog.
void duringShow(std::function<void(WinIdent *)> body)
{
    g_duringShow = std::move(body);
}

// The clicked action now waits on the dialog: run the body on it, close it
// if the body left it open, and let the action go on.
void driveDialog()
{
    // std::exchange hands the stored body to the drive and puts the no-op back at once, so a body
    // serves one launch only: a second lancer in the same test needs its own duringShow, and no
    // body carries into the next test.
    GuiTest::drive<WinIdent>(std::exchange(g_duringShow, [](WinIdent *) {}));
}

// Every label and field of the identity block, found by object name: the tests expect all eight
// hidden when identification is off and all shown when it is on.
const char *const kIdentity[] = {"StaticNom", "StaticPrenom", "StaticNaissance", "StaticDate",
                                 "EditNom", "EditPrenom", "EditNaiss", "EditDate"};

// The five pupil values that the dialog's OK writes into the QCM data, gathered so one QCOMPARE
// checks them all. The defaulted == compares field by field, and QTest::toString below prints both
// sides on a mismatch. A default Record is five empty strings.
struct Record {
    QString nom, prenom, datePass, dateNaiss, age;
    bool operator==(const Record &) const = default;
};

// Copies the values out of the QCM data at the time of the call, so a Record taken inside a dialog
// body keeps what it saw even after later steps change the data.
Record record(const WinChargeQCM *w)
{
    const QcmData &q = w->qcm();
    return {q.Nom, q.Prenom, q.DatePass, q.DateNaiss, q.Age};
}

} // namespace

namespace QTest {
// QCOMPARE on two Records calls this to print them when they differ; QTest frees the returned
// string, hence the heap copy made by qstrdup.
template<>
char *toString(const Record &r)
{
    return qstrdup(QStringLiteral("{Nom '%1', Prenom '%2', DatePass '%3', DateNaiss '%4', Age '%5'}")
                       .arg(r.nom, r.prenom, r.datePass, r.dateNaiss, r.age).toUtf8().constData());
}
} // namespace QTest

// Each slot launches a passation from the QCM window and works on the identification dialog that
// the launch shows; init gives every slot a fresh fixture, so ticked options and the pupil record
// never carry over between slots.
class TestQcmIdent : public QObject
{
    Q_OBJECT

    std::unique_ptr<QcmWindowFixture> m_fx;
    // Points into the fixture, which owns the window; cleanup clears it together with the fixture.
    WinChargeQCM *m_qcm = nullptr;

    // BoutonFermer is the dialog's OK: clicking it is what validates the fields and writes the
    // record, unlike WinIdent::close, which stands for the close box.
    static void ok(WinIdent *d) { QTest::mouseClick(d->findChild<QPushButton *>("BoutonFermer"), Qt::LeftButton); }
    void lancer()
    {
        QTest::mouseClick(m_qcm->findChild<QPushButton *>("ButLancer"), Qt::LeftButton);
        driveDialog();
    }
    // The record as soon as the dialog exists: every field empty except the passation date, which
    // the date field fills with the fixture's day; init pins that day to 5 March 2024, shown as
    // 05/03/2024.
    static Record afterCreation() { return {"", "", "05/03/2024", "", ""}; }

private slots:
    void init()
    {
        m_fx = std::make_unique<QcmWindowFixture>();
        // Pins the day that both date fields and the passation date take, so every expected date
        // string in these tests is known in advance.
        m_fx->env.date = QDate(2024, 3, 5);
        m_qcm = m_fx->qcm;
        ScriptFixture script = ScriptFixture::small();
        script.titre = QStringLiteral("Lecture CE1");
        script.comment = QStringLiteral("Compréhension de phrases");
        // The two values set below come after the load, which fills the QCM data from the script
        // and would otherwise replace them.
        m_fx->loadScript(script.bytes());
        // Instructions on two lines (a script holds one), and no item: the
        // passation goes from the dialog straight to its report.
        m_qcm->qcm().consigne = QStringLiteral("Lis chaque phrase.\nCoche la bonne image.");
        m_qcm->qcm().NbQ = 0;
    }

    // Destroying the fixture closes its windows; m_qcm is cleared with it so no slot can reach a
    // destroyed window.
    void cleanup()
    {
        m_fx.reset();
        m_qcm = nullptr;
    }

    // Checks the state a launch starts from: both option boxes exist and are unticked, the record
    // is empty, and the main window's QCMIsopened flag follows the window, set while it is open
    // and cleared by its close.
    void qcmWindowHoldsWhatTheDialogNeeds()
    {
        QVERIFY(m_qcm->findChild<QCheckBox *>("CheckIdent"));
        QVERIFY(m_qcm->findChild<QCheckBox *>("CheckAge"));
        QCOMPARE(m_qcm->findChild<QPushButton *>("ButLancer")->text(), QStringLiteral("Lancer"));
        QVERIFY(!m_qcm->CheckIdent->isChecked());
        QVERIFY(!m_qcm->CheckAge->isChecked());
        QCOMPARE(record(m_qcm), Record());
        QVERIFY(winMain()->QCMIsopened);
        m_qcm->close();
        QVERIFY(!winMain()->QCMIsopened);
    }

    void identificationOffShowsOnlyTheInstructions()
    {
        // QVERIFY and QCOMPARE inside the lambda only return from the lambda, so the record seen
        // during the show is copied out here and compared once lancer has returned.
        Record duringTheShow;
        duringShow([&](WinIdent *d) {
            duringTheShow = record(m_qcm);
            QVERIFY(d->isVisible());
            QCOMPARE(d->windowTitle(), QStringLiteral("Vernalix : Lecture CE1"));
            QCOMPARE(d->size(), QSize(405, 377));
            QCOMPARE(d->findChild<QLabel *>("StaticTitre")->text(), QStringLiteral("Compréhension de phrases"));
            auto *consigne = d->findChild<QTextEdit *>("EditConsigne");
            QCOMPARE(consigne->toPlainText(), QStringLiteral("Lis chaque phrase.\nCoche la bonne image."));
            QVERIFY(consigne->isReadOnly());
            QVERIFY(consigne->isVisible());
            QCOMPARE(d->findChild<QPushButton *>("BoutonFermer")->text(), QStringLiteral("OK"));
            // With CheckIdent left unticked, each identity widget must still exist (QVERIFY2 names
            // the missing one) but be hidden.
            for (const char *name : kIdentity) {
                QWidget *w = d->findChild<QWidget *>(name);
                QVERIFY2(w, name);
                QVERIFY2(!w->isVisible(), name);
            }
            // Both date fields hold the fixture's day even while hidden; the hidden birth field is
            // what the OK writes as DateNaiss below.
            QCOMPARE(d->EditDate->text(), QStringLiteral("05/03/2024"));
            QCOMPARE(d->EditNaiss->text(), QStringLiteral("05/03/2024"));
            ok(d);
            QVERIFY(d->isClosed());
        });
        lancer();
        // The passation-date field wrote today's date as soon as the dialog existed.
        QCOMPARE(duringTheShow, afterCreation());
        // After OK with identification off, the birth date is written from its hidden field, still
        // at the fixture's day, while names and age stay empty; no message was shown, so no field
        // was refused.
        QCOMPARE(record(m_qcm), (Record{"", "", "05/03/2024", "05/03/2024", ""}));
        QVERIFY(m_fx->dialogs.messages.isEmpty());
        // The dialog no longer exists once the run is over.
        QVERIFY(!existingInstance<WinIdent>());
    }

    // A comment wider than the dialog is cut at its end, never at both,
    // and shown whole as the label's help tag.
    void aLongCommentEndsInAnEllipsisAndShowsWholeAsItsHelpTag_data()
    {
        // Each row gives the label's comment and whether it must be cut: the first is longer than
        // the 405-pixel-wide dialog can show on one line, the second fits.
        QTest::addColumn<QString>("comment");
        QTest::addColumn<bool>("cut");
        QTest::newRow("wider than the dialog")
            << QStringLiteral("Compréhension de phrases longues et complexes, avec des subordonnées, "
                              "pour les élèves de fin de cycle 2")
            << true;
        QTest::newRow("short") << QStringLiteral("Court") << false;
    }

    void aLongCommentEndsInAnEllipsisAndShowsWholeAsItsHelpTag()
    {
        QFETCH(QString, comment);
        QFETCH(bool, cut);
        m_qcm->qcm().comment = comment;
        QString shown;
        QString tip;
        int labelRight = 0;
        int dialogWidth = 0;
        duringShow([&](WinIdent *d) {
            // Waits until the dialog is on screen, so the label has its real width and the painted
            // text is elided against it.
            QVERIFY(QTest::qWaitForWindowExposed(d));
            ElidedLabel *label = d->StaticTitre;
            // text() keeps the whole comment while shownText() is what is painted; the checks
            // below compare the two.
            QCOMPARE(label->text(), comment);
            shown = label->shownText();
            labelRight = label->geometry().right();
            dialogWidth = d->width();
            tip = GuiTest::helpTag(label);
        });
        lancer();
        // The label's right edge stays inside the dialog, so any cut is made at the dialog's
        // width, not beyond it.
        QVERIFY(labelRight < dialogWidth);
        QCOMPARE(tip, comment);
        if (cut) {
            // For a cut row the painted text ends with U+2026, the ellipsis, is longer than ten
            // characters, and without the ellipsis is a prefix of the comment, which shows text is
            // dropped at the end only.
            QVERIFY(shown.endsWith(QChar(0x2026)));
            QVERIFY(shown.size() > 10);
            QVERIFY(comment.startsWith(shown.chopped(1)));
        } else {
            QCOMPARE(shown, comment);
        }
    }

    void identityFieldsShownWithTheirDesign()
    {
        // Ticking CheckIdent before the launch makes the dialog show the identity block.
        m_qcm->CheckIdent->setChecked(true);
        duringShow([&](WinIdent *d) {
            for (const char *name : kIdentity)
                QVERIFY2(d->findChild<QWidget *>(name)->isVisible(), name);
            QCOMPARE(d->findChild<QLabel *>("StaticPrenom")->text(), QStringLiteral("Prénom :"));
            QCOMPARE(d->findChild<QLabel *>("StaticNom")->text(), QStringLiteral("Nom :"));
            QCOMPARE(d->findChild<QLabel *>("StaticDate")->text(), QStringLiteral("Date :"));
            QCOMPARE(d->findChild<QLabel *>("StaticNaissance")->text(), QStringLiteral("Naissance :"));
            QCOMPARE(d->EditDate->toolTip(), QStringLiteral("Date pour le calcul (jj/mm/aaaa)"));
            QCOMPARE(d->EditNaiss->toolTip(), QStringLiteral("Date de naissance (jj/mm/aaaa)"));
            // The date field uses a regular 10-point font, the same size as the surname field.
            QVERIFY(!d->EditDate->font().bold());
            QCOMPARE(d->EditDate->font().pointSize(), 10);
            QCOMPARE(d->EditNom->font().pointSize(), 10);
            QVERIFY(d->EditNom->text().isEmpty());
            QVERIFY(d->EditPrenom->text().isEmpty());
            // Keyboard order: first name, surname, dates, OK, instructions.
            QCOMPARE(d->EditPrenom->nextInFocusChain(), static_cast<QWidget *>(d->EditNom));
            QCOMPARE(d->EditNom->nextInFocusChain(), static_cast<QWidget *>(d->EditDate));
            QCOMPARE(d->EditDate->nextInFocusChain(), static_cast<QWidget *>(d->EditNaiss));
            QCOMPARE(d->EditNaiss->nextInFocusChain(), static_cast<QWidget *>(d->BoutonFermer));
            QCOMPARE(d->BoutonFermer->nextInFocusChain(), static_cast<QWidget *>(d->EditConsigne));
            // OK is not the default button: Return in a field does not press it.
            QTest::keyClick(d->EditNom, Qt::Key_Return);
            QVERIFY(!d->isClosed());
        });
        lancer();
    }

    // Identification on, age off: the names are stored exactly as typed (the first name keeps its
    // spaces, an empty surname stays empty), and 31/02/2001, a day no calendar has, is accepted as
    // birth date because without the age option it is not checked.
    void identityWithoutAgeTakesNamesAsTypedAndTheBirthUnchecked()
    {
        m_qcm->CheckIdent->setChecked(true);
        duringShow([&](WinIdent *d) {
            d->EditPrenom->setText(QStringLiteral(" Léa "));
            d->EditNom->setText(QString());
            d->EditDate->setText(QStringLiteral("04/03/2024"));
            d->EditNaiss->setText(QStringLiteral("31/02/2001"));
            ok(d);
            QVERIFY(d->isClosed());
        });
        lancer();
        // No message: the impossible birth date passed without a warning.
        QVERIFY(m_fx->dialogs.messages.isEmpty());
        QCOMPARE(record(m_qcm), (Record{"", " Léa ", "04/03/2024", "31/02/2001", ""}));
    }

    void refusedPassationDateWritesNothingUntilCorrected()
    {
        m_qcm->CheckIdent->setChecked(true);
        QString focusAtMessage;
        // The fixture calls this when a message is shown; it records which widget of the dialog
        // has the focus at that moment, to check that the dialog moved the focus onto the faulty
        // field before warning.
        m_fx->dialogs.onMessage = [&](const MessageSpec &) {
            if (WinIdent *d = existingInstance<WinIdent>())
                focusAtMessage = d->focusWidget() ? d->focusWidget()->objectName() : QString();
        };
        // Counts the OKs that close the dialog: the first OK is refused, so only the second one is
        // counted.
        int okWrites = 0;
        duringShow([&](WinIdent *d) {
            d->EditPrenom->setText(QStringLiteral("Léa"));
            d->EditNom->setText(QStringLiteral("Martin"));
            // Day 32 makes the passation date invalid.
            d->EditDate->setText(QStringLiteral("32/01/2008"));
            ok(d);
            // A refused OK leaves the dialog open and shows exactly one stop message.
            QVERIFY(!d->isClosed());
            QCOMPARE(m_fx->dialogs.messages.size(), 1);
            QCOMPARE(m_fx->dialogs.messages[0].text,
                     QStringLiteral("La date de passation n'est pas valide !\nMerci de vérifier votre entrée."));
            QCOMPARE(m_fx->dialogs.messages[0].title, QStringLiteral("Erreur date"));
            QCOMPARE(m_fx->dialogs.messages[0].icon, MsgIcon::Stop);
            QCOMPARE(focusAtMessage, QStringLiteral("EditDate"));
            // The refused OK wrote nothing: the record is still as the dialog's creation left it.
            QCOMPARE(record(m_qcm), afterCreation());

            d->EditDate->setText(QStringLiteral("12/01/2008"));
            ok(d);
            ++okWrites;
            QVERIFY(d->isClosed());
        });
        lancer();
        // The body ran once, and the corrected OK raised no second message.
        QCOMPARE(okWrites, 1);
        QCOMPARE(m_fx->dialogs.messages.size(), 1);
        // Names come from the fields; the birth date is the untouched birth field, still at the
        // fixture's day; the age stays empty because CheckAge was never ticked.
        QCOMPARE(record(m_qcm), (Record{"Martin", "Léa", "12/01/2008", "05/03/2024", ""}));
    }

    // One row per pair of dates typed with CheckAge on: an empty message means the OK is accepted
    // and age is the expected age string; otherwise message, title and focus describe the single
    // warning and the widget focused when it appears.
    void withAge_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("naiss");
        QTest::addColumn<QString>("message"); // empty: accepted
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("age");

        // From 15/03/2010 the expected age is 9 years and 11 months up to 15/02/2020, then 28 more
        // days to 14/03/2020, February 2020 having 29 days.
        QTest::newRow("age") << "14/03/2020" << "15/03/2010" << "" << "" << "" << "9 ans 11 mois 28 jours";
        // Equal dates give an empty age string, not a count of zero.
        QTest::newRow("same day: empty age") << "05/03/2024" << "05/03/2024" << "" << "" << "" << "";
        // Under a year the years part is absent but a leading space remains: 20/12/2023 to
        // 20/02/2024 is 2 months, then 14 days to 05/03/2024.
        QTest::newRow("under a year") << "05/03/2024" << "20/12/2023" << "" << "" << "" << " 2 mois 14 jours";
        // Both dates are invalid, yet only the passation date is reported and focused: it is
        // checked before the birth date.
        QTest::newRow("bad passation") << "32/01/2008" << "45/13/2015"
            << "La date de passation n'est pas valide !\nMerci de vérifier votre entrée." << "Erreur date" << "EditDate" << "";
        QTest::newRow("bad birth") << "05/03/2024" << "31/02/2001"
            << "La date de Naissance n'est pas valide !\nMerci de vérifier votre entrée." << "Erreur date" << "EditNaiss" << "";
        // A birth one day after the passation is refused under its own title, and the focus stays
        // on OK rather than on a field.
        QTest::newRow("birth after") << "05/03/2024" << "06/03/2024"
            << "Nul n'est sensé avoir vécu avant sa naissance !\nMerci de vérifier les dates entrées..."
            << "Erreur de date" << "BoutonFermer" << "";
    }

    void withAge()
    {
        QFETCH(QString, date);
        QFETCH(QString, naiss);
        QFETCH(QString, message);
        QFETCH(QString, title);
        QFETCH(QString, focus);
        QFETCH(QString, age);

        // Only the age option is ticked; the launch is expected to tick CheckIdent too.
        m_qcm->CheckAge->setChecked(true);
        QString focusAtMessage;
        m_fx->dialogs.onMessage = [&](const MessageSpec &) {
            if (WinIdent *d = existingInstance<WinIdent>())
                focusAtMessage = d->focusWidget() ? d->focusWidget()->objectName() : QString();
        };
        bool closedByOk = false;
        duringShow([&](WinIdent *d) {
            // Age ticks identification: the identity fields are shown.
            QVERIFY(d->EditNaiss->isVisible());
            QVERIFY(d->EditNaiss->isEnabled());
            d->EditPrenom->setText(QStringLiteral("Léa"));
            d->EditNom->setText(QStringLiteral("Martin"));
            d->EditDate->setText(date);
            d->EditNaiss->setText(naiss);
            // The surname field takes the focus before OK, so the focus seen at the message is
            // where the dialog moved it, not a leftover.
            d->EditNom->setFocus();
            ok(d);
            // Whether this single OK closed the dialog tells if the dates were accepted.
            closedByOk = d->isClosed();
        });
        lancer();
        QVERIFY(m_qcm->CheckIdent->isChecked());
        if (message.isEmpty()) {
            QVERIFY(closedByOk);
            QVERIFY(m_fx->dialogs.messages.isEmpty());
            // The report that follows forgets a birth date left at the
            // passation date.
            const QString kept = naiss == date ? QString() : naiss;
            QCOMPARE(record(m_qcm), (Record{"Martin", "Léa", date, kept, age}));
        } else {
            QVERIFY(!closedByOk);
            QCOMPARE(m_fx->dialogs.messages.size(), 1);
            QCOMPARE(m_fx->dialogs.messages[0].text, message);
            QCOMPARE(m_fx->dialogs.messages[0].title, title);
            QCOMPARE(m_fx->dialogs.messages[0].icon, MsgIcon::Stop);
            QCOMPARE(focusAtMessage, focus);
            // Closed by its close box afterwards: the record as after creation.
            QCOMPARE(record(m_qcm), afterCreation());
        }
    }

    // CheckAge is ticked at launch but unticked while the dialog is shown; the expected record (no
    // age, the impossible birth date kept, no message) shows that the OK reads the option at the
    // moment it is pressed.
    void ageOptionIsReadWhenOkIsPressed()
    {
        m_qcm->CheckAge->setChecked(true);
        duringShow([&](WinIdent *d) {
            m_qcm->CheckAge->setChecked(false);
            d->EditNaiss->setText(QStringLiteral("31/02/2001"));
            ok(d);
            QVERIFY(d->isClosed());
        });
        lancer();
        QVERIFY(m_fx->dialogs.messages.isEmpty());
        QCOMPARE(record(m_qcm), (Record{"", "", "05/03/2024", "31/02/2001", ""}));
    }

    // Old values set before the launch, to check both that the launch empties them and that the
    // close box leaves them empty.
    void closeBoxAfterTypingWritesNothing()
    {
        m_qcm->CheckAge->setChecked(true);
        m_qcm->qcm().Nom = QStringLiteral("Ancien");
        m_qcm->qcm().Age = QStringLiteral("3 ans");
        duringShow([&](WinIdent *d) {
            QCOMPARE(record(m_qcm), afterCreation()); // emptied by the launch
            d->EditPrenom->setText(QStringLiteral("Léa"));
            d->EditNom->setText(QStringLiteral("Martin"));
            d->EditDate->setText(QStringLiteral("01/03/2024"));
            d->EditNaiss->setText(QStringLiteral("01/03/2016"));
            // close() stands for the close box, so the typed values are never written.
            d->close();
        });
        lancer();
        QVERIFY(!existingInstance<WinIdent>());
        QVERIFY(m_fx->dialogs.messages.isEmpty());
        QCOMPARE(record(m_qcm), afterCreation());
    }

    // Two passations in one test, the second on a new day, to check that the second dialog starts
    // from empty names and the new date rather than from the first one's fields.
    void aSecondPassationGetsAFreshDialog()
    {
        m_qcm->CheckAge->setChecked(true);
        duringShow([&](WinIdent *d) {
            d->EditPrenom->setText(QStringLiteral("Léa"));
            d->EditNom->setText(QStringLiteral("Martin"));
            d->EditNaiss->setText(QStringLiteral("01/03/2016"));
            ok(d);
        });
        lancer();
        // From 01/03/2016 to 05/03/2024 is 8 years and 4 days; the zero months part is left out of
        // the age.
        QCOMPARE(record(m_qcm), (Record{"Martin", "Léa", "05/03/2024", "01/03/2016", "8 ans 4 jours"}));

        // Moving the fixture's day shows that the second dialog reads the date again when it is
        // created.
        m_fx->env.date = QDate(2024, 3, 6);
        duringShow([&](WinIdent *d) {
            QVERIFY(d->EditPrenom->text().isEmpty());
            QVERIFY(d->EditNom->text().isEmpty());
            QCOMPARE(d->EditDate->text(), QStringLiteral("06/03/2024"));
            QCOMPARE(d->EditNaiss->text(), QStringLiteral("06/03/2024"));
            // The launch has emptied the first run's names, birth date and age.
            QCOMPARE(record(m_qcm), (Record{"", "", "06/03/2024", "", ""}));
        });
        lancer();
    }

    void aLetterInADateFieldRestoresAndBeeps()
    {
        m_qcm->CheckIdent->setChecked(true);
        duringShow([&](WinIdent *d) {
            d->EditDate->setText(QStringLiteral("12/10/2015"));
            // With the cursor at the start, a typed "z" is not kept: the field shows 05/03/2024,
            // the date it had when the dialog was created, not the 12/10/2015 set just before, and
            // the fixture counts one beep.
            d->EditDate->setCursorPosition(0);
            QTest::keyClicks(d->EditDate, QStringLiteral("z"));
            QCOMPARE(d->EditDate->text(), QStringLiteral("05/03/2024"));
            QCOMPARE(m_fx->dialogs.beeps, 1);
        });
        lancer();
    }

    // An editor open before the launch must be gone by the time the dialog is shown.
    void theLaunchClosesTheEditor()
    {
        WinText *editor = sharedInstance<WinText>();
        // Marks the editor as open, the flag the main window keeps for it.
        winMain()->HasEdit = true;
        QPointer<WinText> guard(editor);
        bool editorOpenDuringShow = true;
        // Captured during the show, after the launch has closed the editor.
        duringShow([&](WinIdent *) { editorOpenDuringShow = existingInstance<WinText>() != nullptr; });
        lancer();
        QVERIFY(!editorOpenDuringShow);
    }
};

// QTEST_MAIN builds the program's main, which runs each private slot with init before it and
// cleanup after it.
QTEST_MAIN(TestQcmIdent)
#include "test_qcm_ident.moc"
