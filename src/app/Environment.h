#pragma once

#include <QDate>
#include <QString>

// What the program asks of the machine it runs on: today's date, where it
// is installed and under which name it runs. Tests put a fake in its place.
class Environment
{
public:
    virtual ~Environment() = default;

    virtual QDate today() const;
    // The folder that holds the program (phonétique.txt, compte.txt, Aide).
    virtual QString applicationFolder() const;
    // The folder of pictures that ships with the program (toolbar icons);
    // empty when there is none.
    virtual QString resourcesFolder() const;
    // The display name of the running executable's file.
    virtual QString executableName() const;

    static Environment &current();
    // Replaces the environment (nullptr restores the real one); not owned.
    static void setCurrent(Environment *env);
};
