#pragma once

#include <QLineEdit>

// The date entry field, used twice by each of the age
// calculator and the two identification dialogs: a one-line field masked
// "##/##/####" (digits only in the ten positions, the slashes fixed), at
// most 10 characters, text centred, system font at 10 points.
//
// When its mask refuses a typed (or pasted) character it emits
// validationError(text, position), the refused character being the one at
// `position` (counted from 1) of `text`; the mask itself keeps it out.
class DateField : public QLineEdit
{
    Q_OBJECT
public:
    explicit DateField(QWidget *parent = nullptr);

    // The date text as the rules read it, by position: the mask's unfilled
    // positions stay blanks, so the day, month and year keep their places
    // even in an incomplete entry.
    QString dateText() const { return displayText(); }

signals:
    void validationError(const QString &text, int position);
    void lostFocus();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void onInputRejected();

    QString m_pending; // what the key being handled tries to put in
};
