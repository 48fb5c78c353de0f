#pragma once
// The entry shared by the benchmark programs: an offscreen application with the program's
// platform set-up and element classes, a fixture built before the runs and freed after.
#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "model/RegistroClases.h"
#include "platform/Platform.h"

template <class Fixture>
int EjecutarBenchmarks(int argc, char** argv, Fixture*& fixture)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir sandbox;
    platform::InitPlatform({sandbox.path().toStdString()});
    RegistrarClasesModelo();
    fixture = new Fixture;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete fixture;
    fixture = nullptr;
    return 0;
}
