#pragma once

#include <QByteArray>
#include <QList>
#include <QTranslator>

#include <optional>
#include <utility>

class QCoreApplication;

// Qt's own windows (file dialog, colour picker, printing) in French, whatever
// the user's environment.
namespace QtFrench {

// Qt takes the system locale (the file dialog's dates and sizes) from the
// environment, once, while the application object is made. An instance says
// French in the environment from its construction until restore(), which
// puts the user's settings back for the rest of the system (the C library,
// input methods).
class Environment
{
public:
    Environment();
    void restore();

    Environment(const Environment &) = delete;
    Environment &operator=(const Environment &) = delete;

private:
    QList<std::pair<QByteArray, std::optional<QByteArray>>> m_saved;
};

// The few texts that Qt's French translation leaves in English (the kind of
// a folder in the file dialog, among others).
class Gaps : public QTranslator
{
public:
    using QTranslator::QTranslator;
    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return false; }
};

// Installs Qt's French translation (Debian qt6-translations-l10n) with the
// gaps filled, and makes French the default locale. False when Qt's French
// translation is not installed; the gaps are filled anyway.
bool install(QCoreApplication *application);

} // namespace QtFrench
