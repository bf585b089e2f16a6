#pragma once

#include "support/GuiFixture.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>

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

// Scripts that the reader refuses once it has stored some of their values
// over the current QCM, by name: a count out of range (7 and 99999999999
// notes), an answer line with every count in range, a file cut after its
// title.
QList<std::pair<const char *, QByteArray>> halfLoadingScripts();
// Those scripts as the rows of a QByteArray column "refusedScript".
void addHalfLoadingRows();
