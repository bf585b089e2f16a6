#include "DateField.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>

DateField::DateField(QWidget *parent)
    : QLineEdit(parent)
{
    setMaxLength(10);
    // "9": a digit is required at that position; the slashes are fixed.
    setInputMask(QStringLiteral("99/99/9999"));
    setAlignment(Qt::AlignCenter);
    // Dropped text would reach the mask with no key to tell what was refused.
    setAcceptDrops(false);
    QFont f = QApplication::font();
    f.setPointSize(10);
    setFont(f);
    connect(this, &QLineEdit::inputRejected, this, &DateField::onInputRejected);
}

void DateField::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Paste))
        m_pending = QApplication::clipboard()->text();
    else
        m_pending = event->text();

    QLineEdit::keyPressEvent(event);
    m_pending.clear();
}

void DateField::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    // Reached by the keyboard, a masked field only puts its cursor on the
    // first position and types over the old date digit by digit: "1/3/2024"
    // typed over 12/12/2026 would give 12/32/2024. Select the whole date, as
    // any other field does, so that what is typed replaces it.
    switch (event->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
        selectAll();
        break;
    default:
        break;
    }
}

void DateField::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    emit lostFocus();
}

void DateField::onInputRejected()
{
    // A paste from the context menu comes with no key: take the clipboard.
    const QString text = m_pending.isEmpty() ? QApplication::clipboard()->text() : m_pending;
    if (text.isEmpty())
        return;
    // The refused character: the first one the mask cannot take anywhere
    // (neither a digit nor "/"); when there is none, a digit or "/" was
    // refused and the first character stands for it.
    int position = 1;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!(c >= QLatin1Char('0') && c <= QLatin1Char('9')) && c != QLatin1Char('/')) {
            position = i + 1;
            break;
        }
    }
    emit validationError(text, position);
}
