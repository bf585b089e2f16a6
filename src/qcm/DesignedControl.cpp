#include "DesignedControl.h"

#include "app/Placement.h"
#include "qcm/FieldEditMenu.h"

#include <QLabel>
#include <QLineEdit>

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
    makeWizardField(field);
    return field;
}

QLabel *designedLabel(QWidget *parent, const char *name, const QString &text, int left, int top, int width,
                      int height)
{
    return placed(new QLabel(text, parent), name, left, top, width, height);
}
