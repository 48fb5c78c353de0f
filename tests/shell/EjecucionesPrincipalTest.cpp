#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>

#include "DeskFixture.h"
#include "ProcesoAparte.h"
#include "platform/Messages.h"
#include "runs/FrmControlEjecuciones.h"
#include "runs/GestorCalculo.h"
#include "shell/FrmDesk.h"
#include "shell/FrmPrincipal.h"

using testsupport::UnDeskFixture;

namespace {

std::vector<TfrmControlEjecuciones*> VentanasEjecucion(QMdiArea* area)
{
    std::vector<TfrmControlEjecuciones*> v;
    for (QMdiSubWindow* s : area->subWindowList())
        if (auto* c = qobject_cast<TfrmControlEjecuciones*>(s->widget()))
            v.push_back(c);
    return v;
}

} // namespace

// The run command runs a saved case in a new run-control window; a changed project asks for
// the case file first, and Cancel there runs nothing.
TEST_F(UnDeskFixture, RunCommandRunsTheActiveDesksCase)
{
    QTemporaryDir dir;
    const std::string caso = dir.filePath("motor.VETRA").toStdString();
    QFile f(QString::fromStdString(caso));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    principal->FicheroExeVETRA = dir.filePath("no-solver").toStdString();
    desk->NombreFicheroDatos = caso;
    desk->ProyectoGuardado = false;
    ui->AnswerSaveFile("");
    principal->cmdEjecutarClick();
    EXPECT_TRUE(VentanasEjecucion(principal->mdiArea).empty());

    desk->ProyectoGuardado = true;
    ASSERT_TRUE(principal->cmdEjecutar->isEnabled());
    principal->cmdEjecutar->click();
    const auto ventanas = VentanasEjecucion(principal->mdiArea);
    ASSERT_EQ(ventanas.size(), 1u);
    TfrmControlEjecuciones* v = ventanas[0];
    ASSERT_EQ(v->Filas(), 1);
    EXPECT_EQ(v->Gestor(0)->FicheroExe(), principal->FicheroExeVETRA);
    EXPECT_EQ(v->Gestor(0)->FicheroDatos(), caso);
    EXPECT_EQ(v->Gestor(0)->FicheroSalida(), "");
    // The solver cannot start here: the run shows so and has ended.
    EXPECT_EQ(v->Gestor(0)->Imagen(), TGestorCalculo::kIncompleto);
    EXPECT_FALSE(v->Gestor(0)->EstaCalculando());

    principal->mnuVerControlEjecuciones->trigger();
    principal->cmdVerControlEjecuciones->click();
    EXPECT_EQ(VentanasEjecucion(principal->mdiArea).size(), 3u);
}

// A run's project opens from its run-control window in a new desk of the main window, and
// goes first in the recent projects.
TEST_F(UnDeskFixture, RunControlOpensTheRunsProject)
{
    QTemporaryDir dir;
    const std::string proyecto = dir.filePath("motor.PCS").toStdString();
    ASSERT_TRUE(desk->GuardarFicheroPCS(proyecto));
    principal->mnuVerControlEjecuciones->trigger();
    TfrmControlEjecuciones* v = VentanasEjecucion(principal->mdiArea).at(0);
    v->AddEjecucion("solver", dir.filePath("motor.VETRA").toStdString(), "");
    v->Seleccionar(0);
    const std::size_t desks = principal->Desks().size();
    ui->ChooseMenuEntry("mnuAbrirProyectoVETRA");
    ui->ChooseMenuEntry("mnuAbrirProyectoPCS");
    for (int i = 0; i < 2; ++i)
        emit v->ListView1->customContextMenuRequested(QPoint(1, 1));
    EXPECT_EQ(ui->entriesRefused, (std::vector<std::string>{"mnuAbrirProyectoVETRA"})) << "no case file yet";
    ASSERT_EQ(principal->Desks().size(), desks + 1);
    EXPECT_EQ(principal->Desks().back()->NombreFicheroPCS, proyecto);
    EXPECT_EQ(principal->ProyectosRecientes.front(), proyecto);
}

// Quitting (File > Exit, Ctrl+Q) while a run is running asks first: No keeps everything open and
// running; Yes stops each run (every process it started, one in a session of its own with no
// environment too) and quits, and from then on the program starts no run. In a process of its
// own, as the program ends there.
TEST_F(UnDeskFixture, QuittingWhileARunRunsAsksFirst)
{
    QTemporaryDir dir;
    const std::string registro = testsupport::Compartido(dir, "pids");
    testsupport::EnProcesoAparte(dir, [&] {
        const std::string caso = dir.filePath("motor.VETRA").toStdString();
        const std::string solver = dir.filePath("solver.sh").toStdString();
        const std::string guion = "#!/bin/sh\nsleep 1000 &\necho $! >> '" + registro +
                                  "'\nenv -i setsid sleep 1000 &\necho $! >> '" + registro + "'\necho $$ >> '" +
                                  registro + "'\nwait\n";
        for (const auto& [ruta, texto] : {std::pair{caso, std::string("caso\n")}, std::pair{solver, guion}}) {
            QFile f(QString::fromStdString(ruta));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(texto.data(), qint64(texto.size()));
        }
        QFile::setPermissions(QString::fromStdString(solver), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        QPointer<TfrmControlEjecuciones> v = principal->NuevoControlEjecuciones();
        v->AddEjecucion(solver, caso, "");
        TGestorCalculo* g = v->Gestor(0);
        g->Lanzar();
        ASSERT_TRUE(g->EstaCalculando());
        QElapsedTimer reloj;
        reloj.start();
        while (testsupport::PidsDe(registro).size() < 3 && reloj.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_EQ(testsupport::PidsDe(registro).size(), 3u);

        ui->AnswerBoxes({platform::IDNO});
        principal->mnuSalir->trigger();
        ui->CheckBoxes();
        ASSERT_EQ(ui->boxes.size(), 1u);
        EXPECT_EQ(ui->boxes[0].text, platform::LoadStr(30682));
        ASSERT_TRUE(v) << "No keeps the run-control window";
        EXPECT_EQ(principal->Desks().size(), 1u) << "No closes nothing";
        EXPECT_TRUE(g->EstaCalculando()) << "No keeps the run";

        ui->AnswerBoxes({platform::IDYES});
        EXPECT_TRUE(principal->close());
        ui->CheckBoxes();
        ASSERT_TRUE(v);
        EXPECT_FALSE(g->EstaCalculando()) << "Yes stops the run";
        EXPECT_EQ(v->ListView1->topLevelItem(0)->text(TfrmControlEjecuciones::kColObservaciones).toStdString(),
                  platform::LoadStr(TGestorCalculo::kMensajeDetenida));
        g->Lanzar();
        EXPECT_FALSE(g->EstaCalculando()) << "an ending program started a run";
    });
    const std::vector<pid_t> pids = testsupport::PidsDe(registro);
    EXPECT_EQ(pids.size(), 3u);
    for (const pid_t pid : pids)
        EXPECT_TRUE(testsupport::ProcesoAcabado(pid)) << pid << " was left running";
}
