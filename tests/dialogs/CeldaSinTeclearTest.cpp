// A cell never refuses what the user did not type. A fresh element's cell holding 0 where its row
// takes no 0 is red; a bad value typed over it is refused, and the cell keeps its 0. Leaving the
// editor again with that 0 untouched (Return, Tab, a click elsewhere) gives the cell back as it
// was, red, storing nothing and saying nothing; OK then takes the dialog as before, and the 0 is
// named where it always was: by the case check, or by the map editor's Curves page.
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "AvisosVista.h"
#include "CajasReales.h"
#include "DialogosFixture.h"
#include "casefile/ValidacionCaso.h"
#include "dialogs/data/DialogoDatos.h"
#include "dialogs/data/FrmDefinirDatosDepositoVolVariable.h"
#include "dialogs/data/FrmDefinirDatosTurboGrupo.h"
#include "dialogs/data/FrmDefinirDatosValvula.h"
#include "dialogs/maps/FrmDefinirMapaCompresor.h"
#include "model/Compresor.h"
#include "model/DepositoVolVariable.h"
#include "model/Ejecucion.h"
#include "model/TiposObjeto.h"
#include "model/TurboGrupo.h"
#include "model/Valvula.h"
#include "platform/Messages.h"
#include "platform/Text.h"
#include "widgets/InfoCelda.h"

using platform::LoadStr;
using platform::Trim;

namespace {

class CeldaSinTeclearTest : public testsupport::DialogosFixture {
public:
    TfrmDesk* Desk() const { return desk; }

    // The lines of the case check that name the row's label.
    std::vector<std::string> LineasConFila(int etiqueta) const
    {
        std::vector<std::string> lineas;
        for (const std::string& l : TValidacionCaso(*desk).Validar().Errores)
            if (l.find(Trim(LoadStr(etiqueta))) != std::string::npos)
                lineas.push_back(l);
        return lineas;
    }
};

// A dialog open on a fresh element, with the cell a user types into.
struct stAbierto {
    std::unique_ptr<TfrmDatosBase> dialogo;
    TAdvStringGrid* rejilla = nullptr;
    int fila = 0;
    float* campo = nullptr;  // the field behind the cell, 0 as a fresh element leaves it
};

struct stCaso {
    const char* nombre;
    std::function<stAbierto(CeldaSinTeclearTest&, bool*)> abrir;
    const char* tecleado;  // a value the cell refuses
    int etiqueta;          // the row's label
    bool conMapa = false;  // a map editor: its Curves page names the row, not the check
};

const stCaso kCasos[] = {
    {"turbo group inertia",
     [](CeldaSinTeclearTest& t, bool* a) {
         auto* g = new TTurboGrupo(t.Desk(), 300, 300);
         stAbierto r{std::make_unique<TfrmDefinirDatosTurboGrupo>(g, a, std::vector<TTurboGrupo*>{})};
         r.rejilla = static_cast<TfrmDefinirDatosTurboGrupo*>(r.dialogo.get())->sgDatos;
         r.fila = 3;
         r.campo = &g->MomentoInercia;
         return r;
     },
     "-1", 13506},
    {"map maximum speed",
     [](CeldaSinTeclearTest& t, bool* a) {
         auto* c = new TCompresor(t.Desk(), 400, 300, nullptr);
         auto* d = new TfrmDefinirMapaCompresor(c->Mapa.get(), c->MapaTabla.get(), &c->TipoMapa, a,
                                                c->FilasLimitadas());
         stAbierto r{std::unique_ptr<TfrmDatosBase>(d), d->sgDatosMapa, 5, &c->Mapa->RegimenMaximo};
         return r;
     },
     "-5", 13207, true},
    {"variable-volume plenum rod under a stroke of 86 mm",
     [](CeldaSinTeclearTest& t, bool* a) {
         auto* p = new TDepositoVolVariable(t.Desk(), 300, 200);
         p->Datos.Carrera = 0.086f;
         auto* d = new TfrmDefinirDatosDepositoVolVariable(p, a, {});
         return stAbierto{std::unique_ptr<TfrmDatosBase>(d), d->sgDatos, 4, &p->Datos.LongitudBiela};
     },
     "43", 2706},
    {"cam valve angle step",
     [](CeldaSinTeclearTest& t, bool* a) {
         auto* v = dynamic_cast<TValvula*>(CrearObjetoPorTipo(t.Desk(), TValvula::kTipo, 300, 300));
         auto* d = new TfrmDefinirDatosValvula(v, a, {});
         return stAbierto{std::unique_ptr<TfrmDatosBase>(d), d->sgDatosLev, 1, &v->Datos.PasoAngulo};
     },
     "-2", 3316},
};

TEST_F(CeldaSinTeclearTest, LeavingAFreshRedCellUntouchedRefusesNothingAndStoresNothing)
{
    for (const stCaso& caso : kCasos) {
        SCOPED_TRACE(caso.nombre);
        bool aceptado = false;
        stAbierto d = caso.abrir(*this, &aceptado);
        TAdvStringGrid* sg = d.rejilla;
        const int f = d.fila;
        ASSERT_EQ(Trim(sg->Cells(0, f)), Trim(LoadStr(caso.etiqueta)));
        ASSERT_EQ(sg->Cells(1, f), "0");
        ASSERT_TRUE(sg->EstaFueraDeLimites(1, f)) << "a fresh 0 its row does not take";
        ASSERT_TRUE(sg->SeleccionarCelda(1, f));
        ui->ExpectBox(MensajeFueraDeRango(sg->Info(1, f)->Rango, caso.tecleado));
        EXPECT_FALSE(sg->TerminarEdicion(1, f, caso.tecleado));
        ui->CheckBoxes();
        EXPECT_EQ(sg->Cells(1, f), "0");
        EXPECT_TRUE(sg->EstaFueraDeLimites(1, f));
        // The editor opens again on the 0 the cell holds; left with it, any way, it says nothing.
        for (int vez = 0; vez < 3; ++vez) {
            ASSERT_TRUE(sg->SeleccionarCelda(1, f));
            EXPECT_TRUE(sg->TerminarEdicion(1, f, "0"));
            EXPECT_EQ(sg->Cells(1, f), "0");
            EXPECT_TRUE(sg->EstaFueraDeLimites(1, f)) << "given back red, as it was";
        }
        ui->CheckBoxes();
        if (caso.conMapa) {
            ui->ExpectBoxStartingWith(LoadStr(30870));
            EXPECT_FALSE(static_cast<TfrmDefinirMapaCompresor*>(d.dialogo.get())->PageControl1->SeleccionarPagina(1));
            ASSERT_FALSE(ui->boxes.empty());
            EXPECT_NE(ui->boxes.back().text.find(Trim(LoadStr(caso.etiqueta))), std::string::npos)
                << ui->boxes.back().text;
            ui->CheckBoxes();
        }
        d.dialogo->cmdAceptarClick();
        EXPECT_EQ(d.dialogo->result(), QDialog::Accepted);
        EXPECT_EQ(*d.campo, 0.0f) << "nothing stored";
        if (!caso.conMapa) {
            EXPECT_EQ(LineasConFila(caso.etiqueta).size(), 1u) << "the check names the row as before";
        }
        d.dialogo.reset();
        for (TObjeto* o : desk->Objetos())
            if (o->TipoObjeto != TEjecucion::kTipo)
                delete o;
    }
}

// Real keys on a shown dialog, with the program's own message boxes: the refusal box takes the
// focus and closes the editor under it, the editor opens again on the cell's 0, and Return, Tab
// or a click on another cell then leave it without a box; Ctrl+Return then accepts the dialog.
TEST_F(CeldaSinTeclearTest, RealKeysLeaveTheReopenedEditorWithoutABox)
{
    testsupport::AvisosVista avisos;
    auto* g = new TTurboGrupo(desk, 300, 300);
    bool aceptado = false;
    auto d = std::make_unique<TfrmDefinirDatosTurboGrupo>(g, &aceptado, std::vector<TTurboGrupo*>{});
    d->show();
    d->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(d.get()));
    TAdvStringGrid* sg = d->sgDatos;
    const int fila = 3;
    const auto centro = [sg](int f) { return sg->visualRect(sg->model()->index(f, 1)).center(); };
    const auto editor = [&d, sg]() -> QLineEdit* {
        auto* e = qobject_cast<QLineEdit*>(d->focusWidget());
        return e && e->parentWidget() == sg->viewport() ? e : nullptr;
    };
    const std::pair<const char*, std::function<void()>> salidas[] = {
        {"Return", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }},
        {"Tab", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }},
        {"a click on another cell", [&] { QTest::mouseClick(sg->viewport(), Qt::LeftButton, {}, centro(2)); }},
    };
    for (const auto& [nombre, salir] : salidas) {
        SCOPED_TRACE(nombre);
        QTest::mouseClick(sg->viewport(), Qt::LeftButton, {}, centro(fila));
        if (!editor())
            QTest::mouseClick(sg->viewport(), Qt::LeftButton, {}, centro(fila));
        ASSERT_NE(editor(), nullptr);
        QTest::keyClick(editor(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor(), "-1");
        {
            testsupport::CajasReales cajas;
            cajas.ExpectBox(MensajeFueraDeRango(sg->Info(1, fila)->Rango, "-1"));
            QTest::keyClick(editor(), Qt::Key_Return);
            QCoreApplication::processEvents();
            d->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(d.get()));
            cajas.CheckBoxes();
        }
        ASSERT_NE(editor(), nullptr) << "open again where the value was refused";
        EXPECT_EQ(editor()->text(), "0");
        {
            testsupport::CajasReales cajas;  // any box fails the test
            salir();
            QCoreApplication::processEvents();
            cajas.CheckBoxes();
            EXPECT_EQ(cajas.shown, std::vector<std::string>{});
        }
        EXPECT_EQ(editor(), nullptr) << "the editor is gone";
        EXPECT_EQ(sg->Cells(1, fila), "0");
        EXPECT_TRUE(sg->EstaFueraDeLimites(1, fila));
        EXPECT_TRUE(d->isVisible());
    }
    {
        testsupport::CajasReales cajas;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ControlModifier);
        QCoreApplication::processEvents();
        cajas.CheckBoxes();
    }
    EXPECT_FALSE(d->isVisible());
    EXPECT_TRUE(aceptado);
    EXPECT_EQ(g->MomentoInercia, 0.0f);
    EXPECT_EQ(avisos.avisos, std::vector<std::string>{});
}

} // namespace
