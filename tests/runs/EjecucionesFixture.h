#pragma once
// Runs of the stand-in solver in a run-control window: a temporary folder for the cases and
// their scripts, a scripted UI, and waiting by running the event loop up to a generous limit.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "ScriptedUiDriver.h"
#include "platform/Messages.h"
#include "runs/FrmControlEjecuciones.h"
#include "runs/GestorCalculo.h"

namespace testsupport {

inline const std::string kSolver = QUARIX_SOLVER_SIMULADO;

class EjecucionesFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ui = std::make_unique<ScriptedUiDriver>();
        exe = kSolver;
        ventana = new TfrmControlEjecuciones(nullptr, &exe, 30);
    }
    void TearDown() override
    {
        delete ventana;
        ui.reset();
    }
    // A case file with its script; returns the case's path.
    std::string Caso(const std::string& nombre, const std::vector<std::string>& guion)
    {
        const std::string ruta = dir.filePath(QString::fromStdString(nombre)).toStdString();
        Escribir(ruta, "caso\n");
        std::string texto;
        for (const std::string& l : guion)
            texto += l + "\n";
        Escribir(ruta + ".script", texto);
        return ruta;
    }
    static void Escribir(const std::string& ruta, const std::string& texto)
    {
        QFile f(QString::fromStdString(ruta));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(texto.data(), qint64(texto.size()));
    }
    static std::string Leer(const std::string& ruta)
    {
        QFile f(QString::fromStdString(ruta));
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string("<none>");
    }
    // Runs the event loop until the condition holds; false when the limit passed first.
    static bool Esperar(const std::function<bool()>& condicion, int limiteMs = 20000)
    {
        QElapsedTimer reloj;
        reloj.start();
        while (!condicion()) {
            if (reloj.elapsed() > limiteMs)
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        return true;
    }
    TGestorCalculo* Fila(int i) const { return ventana->Gestor(i); }
    std::string Texto(int fila, int columna) const
    {
        return ventana->ListView1->topLevelItem(fila)->text(columna).toLatin1().toStdString();
    }
    bool Terminada(int i) const { return !Fila(i)->EstaCalculando(); }

    QTemporaryDir dir;
    std::unique_ptr<ScriptedUiDriver> ui;
    std::string exe;
    TfrmControlEjecuciones* ventana = nullptr;
};

} // namespace testsupport
