// Rows that only make sense together bound each other where they are typed, by the one rule the
// case check reads (stFilasLimitadas::Relaciones): an engine's (and a variable-volume plenum's)
// connecting rod longer than half the stroke, an engine's bowl no wider than the bore, a
// compressor map's minimum speed and minimum mass flow not above their maximums. A value that
// breaks the relation with the other row as the dialog shows it is refused with the reason, and
// the cell keeps what it held; a pair stored so opens red in both cells, and a typed mend clears
// both. A row that holds no value of its own range bounds nothing. The map editor's Curves page is
// not reached while its speeds or mass flows break the relation, nor while a row it is built from
// is red, and its box names exactly the rows shown red; the surge cells, with no line behind
// them, take nothing.
#include <gtest/gtest.h>
#include <string>
#include <utility>

#include "DialogosFixture.h"
#include "dialogs/data/FrmDefinirDatosDepositoVolVariable.h"
#include "dialogs/data/FrmDefinirDatosMotor4T.h"
#include "dialogs/maps/FrmDefinirMapaCompresor.h"
#include "model/Compresor.h"
#include "model/DepositoVolVariable.h"
#include "model/Motor.h"
#include "platform/Messages.h"
#include "platform/Text.h"

using platform::LoadStr;

namespace {

constexpr int kBiela = 1, kCarrera = 2, kDiametro = 3, kBowl = 5;

class FilasRelacionadasTest : public testsupport::DialogosFixture {
protected:
    // Types the text in the cell, with the message the cell must refuse it with (none: taken).
    void Teclear(TAdvStringGrid* sg, int fila, const std::string& texto, const std::string& regla = "")
    {
        SCOPED_TRACE(texto);
        const std::string antes = sg->Cells(1, fila);
        ASSERT_TRUE(sg->SeleccionarCelda(1, fila));
        if (!regla.empty())
            ui->ExpectBox(texto + " is out of range: the value must be " + regla + ".");
        EXPECT_EQ(sg->TerminarEdicion(1, fila, texto), regla.empty());
        ui->CheckBoxes();
        EXPECT_EQ(sg->Cells(1, fila), regla.empty() ? texto : antes);
    }
    static std::string Biela(const std::string& regla) { return regla + " (" + LoadStr(30801) + ")"; }
};

TEST_F(FilasRelacionadasTest, AnEnginesRodAndStrokeAndItsBowlAndBoreBoundEachOtherAsTyped)
{
    auto* motor = new TMotor4T(desk, 300, 200);
    bool aceptado = false;
    TfrmDefinirDatosMotor4T d(motor, &motor->Datos, &motor->PerdidasVehiculo, &motor->CompInicial,
                              &motor->SistemaInyeccion, &aceptado);
    TAdvStringGrid* sg = d.sgGeometria;
    ASSERT_EQ(sg->Cells(0, kBiela), LoadStr(1531));
    ASSERT_EQ(sg->Cells(0, kBowl), LoadStr(1535));
    // A fresh engine's 0 stroke bounds nothing: any rod is taken, and then it bounds the stroke.
    Teclear(sg, kBiela, "10");
    Teclear(sg, kCarrera, "86", Biela("greater than 0 and less than 20"));
    Teclear(sg, kBiela, "50");
    Teclear(sg, kCarrera, "86");
    Teclear(sg, kBiela, "10", Biela("greater than 43"));
    Teclear(sg, kBiela, "43", Biela("greater than 43"));
    Teclear(sg, kBiela, "43.5");
    Teclear(sg, kCarrera, "87", Biela("greater than 0 and less than 87"));
    Teclear(sg, kCarrera, "86.5");
    EXPECT_FALSE(sg->EstaFueraDeLimites(1, kBiela));
    EXPECT_FALSE(sg->EstaFueraDeLimites(1, kCarrera));

    const std::string bowl = " (" + LoadStr(30802) + ")";
    Teclear(sg, kBowl, "500");
    Teclear(sg, kDiametro, "80", "at least 500" + bowl);
    Teclear(sg, kBowl, "40");
    Teclear(sg, kDiametro, "80");
    Teclear(sg, kBowl, "500", "between 0 and 80" + bowl);
    Teclear(sg, kBowl, "80");
    Teclear(sg, kDiametro, "79.9", "at least 80" + bowl);
    d.cmdAceptarClick();
    EXPECT_FLOAT_EQ(motor->Datos.LongitudBiela, 0.0435f);
    EXPECT_FLOAT_EQ(motor->Datos.Carrera, 0.0865f);
    EXPECT_FLOAT_EQ(motor->Datos.Diametro, 0.08f);
    EXPECT_FLOAT_EQ(motor->Datos.DiametroBowl, 0.08f);
}

TEST_F(FilasRelacionadasTest, APairStoredBrokenOpensRedInBothCellsAndATypedMendClearsBoth)
{
    auto* motor = new TMotor4T(desk, 300, 200);
    motor->Datos.LongitudBiela = 0.01f;
    motor->Datos.Carrera = 0.086f;
    motor->Datos.Diametro = 0.08f;
    motor->Datos.DiametroBowl = 0.5f;
    bool aceptado = false;
    TfrmDefinirDatosMotor4T d(motor, &motor->Datos, &motor->PerdidasVehiculo, &motor->CompInicial,
                              &motor->SistemaInyeccion, &aceptado);
    TAdvStringGrid* sg = d.sgGeometria;
    for (int fila : {kBiela, kCarrera, kDiametro, kBowl})
        EXPECT_TRUE(sg->EstaFueraDeLimites(1, fila)) << fila;
    Teclear(sg, kBiela, "145");
    Teclear(sg, kBowl, "42");
    for (int fila : {kBiela, kCarrera, kDiametro, kBowl})
        EXPECT_FALSE(sg->EstaFueraDeLimites(1, fila)) << fila;
    d.cmdCancelarClick();
    EXPECT_EQ(motor->Datos.LongitudBiela, 0.01f);
}

TEST_F(FilasRelacionadasTest, AVariableVolumePlenumsRodIsLongerThanHalfItsStroke)
{
    auto* deposito = new TDepositoVolVariable(desk, 300, 200);
    deposito->Datos.Carrera = 0.08f;
    bool aceptado = false;
    TfrmDefinirDatosDepositoVolVariable d(deposito, &aceptado, {});
    const int biela = 4, carrera = 5;
    ASSERT_EQ(d.sgDatos->Cells(0, biela), LoadStr(2706));
    Teclear(d.sgDatos, biela, "30", Biela("greater than 40"));
    Teclear(d.sgDatos, biela, "41");
    Teclear(d.sgDatos, carrera, "90", Biela("greater than 0 and less than 82"));
    d.cmdAceptarClick();
    EXPECT_FLOAT_EQ(deposito->Datos.LongitudBiela, 0.041f);
}

TEST_F(FilasRelacionadasTest, AMapsMinimumSpeedIsNotAboveItsMaximumAndTheCurvesWaitForIt)
{
    auto* compresor = new TCompresor(desk, 400, 300, nullptr);
    // Stored so: a header that gives no speed line.
    compresor->Mapa->IniciarMapa(1.0f, 20.0f, 200000, 50000, 10000, 0.02f, 0.08f, 0.02f);
    ASSERT_EQ(compresor->Mapa->ContarCurvas(), 0);
    const std::string motivo = " (" + LoadStr(30803) + ")";
    Responder<TfrmDefinirMapaCompresor>([&](TfrmDefinirMapaCompresor* e) {
        TAdvStringGrid* sg = e->sgDatosMapa;
        const int minimo = 4, maximo = 5;
        EXPECT_TRUE(sg->EstaFueraDeLimites(1, minimo));
        EXPECT_TRUE(sg->EstaFueraDeLimites(1, maximo));
        // The page stays closed and says which rows bound each other.
        ui->ExpectBox(LoadStr(30877) + "Minimum speed (rpm) with Maximum speed (rpm)" + motivo);
        EXPECT_FALSE(e->PageControl1->SeleccionarPagina(1)) << "no speed line to show";
        ui->CheckBoxes();
        EXPECT_EQ(e->PageControl1->currentWidget(), e->tsDatos);
        // With no line behind them the surge and Rc=1 cells take nothing.
        EXPECT_FALSE(e->sgPtoBombeo->EstaHabilitada(1, 1));
        EXPECT_FALSE(e->sgPtoBombeo->EstaHabilitada(1, 2));
        EXPECT_FALSE(e->sgGastoRc1->EstaHabilitada(1, 1));
        Teclear(sg, maximo, "100000", "at least 200000" + motivo);
        Teclear(sg, minimo, "40000");
        EXPECT_FALSE(sg->EstaFueraDeLimites(1, minimo));
        EXPECT_FALSE(sg->EstaFueraDeLimites(1, maximo));
        Teclear(sg, minimo, "60000", "greater than 0 and at most 50000" + motivo);
        Teclear(sg, maximo, "30000", "at least 40000" + motivo);
        sg->SeleccionarCelda(1, 2);
        ui->ExpectBox(LoadStr(13234));
        ASSERT_TRUE(e->PageControl1->SeleccionarPagina(1));
        ui->CheckBoxes();
        EXPECT_EQ(e->cmbCurvasRegimen->count(), 2);
        EXPECT_TRUE(e->sgPtoBombeo->EstaHabilitada(1, 1));
        ui->ExpectBox("-5 is out of range: the value must be at least 0.");
        EXPECT_FALSE(e->sgPtoBombeo->TerminarEdicion(1, 1, "-5"));
        ui->CheckBoxes();
        e->cmdAceptarClick();
    });
    Elegir(compresor, "mnuMapaCompresor");
    EXPECT_EQ(compresor->Mapa->RegimenMinimo, 40000.0f);
    EXPECT_EQ(compresor->Mapa->ContarCurvas(), 2);
}

// The mass flows as the speeds: the maximum, which the map needs above 0 for its points
// (TMapaCompresor::EsValido), is red at 0 and refuses it; minimum 500 g/s with maximum 100 g/s is
// refused whichever is typed first. The Curves page's box asks for exactly the rows shown red, row
// by row as they are filled.
TEST_F(FilasRelacionadasTest, AMapsMassFlowsBoundEachOtherAndTheCurvesAskForTheRowsShownRed)
{
    auto* compresor = new TCompresor(desk, 400, 300, nullptr);
    const std::string motivo = " (" + LoadStr(30960) + ")";
    Responder<TfrmDefinirMapaCompresor>([&](TfrmDefinirMapaCompresor* e) {
        TAdvStringGrid* sg = e->sgDatosMapa;
        const int gastoMinimo = 7, gastoMaximo = 8;
        // The rows of the speed and mass-flow grid shown red, as the box names them.
        const auto rojas = [sg] {
            std::string texto;
            for (int fila = 4; fila <= 9; ++fila)
                if (sg->EstaFueraDeLimites(1, fila))
                    texto += (texto.empty() ? "" : "; ") + platform::Trim(sg->Cells(0, fila));
            return texto;
        };
        ASSERT_EQ(sg->Cells(0, gastoMaximo), LoadStr(13210));
        EXPECT_TRUE(sg->EstaFueraDeLimites(1, gastoMaximo));
        EXPECT_FALSE(sg->EstaFueraDeLimites(1, gastoMinimo)) << "lines may start from no flow";
        const std::string nuevas = "Minimum speed (rpm); Maximum speed (rpm); Speed shift between curves (rpm); "
                                   "Maximum corrected mass flow (g/s); Curves mass flow interval (g/s)";
        EXPECT_EQ(rojas(), nuevas);
        ui->ExpectBox(LoadStr(30870) + nuevas);
        EXPECT_FALSE(e->PageControl1->SeleccionarPagina(1));
        ui->CheckBoxes();
        Teclear(sg, gastoMaximo, "100");
        Teclear(sg, gastoMaximo, "0", "greater than 0");
        // Either order is refused with the reason.
        Teclear(sg, gastoMinimo, "500", "between 0 and 100" + motivo);
        Teclear(sg, gastoMaximo, "600");
        Teclear(sg, gastoMinimo, "500");
        Teclear(sg, gastoMaximo, "100", "at least 500" + motivo);
        Teclear(sg, gastoMinimo, "50");
        Teclear(sg, gastoMaximo, "100");
        EXPECT_EQ(rojas(), "Minimum speed (rpm); Maximum speed (rpm); Speed shift between curves (rpm); Curves mass "
                           "flow interval (g/s)");
        for (const auto& [fila, texto] : {std::pair{4, "40000"}, {5, "60000"}, {6, "10000"}, {9, "25"}}) {
            ui->ExpectBox(LoadStr(30870) + rojas());
            EXPECT_FALSE(e->PageControl1->SeleccionarPagina(1));
            ui->CheckBoxes();
            Teclear(sg, fila, texto);
        }
        EXPECT_EQ(rojas(), "");
        ASSERT_TRUE(e->PageControl1->SeleccionarPagina(1));
        EXPECT_EQ(e->cmbCurvasRegimen->count(), 3);
        e->cmdAceptarClick();
    });
    Elegir(compresor, "mnuMapaCompresor");
    EXPECT_FLOAT_EQ(compresor->Mapa->GastoMinimo, 0.05f);
    EXPECT_FLOAT_EQ(compresor->Mapa->GastoMaximo, 0.1f);
    EXPECT_EQ(compresor->Mapa->ObtenerCurva(0)->Puntos.size(), 3u);

    // Stored broken: both cells red, and the page says which rows bound each other.
    compresor->Mapa->IniciarMapa(1.0f, 20.0f, 40000, 60000, 10000, 0.5f, 0.1f, 0.02f);
    Responder<TfrmDefinirMapaCompresor>([&](TfrmDefinirMapaCompresor* e) {
        EXPECT_TRUE(e->sgDatosMapa->EstaFueraDeLimites(1, 7));
        EXPECT_TRUE(e->sgDatosMapa->EstaFueraDeLimites(1, 8));
        ui->ExpectBox(LoadStr(30877) + "Minimum corrected mass flow (g/s) with Maximum corrected mass flow (g/s)" +
                      motivo);
        EXPECT_FALSE(e->PageControl1->SeleccionarPagina(1));
        ui->CheckBoxes();
        e->cmdCancelarClick();
    });
    Elegir(compresor, "mnuMapaCompresor");
}

} // namespace
