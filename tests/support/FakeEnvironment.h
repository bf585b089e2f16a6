#pragma once

#include "app/Environment.h"

// A machine of the test's making: a given date, a temporary application
// folder and any executable name.
class FakeEnvironment : public Environment
{
public:
    FakeEnvironment() { Environment::setCurrent(this); }
    ~FakeEnvironment() override { Environment::setCurrent(nullptr); }

    QDate date = QDate(2024, 3, 5);
    QString appFolder;
    QString resources; // empty: no resources folder
    QString exeName = QStringLiteral("Vernalix");

    QDate today() const override { return date; }
    QString applicationFolder() const override { return appFolder; }
    QString resourcesFolder() const override { return resources; }
    QString executableName() const override { return exeName; }
};
