#include "DesignedControl.h"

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
    auto *field = designedIn<QLineEdit>(name, {left, top, width, height}, parent);
    makeWizardField(field);
    return field;
}

QLabel *designedLabel(QWidget *parent, const char *name, const QString &text, int left, int top, int width,
                      int height)
{
    return designedIn<QLabel>(name, {left, top, width, height}, parent, text);
}
