#include "WinAge.h"

WinAge::WinAge(QWidget *parent)
    : VxWindow(parent)
{
    setObjectName(QStringLiteral("WinAge"));
    setWindowTitle(QStringLiteral("Calcul d'âge"));
}
