// What a dialog takes of a number the case file gets, where it is typed: a waste-gate's distance
// from its control pipe's left end lies on the pipe the dialog shows chosen (a pipe chosen bounds
// it at once, a distance beyond it shows red), and a 1-D table's point is a number a float holds
// (one typed beyond refused, an infinity from a file shown red).
#include <QTest>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

#include "DialogosFixture.h"
#include "Elementos.h"
#include "TuboCaso.h"
#include "dialogs/data/DialogoDatos.h"
#include "dialogs/data/FrmDefinirDatosTabla1D.h"
#include "dialogs/data/FrmDefinirDatosValvulaWasteGate.h"
#include "model/DepositoVolCte.h"
#include "model/NodoSimple.h"
#include "model/Tabla1D.h"
#include "model/Tubo.h"
#include "model/ValvulaWasteGate.h"
#include "platform/Text.h"
#include "widgets/InfoCelda.h"

using namespace platform;

namespace {

class NumerosDialogoTest : public testsupport::DialogosFixture {};

// The control pipe chosen in row 1 bounds the distance: the length of the chosen one is taken,
// a step past it refused with why; another, shorter pipe chosen narrows it and shows the distance
// typed before red. A valve whose stored distance lies past its pipe opens red.
TEST_F(NumerosDialogoTest, AWasteGatesDistanceLiesOnTheControlPipeTheDialogShows)
{
    auto* largo = testsupport::TuboCaso(desk, new TNodoSimple(desk, 100, 100, 10), new TNodoSimple(desk, 300, 100, 10), 1);
    auto* corto = testsupport::TuboCaso(desk, new TNodoSimple(desk, 100, 300, 10), new TNodoSimple(desk, 300, 300, 10), 2);
    corto->Tramos = {{0.5f, 0.05f}};
    auto* deposito = new TDepositoVolCte(desk, 600, 300);
    auto* valvula = static_cast<TValvulaWasteGate*>(deposito->CrearUnionADeposito(
        TValvulaWasteGate::kTipo, TUnionADepositoBase::kLadoDerecho, TUnionADepositoBase::kUbicacionDeposito));
    valvula->AsignarTuboControl(largo->IdTubo);
    desk->ActualizarDibujo();

    const auto escribir = [this](TAdvStringGrid* sg, int fila, const std::string& texto, const stRangoValido* refusado) {
        ASSERT_TRUE(sg->SeleccionarCelda(1, fila));
        if (refusado)
            ui->ExpectBox(MensajeFueraDeRango(*refusado, texto));
        EXPECT_EQ(sg->TerminarEdicion(1, fila, texto), refusado == nullptr) << texto;
        ui->CheckBoxes();
    };
    bool visto = false;
    Responder<TfrmDefinirDatosValvulaWasteGate>([&](TfrmDefinirDatosValvulaWasteGate* d) {
        visto = true;
        TAdvStringGrid* sg = d->sgDatos;
        const int tubo = 1, distancia = FilaEtiquetada(*sg, 3502);
        ASSERT_GT(distancia, 0);
        const stRangoValido enLargo = TValvulaWasteGate::RangoDistancia(largo);
        const stRangoValido enCorto = TValvulaWasteGate::RangoDistancia(corto);
        EXPECT_EQ(enLargo.Maximo, 1000.0L);
        EXPECT_EQ(enCorto.Maximo, 500.0L);
        escribir(sg, distancia, "1000.5", &enLargo);
        escribir(sg, distancia, "-1", &enLargo);
        escribir(sg, distancia, "1000", nullptr);
        EXPECT_FALSE(sg->EstaFueraDeLimites(1, distancia));
        // The shorter pipe chosen: what was typed lies past it.
        sg->ElegirEnLista(1, tubo, 2);
        EXPECT_TRUE(sg->EstaFueraDeLimites(1, distancia));
        escribir(sg, distancia, "600", &enCorto);
        escribir(sg, distancia, "500", nullptr);
        EXPECT_FALSE(sg->EstaFueraDeLimites(1, distancia));
        // No pipe chosen: any distance never negative.
        sg->ElegirEnLista(1, tubo, 0);
        escribir(sg, distancia, "3000", nullptr);
        d->reject();
    });
    Elegir(valvula, "mnuDefinirDatosUnionADepositoBase");
    EXPECT_TRUE(visto);

    // A distance stored past its pipe, the pipe shortened after it was typed: red on opening.
    valvula->Datos.DistanciaExtremoIzquierdo = 0.8f;
    largo->Tramos = {{0.5f, 0.05f}};
    bool roja = false;
    Responder<TfrmDefinirDatosValvulaWasteGate>([&](TfrmDefinirDatosValvulaWasteGate* d) {
        roja = d->sgDatos->EstaFueraDeLimites(1, FilaEtiquetada(*d->sgDatos, 3502));
        d->reject();
    });
    Elegir(valvula, "mnuDefinirDatosUnionADepositoBase");
    EXPECT_TRUE(roja);
}

// A 1-D table's points take any value a float holds, of either sign: one beyond is refused where
// it is typed; an infinity or a NaN a project brought shows red.
TEST_F(NumerosDialogoTest, ATablesPointIsANumberAFloatHolds)
{
    auto* tabla = new TTabla1D(desk, 300, 300);
    tabla->Filas = {{std::numeric_limits<float>::infinity(), 1}, {2, std::numeric_limits<float>::quiet_NaN()}};
    desk->ActualizarDibujo();
    bool visto = false;
    Responder<TfrmDefinirDatosTabla1D>([&](TfrmDefinirDatosTabla1D* d) {
        visto = true;
        TAdvStringGrid* sg = d->sgTabla;
        const int x = ColumnaEtiquetada(*sg, 23314), y = ColumnaEtiquetada(*sg, 23315);
        ASSERT_GT(x, 0);
        ASSERT_GT(y, 0);
        EXPECT_TRUE(sg->EstaFueraDeLimites(x, 1));
        EXPECT_FALSE(sg->EstaFueraDeLimites(y, 1));
        EXPECT_FALSE(sg->EstaFueraDeLimites(x, 2));
        EXPECT_TRUE(sg->EstaFueraDeLimites(y, 2));
        for (const char* texto : {"1e39", "-3.5e38"}) {
            ASSERT_TRUE(sg->SeleccionarCelda(x, 1));
            ui->ExpectBoxStartingWith(std::string(texto) + " is out of range: the value must be ");
            EXPECT_FALSE(sg->TerminarEdicion(x, 1, texto));
            ui->CheckBoxes();
        }
        ASSERT_TRUE(sg->SeleccionarCelda(x, 1));
        EXPECT_TRUE(sg->TerminarEdicion(x, 1, "-3e38"));
        EXPECT_FALSE(sg->EstaFueraDeLimites(x, 1));
        d->reject();
    });
    Elegir(tabla, "mnuDatosTabla1D");
    EXPECT_TRUE(visto);
}

} // namespace
