// A run-control window on a real screen with runs of the stand-in solver: one ended, one
// running that feeds a monitored curve in a graph window, one queued; the running one's console
// is shown. Three more start a little later: one through a wrapper script that does not exec the
// solver (an empty observation, then its progress to 100 %), one that sends 200,000 messages,
// one that waits to be killed from outside (its process id is printed), and a wrapped one whose
// solver never ends, to stop (its process group is printed); one prints UTF-8 text and one cannot
// start, its case file missing under a long path. Once the ended run is over, a curve of its mean
// file is added to it in a graph window of its own (filled from the file at once). With the
// argument
// "dialogo" the new-run dialog shows instead, with three cases and one output file chosen.
// With "medios" one run's solver writes 100,000 rows of its mean file through a buffered stream,
// announcing them every 1,000 rows; a curve is added every 500 ms while it runs, and once it has
// ended each curve's points are compared with a whole reading of the file (printed).
// With "consola MB [file]" one selected run prints MB megabytes of console (into an output file
// when a third argument is given) while the window's memory and how late its event loop answers
// are printed every second, until a second after the run ended.
// With "salidas" a run group file whose rows name outlet files that cannot be used is loaded
// beside a running run: each such row says why.
// With "descendientes" one run's solver has 100 children that each send two texts on
// connections of their own, the second 200 ms after the first, and then reports its end.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "model/Curva.h"
#include "platform/Platform.h"
#include "runs/FrmControlEjecuciones.h"
#include "runs/FrmDefinirNuevaEjecucion.h"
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

// The process's resident memory in MB, from /proc.
long MemoriaMB()
{
    std::ifstream estado("/proc/self/status");
    std::string linea;
    while (std::getline(estado, linea))
        if (linea.rfind("VmRSS:", 0) == 0)
            return std::stol(linea.substr(6)) / 1024;
    return -1;
}

// One run printing mb megabytes; a 10 ms timer measures how late the event loop lets it fire.
int Consola(QApplication& app, const QTemporaryDir& sandbox, std::string& exe, int mb, bool conSalida)
{
    auto* ventana = new TfrmControlEjecuciones(nullptr, &exe, 1000);
    ventana->resize(1000, 600);
    ventana->show();
    const std::string salida = conSalida ? sandbox.filePath("console.txt").toStdString() : std::string();
    ventana->AddEjecucion(exe, Caso(sandbox, "console.VETRA", "outmb " + std::to_string(mb) + "\nexit 0\n"), salida);
    ventana->Seleccionar(0);
    TGestorCalculo* g = ventana->Gestor(0);
    QElapsedTimer reloj, tic;
    qint64 peor = 0, peorTotal = 0, terminado = -1;
    auto* sonda = new QTimer(&app);
    sonda->setInterval(10);
    QObject::connect(sonda, &QTimer::timeout, [&] {
        peor = std::max(peor, tic.elapsed() - 10);
        tic.start();
    });
    auto* informe = new QTimer(&app);
    informe->setInterval(1000);
    QObject::connect(informe, &QTimer::timeout, [&] {
        peorTotal = std::max(peorTotal, peor);
        const long long fichero = conSalida ? QFileInfo(QString::fromStdString(salida)).size() >> 20 : 0;
        std::printf("t=%llds rss=%ldMB worst-lag=%lldms file=%lldMB running=%d\n", (long long)(reloj.elapsed() / 1000),
                    MemoriaMB(), (long long)peor, fichero, int(g->EstaCalculando()));
        std::fflush(stdout);
        peor = 0;
        if (!g->EstaCalculando() && terminado < 0)
            terminado = reloj.elapsed();
        if (terminado >= 0 && reloj.elapsed() - terminado >= 1000) {
            std::printf("ended after %llds, worst lag %lldms, console pane %lld characters\n",
                        (long long)(terminado / 1000), (long long)peorTotal,
                        (long long)ventana->mmSalidaEjec->toPlainText().size());
            app.quit();
        }
    });
    std::printf("before: rss=%ldMB\n", MemoriaMB());
    reloj.start();
    tic.start();
    sonda->start();
    informe->start();
    g->Lanzar();
    return app.exec();
}

// The rows of a mean file of two columns as C reads them, the last one without its line break.
std::vector<std::pair<float, float>> LecturaEntera(const std::string& fichero)
{
    std::vector<std::pair<float, float>> puntos;
    QFile f(QString::fromStdString(fichero));
    if (!f.open(QIODevice::ReadOnly))
        return puntos;
    const QList<QByteArray> lineas = f.readAll().split('\n');
    for (qsizetype i = 2; i < lineas.size(); ++i) {
        const QList<QByteArray> p = lineas[i].simplified().split(' ');
        puntos.emplace_back(p.value(0).toFloat(), p.value(1).toFloat());
    }
    return puntos;
}

int Medios(QApplication& app, const QTemporaryDir& sandbox, std::string& exe)
{
    auto* area = new QMdiArea;
    area->resize(1260, 880);
    area->show();
    auto* ventana = new TfrmControlEjecuciones(nullptr, &exe, 1000);
    area->addSubWindow(ventana)->setGeometry(0, 0, 1260, 360);
    ventana->show();
    ventana->AddEjecucion(exe, Caso(sandbox, "stream.VETRA", "connect\nmed-stream 100000 1000 80\nprogress 100\n"
                                                             "send TERMINAR\nexit 0\n"),
                          "");
    TGestorCalculo* g = ventana->Gestor(0);
    ventana->Seleccionar(0);
    TfrmGrafVectorResults* graficas[2] = {new TfrmGrafVectorResults(area), new TfrmGrafVectorResults(area)};
    graficas[0]->SetCaption(" Stream 1");
    graficas[1]->SetCaption(" Stream 2");
    graficas[0]->setGeometry(0, 360, 630, 520);
    graficas[1]->setGeometry(630, 360, 630, 520);
    for (auto* v : graficas)
        v->show();
    const std::uint32_t colores[] = {0x0000FF, 0xFF0000, 0x008000, 0x800080, 0x008080, 0x000080};
    int anadidas = 0;
    auto* anadir = new QTimer(&app);
    anadir->setInterval(500);
    QObject::connect(anadir, &QTimer::timeout, [&] {
        if (!g->EstaCalculando() || anadidas == 12) {
            anadir->stop();
            return;
        }
        auto* c = new TCurva;
        c->NombreX = "TIME";
        c->NombreY = "P1";
        c->ColumnaX = 1;
        c->ColumnaY = 2;
        c->TipoFichero = 1;
        c->Color = platform::TColor(colores[anadidas % 6]);
        c->Fichero = g->ResMediosMonitorizados.Fichero;
        c->AsignarGestorCalculo(g);
        graficas[anadidas % 2]->AddCurva(c);
        g->ResMediosMonitorizados.Curvas.push_back(c);
        g->CurvasAnadidas();
        std::printf("curve %d added at %d points of the first\n", ++anadidas,
                    g->ResMediosMonitorizados.Curvas.front()->ContarPuntos());
        std::fflush(stdout);
    });
    // How late a 10 ms timer fires: how long the event loop was held at most (once the windows
    // have been shown the first time).
    QElapsedTimer tic, reloj;
    qint64 peor = 0;
    auto* sonda = new QTimer(&app);
    sonda->setInterval(10);
    QObject::connect(sonda, &QTimer::timeout, [&] {
        if (reloj.elapsed() > 1000)
            peor = std::max(peor, tic.elapsed() - 10);
        tic.start();
    });
    auto* final = new QTimer(&app);
    final->setInterval(200);
    QObject::connect(final, &QTimer::timeout, [&] {
        if (g->EstaCalculando() || g->ComprobandoFin() || g->LeyendoResMedios())
            return;
        final->stop();
        const auto entera = LecturaEntera(g->ResMediosMonitorizados.Fichero);
        std::printf("run ended, picture %d, all read after %llds; the event loop was held %lldms at most\n",
                    g->Imagen(), (long long)(reloj.elapsed() / 1000), (long long)peor);
        std::printf("a whole reading of the file gives %zu points\n", entera.size());
        for (std::size_t k = 0; k < g->ResMediosMonitorizados.Curvas.size(); ++k) {
            const TCurva* c = g->ResMediosMonitorizados.Curvas[k];
            bool iguales = std::size_t(c->ContarPuntos()) == entera.size();
            for (std::size_t i = 0; iguales && i < entera.size(); ++i)
                iguales = c->ObtenerX()[i] == entera[i].first && c->ObtenerY()[i] == entera[i].second;
            std::printf("curve %zu: %d points, equal to the whole reading: %s\n", k + 1, c->ContarPuntos(),
                        iguales ? "yes" : "NO");
        }
        std::fflush(stdout);
    });
    g->Lanzar();
    anadir->start();
    final->start();
    reloj.start();
    tic.start();
    sonda->start();
    return app.exec();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir sandbox;
    platform::InitPlatform({sandbox.path().toStdString()});
    std::string exe = QUARIX_SOLVER_SIMULADO;
    if (argc > 1 && std::string(argv[1]) == "medios")
        return Medios(app, sandbox, exe);
    if (argc > 1 && std::string(argv[1]) == "dialogo") {
        std::string salida = "/runs/out/console.txt";
        bool aceptado = false;
        std::vector<std::string> casos = {"/runs/cases/engine_1.VETRA", "/runs/cases/engine_2.VETRA",
                                          "/runs/other/engine_1.VETRA"};
        TfrmDefinirNuevaEjecucion dialogo(&exe, &aceptado, &salida, &casos);
        dialogo.txtArchivoDatos->setText(NombresCasos(casos));
        dialogo.show();
        return app.exec();
    }
    if (argc > 1 && std::string(argv[1]) == "descendientes") {
        auto* ventana = new TfrmControlEjecuciones(nullptr, &exe, 1000);
        ventana->resize(1200, 500);
        ventana->show();
        ventana->AddEjecucion(exe,
                              Caso(sandbox, "descendants.VETRA",
                                   "connect\nprogress 10\nout solver: 100 children start\ndescendants 100 200\n"
                                   "out solver: all children ended\nprogress 100\nmessage solver: its own connection still heard\n"
                                   "send TERMINAR\nhang\n"),
                              "");
        ventana->Seleccionar(0);
        ventana->Gestor(0)->Lanzar();
        return app.exec();
    }
    if (argc > 2 && std::string(argv[1]) == "consola")
        return Consola(app, sandbox, exe, std::atoi(argv[2]), argc > 3);
    if (argc > 1 && std::string(argv[1]) == "salidas") {
        // A run going with an outlet file, then a run group file whose rows name outlets that
        // cannot be used (the case file, a folder, the running run's outlet) and a fresh one.
        auto* ventana = new TfrmControlEjecuciones(nullptr, &exe, 1000);
        ventana->resize(1260, 420);
        ventana->show();
        const std::string ocupada = sandbox.filePath("busy.txt").toStdString();
        ventana->AddEjecucion(exe, Caso(sandbox, "running.VETRA", "hang\n"), ocupada);
        ventana->Gestor(0)->Lanzar();
        const std::string caso = Caso(sandbox, "case.VETRA", "exit 0\n");
        const std::string grupo = sandbox.filePath("group.GRU").toStdString();
        std::ofstream(grupo) << "4\n1 " << exe << "\n" << caso << "\n" << caso << "\n1 " << exe << "\n" << caso << "\n"
                             << sandbox.path().toStdString() << "\n1 " << exe << "\n" << caso << "\n" << ocupada
                             << "\n1 " << exe << "\n" << caso << "\n" << sandbox.filePath("new.txt").toStdString()
                             << "\n";
        ventana->CargarFicheroGrupo(grupo);
        return app.exec();
    }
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
    ventana->AddEjecucion(exe,
                          Caso(sandbox, "ended.VETRA",
                               "out done\nmed-header TIME P1 T1\nmed-row 0 1 300\nmed-row 0.1 1.1 320\n"
                               "med-row 0.2 1.2 310\nmed-row 0.3 1.3 330\nconnect\n"
                               "send CABECERARESMEDIOSACTUALIZADA\nprogress 100\nsend TERMINAR\n"),
                          "");
    ventana->AddEjecucion(exe, Caso(sandbox, "running.VETRA", largo), "");
    ventana->AddEjecucion(exe, Caso(sandbox, "queued.VETRA", "hang\n"), "");
    TGestorCalculo* corriendo = ventana->Gestor(1);

    auto* grafica = new TfrmGrafVectorResults(&area);
    grafica->SetCaption(" Monitor");
    grafica->setGeometry(0, 420, 630, 460);
    auto* curva = new TCurva;
    curva->NombreX = "TIME";
    curva->NombreY = "T1";
    curva->Fichero = corriendo->ResMediosMonitorizados.Fichero;
    curva->Color = 0x0000FF;
    curva->AsignarGestorCalculo(corriendo);
    grafica->AddCurva(curva);
    corriendo->ResMediosMonitorizados.Curvas.push_back(curva);

    // A wrapper that runs the solver as its child, without exec.
    const std::string envoltorio = sandbox.filePath("run-solver.sh").toStdString();
    {
        QFile f(QString::fromStdString(envoltorio));
        f.open(QIODevice::WriteOnly);
        f.write(("#!/bin/sh\n\"" + exe + "\" \"$1\"\necho wrapper done\n").c_str());
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
    std::string progreso = "connect\nmessage\nsleep 3000\n";
    for (int p = 10; p <= 100; p += 10)
        progreso += "progress " + std::to_string(p) + "\nsleep 500\n";
    progreso += "send TERMINAR\nsleep 500\n";
    ventana->AddEjecucion(envoltorio, Caso(sandbox, "wrapped.VETRA", progreso), "");
    ventana->AddEjecucion(exe, Caso(sandbox, "flood.VETRA", "connect\nsleep 9000\nburst 100000\nprogress 100\nsend TERMINAR\n"), "");
    ventana->AddEjecucion(exe, Caso(sandbox, "victim.VETRA", "connect\nprogress 30\nhang\n"), "");
    ventana->AddEjecucion(envoltorio, Caso(sandbox, "endless.VETRA", "connect\nprogress 25\nhang\n"), "");

    ventana->AddEjecucion(exe, Caso(sandbox, "utf8.VETRA", "out Temperatura: 25 \u00B0C, a\u00F1o 2026 \u2713\nexit 0\n"), "");
    ventana->AddEjecucion(exe,
                          sandbox.filePath("runs of the engine test bench/second series/cases kept for the "
                                           "comparison/missing.VETRA")
                              .toStdString(),
                          "");
    ventana->Gestor(0)->Lanzar();
    ventana->Gestor(7)->Lanzar();
    ventana->Gestor(8)->Lanzar();
    QTimer::singleShot(4000, [&area, ventana] {
        TGestorCalculo* terminado = ventana->Gestor(0);
        auto* g = new TfrmGrafVectorResults(&area);
        g->SetCaption(" Ended run");
        g->setGeometry(630, 420, 630, 460);
        auto* c = new TCurva;
        c->NombreX = "TIME";
        c->NombreY = "T1";
        c->ColumnaX = 1;
        c->ColumnaY = 3;
        c->TipoFichero = 1;
        c->Fichero = terminado->ResMediosMonitorizados.Fichero;
        c->AsignarGestorCalculo(terminado);
        g->AddCurva(c);
        terminado->ResMediosMonitorizados.Curvas.push_back(c);
        g->show();
        terminado->CurvasAnadidas();
    });
    QTimer::singleShot(1500, [ventana, corriendo] {
        ventana->Seleccionar(1);
        corriendo->Lanzar();
        ventana->Gestor(2)->AsignarPendiente(true);
        for (int i = 3; i < 7; ++i)
            ventana->Gestor(i)->Lanzar();
        std::printf("victim %lld\n", (long long)ventana->Gestor(5)->PidHijo());
        std::printf("endless group %lld\n", (long long)ventana->Gestor(6)->PidHijo());
        std::fflush(stdout);
    });
    return app.exec();
}
