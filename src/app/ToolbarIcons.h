#pragma once

#include <QPixmap>

// The nine toolbar pictures, each read once from the resources folder and
// kept; a null picture means none (missing or unreadable file), and the next
// call tries the file again.
namespace ToolbarIcons {

QPixmap Editeur1();
QPixmap Ouvrir();
QPixmap Save();
QPixmap Imprimer();
QPixmap QCM1();
QPixmap Dictee(); // "Dictée.png" (identifiers stay in plain ASCII)
QPixmap Age();
QPixmap Chrono1();
QPixmap Aide();

// Shared by the nine: load fileName from the resources folder into pic
// unless pic already holds a picture.
QPixmap loadInto(QPixmap &pic, const QString &fileName);

} // namespace ToolbarIcons
