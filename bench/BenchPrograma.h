#pragma once
// The entry shared by the benchmark programs: an offscreen application with the program's
// platform set-up and element classes, a fixture built before the runs and freed after. A
// program that measures something else in that set-up passes it as instead, which then runs in
// place of the benchmarks and gives the exit code.
#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <functional>

#include "model/RegistroClases.h"
#include "platform/Platform.h"

template <class Fixture>
int EjecutarBenchmarks(int argc, char** argv, Fixture*& fixture, const std::function<int()>& instead = {})
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir sandbox;
    platform::InitPlatform({sandbox.path().toStdString()});
    RegistrarClasesModelo();
    fixture = new Fixture;
    int result = 0;
    if (instead) {
        result = instead();
    } else {
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }
    delete fixture;
    fixture = nullptr;
    return result;
}
