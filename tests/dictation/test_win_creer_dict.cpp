// The transcription entry window: its design, what its Open shows for each
// class and mode, its OK (clean, check, store) and the spelling check.
#include "DictationSamples.h"
#include "app/SharedInstance.h"
#include "dictation/DictationTexts.h"
#include "dictation/SpellCheck.h"
#include "dictation/TextHelpers.h"
#include "dictation/WinCreerDICT.h"
#include "support/GuiFixture.h"
#include "support/GuiTestSupport.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

#include <memory>

namespace {

using DictationSamples::rightText;
using DictationSamples::words;

} // namespace

// Qt Test class: each private slot is a test, and a slot with the _data suffix feeds rows to the
// slot of the same name.
class TestWinCreerDict : public QObject
{
    Q_OBJECT

    std::unique_ptr<GuiFixture> m_fx;
    // Shared with the window through its Dictation member, so a test can read what OK stored.
    std::shared_ptr<DictationData> m_data;

    // Opens the entry window on data of the class, stored texts "s<k>w..."
    // in every field.
    WinCreerDICT *open(const QString &classe, bool edition)
    {
        // Fresh data on every call, so no test sees the texts stored by another.
        m_data = std::make_shared<DictationData>();
        m_data->Classe = classe;
        m_data->Edition = edition;
        // Abandon starts true, and only a successful OK is expected to clear it.
        m_data->Abandon = true;
        for (int k = 1; k <= 5; ++k)
            m_data->bufPart(k) = rightText(k, QStringLiteral("s"));
        // Copied into a local so that the lambda captures the shared pointer by value rather than
        // reaching the member through this.
        const auto data = m_data;
        // The window gets the same DictationData object that m_data points to.
        return sharedInstance<WinCreerDICT>([data](WinCreerDICT *w) { w->Dictation = data; });
    }

    // Empty when no widget in the window has the focus.
    static QString focusOf(QWidget *w) { return w->focusWidget() ? w->focusWidget()->objectName() : QString(); }

private slots:
    // Each test gets its own GuiFixture, which cleanup destroys.
    void init() { m_fx = std::make_unique<GuiFixture>(); }
    void cleanup() { m_fx.reset(); }

    void design()
    {
        WinCreerDICT *w = open(QStringLiteral("CP"), false);
        QCOMPARE(w->windowTitle(), QStringLiteral("Vernalix : Création Dictée"));
        // Fixed size, and the window has no maximize button.
        QCOMPARE(w->size(), QSize(487, 578));
        QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(w->Label1->text(), QStringLiteral("Copie pour la correction"));
        QVERIFY(w->Label1->font().bold());
        QCOMPARE(w->Label10->text(), QStringLiteral("Reconsituer/Séparer/Ajouter mot absent  : utiliser le signe *"));
        QVERIFY(w->Label10->toolTip().startsWith(QStringLiteral("Ex séparer : ")));
        QVERIFY(w->ButCont->isDefault());
        QCOMPARE(w->ButCont->text(), QStringLiteral("OK"));
        QCOMPARE(w->ButAnnu->text(), QStringLiteral("Annuler"));
        const QStringList tips = {
            "Transcrire ici le texte 1, espace entre les syllabes uniquement",
            "Transcrire ici le texte 2 : voveza en un seul mot, corriger é/è",
            "Transcrire ici le texte 3 : corriger é/è",
            "Transcrire ici le texte 4 : corriger é/è, a/à si point sur le j",
            "Transcrire ici le texte 5"};
        // Window coordinates of the five areas; their heights grow from area 1 to area 5.
        const QList<QRect> places = {QRect(126, 93, 265, 33), QRect(126, 166, 265, 39), QRect(126, 222, 265, 51),
                                     QRect(126, 292, 265, 65), QRect(126, 410, 265, 73)};
        for (int k = 1; k <= 5; ++k) {
            QTextEdit *area = w->textPart(k);
            QCOMPARE(area->objectName(), QStringLiteral("TextPart%1").arg(k));
            QCOMPARE(area->toolTip(), tips[k - 1]);
            QCOMPARE(area->geometry(), places[k - 1]);
            QVERIFY(area->tabChangesFocus());
            QCOMPARE(area->font().pointSize(), 11);
            // Only area 1 has no vertical scroll bar.
            QCOMPARE(area->verticalScrollBarPolicy(), k == 1 ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn);
            QCOMPARE(area->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
            // The areas lie over the frames, as children of the window.
            QCOMPARE(area->parentWidget(), static_cast<QWidget *>(w));
        }
        QCOMPARE(w->GroupBoxCE1->geometry(), QRect(59, 39, 378, 352));
        QCOMPARE(w->GroupBoxCP->geometry(), QRect(81, 72, 325, 223));
        QCOMPARE(w->GroupBoxCE2->geometry(), QRect(30, 138, 431, 364));
        // The point lies inside the group boxes and inside TextPart2; finding the area's viewport
        // shows that the areas sit above the boxes.
        QCOMPARE(w->childAt(200, 180), w->TextPart2->viewport());

        // Escape presses nothing; resizing moves nothing.
        QTest::keyClick(w->ButAnnu, Qt::Key_Escape);
        QVERIFY(!w->isClosed());
        w->resize(900, 900);
        QCoreApplication::processEvents();
        // After a resize to 900 × 900, the last area keeps its place.
        QCOMPARE(w->TextPart5->geometry(), places[4]);
    }

    void openShowsTheClassAreas_data()
    {
        QTest::addColumn<QString>("classe");
        QTest::addColumn<bool>("edition");
        QTest::addColumn<QString>("visible"); // the visible areas' numbers
        QTest::addColumn<QString>("box");     // the bold box
        for (bool edition : {false, true}) {
            const QString mode = edition ? " edit" : " create";
            // Each class shows its own areas and bolds its own box, in both modes.
            QTest::newRow(qPrintable("CP" + mode)) << "CP" << edition << "123" << "GroupBoxCP";
            QTest::newRow(qPrintable("CE1" + mode)) << "CE1" << edition << "1234" << "GroupBoxCE1";
            QTest::newRow(qPrintable("CE2" + mode)) << "CE2" << edition << "2345" << "GroupBoxCE2";
        }
        // The class key is matched regardless of letter case.
        QTest::newRow("ce1 in small letters") << "ce1" << true << "1234" << "GroupBoxCE1";
    }

    void openShowsTheClassAreas()
    {
        QFETCH(QString, classe);
        QFETCH(bool, edition);
        QFETCH(QString, visible);
        QFETCH(QString, box);
        WinCreerDICT *w = open(classe, edition);
        for (int k = 1; k <= 5; ++k) {
            QTextEdit *area = w->textPart(k);
            const bool shown = visible.contains(QString::number(k));
            QCOMPARE(area->isVisible(), shown);
            if (shown)
                QCOMPARE(area->toPlainText(), edition ? m_data->bufPart(k) : QString());
        }
        // All five number labels stay visible whatever the class.
        for (QLabel *number : {w->Label5, w->Label6, w->Label7, w->Label8, w->Label9})
            QVERIFY(number->isVisible());
        for (QGroupBox *g : {w->GroupBoxCP, w->GroupBoxCE1, w->GroupBoxCE2}) {
            QVERIFY(g->isVisible());
            if (g->objectName() == box) {
                QVERIFY(g->font().bold());
                // mid(8) drops "GroupBox", so the bold box's title is "CP", "CE1" or "CE2".
                QCOMPARE(g->title(), box.mid(8));
            } else {
                QVERIFY(!g->font().bold());
                QVERIFY(g->title().isEmpty());
            }
        }
        // The focus goes to the lowest-numbered visible area, for example TextPart2 for CE2.
        QCOMPARE(focusOf(w), QStringLiteral("TextPart%1").arg(visible.at(0)));
        QVERIFY(m_data->Abandon); // the Open writes nothing
    }

    // OK on texts typed into the five areas of a CE1 window (area 5 hidden).
    void okChecksInOrder_data()
    {
        QTest::addColumn<QStringList>("typed");    // areas 1 to 5
        QTest::addColumn<QString>("message");      // empty: none
        QTest::addColumn<QString>("focus");        // empty: stored and closed
        const QString t1 = rightText(1), t2 = rightText(2), t3 = rightText(3), t4 = rightText(4);
        const QString short2 = words("a", 10), long3 = words("b", 15), long1 = words("c", 11);
        // "caché" in the hidden area 5 is neither checked nor stored.
        QTest::newRow("all right") << QStringList{t1, t2, t3, t4, "caché"} << "" << "";
        // Cleaning turns each loosely typed text into the right one before counting.
        QTest::newRow("typed loosely") << QStringList{"  " + t1.toUpper() + " .", t2 + " ,", QString(t3).replace(" ", "   "),
                                                      t4 + "\r\n", ""}
                                       << "" << "";
        // Checking stops at the first wrong area: text 2 is reported and the overlong text 3 is
        // not.
        QTest::newRow("first wrong only") << QStringList{t1, short2, long3, "", ""}
                                          << DictationTexts::tooFewMessage(2) << "TextPart2";
        // An empty area gives no message, but it still stops the OK and takes the focus.
        QTest::newRow("empty is silent") << QStringList{t1, "", long3, t4, ""} << "" << "TextPart2";
        // " . " cleans to nothing, so it counts as empty.
        QTest::newRow("marks only is empty") << QStringList{" . ", t2, t3, t4, ""} << "" << "TextPart1";
        QTest::newRow("text 1 too many") << QStringList{long1, t2, t3, t4, ""}
                                         << DictationTexts::tooManyMessage(1) << "TextPart1";
        // Only the last area is wrong, so the check has to reach it.
        QTest::newRow("last one wrong") << QStringList{t1, t2, t3, words("d", 23), ""}
                                        << DictationTexts::tooFewMessage(4) << "TextPart4";
    }

    void okChecksInOrder()
    {
        QFETCH(QStringList, typed);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        WinCreerDICT *w = open(QStringLiteral("CE1"), true);
        // Copy of the data taken before OK, to prove that a refused OK stores nothing.
        const DictationData before = *m_data;
        for (int k = 1; k <= 5; ++k)
            w->textPart(k)->setPlainText(typed[k - 1]);
        w->ButCont->click();
        QCOMPARE(m_fx->dialogs.messageTexts(), message.isEmpty() ? QStringList() : QStringList{message});
        if (!focus.isEmpty()) {
            QVERIFY(!w->isClosed());
            QCOMPARE(focusOf(w), focus);
            // A refused OK leaves the shared data exactly as it was.
            QCOMPARE(*m_data, before);
            // Every area, the hidden one included, holds its cleaned text.
            for (int k = 1; k <= 5; ++k)
                QCOMPARE(w->textPart(k)->toPlainText(), NettoieTexte(typed[k - 1]));
            return;
        }
        QVERIFY(w->isClosed());
        // A stored OK clears Abandon.
        QVERIFY(!m_data->Abandon);
        for (int k = 1; k <= 4; ++k)
            QCOMPARE(m_data->bufPart(k), rightText(k));
        // Text 5 lies outside CE1 and is emptied, even though open filled it.
        QCOMPARE(m_data->BufPart5, QString());
    }

    void okStoresOnlyTheClassTexts_data()
    {
        QTest::addColumn<QString>("classe");
        QTest::newRow("CP") << "CP";
        QTest::newRow("CE2") << "CE2";
    }

    void okStoresOnlyTheClassTexts()
    {
        QFETCH(QString, classe);
        WinCreerDICT *w = open(classe, false);
        for (int k = 1; k <= 5; ++k)
            w->textPart(k)->setPlainText(rightText(k, QStringLiteral("n")));
        QTest::keyClick(w->ButAnnu, Qt::Key_Return); // Return presses OK
        QVERIFY(w->isClosed());
        // Texts outside the class are emptied, and those inside are stored as typed with the stem
        // "n".
        const DictationTexts::ClassTexts texts = DictationTexts::classTexts(classe);
        for (int k = 1; k <= 5; ++k)
            QCOMPARE(m_data->bufPart(k), texts.contains(k) ? rightText(k, QStringLiteral("n")) : QString());
    }

    // A no-break space typed in an area (before "!" or "?", as French
    // writes) is stored as typed, so that a saved transcription reads back
    // with the same words.
    void okKeepsNoBreakSpaces()
    {
        WinCreerDICT *w = open(QStringLiteral("CE2"), false);
        const QString typed = rightText(4, QStringLiteral("n")) + QStringLiteral("\u00a0!");
        w->textPart(4)->setPlainText(typed);
        // CE2 has texts 2 to 5, and area 4 is already filled above.
        for (int k : {2, 3, 5})
            w->textPart(k)->setPlainText(rightText(k, QStringLiteral("n")));
        w->ButCont->click();
        QVERIFY(w->isClosed());
        QCOMPARE(m_data->BufPart4, typed);
    }

    void annulerAndCloseBoxStoreNothing_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Annuler") << false;
        QTest::newRow("close box") << true;
    }

    void annulerAndCloseBoxStoreNothing()
    {
        QFETCH(bool, closeBox);
        WinCreerDICT *w = open(QStringLiteral("CP"), true);
        const DictationData before = *m_data;
        for (int k = 1; k <= 3; ++k)
            w->textPart(k)->setPlainText(rightText(k, QStringLiteral("n")));
        // Closing through the window box and through Annuler must behave the same.
        if (closeBox)
            w->close();
        else
            w->ButAnnu->click();
        QVERIFY(w->isClosed());
        QCOMPARE(*m_data, before);
        // Neither path shows a message.
        QVERIFY(m_fx->dialogs.messages.isEmpty());
    }

    void misspellingsAreUnderlined()
    {
        // The spelling check needs a French dictionary; without one the test is skipped.
        if (!SpellDictionary::french())
            QSKIP("no French dictionary on this machine");
        WinCreerDICT *w = open(QStringLiteral("CP"), false);
        w->TextPart2->setPlainText(QStringLiteral("le petit chatt dort"));
        // Collects the words of the first line that carry a red wavy underline in the layout's
        // formats.
        auto underlined = [w] {
            QStringList found;
            const QTextBlock block = w->TextPart2->document()->firstBlock();
            for (const QTextLayout::FormatRange &r : block.layout()->formats()) {
                if (r.format.underlineStyle() == QTextCharFormat::WaveUnderline
                    && r.format.underlineColor() == QColor(Qt::red))
                    found << block.text().mid(r.start, r.length);
            }
            return found;
        };
        // QTRY_COMPARE polls until the value matches or a timeout passes, so the underline need
        // not be in place when setPlainText returns.
        QTRY_COMPARE(underlined(), QStringList{"chatt"});
        w->TextPart2->setPlainText(QStringLiteral("le petit chat dort"));
        // Correcting the word removes the underline.
        QTRY_COMPARE(underlined(), QStringList());
    }
};

QTEST_MAIN(TestWinCreerDict)
#include "test_win_creer_dict.moc"
