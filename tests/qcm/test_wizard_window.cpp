// The wizard opened from the QCM window: its two modes, the checks of its
// first step, the item loop, the hand-over of the script to the editor, and
// every way out that must leave the current QCM as it was.
#include "QcmWindowSupport.h"
#include "ScriptFixture.h"

#include "app/MenuBarMain.h"
#include "app/SharedInstance.h"
#include "app/ToolbarMain.h"
#include "app/WinMain.h"
#include "editor/WinText.h"
#include "qcm/WinChargeQCM.h"
#include "qcm/WinCreer.h"
#include "qcm/WinCreerListe.h"
#include "support/GuiFixture.h"
#include "support/GuiTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyleHints>
#include <QTest>
#include <QTextEdit>

#include <memory>

namespace {

// Every click is followed by GuiTest::settle, so each check after a press runs only after that
// step has completed, never straight after the mouse event.
void press(QPushButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton);
    GuiTest::settle();
}

// Returns the wizard instance, or null when none exists; the tests use a null result to mean the
// wizard has ended or was never opened, as after Annuler or a refused "Editer".
WinCreer *wizard()
{
    return existingInstance<WinCreer>();
}

// Same lookup for the window of the item loop; a null result means no item window is left.
WinCreerListe *itemWindow()
{
    return existingInstance<WinCreerListe>();
}

// A window closed, whether or not it has been deleted since.
bool closed(const QPointer<VxWindow> &w)
{
    // QPointer turns null once the window is deleted, so the null test comes first and isClosed is
    // only asked of a window that still exists.
    return !w || w->isClosed();
}

// n runs from 1 to 6, matching the object names "EditNote1" to "EditNote6"; findChild gives null
// for any other n, and callers dereference the result without checking.
QLineEdit *noteField(WinCreer *w, int n)
{
    return w->findChild<QLineEdit *>(QStringLiteral("EditNote%1").arg(n));
}

// All six note fields are written: notes.value(k) yields an empty string past the end of the list,
// so {"Total"} sets N1 and clears N2 to N6, wiping any values prefilled in edit mode. The comment
// and consigne fields are left untouched.
void typeFirstStep(WinCreer *w, const QString &titre, const QString &nbC, const QStringList &notes)
{
    w->EditTitre->setText(titre);
    w->EditNbC->setText(nbC);
    for (int k = 0; k < 6; ++k)
        noteField(w, k + 1)->setText(notes.value(k));
}

// Only the first choices.size() choice fields and the first answers.size() answer fields are
// written; the rest keep whatever the window showed. For example, {"a", "b"} and {"1"} fill
// EditQuest1, EditQuest2 and EditNote1.
void typeItem(WinCreerListe *w, const QString &question, const QStringList &choices, const QStringList &answers)
{
    w->EditQuestion->setPlainText(question);
    for (int c = 0; c < choices.size(); ++c)
        w->findChild<QLineEdit *>(QStringLiteral("EditQuest%1").arg(c + 1))->setText(choices[c]);
    for (int k = 0; k < answers.size(); ++k)
        w->findChild<QLineEdit *>(QStringLiteral("EditNote%1").arg(k + 1))->setText(answers[k]);
}

// A final newline is appended, so {"a", "b"} gives "a\nb\n", the form in which the editor's script
// text ends.
QString lines(const QStringList &l)
{
    return l.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace

// Each test function gets a fresh QCM window fixture from init and loses it in cleanup, so no
// window or loaded script carries over between functions.
class TestWizardWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<QcmWindowFixture> m_fx;
    // Borrowed from the fixture, not owned; it is valid only while m_fx lives.
    WinChargeQCM *m_qcm = nullptr;

    void load(const QByteArray &bytes) { m_fx->loadScript(bytes); }

    // Clicks "Créer" on the QCM window and returns the wizard that opened, or null if none did.
    WinCreer *creer()
    {
        press(m_qcm->ButCreer);
        return wizard();
    }
    // Same for "Editer"; the result is null when the QCM window refuses to edit the active QCM.
    WinCreer *editer()
    {
        press(m_qcm->ButEditer);
        return wizard();
    }

private slots:
    // QtTest calls this before every test function and before every data row.
    void init()
    {
        m_fx = std::make_unique<QcmWindowFixture>();
        m_qcm = m_fx->qcm;
    }

    // The fixture goes first, then the borrowed pointer is cleared so it cannot outlive what it
    // points into.
    void cleanup()
    {
        m_fx.reset();
        m_qcm = nullptr;
    }

    void creationOpensEmptyEveryTime()
    {
        WinCreer *w = creer();
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("Vernalix : Création d'un script"));
        QCOMPARE(w->StaticDescription->text(),
                 QStringLiteral("Suivez les différentes étapes de cet assistant pour créer votre QCM"));
        // The content area has a fixed size, and EditNbC is placed at (370, 242) relative to that
        // area, not to the window frame.
        QCOMPARE(w->findChild<QWidget *>("content")->size(), QSize(600, 317));
        QVERIFY(w->menuBarMain());
        QCOMPARE(w->GroupBox2->title(), QStringLiteral("Enoncé des Notes"));
        QCOMPARE(w->StaticText6->text(), QStringLiteral("Nombre de choix possibles pour la réponse (1 à 6) :"));
        QCOMPARE(w->StaticText10->text(), QStringLiteral("N2 :"));
        QCOMPARE(w->EditNbC->mapTo(w->findChild<QWidget *>("content"), QPoint()), QPoint(370, 242));
        // The QCM window waits on the wizard, its buttons off.
        for (QPushButton *b : {m_qcm->ButCreer, m_qcm->ButCharger, m_qcm->BotQuit})
            QVERIFY(!b->isEnabled());

        // Values typed here must not survive Annuler: the reopened wizard is checked below for
        // empty fields.
        typeFirstStep(w, QStringLiteral("Brouillon"), QStringLiteral("3"), {QStringLiteral("Total")});
        press(w->ButAnnu);
        QVERIFY(!wizard());
        // Once the wizard is gone, the QCM window's buttons work again.
        QVERIFY(m_qcm->ButCreer->isEnabled() && m_qcm->BotQuit->isEnabled());

        w = creer();
        // Every line edit of the new wizard is checked, and a failure names the offending field.
        for (QLineEdit *f : w->findChildren<QLineEdit *>())
            QVERIFY2(f->text().isEmpty(), qPrintable(f->objectName()));
        w->EditComment->setText(QStringLiteral("gardé ?"));
        // The close box is a second way out; it too must discard what was typed.
        w->close();
        GuiTest::settle();
        QVERIFY(creer()->EditComment->text().isEmpty());
    }

    void editionPrefillsFromTheCurrentQcm_data()
    {
        QTest::addColumn<int>("nbN");
        QTest::addColumn<QStringList>("notes");
        // nbN is the note count forced onto the loaded QCM, and notes are the six texts the note
        // fields must show; fields past nbN stay empty.
        QTest::newRow("two notes") << 2 << QStringList{"Total", "Bonus", "", "", "", ""};
        QTest::newRow("six notes") << 6 << QStringList{"Total", "Bonus", "C", "D", "E", "F"};
    }
    void editionPrefillsFromTheCurrentQcm()
    {
        QFETCH(int, nbN);
        QFETCH(QStringList, notes);
        ScriptFixture f = ScriptFixture::small();
        f.titre = QStringLiteral("  Couleurs  ");
        f.nbC = QStringLiteral("4.0");
        load(f.bytes());
        // Fills note names 2 to 5 with "C" to "F" ('A' + k for k = 2..5), so the row with two
        // notes proves those stored names are hidden rather than absent.
        for (int k = 2; k < 6; ++k)
            m_qcm->qcm().EnonceNote.set(k, QString(QChar('A' + k)));
        // The note count is overridden after loading, so only the first NbN names reach the
        // wizard.
        m_qcm->qcm().NbN = nbN;
        WinCreer *w = editer();
        QCOMPARE(w->windowTitle(), QStringLiteral("Vernalix : Edition d'un script"));
        QCOMPARE(w->StaticDescription->text(),
                 QStringLiteral("Suivez les différentes étapes de cet assistant pour éditer votre QCM"));
        // The title is shown with its spaces kept, while the choice count "4.0" appears as "4".
        QCOMPARE(w->EditTitre->text(), QStringLiteral("  Couleurs  "));
        QCOMPARE(w->EditComment->text(), QStringLiteral("Test de CE1"));
        QCOMPARE(w->EditConsigne->text(), QStringLiteral("Coche la bonne réponse"));
        QCOMPARE(w->EditNbC->text(), QStringLiteral("4"));
        QStringList shown;
        for (int k = 1; k <= 6; ++k)
            shown << noteField(w, k)->text();
        QCOMPARE(shown, notes);
        // Prefilled values pass the first step's checks, so "Continuer" raises no message.
        press(w->ButCont);
        QVERIFY(m_fx->dialogs.messageTexts().isEmpty());
    }

    // A refused script leaves values of two scripts, or a count out of
    // range: "Editer" says so and opens nothing, until a script is accepted.
    void aHalfLoadedQcmIsNotEdited_data() { addHalfLoadingRows(); }
    void aHalfLoadedQcmIsNotEdited()
    {
        // Each row gives a script that the loader refuses after a valid one was loaded, leaving a
        // mixed or out-of-range QCM.
        QFETCH(QByteArray, refusedScript);
        load(ScriptFixture::small().bytes());
        load(refusedScript);
        QCOMPARE(m_fx->dialogs.messages.size(), 1);
        // The refusal message from loading is cleared, so the next comparison sees only the
        // message raised by "Editer".
        m_fx->dialogs.messages.clear();
        press(m_qcm->ButEditer);
        QVERIFY(!wizard());
        const QStringList refused = {"Le QCM actif n'est pas complet : chargez un script valide avant de l'éditer."};
        QCOMPARE(m_fx->dialogs.messageTexts(), refused);
        QVERIFY(m_qcm->ButEditer->isEnabled() && m_qcm->ButCharger->isEnabled());

        // A script accepted again makes it editable.
        load(ScriptFixture::small().bytes());
        WinCreer *w = editer();
        QVERIFY(w);
        // The wizard shows the title of the last accepted script, not values of the refused one.
        QCOMPARE(w->EditTitre->text(), QStringLiteral("Couleurs"));
    }

    void firstStepFieldsTakeTextOfAnyLength()
    {
        // Ten characters repeated 4000 times gives 40000 characters. Each field must keep all of
        // them, so no field has a length limit.
        const QString pasted = QStringLiteral("0123456789").repeated(4000);
        QApplication::clipboard()->setText(pasted);
        WinCreer *w = creer();
        for (QLineEdit *field : w->findChildren<QLineEdit *>()) {
            field->paste();
            QCOMPARE(field->text().size(), pasted.size());
        }
    }

    void tabWalksTheFieldsThenTheButtons()
    {
        WinCreer *w = creer();
        const QList<QWidget *> order = {w->EditTitre, w->EditComment, w->EditConsigne, w->EditNbC,
                                        noteField(w, 1), noteField(w, 2), noteField(w, 3), noteField(w, 4),
                                        noteField(w, 5), noteField(w, 6), w->ButCont, w->ButAnnu};
        // Key events only reach focus widgets in an active window, so activation is awaited before
        // any Tab is sent.
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        w->EditTitre->setFocus();
        // Focus starts on EditTitre, which is order[0]. Each Tab must move it to the next entry,
        // through the six note fields to ButCont and finally ButAnnu.
        for (qsizetype i = 1; i < order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), order[i]);
        }
    }

    void firstStepRefusals_data()
    {
        QTest::addColumn<QString>("nbC");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("titre");
        QTest::addColumn<QString>("message");
        const QString choices = QStringLiteral("Vous devez entrer un nombre de choix compris entre 1 et 6");
        const QString notes = QStringLiteral("Ce QCM doit au moins calculer une note (N1 à N6) ");
        // Each row gives the choice count, the N1 name and the title to type, and the single
        // message expected; every other note field is cleared by typeFirstStep.
        QTest::newRow("empty") << "" << "Total" << "T" << choices;
        QTest::newRow("0") << "0" << "Total" << "T" << choices;
        QTest::newRow("7") << "7" << "Total" << "T" << choices;
        QTest::newRow("0.99999999999999999") << "0.99999999999999999" << "Total" << "T" << choices;
        QTest::newRow("abc") << "abc" << "Total" << "T" << choices;
        QTest::newRow("no note") << "3" << "" << "T" << notes;
        // With both the choice count and the notes wrong, only the choices message appears, so the
        // choice count is checked before the notes.
        QTest::newRow("no note and 0 choices") << "0" << "" << "T" << choices;
        // A title starting with "//" is refused even though the other fields are valid.
        QTest::newRow("title as comment") << "3" << "Total" << "//T" << "Le titre ne peut pas commencer par //.";
    }
    void firstStepRefusals()
    {
        QFETCH(QString, nbC);
        QFETCH(QString, note);
        QFETCH(QString, titre);
        QFETCH(QString, message);
        load(ScriptFixture::small().bytes());
        WinCreer *w = editer();
        // A copy taken before typing, compared after Annuler to show that a refusal followed by
        // cancelling changes nothing.
        const QcmData before = m_qcm->qcm();
        typeFirstStep(w, titre, nbC, {note});
        press(w->ButCont);
        // Exactly one message is expected, with the program's name as title and the Stop icon.
        QCOMPARE(m_fx->dialogs.messageTexts(), QStringList{message});
        QCOMPARE(m_fx->dialogs.messages.first().title, QStringLiteral("Vernalix"));
        QCOMPARE(m_fx->dialogs.messages.first().icon, MsgIcon::Stop);
        // After a refusal the wizard stays open, shows the refused text as typed, and keeps
        // "Continuer" usable; no item window opens.
        QVERIFY(wizard() == w);
        QVERIFY(!itemWindow());
        QCOMPARE(w->EditNbC->text(), nbC);
        QVERIFY(w->ButCont->isEnabled());
        press(w->ButAnnu);
        QVERIFY(m_qcm->qcm() == before);
    }

    // Whichever way the wizard is left without a script, the current QCM,
    // its labels and its buttons are as they were.
    void everyWayOutLeavesTheQcmAsItWas_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QString>("way");
        const char *bothModes[] = {"Annuler", "close box", "refused, then Annuler", "items stored, wizard closed",
                                   "items stored, item window closed, wizard closed"};
        // Each of the five ways runs in both modes under a "creation: " or "edit: " prefix, giving
        // ten rows before the three below.
        for (bool edit : {false, true}) {
            const QString mode = QLatin1String(edit ? "edit: " : "creation: ");
            for (const char *way : bothModes)
                QTest::newRow(qPrintable(mode + QLatin1String(way))) << edit << QString::fromLatin1(way);
        }
        // In edit mode the loaded items make a script whatever the loop did.
        QTest::newRow("creation: Quitter on the first item") << false << "Quitter on the first item";
        QTest::newRow("edit: last check refused, wizard closed") << true << "last check refused";
        QTest::newRow("edit: counts that no longer fit") << true << "too many items";
    }
    void everyWayOutLeavesTheQcmAsItWas()
    {
        QFETCH(bool, edit);
        QFETCH(QString, way);
        // This row loads a generated script of 140 items, so that raising the choice count to 5
        // leaves too little room for them all.
        if (way == QLatin1String("too many items"))
            load(ScriptFixture::generated(140, 4, 1).bytes());
        else
            load(ScriptFixture::small().bytes());
        const QString title = m_qcm->TitreQCM->text();
        WinCreer *w = edit ? editer() : creer();
        const QcmData before = m_qcm->qcm(); // with the mode "Créer" or "Editer" set
        // The first step always becomes title "Autre", 2 choices and the single note "Score", with
        // N2 to N6 cleared.
        typeFirstStep(w, QStringLiteral("Autre"), QStringLiteral("2"), {QStringLiteral("Score")});
        if (way == QLatin1String("too many items"))
            w->EditNbC->setText(QStringLiteral("5"));
        if (way == QLatin1String("last check refused"))
            noteField(w, 2)->setText(QStringLiteral("Bonus"));
        if (way == QLatin1String("Annuler")) {
            press(w->ButAnnu);
        } else if (way == QLatin1String("close box")) {
            w->close();
        } else if (way == QLatin1String("refused, then Annuler")) {
            // Emptying the only note name yields a single notes refusal before Annuler.
            noteField(w, 1)->clear();
            press(w->ButCont);
            QCOMPARE(m_fx->dialogs.messages.size(), 1);
            press(w->ButAnnu);
        } else if (way == QLatin1String("too many items")) {
            press(w->ButCont);
            // With 5 choices the count check refuses before any item window opens; the 116 limit
            // comes from the wizard itself.
            QCOMPARE(m_fx->dialogs.messageTexts(),
                     QStringList{"Ce QCM a 140 items, mais avec ces nombres de choix et de notes il ne peut en "
                                 "garder que 116 au plus."});
            QVERIFY(!itemWindow());
            press(w->ButAnnu);
        } else {
            // While the item loop runs, both wizard buttons are disabled, so the first step cannot
            // be continued or cancelled twice.
            press(w->ButCont);
            QVERIFY(itemWindow());
            QVERIFY(!w->ButCont->isEnabled() && !w->ButAnnu->isEnabled());
            if (way == QLatin1String("Quitter on the first item")) {
                press(itemWindow()->ButAnnu);
            } else if (way.startsWith(QLatin1String("items stored"))) {
                // Two items are stored. Creation moves on with "Valider" (ButCont), edition with
                // "Suivant".
                for (int i = 0; i < 2; ++i) {
                    typeItem(itemWindow(), QStringLiteral("Q"), {"a", "b"}, {"1"});
                    press(edit ? itemWindow()->ButSuivant : itemWindow()->ButCont);
                }
                if (way.contains(QLatin1String("item window closed"))) {
                    // Closing the item window alone does not end the loop: an item window is still
                    // found after settling.
                    itemWindow()->close();
                    GuiTest::settle();
                    QVERIFY(itemWindow());
                }
                // Guarded so that the check below holds even if the item window was deleted when
                // the wizard closed.
                const QPointer<VxWindow> item = itemWindow();
                w->close();
                GuiTest::settle();
                QVERIFY(closed(item));
            } else { // last check refused
                // In edit mode "Quitter" first checks every loaded item. Item 2's Bonus answer is
                // refused and the window shows item 2, so nothing is committed before the wizard
                // is closed.
                press(itemWindow()->ButAnnu);
                QCOMPARE(m_fx->dialogs.messageTexts(),
                         QStringList{"La valeur pour la note Bonus de l'item 2 n'est pas valide..."});
                QCOMPARE(itemWindow()->EditQuestion->toPlainText(), QStringLiteral("L'herbe est ?"));
                w->close();
                GuiTest::settle();
            }
        }
        GuiTest::settle();
        QVERIFY(!wizard());
        QVERIFY(!itemWindow());
        // Whatever the way out, the QCM equals the snapshot, the title label is unchanged, the QCM
        // window's buttons are enabled, and no editor exists.
        QVERIFY(m_qcm->qcm() == before);
        QCOMPARE(m_qcm->TitreQCM->text(), title);
        QVERIFY(m_qcm->ButEditer->isEnabled() && m_qcm->ButLancer->isEnabled() && m_qcm->ButCreer->isEnabled());
        QVERIFY(!existingInstance<WinText>());
    }

    // Each item's window stands where the previous one stood: the second
    // click of a double-click on "Suivant" must not store the next item empty.
    void aDoubleClickStoresOneItemOnly()
    {
        // The interval is shortened to 300 ms; waits of interval + 100 ms keep unrelated clicks
        // from pairing into a double-click.
        const int interval = 300;
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(interval);
        WinCreer *w = creer();
        typeFirstStep(w, QStringLiteral("Couleurs"), QStringLiteral("2"), {QStringLiteral("Total")});
        press(w->ButCont);
        // Keeps the click on the wizard's "Continuer" from pairing with the first click on the
        // item window's "Valider".
        QTest::qWait(interval + 100);
        typeItem(itemWindow(), QStringLiteral("Le ciel est ?"), {"bleu", "vert"}, {"1"});
        press(itemWindow()->ButCont);
        QTest::qWait(100);
        // Only 100 ms after the first, this click falls inside the double-click interval and lands
        // on the next item window's empty "Valider".
        press(itemWindow()->ButCont);
        QVERIFY(m_fx->dialogs.messages.isEmpty());
        // No refusal message appears and the new window is still empty, so the second click stored
        // nothing.
        QVERIFY(itemWindow() && itemWindow()->EditQuestion->toPlainText().isEmpty());

        QTest::qWait(interval + 100);
        press(itemWindow()->ButAnnu);
        QVERIFY(!wizard());
        // After "Quitter", exactly one item reached the QCM.
        QCOMPARE(m_qcm->qcm().NbQ, 1);
    }

    // The author types an item as soon as its window opens: the first one,
    // and each one after "Valider", "Suivant" or "Précédent".
    void eachItemWindowOpensOnTheQuestion_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QStringList>("presses");
        // The list names the buttons pressed in turn. Creation checks three item windows and
        // edition four, because the loop checks one window more than there are presses.
        QTest::newRow("creation") << false << QStringList{"ButCont", "ButCont"};
        QTest::newRow("edition") << true << QStringList{"ButSuivant", "ButSuivant", "ButPrecedent"};
    }
    void eachItemWindowOpensOnTheQuestion()
    {
        QFETCH(bool, edit);
        QFETCH(QStringList, presses);
        load(ScriptFixture::small().bytes());
        WinCreer *w = edit ? editer() : creer();
        if (!edit)
            typeFirstStep(w, QStringLiteral("Couleurs"), QStringLiteral("2"), {QStringLiteral("Total")});
        press(w->ButCont);
        // Each pass checks that the current item window is active with focus on the question, and
        // stops once every press has been made.
        for (qsizetype i = 0;; ++i) {
            WinCreerListe *item = itemWindow();
            QVERIFY(item);
            QVERIFY(QTest::qWaitForWindowActive(item));
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(item->EditQuestion));
            if (i == presses.size())
                break;
            // Creation windows need a valid item before "Valider" moves on; edition windows
            // already hold loaded items.
            if (!edit)
                typeItem(item, QStringLiteral("Q"), {"a", "b"}, {"1"});
            const QPointer<VxWindow> shown = item;
            press(item->findChild<QPushButton *>(presses[i]));
            // Each press closes the window it was made on; the next pass checks a new one.
            QVERIFY(closed(shown));
        }
        QVERIFY(m_fx->dialogs.messages.isEmpty());
    }

    // A key typed at once goes into the question: a space must not press
    // "Valider" and store an empty item.
    void aSpaceTypedAtOnceStoresNoItem()
    {
        WinCreer *w = creer();
        typeFirstStep(w, QStringLiteral("Couleurs"), QStringLiteral("2"), {QStringLiteral("Total")});
        press(w->ButCont);
        WinCreerListe *item = itemWindow();
        QVERIFY(QTest::qWaitForWindowActive(item));
        // Sent to the window rather than to a widget, so the space goes wherever focus is; it must
        // land in the question, not press a button.
        QTest::keyClick(item->windowHandle(), Qt::Key_Space);
        GuiTest::settle();
        QVERIFY(itemWindow() == item);
        QCOMPARE(item->EditQuestion->toPlainText(), QStringLiteral(" "));

        press(item->ButAnnu);
        QVERIFY(!wizard());
        // Quitting with only a space typed stores no item, and no editor opens.
        QCOMPARE(m_qcm->qcm().NbQ, 0);
        QVERIFY(!existingInstance<WinText>());
    }

    void creationHandsTheScriptToTheEditor()
    {
        WinCreer *w = creer();
        // "3 choix" is accepted as 3 choices. The empty N2 is dropped, so Bonus becomes the second
        // note and the third label keeps its default text.
        typeFirstStep(w, QStringLiteral("Couleurs d'été"), QStringLiteral("3 choix"),
                      {QStringLiteral("Total"), QString(), QStringLiteral("Bonus")});
        press(w->ButCont);
        WinCreerListe *item = itemWindow();
        QVERIFY(item && item->isVisible());
        QCOMPARE(item->NomNote1->text(), QStringLiteral("Total"));
        QCOMPARE(item->NomNote2->text(), QStringLiteral("Bonus"));
        QCOMPARE(item->NomNote3->text(), QStringLiteral("Note 3 :"));
        QVERIFY(item->EditQuest3->isEnabled() && !item->EditQuest4->isEnabled());
        QVERIFY(item->EditNote2->isEnabled() && !item->EditNote3->isEnabled());

        // The empty second choice is written as "N/A", and the unanswered Bonus as "0", in the
        // script below.
        typeItem(item, QStringLiteral("Le ciel est ?"), {"bleu", "", "vert"}, {"1-3"});
        const QPointer<VxWindow> first = item;
        press(item->ButCont);
        QVERIFY(closed(first));
        item = itemWindow();
        QVERIFY(item && item->EditQuestion->toPlainText().isEmpty());
        // The question's line break appears as a space in the script. The Bonus answer "4" exceeds
        // the 3 choices and is refused, keeping the typed fields.
        typeItem(item, QStringLiteral("L'herbe\nest ?"), {"rouge", "verte", "grise"}, {"2", "4"});
        press(item->ButCont);
        QCOMPARE(m_fx->dialogs.messageTexts(), QStringList{"La valeur pour la note Bonus n'est pas valide..."});
        QVERIFY(itemWindow() == item);
        QCOMPARE(item->EditQuest1->text(), QStringLiteral("rouge"));
        item->EditNote2->setText(QStringLiteral("3"));
        press(item->ButCont);
        // "Quitter" ends the loop and hands the script to the editor.
        press(itemWindow()->ButAnnu);

        QVERIFY(!wizard());
        WinText *editor = existingInstance<WinText>();
        QVERIFY(editor && editor->isVisible());
        QCOMPARE(editor->windowTitle(), QStringLiteral("Script Couleurs d'été"));
        QVERIFY(editor->Document.isEmpty());
        QVERIFY(!editor->IsRtf);
        // The choice count line keeps the typed text "3 choix" while the QCM holds 3; the empty
        // comment and consigne become "N/A".
        QCOMPARE(editor->TextField->toPlainText(),
                 lines({"#Vernalix script file", "", "#global", "", "//Titre du QCM", "Couleurs d'été",
                        "//Commentaire", "N/A", "//Consignes pour la passation", "N/A",
                        "//Nombre d'items du QCM", "2", "//Nombre de choix de réponse par item", "3 choix",
                        "//Nombre de notes à attribuer", "2", "//Enoncé des notes", "Total", "Bonus", "",
                        "#liste", "",
                        "//item 1", "Le ciel est ?", "//Choix", "bleu", "N/A", "vert",
                        "//Réponse Total", "1-3", "//Réponse Bonus", "0", "",
                        "//item 2", "L'herbe est ?", "//Choix", "rouge", "verte", "grise",
                        "//Réponse Total", "2", "//Réponse Bonus", "3", ""}));
        ToolbarMain *toolbar = winMain()->ToolbarMain1;
        // With the editor open, the main toolbar's open, save and print actions are enabled.
        QVERIFY(toolbar->ToolOpen->isEnabled() && toolbar->ToolSave->isEnabled() && toolbar->ToolPrinter->isEnabled());

        // The script's QCM is the current one now; "Lancer" waits for a load.
        const QcmData &qcm = m_qcm->qcm();
        QCOMPARE(qcm.NbQ, 2);
        QCOMPARE(qcm.NbC, 3);
        QCOMPARE(qcm.NbN, 2);
        QCOMPARE(qcm.titre, QStringLiteral("Couleurs d'été"));
        QCOMPARE(qcm.comment, QStringLiteral("N/A"));
        QCOMPARE(m_qcm->TitreQCM->text(), QStringLiteral("Couleurs d'été"));
        QCOMPARE(m_qcm->CommentQCM->text(), QStringLiteral("N/A"));
        QVERIFY(m_qcm->ButEditer->isEnabled());
        QVERIFY(!m_qcm->ButLancer->isEnabled());
        QCOMPARE(qcm.IndexEdition, 0);

        // Saved from the editor and loaded again, it is the same QCM.
        const QcmData made = qcm;
        const QString path = m_fx->dir.filePath(QStringLiteral("couleurs.txt"));
        // Queued file names answer the fixture's save and open dialogs in turn, so the script is
        // saved, then reloaded through "Charger".
        m_fx->dialogs.saveFiles.enqueue(path);
        editor->SaveFile(editor->windowTitle(), false);
        QVERIFY(QFile::exists(path));
        m_fx->dialogs.openFiles.enqueue(path);
        press(m_qcm->ButCharger);
        // The reloaded QCM equals the one built by the wizard, and "Lancer" becomes available only
        // after this load.
        QVERIFY(m_qcm->qcm() == made);
        QVERIFY(m_qcm->ButLancer->isEnabled());
    }

    void editWithFewerChoicesChecksEveryLoadedAnswerLine()
    {
        load(ScriptFixture::small().bytes()); // 4 choices; Bonus 0, 1-3, 4
        WinCreer *w = editer();
        w->EditNbC->setText(QStringLiteral("2"));
        press(w->ButCont);
        WinCreerListe *item = itemWindow();
        // The first item has no previous one; with 2 choices its first two loaded choices stay and
        // the third field is disabled.
        QVERIFY(!item->ButPrecedent->isEnabled());
        QCOMPARE(item->EditQuest2->text(), QStringLiteral("rouge"));
        QVERIFY(!item->EditQuest3->isEnabled());
        // "Quitter" checks every loaded answer line against the new count and jumps back to the
        // first refused item, item 2, whose "1-3" no longer fits.
        press(item->ButAnnu);

        QCOMPARE(m_fx->dialogs.messageTexts(),
                 QStringList{"La valeur pour la note Bonus de l'item 2 n'est pas valide..."});
        item = itemWindow();
        QVERIFY(item);
        QCOMPARE(item->EditQuestion->toPlainText(), QStringLiteral("L'herbe est ?"));
        QCOMPARE(item->EditNote2->text(), QStringLiteral("1-3"));
        // Corrected answers let the walk go on: item 3's Bonus "4" also needs lowering, to "2",
        // before "Quitter" goes through with no further message.
        item->EditNote2->setText(QStringLiteral("1"));
        press(item->ButSuivant);
        item = itemWindow();
        QCOMPARE(item->EditQuestion->toPlainText(), QStringLiteral("La neige est ?"));
        item->EditNote2->setText(QStringLiteral("2"));
        press(item->ButSuivant);
        press(itemWindow()->ButAnnu);
        QCOMPARE(m_fx->dialogs.messages.size(), 1);

        QVERIFY(!wizard());
        const QcmData &qcm = m_qcm->qcm();
        QCOMPARE(qcm.NbQ, 3);
        QCOMPARE(qcm.NbC, 2);
        // The answer corrected to "1" is stored, and loaded choice texts that still fit are kept.
        QCOMPARE(qcm.RepNote.at(qcm.answerIndex(1, 1)), QStringLiteral("1"));
        QCOMPARE(qcm.TextQCM.at(qcm.choiceIndex(2, 1)), QStringLiteral("froide"));
        // The editor's script carries the new choice count.
        QVERIFY(existingInstance<WinText>()->TextField->toPlainText().contains(
            QStringLiteral("//Nombre de choix de réponse par item\n2\n")));
    }

    void editQuitOnTheFirstItemKeepsEveryLoadedItem()
    {
        load(ScriptFixture::small().bytes());
        WinCreer *w = editer();
        w->EditTitre->setText(QStringLiteral("Couleurs bis"));
        noteField(w, 1)->setText(QStringLiteral("Score"));
        press(w->ButCont);
        // In edit mode, quitting at once keeps all three loaded items; the script equals the small
        // fixture with only the changed title and first note name.
        press(itemWindow()->ButAnnu);
        ScriptFixture expected = ScriptFixture::small();
        expected.titre = QStringLiteral("Couleurs bis");
        expected.notes[0] = QStringLiteral("Score");
        QCOMPARE(existingInstance<WinText>()->TextField->toPlainText(), expected.text());
        QCOMPARE(existingInstance<WinText>()->windowTitle(), QStringLiteral("Script Couleurs bis"));
        QCOMPARE(m_qcm->qcm().NbQ, 3);
    }

    void closingTheQcmWindowEndsTheWizard()
    {
        load(ScriptFixture::small().bytes());
        WinCreer *w = creer();
        typeFirstStep(w, QStringLiteral("Autre"), QStringLiteral("2"), {QStringLiteral("Score")});
        press(w->ButCont);
        typeItem(itemWindow(), QStringLiteral("Q"), {"a", "b"}, {"1"});
        press(itemWindow()->ButCont);
        const QPointer<VxWindow> wizardShown = w;
        const QPointer<VxWindow> item = itemWindow();
        // Closing the QCM window mid-loop closes the wizard and item window, opens no editor, and
        // marks the QCM as no longer open.
        m_qcm->close();
        GuiTest::settle();
        QVERIFY(closed(wizardShown));
        QVERIFY(closed(item));
        QVERIFY(!itemWindow());
        QVERIFY(!existingInstance<WinText>());
        QVERIFY(!winMain()->QCMIsopened);
    }

    void quittingDuringTheLoopCommitsNothing()
    {
        load(ScriptFixture::small().bytes());
        WinCreer *w = editer();
        // The shared pointer keeps the QCM data alive after its window is gone, so it can still be
        // compared once the program has quit.
        const std::shared_ptr<QcmData> data = m_qcm->sharedQcm();
        const QcmData before = *data;
        w->EditTitre->setText(QStringLiteral("Autre"));
        press(w->ButCont);
        press(itemWindow()->ButSuivant);
        const QPointer<VxWindow> item = itemWindow();
        const QPointer<VxWindow> wizardShown = w;
        const QPointer<VxWindow> qcmWindow = m_qcm;
        // Quitting the program during the loop closes every window and leaves the data equal to
        // its copy, even with a changed title.
        QVERIFY(quitProgram());
        GuiTest::settle();
        QVERIFY(closed(item) && closed(wizardShown) && closed(qcmWindow));
        QVERIFY(*data == before);
        QVERIFY(!existingInstance<WinText>());
    }

    void returnAndEscapePressNeitherButton()
    {
        WinCreer *w = creer();
        w->activateWindow();
        typeFirstStep(w, QStringLiteral("T"), QStringLiteral("3"), {QStringLiteral("Total")});
        // Return, Enter and Escape are sent to four fields. None may continue, cancel or raise a
        // message: the wizard stays open with no item window.
        for (QLineEdit *f : {w->EditTitre, w->EditNbC, noteField(w, 1), noteField(w, 6)}) {
            QTest::keyClick(f, Qt::Key_Return);
            QTest::keyClick(f, Qt::Key_Enter);
            QTest::keyClick(f, Qt::Key_Escape);
        }
        GuiTest::settle();
        QVERIFY(wizard() == w);
        QVERIFY(!itemWindow());
        QVERIFY(m_fx->dialogs.messages.isEmpty());
    }

    void fieldsOfferTheEditMenu()
    {
        WinCreer *w = creer();
        w->activateWindow();
        QMenu *edit = w->menuBarMain()->menu(QStringLiteral("EditMenu"));
        for (QLineEdit *f : {w->EditTitre, w->EditNbC, noteField(w, 4)}) {
            // Emitting the signal directly stands for a right-click. The wizard's edit menu must
            // appear and focus must move to the clicked field; QTRY_VERIFY waits for the menu to
            // show.
            emit f->customContextMenuRequested(QPoint(2, 2));
            QTRY_VERIFY(edit->isVisible());
            QCOMPARE(w->focusWidget(), f);
            edit->hide();
        }
        // The menu's paste entry reads "Coller".
        QCOMPARE(GuiTest::menuItem(w, QStringLiteral("EditPaste"))->text(), QStringLiteral("Coller"));
    }
};

// QTEST_MAIN supplies main with an application object and runs each private slot as a test; the
// moc include is needed because Q_OBJECT is declared in this source file.
QTEST_MAIN(TestWizardWindow)
#include "test_wizard_window.moc"
