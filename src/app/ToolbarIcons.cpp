/*
 * Each of the nine accessors keeps its picture in its own function-local static and fills it
 * through loadInto. A picture that has loaded is read only once, while a null one is tried again
 * on every call.
 */
#include "ToolbarIcons.h"

#include "Environment.h"

#include <QDir>
#include <QFileInfo>

namespace ToolbarIcons {

QPixmap loadInto(QPixmap &pic, const QString &fileName)
{
    if (!pic.isNull())
        return pic;
    const QString folder = Environment::current().resourcesFolder();
    // With no resources folder the result is a null picture, and pic stays null for the next call.
    if (folder.isEmpty())
        return {};
    const QString path = QDir(folder).filePath(fileName);
    // A missing path, or a path that is not a regular file such as a folder, is not loaded.
    if (QFileInfo(path).isFile())
        pic.load(path, "PNG");
    return pic;
}

#define VX_TOOLBAR_PICTURE(accessor, file) \
    QPixmap accessor()                     \
    {                                      \
        static QPixmap pic;                \
        return loadInto(pic, QStringLiteral(file)); \
    }

VX_TOOLBAR_PICTURE(Editeur1, "Editeur.png")
VX_TOOLBAR_PICTURE(Ouvrir, "Ouvrir.png")
VX_TOOLBAR_PICTURE(Save, "Save.png")
VX_TOOLBAR_PICTURE(Imprimer, "Imprimer.png")
VX_TOOLBAR_PICTURE(QCM1, "QCM.png")
VX_TOOLBAR_PICTURE(Dictee, "Dictée.png")
VX_TOOLBAR_PICTURE(Age, "Age.png")
VX_TOOLBAR_PICTURE(Chrono1, "Chrono.png")
VX_TOOLBAR_PICTURE(Aide, "Aide.png")

#undef VX_TOOLBAR_PICTURE

} // namespace ToolbarIcons
