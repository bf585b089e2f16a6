#include "QcmWindowSupport.h"

#include "app/SharedInstance.h"
#include "qcm/WinChargeQCM.h"

#include <QPushButton>
#include <QTest>

QcmWindowFixture::QcmWindowFixture()
{
    startMainWindow();
    qcm = sharedInstance<WinChargeQCM>();
}

void QcmWindowFixture::loadScript(const QByteArray &bytes, const QString &name)
{
    const QString path = dir.filePath(name);
    GuiTest::writeFile(path, bytes);
    dialogs.openFiles.enqueue(path);
    QTest::mouseClick(qcm->ButCharger, Qt::LeftButton);
}
