#pragma once

#include <QLabel>

// A one-line label for a text from outside (a QCM's comment) that may be
// wider than the label: it shows as much as fits, ending in "…", and the
// whole text as its help tag. It never asks for more width than its layout
// gives it.
class ElidedLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;

    // The text as drawn at the label's present width.
    QString shownText() const;

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;
};
