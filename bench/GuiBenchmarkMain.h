#pragma once

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <functional>

// The main of a benchmark that builds documents: fonts need a
// QGuiApplication (windows a QApplication, given as App), and the offscreen
// platform lets it run without a display. `beforeRun` may add context lines
// to the report.
template<class App = QGuiApplication>
int runGuiBenchmarks(int argc, char **argv, const std::function<void()> &beforeRun = {})
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    App app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (beforeRun)
        beforeRun();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
