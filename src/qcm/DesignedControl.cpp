#include "DesignedControl.h"

#include "app/Placement.h"
#include "qcm/FieldEditMenu.h"

#include <QLabel>
#include <QLineEdit>

#include <limits>

void makeWizardField(QWidget *field)
{
    QFont f = field->font();
    f.setPointSize(10);
    field->setFont(f);
    offerEditMenu(field);
}

QLineEdit *designedLineField(QWidget *parent, const char *name, int left, int top, int width, int height)
{
    auto *field = placed(new QLineEdit(parent), name, left, top, width, height);
    // A pasted text is kept whole, however long.
    field->setMaxLength(std::numeric_limits<int>::max());
    makeWizardField(field);
    return field;
}

QLabel *designedLabel(QWidget *parent, const char *name, const QString &text, int left, int top, int width,
                      int height)
{
    auto *label = placed(new QLabel(text, parent), name, left, top, width, height);
    // Some show what the author typed (the note names): as written.
    label->setTextFormat(Qt::PlainText);
    return label;
}
