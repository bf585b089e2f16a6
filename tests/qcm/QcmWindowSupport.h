#pragma once

#include <QByteArray>
#include <QString>

struct GuiFixture;
class WinChargeQCM;

// Writes the script into the test's folder, has the faked open dialog pick
// it and presses "Charger".
void loadScript(GuiFixture &fx, WinChargeQCM *qcm, const QByteArray &bytes,
                const QString &name = QStringLiteral("script.txt"));
