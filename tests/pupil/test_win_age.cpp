// The age calculator and the date fields as a
// user meets them, opened from the main window.
#include "app/MenuBarMain.h"
#include "app/SharedInstance.h"
#include "app/ShowAndWait.h"
#include "app/ToolbarMain.h"
#include "app/WinMain.h"
#include "pupil/DateField.h"
#include "pupil/WinAge.h"
#include "support/GuiFixture.h"
#include "support/GuiTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

// Opens the calculator, runs body on it, then closes it.
void withCalculator(std::function<void(WinAge *)> body)
{
    sharedInstance<WinAge>();
    GuiTest::drive<WinAge>(std::move(body));
}

template<class T>
T *child(QWidget *w, const char *name)
{
    // Looks a child up by object name and type; findChild returns null when none matches.
    return w->findChild<T *>(QString::fromLatin1(name));
}

} // namespace

// Qt Test runs init before and cleanup after each test slot, so every test starts from a new
// GuiFixture dated 5 March 2024 with its main window running, and that fixture records the
// messages and beeps the window produces.
class TestWinAge : public QObject
{
    Q_OBJECT

    std::unique_ptr<GuiFixture> m_fx;

    static void click(WinAge *w, const char *button) { QTest::mouseClick(child<QPushButton>(w, button), Qt::LeftButton); }

private slots:
    void init()
    {
        m_fx = std::make_unique<GuiFixture>();
        // This date is what both date fields and DateDepart show when the calculator opens,
        // "05/03/2024" in the design test.
        m_fx->env.date = QDate(2024, 3, 5);
        m_fx->startMainWindow();
    }

    void cleanup()
    {
        // Destroying the fixture between tests gives the next test fresh records of messages and
        // beeps.
        m_fx.reset();
    }

    // Opens the calculator from the toolbar and checks its fixed size, title, labels, date fields,
    // age field and focus order; afterwards no instance is left.
    void toolbarItemOpensTheDesign()
    {
        bool seen = false;
        QVERIFY(winMain()->ToolbarMain1->ToolAge);
        winMain()->ToolbarMain1->ToolAge->trigger();
        GuiTest::drive<WinAge>([&](WinAge *w) {
            seen = true;
            QVERIFY(w->isVisible());
            QCOMPARE(w->windowTitle(), QStringLiteral("Vernalix : Calculer un âge"));
            QCOMPARE(w->size(), QSize(299, 173));
            // Equal minimum and maximum sizes hold the window at 299 x 173.
            QCOMPARE(w->minimumSize(), w->maximumSize());
            QVERIFY(w->windowFlags() & Qt::WindowCloseButtonHint);
            QVERIFY(w->windowFlags() & Qt::WindowMinimizeButtonHint);
            QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));

            QCOMPARE(child<QLabel>(w, "StaticText1")->text(), QStringLiteral("Date :"));
            QCOMPARE(child<QLabel>(w, "StaticText2")->text(), QStringLiteral("Naissance :"));
            QCOMPARE(child<QPushButton>(w, "BoutonCalc")->text(), QStringLiteral("Calculer"));
            QCOMPARE(child<QPushButton>(w, "BoutonFermer")->text(), QStringLiteral("Fermer"));

            for (const char *name : {"EditDate", "EditNaiss"}) {
                auto *f = child<DateField>(w, name);
                QVERIFY(f);
                // Each date field opens on the fixture's date, all ten mask positions filled.
                QCOMPARE(f->text(), QStringLiteral("05/03/2024"));
                QCOMPARE(f->inputMask(), QStringLiteral("99/99/9999"));
                QCOMPARE(f->maxLength(), 10);
                QVERIFY(f->alignment() & Qt::AlignHCenter);
                QVERIFY(f->font().bold());
                QCOMPARE(f->font().pointSize(), 10);
                QVERIFY(!f->isReadOnly());
            }
            QCOMPARE(w->EditDate->toolTip(), QStringLiteral("Date pour le calcul (jj/mm/aaaa)"));
            QCOMPARE(w->EditNaiss->toolTip(), QStringLiteral("Date de naissance (jj/mm/aaaa)"));
            QCOMPARE(w->DateDepart, (DateRules::DateParts{5, 3, 2024}));
            QCOMPARE(w->DateNaissance, (DateRules::DateParts{5, 3, 2024}));

            auto *age = child<QLineEdit>(w, "EditAge");
            QVERIFY(age->isReadOnly());
            QVERIFY(age->text().isEmpty());
            QVERIFY(age->font().bold());
            QCOMPARE(age->font().pointSize(), 10);
            QVERIFY(age->alignment() & Qt::AlignHCenter);
            QCOMPARE(age->palette().color(QPalette::Text), QColor(0x00, 0x00, 0x80));
            QCOMPARE(age->palette().color(QPalette::Base), QColor(Qt::white));
            QCOMPARE(age->toolTip(), QStringLiteral("Age calculé"));

            // Keyboard order: Calculer, the two dates, Fermer, then the age.
            QCOMPARE(w->BoutonCalc->nextInFocusChain(), static_cast<QWidget *>(w->EditDate));
            QCOMPARE(w->EditDate->nextInFocusChain(), static_cast<QWidget *>(w->EditNaiss));
            QCOMPARE(w->EditNaiss->nextInFocusChain(), static_cast<QWidget *>(w->BoutonFermer));
        });
        QVERIFY(seen);
        // Once drive returns the window has been closed and no instance remains.
        QVERIFY(!existingInstance<WinAge>());
    }

    void menuItemOpensItToo()
    {
        bool seen = false;
        // Fails when triggerMenu reports it could not trigger the entry with that object name.
        QVERIFY(GuiTest::triggerMenu(winMain(), QStringLiteral("OptionsCalculAge")));
        GuiTest::drive<WinAge>([&](WinAge *) { seen = true; });
        QVERIFY(seen);
    }

    // Both fields open on the same date, so an immediate calculation is a same-day age: empty text
    // and no message.
    void calculerAtOnceGivesAnEmptyAge()
    {
        withCalculator([this](WinAge *w) {
            click(w, "BoutonCalc");
            QVERIFY(w->EditAge->text().isEmpty());
            QVERIFY(m_fx->dialogs.messages.isEmpty());
        });
    }

    void calculer_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("naiss");
        QTest::addColumn<QString>("age");       // expected EditAge text
        QTest::addColumn<QString>("message");   // expected message, empty for none
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("focus");     // field focused when the message shows

        const QString dateMsg = QStringLiteral("La date de Calcul n'est pas valide !\nMerci de vérifier votre entrée.");
        const QString naissMsg = QStringLiteral("La date de Naissance n'est pas valide !\nMerci de vérifier votre entrée.");
        const QString laterMsg = QStringLiteral("Nul n'est sensé avoir vécu avant sa naissance !\nMerci de vérifier les dates entrées...");
        // Put in EditAge before each click, so a row expecting "avant" shows that a refusal left
        // the age text alone.
        const QString prev = QStringLiteral("avant");

        QTest::newRow("years months days") << "14/03/2020" << "15/03/2010" << "9 ans 11 mois 28 jours" << "" << "" << "";
        QTest::newRow("one day") << "02/01/2020" << "01/01/2020" << " 1 jour" << "" << "" << "";
        QTest::newRow("one year") << "01/01/2020" << "01/01/2019" << "1 an" << "" << "" << "";
        QTest::newRow("same day") << "01/01/2020" << "01/01/2020" << "" << "" << "" << "";
        // 31 April is accepted, and from 1 April the age is 30 days with its leading blank.
        QTest::newRow("31 April accepted") << "31/04/2015" << "01/04/2015" << " 30 jours" << "" << "" << "";
        QTest::newRow("birth after") << "01/01/2020" << "02/01/2020" << prev << laterMsg << "Erreur de date" << "";
        // Both texts are bad, yet only the reference date's message is expected, with focus on
        // EditDate.
        QTest::newRow("30 February") << "30/02/2021" << "45/13/2015" << prev << dateMsg << "Erreur date" << "EditDate";
        QTest::newRow("bad birth") << "14/03/2020" << "29/02/2019" << prev << naissMsg << "Erreur date" << "EditNaiss";
        // The blank day reads 0, which the date check refuses.
        QTest::newRow("incomplete date") << "  /03/2020" << "01/01/2010" << prev << dateMsg << "Erreur date" << "EditDate";
    }

    void calculer()
    {
        QFETCH(QString, date);
        QFETCH(QString, naiss);
        QFETCH(QString, age);
        QFETCH(QString, message);
        QFETCH(QString, title);
        QFETCH(QString, focus);

        QString focusAtMessage = QStringLiteral("none");
        // Records the name of the calculator's focused widget when a message is shown; it stays
        // "none" if no message comes.
        m_fx->dialogs.onMessage = [&](const MessageSpec &) {
            if (WinAge *w = existingInstance<WinAge>())
                focusAtMessage = w->focusWidget() ? w->focusWidget()->objectName() : QString();
        };
        withCalculator([&](WinAge *w) {
            w->EditAge->setText(QStringLiteral("avant"));
            w->EditDate->setText(date);
            w->EditNaiss->setText(naiss);
            // Focus starts on the button, so in the birth-after row, whose focus column is empty,
            // the message must leave it there.
            w->BoutonCalc->setFocus();
            click(w, "BoutonCalc");
            QCOMPARE(w->EditAge->text(), age);
            if (message.isEmpty()) {
                QVERIFY(m_fx->dialogs.messages.isEmpty());
                return;
            }
            QCOMPARE(m_fx->dialogs.messages.size(), 1);
            QCOMPARE(m_fx->dialogs.messages[0].text, message);
            QCOMPARE(m_fx->dialogs.messages[0].title, title);
            QCOMPARE(m_fx->dialogs.messages[0].icon, MsgIcon::Stop);
            if (!focus.isEmpty())
                QCOMPARE(focusAtMessage, focus);
            else
                QCOMPARE(focusAtMessage, QStringLiteral("BoutonCalc"));
            // A refusal leaves the calculator open.
            QVERIFY(w->isVisible());
        });
    }

    void acceptedDateStaysWhenBirthIsRejected()
    {
        withCalculator([](WinAge *w) {
            w->EditDate->setText(QStringLiteral("14/03/2020"));
            w->EditNaiss->setText(QStringLiteral("32/01/2015"));
            // Calls the calculation slot directly instead of clicking, since only the stored dates
            // are checked.
            w->BoutonCalc_Action();
            QCOMPARE(w->DateDepart, (DateRules::DateParts{14, 3, 2020}));
            // The rejected birth date leaves DateNaissance at the opening date while DateDepart
            // keeps the accepted reference date.
            QCOMPARE(w->DateNaissance, (DateRules::DateParts{5, 3, 2024}));
        });
    }

    void returnInADateFieldRunsCalculer()
    {
        withCalculator([](WinAge *w) {
            w->EditDate->setText(QStringLiteral("14/03/2020"));
            w->EditNaiss->setText(QStringLiteral("15/03/2010"));
            QTest::keyClick(w->EditNaiss, Qt::Key_Return);
            QCOMPARE(w->EditAge->text(), QStringLiteral("9 ans 11 mois 28 jours"));
            w->EditNaiss->setText(QStringLiteral("14/03/2019"));
            // Key_Enter, the keypad key, runs the calculation too, and from a birth on 14/03/2019
            // to 14/03/2020 gives exactly 1 an.
            QTest::keyClick(w->EditDate, Qt::Key_Enter);
            QCOMPARE(w->EditAge->text(), QStringLiteral("1 an"));
        });
    }

    void aLetterRestoresTheLastAcceptedDateAndBeeps()
    {
        withCalculator([this](WinAge *w) {
            w->EditDate->setText(QStringLiteral("14/03/2020"));
            w->EditNaiss->setText(QStringLiteral("12/10/2015"));
            // This calculation makes 12/10/2015 the last accepted birth date, which the letter
            // below brings back.
            w->BoutonCalc_Action();
            QCOMPARE(w->EditAge->text(), QStringLiteral("4 ans 5 mois 2 jours"));

            w->EditNaiss->setText(QStringLiteral("01/01/19  "));
            w->EditNaiss->setCursorPosition(8);
            // A letter typed at a digit position of the partly blank text puts back the last
            // accepted date and beeps once, with no message.
            QTest::keyClicks(w->EditNaiss, QStringLiteral("a"));
            QCOMPARE(w->EditNaiss->text(), QStringLiteral("12/10/2015"));
            QCOMPARE(m_fx->dialogs.beeps, 1);

            // The reference field goes back to its own last accepted date.
            w->EditDate->setText(QStringLiteral("99/99/9999"));
            w->EditDate->setCursorPosition(0);
            QTest::keyClicks(w->EditDate, QStringLiteral(" "));
            QCOMPARE(w->EditDate->text(), QStringLiteral("14/03/2020"));
            QCOMPARE(m_fx->dialogs.beeps, 2);
            QVERIFY(m_fx->dialogs.messages.isEmpty());
        });
    }

    void aLetterInAFreshWindowRestoresToday()
    {
        // No calculation has run, so the last accepted date of each field is the opening date,
        // 05/03/2024.
        withCalculator([this](WinAge *w) {
            w->EditNaiss->setText(QStringLiteral("12/10/2015"));
            w->EditNaiss->setCursorPosition(3);
            QTest::keyClicks(w->EditNaiss, QStringLiteral("x"));
            QCOMPARE(w->EditNaiss->text(), QStringLiteral("05/03/2024"));
            QCOMPARE(m_fx->dialogs.beeps, 1);
            // Punctuation counts as a letter.
            w->EditDate->setText(QStringLiteral("12/10/2015"));
            w->EditDate->setCursorPosition(0);
            QTest::keyClicks(w->EditDate, QStringLiteral(","));
            QCOMPARE(w->EditDate->text(), QStringLiteral("05/03/2024"));
            QCOMPARE(m_fx->dialogs.beeps, 2);
        });
    }

    void aRefusedDigitOrSlashDoesNothing()
    {
        withCalculator([this](WinAge *w) {
            w->EditNaiss->setText(QStringLiteral("12/10/2015"));
            w->EditNaiss->setCursorPosition(10);
            // At position 10 the mask is full, so the digit has no place; neither it nor a slash
            // at either end changes the text or beeps.
            QTest::keyClicks(w->EditNaiss, QStringLiteral("7"));
            QCOMPARE(w->EditNaiss->text(), QStringLiteral("12/10/2015"));
            QTest::keyClicks(w->EditNaiss, QStringLiteral("/"));
            QCOMPARE(w->EditNaiss->text(), QStringLiteral("12/10/2015"));
            w->EditNaiss->setCursorPosition(0);
            QTest::keyClicks(w->EditNaiss, QStringLiteral("/"));
            QCOMPARE(w->EditNaiss->text(), QStringLiteral("12/10/2015"));
            QCOMPARE(m_fx->dialogs.beeps, 0);
            // Digits where the mask takes them are typed over.
            w->EditNaiss->setCursorPosition(0);
            QTest::keyClicks(w->EditNaiss, QStringLiteral("2"));
            // Typing 2 at position 0 overwrites the first digit, turning 12 into 22.
            QCOMPARE(w->EditNaiss->text(), QStringLiteral("22/10/2015"));
        });
    }

    void tabbingIntoADateFieldThenTypingReplacesTheDate_data()
    {
        QTest::addColumn<QString>("typedDate");
        QTest::addColumn<QString>("typedNaiss");
        QTest::addColumn<QString>("age");
        // Short parts closed by "/" must not keep the old digits beside them.
        QTest::newRow("short parts") << "1/3/2020" << "5/6/2012" << "7 ans 8 mois 25 jours";
        // Worked age for the short parts row: from 05/06/2012 to 01/03/2020 the raw difference is
        // 8 years, -3 months and -4 days; the year borrow gives 7 years 9 months, and the day
        // borrow takes a month and adds February 2020's 29 days, giving 7 years 8 months 25 days.
        QTest::newRow("all digits") << "14032020" << "15032010" << "9 ans 11 mois 28 jours";
    }

    void tabbingIntoADateFieldThenTypingReplacesTheDate()
    {
        QFETCH(QString, typedDate);
        QFETCH(QString, typedNaiss);
        QFETCH(QString, age);
        // A date far from the typed ones, so any digit left over from the opening text would
        // change the age.
        m_fx->env.date = QDate(2026, 12, 12);
        withCalculator([&](WinAge *w) {
            w->activateWindow();
            // Keyboard events need the window active, so the test waits for it before sending Tab.
            QVERIFY(QTest::qWaitForWindowActive(w));
            w->BoutonCalc->setFocus(Qt::OtherFocusReason);
            // Tab from the button lands on EditDate, following the focus chain checked in the
            // design test.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w->EditDate));
            QTest::keyClicks(w->EditDate, typedDate);
            QTest::keyClick(w->EditDate, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w->EditNaiss));
            QTest::keyClicks(w->EditNaiss, typedNaiss);
            QTest::keyClick(w->EditNaiss, Qt::Key_Return);
            QVERIFY(m_fx->dialogs.messages.isEmpty());
            QCOMPARE(w->EditAge->text(), age);
            QCOMPARE(m_fx->dialogs.beeps, 0);
        });
    }

    void afterARejectionTheDateTypedAgainReplacesIt_data()
    {
        QTest::addColumn<QString>("field");     // the field typed in and rejected
        QTest::addColumn<QString>("bad");
        QTest::addColumn<QString>("retyped");
        QTest::addColumn<QString>("age");
        // From birth 02/03/2015 to 1/3/2021: 6 years, 0 months, -1 day, which borrows to 5 years
        // 12 months and then, with February 2021's 28 days, to 5 years 11 months 27 days.
        QTest::newRow("date of calculation") << "EditDate" << "30/02/2021" << "1/3/2021" << "5 ans 11 mois 27 jours";
        QTest::newRow("birth date") << "EditNaiss" << "45/13/2015" << "02/03/2016" << "4 ans 11 mois 27 jours";
    }

    void afterARejectionTheDateTypedAgainReplacesIt()
    {
        QFETCH(QString, field);
        QFETCH(QString, bad);
        QFETCH(QString, retyped);
        QFETCH(QString, age);
        withCalculator([&](WinAge *w) {
            w->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w));
            w->EditDate->setText(QStringLiteral("01/03/2021"));
            w->EditNaiss->setText(QStringLiteral("02/03/2015"));
            auto *f = child<DateField>(w, field.toLatin1().constData());
            f->setFocus(Qt::MouseFocusReason);
            f->setText(bad); // the cursor ends after the last digit
            // Return on the bad text gives one message and leaves focus on the rejected field.
            QTest::keyClick(f, Qt::Key_Return);
            QCOMPARE(m_fx->dialogs.messages.size(), 1);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(f));

            // Typing the new date must replace the whole bad text with no beep, and the second
            // Return must add no message.
            QTest::keyClicks(f, retyped);
            QCOMPARE(m_fx->dialogs.beeps, 0);
            QTest::keyClick(f, Qt::Key_Return);
            QCOMPARE(m_fx->dialogs.messages.size(), 1);
            QCOMPARE(w->EditAge->text(), age);
        });
    }

    void pastingLettersRestoresTheDate()
    {
        withCalculator([this](WinAge *w) {
            QApplication::clipboard()->setText(QStringLiteral("abc"));
            w->EditNaiss->setText(QStringLiteral("12/10/2015"));
            w->EditNaiss->setCursorPosition(0);
            // Pasting letters in a fresh window acts like a typed letter: the opening date comes
            // back with one beep.
            QTest::keySequence(w->EditNaiss, QKeySequence::Paste);
            QCOMPARE(w->EditNaiss->text(), QStringLiteral("05/03/2024"));
            QCOMPARE(m_fx->dialogs.beeps, 1);
        });
    }

    void leavingTheBirthFieldShowsNothing()
    {
        withCalculator([this](WinAge *w) {
            w->EditNaiss->setText(QStringLiteral("45/13/2015"));
            // Moving focus from the bad birth date to the reference date shows no message and
            // keeps the bad text.
            w->EditNaiss->setFocus();
            w->EditDate->setFocus();
            QVERIFY(m_fx->dialogs.messages.isEmpty());
            QCOMPARE(w->EditNaiss->text(), QStringLiteral("45/13/2015"));
        });
    }

    void fermerClosesAndReopeningStartsAfresh()
    {
        withCalculator([](WinAge *w) {
            w->EditDate->setText(QStringLiteral("14/03/2020"));
            w->EditNaiss->setText(QStringLiteral("15/03/2010"));
            w->BoutonCalc_Action();
            QTest::mouseClick(w->BoutonFermer, Qt::LeftButton);
            // Fermer closes the calculator; once drive returns no instance remains.
            QVERIFY(w->isClosed());
        });
        QVERIFY(!existingInstance<WinAge>());

        // A new fixture date shows that reopening reads today again instead of keeping the closed
        // window's dates or age.
        m_fx->env.date = QDate(2024, 12, 25);
        withCalculator([](WinAge *w) {
            QCOMPARE(w->EditDate->text(), QStringLiteral("25/12/2024"));
            QCOMPARE(w->EditNaiss->text(), QStringLiteral("25/12/2024"));
            QVERIFY(w->EditAge->text().isEmpty());
            QCOMPARE(w->DateDepart, (DateRules::DateParts{25, 12, 2024}));
        });
    }
};

QTEST_MAIN(TestWinAge)
#include "test_win_age.moc"
