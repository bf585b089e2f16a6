/*
 * Drives the program's windows from tests. It closes every window between tests, finds and
 * triggers menu items, and reads help tags as the user sees them. It also writes and reads files.
 * Failures are reported through QTest::qFail on the running test. closeAllWindows ends pending
 * waits first and allows them again only after the windows are deleted.
 */
#include "GuiTestSupport.h"

#include "app/MenuBarMain.h"
#include "app/ShowAndWait.h"
#include "app/VxWindow.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHelpEvent>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolTip>

namespace GuiTest {

void closeAllWindows()
{
    // Handlers still waiting end here, as when the program quits: none goes
    // on into the next test.
    endAllWaits();
    // A window still open after a pass, or one shown while others closed, is handled by the next
    // pass; after three passes the loop stops, and it stops sooner once none remain.
    for (int round = 0; round < 3; ++round) {
        // Closing one window may delete another in the list; its QPointer then turns null and is
        // skipped.
        QList<QPointer<VxWindow>> open;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *vx = qobject_cast<VxWindow *>(w); vx && !vx->isClosed())
                open << vx;
        }
        if (open.isEmpty())
            break;
        // The flag is set only around the closes and cleared afterwards, so later code does not
        // see the program as quitting.
        VxWindow::setAppQuitting(true);
        for (const QPointer<VxWindow> &w : open) {
            if (w && !w->isClosed())
                w->close();
        }
        VxWindow::setAppQuitting(false);
    }
    QCoreApplication::sendPostedEvents();
    // Runs deleteLater deletions explicitly: outside a running event loop, processEvents does not
    // perform them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    allowWaitsAgain();
}

QAction *menuItem(VxWindow *window, const QString &name)
{
    if (!window || !window->menuBarMain()) {
        QTest::qFail("window has no menu bar", __FILE__, __LINE__);
        return nullptr;
    }
    QAction *a = window->menuBarMain()->item(name);
    if (!a)
        QTest::qFail(qPrintable(QStringLiteral("no menu item ") + name), __FILE__, __LINE__);
    return a;
}

bool triggerMenu(VxWindow *window, const QString &name)
{
    QAction *a = menuItem(window, name);
    if (!a)
        return false;
    // Enabled states are refreshed first, so isEnabled reflects the window as it is now.
    window->updateMenus();
    if (!a->isEnabled())
        return false;
    a->trigger();
    return true;
}

void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

QStringList markupLikeTexts()
{
    return {QStringLiteral("<b>x</b>"), QStringLiteral("a < b et c > d"), QStringLiteral("<br>"),
            QStringLiteral("T <i>x</i> &amp; <b>y</b>"), QStringLiteral("<font size=7>G</font>"),
            QStringLiteral("Quiz [*] 2")};
}

void addMarkupRows()
{
    QTest::addColumn<QString>("text");
    for (const QString &text : markupLikeTexts())
        QTest::newRow(qPrintable(text)) << text;
}

bool showsAsWritten(const QLabel *label, const QString &text)
{
    return label->text() == text && label->textFormat() == Qt::PlainText
        && label->sizeHint().width() >= label->fontMetrics().horizontalAdvance(text);
}

namespace {

bool styled(const QTextDocument &document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            // Bold, italic, a size change or an image counts as styled; colour or underline alone
            // do not.
            if (format.isImageFormat() || format.hasProperty(QTextFormat::FontWeight)
                || format.hasProperty(QTextFormat::FontItalic) || format.hasProperty(QTextFormat::FontPointSize)
                || format.hasProperty(QTextFormat::FontSizeAdjustment))
                return true;
        }
    }
    return false;
}

// The label that shows help tags while one is shown.
QLabel *shownTipLabel()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        // Qt gives its tooltip label this object name; a hidden one left from an earlier tag is
        // ignored.
        if (w->objectName() == QLatin1String("qtooltip_label") && w->isVisible())
            return qobject_cast<QLabel *>(w);
    }
    return nullptr;
}

} // namespace

QString helpTag(QWidget *widget)
{
    // The point (2,2) lies inside the widget; the global position is mapped from it, as a real
    // pointer would give.
    QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), widget->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(widget, &help);
    QString shown;
    if (const QLabel *tip = shownTipLabel()) {
        shown = tip->text();
        // With AutoText, Qt's own mightBeRichText test decides, as the label does.
        const bool markup = tip->textFormat() == Qt::RichText
            || (tip->textFormat() == Qt::AutoText && Qt::mightBeRichText(shown));
        if (markup) {
            const auto *document = tip->findChild<QTextDocument *>();
            shown = document ? document->toPlainText() : QString();
            if (document && styled(*document))
                shown.prepend(QStringLiteral("[styled] "));
        }
    }
    // Hiding the tag keeps a later call from reading this one.
    QToolTip::hideText();
    return shown;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    // A missing or unreadable file gives the same empty result as an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace GuiTest
