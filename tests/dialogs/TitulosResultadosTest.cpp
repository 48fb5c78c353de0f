// The result-request dialogs open wide enough for their own title: the window manager draws it
// beside the window's buttons, often in bold, and cuts what does not fit.
#include <QApplication>
#include <gtest/gtest.h>

#include "DialogosFixture.h"
#include "TituloEntero.h"
#include "model/DepositoVolCte.h"
#include "model/Ejecucion.h"
#include "model/NodoADeposito.h"
#include "model/NodoSimple.h"
#include "model/Tubo.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"

using namespace platform;

namespace {

using U = TUnionADepositoBase;

class TitulosResultadosTest : public testsupport::DialogosFixture {};

TEST_F(TitulosResultadosTest, ResultRequestDialogsOpenWideEnoughForTheirWholeTitle)
{
    auto* tubo = new TTubo(desk, 300, 300, new TNodoSimple(desk, 100, 300, 1), new TNodoSimple(desk, 500, 300, 1));
    tubo->NumId = 3;
    auto* deposito = new TDepositoVolCte(desk, 900, 300);
    auto* otro = new TDepositoVolCte(desk, 1300, 300);
    auto* union_ = new TNodoADeposito(desk, U::kOrdenAlFinal, 0, U::kLadoIzquierdo, otro, deposito);
    TObjeto* ejecucion = desk->BuscarObjetosPorTipo<TEjecucion>().front();
    const struct {
        TObjeto* elemento;
        const char* entrada;
    } casos[] = {
        {tubo, "mnuResMediosTubo"},
        {tubo, "mnuResInstantTubo"},
        {tubo, "mnuDefinirSensoresTubo"},
        {tubo, "mnuResEspacioTemporalesTubo"},
        {deposito, "mnuResMediosDepositoVolCteBase"},
        {deposito, "mnuResInstantDepositoVolCteBase"},
        {deposito, "mnuDefinirSensoresDepositoVolCteBase"},
        {deposito, "mnuResEspacioTemporalesDepositoVolCteBase"},
        {union_, "mnuResMediosUnionADepositoBase"},
        {union_, "mnuResInstantUnionEntreDepositos"},
        {ejecucion, "mnuDefinirResEspacioTemporales"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.entrada);
        bool visto = false;
        ui->OnOtherDialogs([&](QDialog* d) {
            visto = true;
            d->show();
            QApplication::processEvents();
            testsupport::ComprobarTituloEntero(*d);
            d->close();
            return mrCancel;
        });
        desk->DeseleccionarTodo();
        Elegir(caso.elemento, caso.entrada);
        EXPECT_TRUE(visto) << "the entry opened no dialog";
        ui->CheckBoxes();
    }
    ui->OnOtherDialogs({});
}

} // namespace
