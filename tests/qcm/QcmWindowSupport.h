#pragma once

#include "support/GuiFixture.h"

#include <QByteArray>
#include <QString>

class WinChargeQCM;

// What a QCM window test runs in: the test fixture, the main window and the
// QCM window open.
struct QcmWindowFixture : GuiFixture {
    WinChargeQCM *qcm = nullptr;

    QcmWindowFixture();

    // Writes the script into the test's folder, has the faked open dialog
    // pick it and presses "Charger".
    void loadScript(const QByteArray &bytes, const QString &name = QStringLiteral("script.txt"));
};
