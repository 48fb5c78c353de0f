// The run-control window's list of monitored curves never names a curve that is gone: every
// order of what takes a curve, its run or its window away (or adds curves meanwhile), each step
// followed by a click on every entry and on every row, as a user would.
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <algorithm>
#include <array>
#include <numeric>

#include "EjecucionesFixture.h"
#include "model/Curva.h"
#include "runs/FrmDefinirResultadoMonitorizado.h"
#include "viewers/FilaCurva.h"
#include "viewers/FrmDefinirVentanaGrafica.h"
#include "viewers/FrmGrafVectorResults.h"
#include "viewers/ListaCurvas.h"

using testsupport::EjecucionesFixture;

namespace {

enum TAccion { kBorrarFila, kBorrarCurva, kCerrarVentana, kAnadirCurvas, kMoverFila, kDetener, kAcciones };
const char* const kNombres[kAcciones] = {"delete row",  "delete curve", "close window",
                                         "add curves",  "move row",     "stop"};

class ListaCurvasMonitorizadasTest : public EjecucionesFixture {
protected:
    // A new window with the run (running, with one curve of its mean file in a graph window of
    // its own), alone or with another idle run whose mean columns are known too. (Alone, the
    // run's row deleted leaves no row selected; with another row, that row takes the selection.)
    void Preparar(int n, bool otra)
    {
        v = new TfrmControlEjecuciones(nullptr, &exe, 30);
        area.addSubWindow(v);
        casoA = Caso("a" + std::to_string(n) + ".VETRA", {"hang"});
        v->AddEjecucion(exe, casoA, "");
        if (otra)
            v->AddEjecucion(exe, Caso("b" + std::to_string(n) + ".VETRA", {"hang"}), "");
        for (int i = 0; i < v->Filas(); ++i)
            v->Gestor(i)->ResMediosMonitorizados.Columnas = {"TIME", "P1"};
        v->Gestor(0)->Lanzar();
        ASSERT_TRUE(v->Gestor(0)->EstaCalculando());
        AnadirCurvas(0, 1);
        ASSERT_EQ(v->Gestor(0)->ResMediosMonitorizados.Curvas.size(), 1u);
        primera = qobject_cast<TfrmGrafVectorResults*>(
            static_cast<QWidget*>(v->Gestor(0)->ResMediosMonitorizados.Curvas[0]->Ventana));
        ASSERT_TRUE(primera);
    }
    // Closes what the order left: the window (its runs end with it) and every graph window.
    void Recoger()
    {
        delete v;
        v = nullptr;
        for (QMdiSubWindow* s : area.subWindowList())
            delete s;
    }
    int FilaDe(const std::string& caso) const
    {
        for (int i = 0; i < v->Filas(); ++i)
            if (v->Gestor(i)->FicheroDatos() == caso)
                return i;
        return -1;
    }
    // Opens the pop-up menu of the run list on the row and chooses the entry.
    void Menu(int fila, const std::string& entrada)
    {
        v->Seleccionar(fila);
        ui->ChooseMenuEntry(entrada);
        emit v->ListView1->customContextMenuRequested(QPoint(1, 1));
    }
    // Show mean results... on the row: n curves of TIME against P1, placed in a new window.
    void AnadirCurvas(int fila, int n)
    {
        ui->OnDialog("TfrmDefinirVentanaGrafica", [](QDialog* d) {
            static_cast<TfrmDefinirVentanaGrafica*>(d)->cmdAceptarClick();
            return int(platform::mrOk);
        });
        ui->OnDialog("TfrmDefinirResultadoMonitorizado", [n](QDialog* d) {
            auto* f = static_cast<TfrmDefinirResultadoMonitorizado*>(d);
            for (int k = 0; k < n; ++k) {
                f->cmbEjeX->setCurrentIndex(0);
                f->cmbEjeY->setCurrentIndex(1);
                f->cmdAddCurvaClick();
            }
            f->cmdMonitorizarCurvasClick();
            f->cmdAceptarClick();
            return f->result();
        });
        Menu(fila, "mnuMonitorizarResMedios");
    }
    void Hacer(TAccion accion)
    {
        const int fila = FilaDe(casoA);
        switch (accion) {
        case kBorrarFila:
            if (fila >= 0)
                Menu(fila, "mnuEliminarCalculo");
            break;
        case kBorrarCurva:
            if (primera && primera->ContarFilas() > 0) {
                primera->lvListaCurvas->clearSelection();
                primera->Fila(0)->setSelected(true);
                ui->ChooseMenuEntry("mnuEliminarCurva");
                emit primera->lvListaCurvas->customContextMenuRequested(QPoint(1, 1));
            }
            break;
        case kCerrarVentana:
            if (primera) {
                // The window asks first while it shows a curve a run feeds.
                const auto curvas = primera->Curvas();
                if (std::any_of(curvas.begin(), curvas.end(), [](const TCurva* c) { return c->GestorCalculo(); }))
                    ui->AnswerBoxes({platform::IDYES});
                primera->close();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
            break;
        case kAnadirCurvas:
            // To the run, or to the other run when the run's row is gone; with no row left, two
            // curves drawn in a new graph window as from a result file.
            if (v->Filas() > 0)
                AnadirCurvas(fila >= 0 ? fila : 0, 2);
            else
                for (auto* grafica = new TfrmGrafVectorResults(&area); grafica->ContarFilas() < 2;)
                    grafica->AddCurva(new TCurva({0, 1}, {2, 3}));
            break;
        case kMoverFila:
            if (fila >= 0)
                Menu(fila, fila == 0 ? "mnuColocarUltimoLugar" : "mnuColocarPrimerLugar");
            break;
        case kDetener:
            if (fila >= 0)
                Menu(fila, "mnuDetenerCalculo");
            break;
        default: break;
        }
    }
    // Every entry of the list names a curve of the run it shows, and a click on it selects that
    // curve, alone, in its graph window.
    void ClicarEntradas(const std::string& donde)
    {
        QTreeWidget* lista = v->lvGrafMonitorizadas;
        const TGestorCalculo* g = v->Seleccionado();
        if (!g) {
            // With no run selected the list shows the run whose curves changed last, if any.
            for (int i = 0; i < lista->topLevelItemCount(); ++i)
                emit lista->itemClicked(lista->topLevelItem(i), 0);
            return;
        }
        std::vector<TCurva*> curvas;
        for (const stResMonitorizados* set : {&g->ResMediosMonitorizados, &g->ResInstantMonitorizados})
            curvas.insert(curvas.end(), set->Curvas.begin(), set->Curvas.end());
        ASSERT_EQ(lista->topLevelItemCount(), int(curvas.size())) << donde << ": the list shows the selected run's curves";
        for (int i = 0; i < lista->topLevelItemCount(); ++i) {
            emit lista->itemClicked(lista->topLevelItem(i), 0);
            const TCurva* c = curvas[std::size_t(i)];
            EXPECT_EQ(lista->topLevelItem(i)->text(1).toStdString(), c->NombreY) << donde;
            const auto* grafica = qobject_cast<const TfrmGrafVectorResults*>(static_cast<QWidget*>(c->Ventana));
            ASSERT_TRUE(grafica) << donde;
            EXPECT_EQ(grafica->CurvasSeleccionadas(), std::vector<TCurva*>{const_cast<TCurva*>(c)}) << donde << " " << i;
        }
    }
    void ClicarTodo(const std::string& donde)
    {
        ClicarEntradas(donde);
        for (int i = 0; i < v->Filas(); ++i) {
            v->Seleccionar(i);
            ClicarEntradas(donde + ", row " + std::to_string(i));
        }
        v->Seleccionar(-1);
        EXPECT_EQ(v->lvGrafMonitorizadas->topLevelItemCount(), 0) << donde << ": no run selected, no curve listed";
    }

    QMdiArea area;
    TfrmControlEjecuciones* v = nullptr;
    std::string casoA;
    QPointer<TfrmGrafVectorResults> primera;
};

} // namespace

// Each of the 720 orders of the six steps, from a running run with one curve in its window,
// alone in its window and with another run. The sanitizer build runs them too: a list entry that
// followed a curve gone is a bad read there.
TEST_F(ListaCurvasMonitorizadasTest, NoOrderOfStepsLeavesAnEntryOnACurveGone)
{
    std::array<int, kAcciones> orden;
    std::iota(orden.begin(), orden.end(), 0);
    int n = 0;
    do {
        for (const bool otra : {false, true}) {
            std::string donde = otra ? "with another run: " : "alone: ";
            for (std::size_t k = 0; k < orden.size(); ++k)
                donde += std::string(k ? ", " : "") + kNombres[orden[k]];
            Preparar(n++, otra);
            if (HasFatalFailure())
                return;
            ClicarTodo(donde + ": at first");
            // The steps follow one another as the user leaves the window after each: only the
            // entries are clicked between them (a click on a row would show that row's curves).
            std::string hecho;
            for (const int a : orden) {
                Hacer(TAccion(a));
                hecho += std::string(hecho.empty() ? "" : ", ") + kNombres[a];
                ClicarEntradas(donde + " (" + hecho + ")");
            }
            ClicarTodo(donde);
            // At last every graph window goes.
            for (QMdiSubWindow* s : area.subWindowList())
                if (qobject_cast<TfrmGrafVectorResults*>(s))
                    delete s;
            ClicarTodo(donde + ", every graph window closed");
            ui->CheckBoxes();
            Recoger();
            if (HasFailure())
                return;
        }
    } while (std::next_permutation(orden.begin(), orden.end()));
    EXPECT_EQ(n, 2 * 720);
}

// An entry looks its curve up among the run's monitored curves of both sets before it touches
// one: the entry of an instantaneous curve (as a monitoring file brings them) selects that curve
// in its graph window, and an entry whose curve the run no longer monitors selects nothing, even
// while the list still shows it.
TEST_F(ListaCurvasMonitorizadasTest, EntriesLookTheirCurveUpInBothSets)
{
    Preparar(0, false);
    TGestorCalculo* g = v->Gestor(0);
    auto* instantaneas = new TfrmGrafVectorResults(&area);
    auto* curva = new TCurva({0, 1}, {2, 3});
    curva->NombreX = "ANGLE";
    curva->NombreY = "P2";
    instantaneas->AddCurva(curva);
    curva->AsignarGestorCalculo(g);
    g->ResInstantMonitorizados.Curvas.push_back(curva);
    g->ActualizarVentanasGraficas();
    v->Seleccionar(-1);
    v->Seleccionar(0);
    ClicarEntradas("a mean and an instantaneous curve");
    // The mean curve leaves the run's set behind the list's back.
    ASSERT_EQ(v->lvGrafMonitorizadas->topLevelItemCount(), 2);
    g->ResMediosMonitorizados.Curvas.front()->AsignarGestorCalculo(nullptr);
    g->ResMediosMonitorizados.Curvas.clear();
    primera->lvListaCurvas->clearSelection();
    emit v->lvGrafMonitorizadas->itemClicked(v->lvGrafMonitorizadas->topLevelItem(0), 0);
    EXPECT_TRUE(primera->CurvasSeleccionadas().empty()) << "an entry touched a curve its run no longer monitors";
    Recoger();
}
