/*
 * Replaces a field's own context menu with the Edit menu of the window's menu bar, popped up where
 * the click happened.
 */
#include "FieldEditMenu.h"

#include "app/MenuBarMain.h"

#include <QAbstractScrollArea>
#include <QWidget>

void offerEditMenu(QWidget *field)
{
    field->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(field, &QWidget::customContextMenuRequested, field, [field](const QPoint &pos) {
        // A scrolling field reports the click in its viewport.
        auto *area = qobject_cast<QAbstractScrollArea *>(field);
        // Mapping from the widget that reported the position puts the menu right at the click, not
        // shifted by the field's frame.
        const QWidget *origin = area ? area->viewport() : field;
        MenuBarMain::popupEditMenu(field, origin->mapToGlobal(pos));
    });
}
