#include "ElidedLabel.h"

#include "AsWritten.h"

#include <QHelpEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QToolTip>

ElidedLabel::ElidedLabel(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
}

QString ElidedLabel::shownText() const
{
    return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
}

QSize ElidedLabel::minimumSizeHint() const
{
    return QSize(0, QLabel::minimumSizeHint().height());
}

void ElidedLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(), int(alignment()) | Qt::TextSingleLine, palette(), isEnabled(),
                          shownText(), foregroundRole());
}

bool ElidedLabel::event(QEvent *event)
{
    // The help tag is the whole text, unless the label was given one. A tag
    // guesses whether it is markup: it is handed rich text that shows the
    // label's text as written. Qt folds a rich tag that could wrap into a
    // narrow column: a text that fits the screen keeps to one line.
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty() && !text().isEmpty()) {
        const int room = screen() ? screen()->availableGeometry().width() * 3 / 4 : 800;
        const bool wrap = QFontMetrics(QToolTip::font()).horizontalAdvance(text()) > room;
        QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), richTextAsWritten(text(), wrap), this);
        return true;
    }
    return QLabel::event(event);
}
