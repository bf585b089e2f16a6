#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

#include <utility>

// A control of a window laid out by fixed positions: created with its text,
// under its name (which tests and accessibility find it by), at its place.
//
//     ButLancer = designControl<QPushButton>("ButLancer", {14, 265, 70, 22}, this,
//                                            QStringLiteral("Lancer"));
template<class Control, class... Args>
Control *designControl(const char *name, const QRect &at, QWidget *parent, Args &&...args)
{
    auto *control = new Control(std::forward<Args>(args)..., parent);
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(at);
    return control;
}
