#include "QcmWindowSupport.h"

#include "qcm/WinChargeQCM.h"
#include "support/GuiFixture.h"

#include <QPushButton>
#include <QTest>

void loadScript(GuiFixture &fx, WinChargeQCM *qcm, const QByteArray &bytes, const QString &name)
{
    const QString path = fx.dir.filePath(name);
    GuiTest::writeFile(path, bytes);
    fx.dialogs.openFiles.enqueue(path);
    QTest::mouseClick(qcm->ButCharger, Qt::LeftButton);
}
