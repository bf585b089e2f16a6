/*
 * Shows a readable local page in the browser, or shows the given message instead.
 */
#include "HtmlPageWindow.h"

#include "Dialogs.h"

#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>

void loadHtmlPage(QTextBrowser *view, const QString &path, const QString &missingMessage)
{
    const QFileInfo info(path);
    if (!path.isEmpty() && info.isFile() && info.isReadable()) {
        // Relative links and pictures resolve from the page's own folder.
        view->setSearchPaths({info.absolutePath()});
        view->setSource(QUrl::fromLocalFile(info.absoluteFilePath()));
        return;
    }
    Dialogs::show(missingMessage);
}
