#pragma once

#include <QString>

class QTextBrowser;

// Loads a local HTML page into a view; when the file is missing, shows the
// message and leaves the view empty.
void loadHtmlPage(QTextBrowser *view, const QString &path, const QString &missingMessage);
