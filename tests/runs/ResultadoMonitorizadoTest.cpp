// The monitored-result dialog: curves built from two columns, placed in a graph window through
// the chooser, and freed when they are left unplaced; and the run-control entry that opens it.
#include <QAction>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QToolButton>

#include "EjecucionesFixture.h"
#include "model/Curva.h"
#include "runs/FrmDefinirResultadoMonitorizado.h"
#include "viewers/FrmDefinirVentanaGrafica.h"
#include "viewers/FrmGrafVectorResults.h"

using platform::LoadStr;
using testsupport::EjecucionesFixture;

namespace {

// Stands in for the run of unplaced curves: it counts the curves destroyed while linked to it.
struct EspiaCurvas : TMonitorCurvas {
    void BorrarCurvaMonitorizada(TCurva*) override { ++borradas; }
    int borradas = 0;
};

using Manejador = std::function<void(TfrmDefinirResultadoMonitorizado*)>;

class ResultadoMonitorizadoTest : public EjecucionesFixture {
protected:
    void SetUp() override
    {
        EjecucionesFixture::SetUp();
        area.addSubWindow(ventana);
        ventana->AddEjecucion(exe, dir.filePath("mon.VETRA").toStdString(), "");
        g = Fila(0);
        g->ResMediosMonitorizados.Columnas = {"TIME", "P1", "T1"};
        ventana->Seleccionar(0);
    }
    // Opens the mean dialog from the run-control window's entry and drives it with accion.
    void Abrir(const Manejador& accion)
    {
        ui->OnDialog("TfrmDefinirResultadoMonitorizado", [accion](QDialog* d) {
            auto* f = static_cast<TfrmDefinirResultadoMonitorizado*>(d);
            accion(f);
            return f->result();
        });
        ui->ChooseMenuEntry("mnuMonitorizarResMedios");
        emit ventana->ListView1->customContextMenuRequested(QPoint(1, 1));
    }
    void ElegirVentana(bool aceptar)
    {
        ui->OnDialog("TfrmDefinirVentanaGrafica", [aceptar](QDialog* d) {
            auto* e = static_cast<TfrmDefinirVentanaGrafica*>(d);
            aceptar ? e->cmdAceptarClick() : e->cmdCancelarClick();
            return aceptar ? int(platform::mrOk) : int(platform::mrCancel);
        });
    }
    static void Curva(TfrmDefinirResultadoMonitorizado* f, int x, int y)
    {
        f->cmbEjeX->setCurrentIndex(x);
        f->cmbEjeY->setCurrentIndex(y);
        f->cmdAddCurvaClick();
    }
    std::vector<TfrmGrafVectorResults*> Graficas()
    {
        std::vector<TfrmGrafVectorResults*> v;
        for (QMdiSubWindow* s : area.subWindowList())
            if (auto* gr = qobject_cast<TfrmGrafVectorResults*>(s))
                v.push_back(gr);
        return v;
    }
    QMdiArea area;
    TGestorCalculo* g = nullptr;
};

} // namespace

TEST_F(ResultadoMonitorizadoTest, CurvesArePlacedInTheChosenWindowAndJoinTheRun)
{
    ElegirVentana(true);
    Abrir([&](TfrmDefinirResultadoMonitorizado* f) {
        EXPECT_EQ(f->windowTitle().toStdString(), LoadStr(12000));
        EXPECT_EQ(f->cmbEjeX->count(), 3);
        EXPECT_EQ(f->cmbEjeY->currentText(), "TIME");
        EXPECT_FALSE(f->cmdMonitorizarCurvas->isEnabled());
        Curva(f, 0, 2);
        Curva(f, 0, 1);
        EXPECT_TRUE(f->cmdMonitorizarCurvas->isEnabled());
        const TCurva* c = f->CurvaDeFila(0);
        EXPECT_EQ(c->NombreX, "TIME");
        EXPECT_EQ(c->NombreY, "T1");
        EXPECT_EQ(c->ColumnaX, 1);
        EXPECT_EQ(c->ColumnaY, 3);
        EXPECT_EQ(c->TipoFichero, 1);
        EXPECT_EQ(c->Fichero, g->ResMediosMonitorizados.Fichero);
        EXPECT_EQ(c->GestorCalculo(), g);
        EXPECT_EQ(f->ListView1->topLevelItem(1)->text(1).toStdString(), "P1");
        f->cmdMonitorizarCurvasClick();
        EXPECT_EQ(f->ListView1->topLevelItemCount(), 0);
        EXPECT_FALSE(f->cmdMonitorizarCurvas->isEnabled());
        f->cmdAceptarClick();
    });
    EXPECT_EQ(ui->entriesRun, (std::vector<std::string>{"mnuMonitorizarResMedios"}));
    const auto graficas = Graficas();
    ASSERT_EQ(graficas.size(), 1u);
    ASSERT_EQ(g->ResMediosMonitorizados.Curvas.size(), 2u);
    EXPECT_EQ(graficas[0]->Curvas(), g->ResMediosMonitorizados.Curvas);
    EXPECT_EQ(g->ResMediosMonitorizados.Ventanas, (std::vector<QWidget*>{graficas[0]}));
    EXPECT_EQ(ventana->lvGrafMonitorizadas->topLevelItemCount(), 2);
}

// Unplaced curves die with their rows (Cancel, No to placing them, chooser cancelled, deleted
// rows) and never reach the run; Yes to placing them runs the chooser.
TEST_F(ResultadoMonitorizadoTest, UnplacedCurvesAreFreed)
{
    struct Caso {
        const char* nombre;
        int respuesta;  // to the question of unplaced curves; 0: Cancel pressed
        bool eligeVentana;
        int colocadas;
    } casos[] = {{"cancel", 0, false, 0}, {"no", platform::IDNO, false, 0},
                 {"yes, chooser cancelled", platform::IDYES, false, 0}, {"yes", platform::IDYES, true, 2}};
    for (const Caso& caso : casos) {
        EspiaCurvas espia;
        ElegirVentana(caso.eligeVentana);
        if (caso.respuesta)
            ui->AnswerBoxes({caso.respuesta});
        Abrir([&](TfrmDefinirResultadoMonitorizado* f) {
            Curva(f, 0, 1);
            Curva(f, 0, 2);
            if (!caso.colocadas)
                for (int i = 0; i < 2; ++i)
                    f->CurvaDeFila(i)->AsignarGestorCalculo(&espia);
            caso.respuesta ? f->cmdAceptarClick() : f->cmdCancelarClick();
        });
        ui->CheckBoxes();
        if (caso.respuesta) {
            ASSERT_EQ(ui->boxes.size(), 1u) << caso.nombre;
            EXPECT_EQ(ui->boxes[0].text, LoadStr(12002));
            EXPECT_EQ(ui->boxes[0].caption, LoadStr(12003));
            EXPECT_EQ(ui->boxes[0].flags, platform::MB_YESNO | platform::MB_ICONWARNING | platform::MB_TASKMODAL);
        }
        ui->boxes.clear();
        EXPECT_EQ(int(ui->dialogs.size()), 1 + (caso.respuesta == platform::IDYES)) << caso.nombre;
        ui->dialogs.clear();
        EXPECT_EQ(espia.borradas, caso.colocadas ? 0 : 2) << caso.nombre;
        EXPECT_EQ(int(g->ResMediosMonitorizados.Curvas.size()), caso.colocadas) << caso.nombre;
    }
}

TEST_F(ResultadoMonitorizadoTest, CurveMenuDeletesAndRecolorsTheSelectedRows)
{
    Abrir([&](TfrmDefinirResultadoMonitorizado* f) {
        for (int y = 0; y < 3; ++y)
            Curva(f, 0, y);
        ui->ChooseMenuEntry("mnuEliminarCurva");
        emit f->ListView1->customContextMenuRequested(QPoint(1, 1));
        EXPECT_EQ(ui->entriesRefused, (std::vector<std::string>{"mnuEliminarCurva"})) << "nothing selected";
        f->ListView1->topLevelItem(0)->setSelected(true);
        f->ListView1->topLevelItem(2)->setSelected(true);
        ui->AnswerColor(true, 0x0000FF);
        f->mnuDefinirColorClick();
        EXPECT_EQ(ui->colorsOffered, (std::vector<int>{int(TCurva().Color)}));
        EXPECT_EQ(f->CurvaDeFila(0)->Color, 0x0000FF);
        EXPECT_NE(f->CurvaDeFila(1)->Color, 0x0000FF);
        EXPECT_EQ(f->CurvaDeFila(2)->Color, 0x0000FF);
        f->mnuEliminarCurvaClick();
        ASSERT_EQ(f->ListView1->topLevelItemCount(), 1);
        EXPECT_EQ(f->CurvaDeFila(0)->NombreY, "P1");
        EXPECT_TRUE(f->cmdMonitorizarCurvas->isEnabled());
        f->ListView1->topLevelItem(0)->setSelected(true);
        f->mnuEliminarCurvaClick();
        EXPECT_FALSE(f->cmdMonitorizarCurvas->isEnabled());
        f->cmdCancelarClick();
    });
}

// The mean entry is offered once the mean file's columns are known; the instantaneous one
// keeps its disabled state; without columns the opener shows nothing.
TEST_F(ResultadoMonitorizadoTest, EntriesFollowTheKnownColumns)
{
    ventana->PopupMenu1Popup();
    EXPECT_TRUE(ventana->mnuMonitorizarResMedios->isEnabled());
    EXPECT_FALSE(ventana->mnuMonitorizarResInstant->isEnabled());
    g->ResMediosMonitorizados.Columnas.clear();
    ventana->PopupMenu1Popup();
    EXPECT_FALSE(ventana->mnuMonitorizarResMedios->isEnabled());
    ventana->mnuMonitorizarResMediosClick();
    ventana->mnuMonitorizarResInstantClick();
    EXPECT_TRUE(ui->dialogs.empty());
    g->ResInstantMonitorizados.Columnas = {"A", "B"};
    ui->OnDialog("TfrmDefinirResultadoMonitorizado", [](QDialog* d) {
        auto* f = static_cast<TfrmDefinirResultadoMonitorizado*>(d);
        EXPECT_EQ(f->cmbEjeY->count(), 2);
        return int(platform::mrCancel);
    });
    ventana->mnuMonitorizarResInstantClick();
    EXPECT_EQ(ui->dialogs.size(), 1u);
}

namespace {

std::vector<std::pair<float, float>> Puntos(const TCurva* c)
{
    std::vector<std::pair<float, float>> p;
    for (int i = 0; i < c->ContarPuntos(); ++i)
        p.emplace_back(c->ObtenerX()[std::size_t(i)], c->ObtenerY()[std::size_t(i)]);
    return p;
}

} // namespace

// Curves added to a run that has ended, from the dialog or from a monitoring file, show at once
// what its mean file holds: no update message will come.
TEST_F(ResultadoMonitorizadoTest, CurvesAddedToAnEndedRunShowWhatTheFileHolds)
{
    Caso("mon.VETRA", {"med-header TIME P1 T1", "med-row 0 1 300", "med-row 1 2 301", "med-row 2 3 302", "connect",
                       "send CABECERARESMEDIOSACTUALIZADA", "progress 100", "send TERMINAR"});
    g->Lanzar();
    // Until its process has ended the solver may still be writing: its last row waits.
    ASSERT_TRUE(Esperar([&] { return Terminada(0) && !g->ComprobandoFin(); }));
    ASSERT_EQ(g->Imagen(), TGestorCalculo::kCompleto);
    ElegirVentana(true);
    Abrir([&](TfrmDefinirResultadoMonitorizado* f) {
        Curva(f, 0, 2);
        f->cmdMonitorizarCurvasClick();
        ASSERT_EQ(g->ResMediosMonitorizados.Curvas.size(), 1u);
        ASSERT_TRUE(Esperar([&] { return !g->LeyendoResMedios(); }));
        EXPECT_EQ(g->ResMediosMonitorizados.Curvas[0]->ContarPuntos(), 3) << "the dialog still open";
        f->cmdAceptarClick();
    });
    using P = std::vector<std::pair<float, float>>;
    ASSERT_EQ(g->ResMediosMonitorizados.Curvas.size(), 1u);
    EXPECT_EQ(Puntos(g->ResMediosMonitorizados.Curvas[0]), (P{{0, 300}, {1, 301}, {2, 302}}));
    EXPECT_EQ(g->Imagen(), TGestorCalculo::kCompleto);

    // The same curves from a monitoring file, into another run of the same case.
    const std::string mon = dir.filePath("set.mon").toStdString();
    g->GuardarMonitorizacion(mon);
    ventana->AddEjecucion(exe, g->FicheroDatos(), "");
    TGestorCalculo* otro = Fila(1);
    ui->AnswerBoxes({platform::IDNO});
    otro->CargarMonitorizacion(mon, &area);
    ui->CheckBoxes();
    ASSERT_TRUE(Esperar([&] { return !otro->LeyendoResMedios(); }));
    ASSERT_EQ(otro->ResMediosMonitorizados.Curvas.size(), 1u);
    EXPECT_EQ(Puntos(otro->ResMediosMonitorizados.Curvas[0]), (P{{0, 300}, {1, 301}, {2, 302}}));
}

// While a run goes on, its mean file may still be the last run's until its solver announces
// it: curves added before that wait for the solver's update, curves added after it are filled
// at once.
TEST_F(ResultadoMonitorizadoTest, CurvesAddedWhileTheRunGoesOnWaitForItsFile)
{
    Caso("mon.VETRA", {"hang"});
    Escribir(g->ResMediosMonitorizados.Fichero, "TIME P1 T1\n*\n0 1 300\n1 2 301\n");
    g->Lanzar();
    auto anadir = [&] {
        ElegirVentana(true);
        Abrir([&](TfrmDefinirResultadoMonitorizado* f) {
            Curva(f, 0, 1);
            f->cmdMonitorizarCurvasClick();
            f->cmdAceptarClick();
        });
        return g->ResMediosMonitorizados.Curvas.back();
    };
    const auto leido = [&] { return Esperar([&] { return !g->LeyendoResMedios(); }); };
    EXPECT_EQ(anadir()->ContarPuntos(), 0) << "the last run's rows are not this run's";
    ASSERT_TRUE(leido());
    EXPECT_EQ(g->ResMediosMonitorizados.Curvas.back()->ContarPuntos(), 0);
    g->LeerCabeceraResMedios();
    anadir();
    ASSERT_TRUE(leido());
    EXPECT_EQ(g->ResMediosMonitorizados.Curvas.back()->ContarPuntos(), 2);
    g->ActualizarResMedios();
    ASSERT_TRUE(leido());
    for (const TCurva* c : g->ResMediosMonitorizados.Curvas)
        EXPECT_EQ(c->ContarPuntos(), 2);
    g->Detener();
}
