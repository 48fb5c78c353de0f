// A run-control window on a real screen with three runs of the stand-in solver: one ended, one
// running that feeds a monitored curve in a graph window, one queued; the running one's console
// is shown.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <string>

#include "model/Curva.h"
#include "platform/Platform.h"
#include "runs/FrmControlEjecuciones.h"
#include "runs/GestorCalculo.h"
#include "viewers/FrmGrafVectorResults.h"

namespace {

std::string Caso(const QTemporaryDir& dir, const std::string& nombre, const std::string& guion)
{
    const std::string ruta = dir.filePath(QString::fromStdString(nombre)).toStdString();
    QFile caso(QString::fromStdString(ruta));
    caso.open(QIODevice::WriteOnly);
    QFile f(QString::fromStdString(ruta + ".script"));
    f.open(QIODevice::WriteOnly);
    f.write(guion.data(), qint64(guion.size()));
    return ruta;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir sandbox;
    platform::InitPlatform({sandbox.path().toStdString()});
    std::string exe = QUARIX_SOLVER_SIMULADO;
    QMdiArea area;
    area.resize(1260, 880);
    area.show();
    auto* ventana = new TfrmControlEjecuciones(nullptr, &exe, 1000);
    area.addSubWindow(ventana)->setGeometry(0, 0, 1260, 420);
    ventana->show();

    std::string largo = "connect\nout solver started\nmed-header TIME P1 T1\nsend CABECERARESMEDIOSACTUALIZADA\n";
    for (int i = 0; i < 600; ++i) {
        const double t = i * 0.01;
        largo += "med-row " + std::to_string(t) + " " + std::to_string(1 + 0.1 * t) + " " +
                 std::to_string(300 + 50 * std::sin(t * 3)) + "\nsend FICHRESMEDIOSACTUALIZADO\n";
        largo += "progress " + std::to_string(i / 6.0) + "\nout step " + std::to_string(i) + "\nsleep 100\n";
    }
    ventana->AddEjecucion(exe, Caso(sandbox, "ended.VETRA", "out done\nconnect\nprogress 100\nsend TERMINAR\n"), "");
    ventana->AddEjecucion(exe, Caso(sandbox, "running.VETRA", largo), "");
    ventana->AddEjecucion(exe, Caso(sandbox, "queued.VETRA", "hang\n"), "");
    TGestorCalculo* corriendo = ventana->Gestor(1);

    auto* grafica = new TfrmGrafVectorResults(&area);
    grafica->SetCaption(" Monitor");
    grafica->setGeometry(0, 420, 1260, 460);
    auto* curva = new TCurva;
    curva->NombreX = "TIME";
    curva->NombreY = "T1";
    curva->Fichero = corriendo->ResMediosMonitorizados.Fichero;
    curva->Color = 0x0000FF;
    curva->AsignarGestorCalculo(corriendo);
    grafica->AddCurva(curva);
    corriendo->ResMediosMonitorizados.Curvas.push_back(curva);

    ventana->Gestor(0)->Lanzar();
    QTimer::singleShot(1500, [ventana, corriendo] {
        ventana->Seleccionar(1);
        corriendo->Lanzar();
        ventana->Gestor(2)->AsignarPendiente(true);
    });
    return app.exec();
}
