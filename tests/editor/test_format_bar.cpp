// The formatting bar: it shows the style of the selection and applies styles
// to it, keeping the document's RTF and changed flags.
#include "app/SharedInstance.h"
#include "app/WinMain.h"
#include "editor/DocumentRules.h"
#include "editor/WinText.h"
#include "support/GuiFixture.h"
#include "support/GuiTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QMenu>
#include <QStyleOptionToolButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include <memory>

namespace {

// Index of the first checked entry in the button's menu, or -1 when none is checked.
int markedEntry(QToolButton *menuButton)
{
    const QList<QAction *> entries = menuButton->menu()->actions();
    for (int i = 0; i < entries.size(); ++i) {
        if (entries[i]->isChecked())
            return i;
    }
    return -1;
}

// First menu entry whose text matches exactly, or nullptr. Callers dereference the result without
// checking it.
QAction *entry(QToolButton *menuButton, const QString &text)
{
    for (QAction *a : menuButton->menu()->actions()) {
        if (a->text() == text)
            return a;
    }
    return nullptr;
}

// The anchor goes at start and the position at end. setTextCursor makes this the editor's
// selection, which the bar follows.
void selectRange(WinText *e, int start, int end)
{
    QTextCursor c(e->TextField->document());
    c.setPosition(start);
    c.setPosition(end, QTextCursor::KeepAnchor);
    e->TextField->setTextCursor(c);
}

} // namespace

// Every test gets a fresh fixture and a main window started with winMain.
class TestFormatBar : public QObject
{
    Q_OBJECT

    std::unique_ptr<GuiFixture> m_fx;

    // Text in three runs: 14 pt, 13 pt, and a font no machine has.
    WinText *styledEditor()
    {
        // The runs cover 0–8 ("quatorze "), 9–15 ("treize ") and 16–23 ("inconnue"). The tests
        // select inside them at 3, 10, 12 and 20.
        WinText *e = sharedInstance<WinText>();
        QTextCursor c(e->TextField->document());
        QTextCharFormat f14;
        f14.setFontPointSize(14);
        c.insertText(QStringLiteral("quatorze "), f14);
        QTextCharFormat f13;
        f13.setFontPointSize(13);
        f13.setFontWeight(QFont::Bold);
        f13.setForeground(QColor(0, 0, 255));
        c.insertText(QStringLiteral("treize "), f13);
        QTextCharFormat unknown;
        unknown.setFontFamilies({QStringLiteral("Police Inexistante")});
        unknown.setFontItalic(true);
        unknown.setFontUnderline(true);
        c.insertText(QStringLiteral("inconnue"), unknown);
        // Both flags are cleared after building the text, so any flag seen later was set by the
        // action under test.
        e->TextHasChanged = false;
        e->IsRtf = false;
        return e;
    }

private slots:
    void init()
    {
        m_fx = std::make_unique<GuiFixture>();
        winMain();
    }

    void cleanup()
    {
        m_fx.reset();
    }

    void barIsBuiltWithItsLists()
    {
        WinText *e = sharedInstance<WinText>();
        QStringList sizes;
        for (QAction *a : e->SizeMenu->menu()->actions())
            sizes << a->text();
        // The fixed size list. 14 is at index 4 and 24 at index 6, as the later tests expect.
        QCOMPARE(sizes, (QStringList{"9", "10", "11", "12", "14", "18", "24", "36"}));
        QVERIFY(!e->FontMenu->menu()->actions().isEmpty());
        // Installed families under their plain names, no generic alias: a
        // name from this menu goes into the document as it is.
        QStringList fonts;
        for (QAction *a : e->FontMenu->menu()->actions())
            fonts << a->text();
        // The font menu must list exactly what DocumentRules::fontMenuNames makes of the installed
        // families.
        QCOMPARE(fonts, DocumentRules::fontMenuNames(QFontDatabase::families()));
        for (const char *alias : {"Sans Serif", "Serif", "Monospace"})
            QVERIFY2(!fonts.contains(QLatin1String(alias)), alias);
        QVERIFY(!fonts.join(QString()).contains(QLatin1String(" [")));
        // The default text shows under the family that draws it.
        const QString shown = QFontInfo(e->TextField->document()->defaultFont()).family();
        QCOMPARE(e->FontMenu->text(), shown);
        QVERIFY(fonts.contains(shown));
        for (QWidget *w : {static_cast<QWidget *>(e->FontMenu), static_cast<QWidget *>(e->SizeMenu),
                           static_cast<QWidget *>(e->BoldButton), static_cast<QWidget *>(e->ItalicButton),
                           static_cast<QWidget *>(e->UnderlineButton), static_cast<QWidget *>(e->ColorButton)})
            QCOMPARE(w->focusPolicy(), Qt::NoFocus);
        // The colour button is a fixed 24 by 24 pixels and starts showing black.
        QCOMPARE(e->ColorButton->size(), QSize(24, 24));
        QCOMPARE(e->ColorButton->swatch, QColor(0, 0, 0));
    }

    // The drop-down arrow is drawn over the bottom right of the caption,
    // which is centred: the button keeps room for it, whatever the size.
    void theSizeCaptionIsNeverCovered()
    {
        WinText *e = sharedInstance<WinText>();
        e->show();
        QVERIFY(QTest::qWaitForWindowExposed(e));
        // 100, 1000 and 1637.5 are beyond the list, so their captions are wider than any entry's.
        // QString::number(1637.5) gives "1637.5".
        for (const double size : {9.0, 36.0, 100.0, 1000.0, 1637.5}) {
            QTextCharFormat f;
            f.setFontPointSize(size);
            e->TextField->setCurrentCharFormat(f);
            // Delivers the events from the format change, so the button shows the new size before
            // it is measured.
            QApplication::sendPostedEvents();
            QApplication::processEvents();
            QToolButton *b = e->SizeMenu;
            QCOMPARE(b->text(), QString::number(size));
            QStyleOptionToolButton option;
            option.initFrom(b);
            option.features = QStyleOptionToolButton::HasMenu;
            const int arrow = b->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, b);
            const int text = b->fontMetrics().horizontalAdvance(b->text());
            // Right edge of the centred caption. For example, a 60-pixel button with a 20-pixel
            // caption gives (60 + 20) / 2 = 40.
            const int right = (b->width() + text) / 2;
            // Qt's styles draw the arrow from mbi - 5 pixels left of the
            // button's last column; the caption ends two pixels before.
            QVERIFY2(right + 2 <= b->width() - arrow + 4, qPrintable(QStringLiteral("%1: caption ends at %2 of %3")
                                                                .arg(b->text()).arg(right).arg(b->width())));
        }
    }

    void barFollowsTheSelection()
    {
        WinText *e = styledEditor();
        struct Row {
            const char *what;
            int at;
            const char *size;
            int sizeEntry;
            bool bold, italic, underline;
            QColor color;
            bool knownFont;
        };
        // The rows probe one character in each run. 14 is a list entry. 13 is shown as text. The
        // third run has no size set, and its family is missing on every machine.
        const Row rows[] = {
            {"14 pt marks the fifth entry", 3, "14", 4, false, false, false, QColor(0, 0, 0), true},
            {"13 pt is shown and marks the first", 12, "13", 0, true, false, false, QColor(0, 0, 255), true},
            {"a font no machine has", 20, "", 0, false, true, true, QColor(0, 0, 0), false},
        };
        for (const Row &row : rows) {
            selectRange(e, row.at, row.at + 1);
            // An empty size column skips the size checks, for the run that sets no point size.
            if (*row.size) {
                QVERIFY2(e->SizeMenu->text() == QLatin1String(row.size), row.what);
                QCOMPARE(markedEntry(e->SizeMenu), row.sizeEntry);
            }
            QCOMPARE(e->BoldButton->isChecked(), row.bold);
            QCOMPARE(e->ItalicButton->isChecked(), row.italic);
            QCOMPARE(e->UnderlineButton->isChecked(), row.underline);
            QCOMPARE(e->ColorButton->swatch, row.color);
            // A family that is not installed is still shown by its own name.
            if (!row.knownFont) {
                QCOMPARE(e->FontMenu->text(), QStringLiteral("Police Inexistante"));
                QCOMPARE(markedEntry(e->FontMenu), 0);
            }
        }
        // Following the selection never marks the document changed.
        QVERIFY(!e->TextHasChanged);
        QVERIFY(!e->IsRtf);
    }

    void stylesApplyToTheSelectionAndMakeRtf()
    {
        WinText *e = styledEditor();
        selectRange(e, 0, 8);
        // The selection lies entirely in the 14 pt run, and choosing 24 marks the entry at index
        // 6.
        entry(e->SizeMenu, QStringLiteral("24"))->trigger();
        QCOMPARE(e->SizeMenu->text(), QStringLiteral("24"));
        QCOMPARE(markedEntry(e->SizeMenu), 6);
        QCOMPARE(e->TextField->currentCharFormat().fontPointSize(), 24.0);
        QVERIFY(e->IsRtf);

        // The menu's last family, captured to compare against the button caption and the applied
        // format.
        const QString family = e->FontMenu->menu()->actions().last()->text();
        // IsRtf is cleared before each style so that every style is shown to set it on its own.
        e->IsRtf = false;
        e->FontMenu->menu()->actions().last()->trigger();
        QCOMPARE(e->FontMenu->text(), family);
        QCOMPARE(e->TextField->currentCharFormat().font().family(), family);
        QVERIFY(e->IsRtf);

        // Toggles, with and without a selection: IsRtf either way, and the
        // selection and the focus stay in the field.
        e->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(e));
        e->TextField->setFocus();
        for (QToolButton *b : {e->BoldButton, e->ItalicButton, e->UnderlineButton}) {
            for (bool withSelection : {true, false}) {
                // Each button is tried twice, once on the first run and once with only the cursor
                // at the end.
                e->IsRtf = false;
                if (withSelection)
                    selectRange(e, 0, 8);
                else
                    e->TextField->moveCursor(QTextCursor::End);
                // The cursor, selection included, must be unchanged by the click.
                const QTextCursor before = e->TextField->textCursor();
                QTest::mouseClick(b, Qt::LeftButton);
                QVERIFY2(e->IsRtf, qPrintable(b->objectName()));
                QCOMPARE(e->TextField->textCursor(), before);
                QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(e->TextField));
            }
        }
        // Each press flips the selection's style, and the button shows it.
        selectRange(e, 0, 8);
        // Two presses flip the style and then restore it, whatever the first run started as.
        const bool wasBold = e->BoldButton->isChecked();
        for (bool bold : {!wasBold, wasBold}) {
            QTest::mouseClick(e->BoldButton, Qt::LeftButton);
            QCOMPARE(e->TextField->currentCharFormat().fontWeight() == QFont::Bold, bold);
            QCOMPARE(e->BoldButton->isChecked(), bold);
        }
    }

    void colourAndTypingKeepTheFlags()
    {
        // The plain shared editor, without styledEditor's runs or its flag reset.
        WinText *e = sharedInstance<WinText>();
        e->TextField->setFocus();

        // Cancelled picker: nothing changes.
        QTest::mouseClick(e->ColorButton, Qt::LeftButton);
        QCOMPARE(e->ColorButton->swatch, QColor(0, 0, 0));
        // The fixture records the prompt shown by each colour request.
        QCOMPARE(m_fx->dialogs.colorPrompts, QStringList({"Couleur pour le texte"}));

        // Red for what is typed next: the colour itself sets no flag...
        m_fx->dialogs.colors.enqueue(QColor(255, 0, 0));
        QTest::mouseClick(e->ColorButton, Qt::LeftButton);
        QCOMPARE(e->ColorButton->swatch, QColor(255, 0, 0));
        QVERIFY(!e->TextHasChanged);
        QVERIFY(!e->IsRtf);
        // ...typing in red sets both.
        QTest::keyClicks(e->TextField, "r");
        QVERIFY(e->TextHasChanged);
        QVERIFY(e->IsRtf);

        // Typing in black never makes the document plain again.
        m_fx->dialogs.colors.enqueue(QColor(0, 0, 0));
        QTest::mouseClick(e->ColorButton, Qt::LeftButton);
        QTest::keyClicks(e->TextField, "n");
        QVERIFY(e->IsRtf);

        // Black typing into a plain document keeps it plain.
        GuiTest::closeAllWindows();
        winMain();
        e = sharedInstance<WinText>();
        QTest::keyClicks(e->TextField, "noir");
        QVERIFY(e->TextHasChanged);
        QVERIFY(!e->IsRtf);
    }

    void swatchPaintsTheSelectionsColour()
    {
        WinText *e = styledEditor();
        // The selected character lies inside the blue 13 pt run.
        selectRange(e, 10, 11);
        const QImage img = e->ColorButton->grab().toImage();
        QCOMPARE(QColor(img.pixel(0, 0)), QColor(0, 0, 0));
        // The centre of the 24-pixel button shows the selection's colour, while the top-left pixel
        // stays black.
        QCOMPARE(QColor(img.pixel(12, 12)), QColor(0, 0, 255));
    }
};

QTEST_MAIN(TestFormatBar)
#include "test_format_bar.moc"
