#pragma once

#include <QLabel>

// A one-line label for a text from outside (a QCM's title or comment, a
// choice): it shows the text as written, never as markup, and as much of it
// as fits, ending in "…", with the whole text as its help tag. It never asks
// for more width than its layout gives it.
class ElidedLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ElidedLabel(const QString &text = QString(), QWidget *parent = nullptr);

    // The text as drawn at the label's present width.
    QString shownText() const;

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;
};
