// A fixed-blade turbine's efficiency curve is one the engine can use: both blade speed ratios
// above 0, the largest ratio of the curve above the ratio of its peak, and a peak efficiency above
// 0 and at most 1. Each triple of the table is typed in the curve's dialog, which refuses a value
// where it is typed, with the reason, and keeps what the cell held; and the same triple stored
// is named by the case check. A new turbine's zeros show red.
#include <cstdlib>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

#include "DialogosFixture.h"
#include "casefile/ValidacionCaso.h"
#include "dialogs/data/FrmDefinirRendTurbinaFija.h"
#include "model/Turbina.h"
#include "platform/Messages.h"
#include "platform/Text.h"

using platform::LoadStr;
using platform::Trim;

namespace {

// How a typed value is refused: the range the cell says it must lie in, and whether the other
// ratio narrows it (the relation's reason follows then). None: taken.
struct stRegla {
    const char* Rango = nullptr;
    bool Relacion = false;
};
// What the case check names: nothing (0), the two ratios together (kRelacion), or a row's label.
constexpr int kRelacion = -1;

struct stTriple {
    const char* que;
    const char* tecleados[3];  // rows 1 to 3, typed in order on a turbine holding 0.5, 1.5, 0.7
    stRegla reglas[3];
    float guardados[3];        // the same triple stored
    int check;
};

const stTriple kTriples[] = {
    {"a curve", {"0.6", "0.9", "0.72"}, {}, {0.6f, 0.9f, 0.72f}, 0},
    {"a peak of full efficiency", {"0.6", "0.9", "1"}, {}, {0.6f, 0.9f, 1.0f}, 0},
    {"a curve that ends before its peak", {"2", "1", "0.75"}, {{"greater than 0 and less than 1.5", true}},
     {2.0f, 1.0f, 0.75f}, kRelacion},
    {"a curve that ends at its peak", {"0.6", "0.6", "0.72"}, {{}, {"greater than 0.6", true}}, {0.6f, 0.6f, 0.72f},
     kRelacion},
    {"a peak of no efficiency", {"0.6", "0.9", "0"}, {{}, {}, {"greater than 0 and at most 1"}}, {0.6f, 0.9f, 0.0f},
     1203},
    {"a peak above full efficiency", {"0.6", "0.9", "1.01"}, {{}, {}, {"greater than 0 and at most 1"}},
     {0.6f, 0.9f, 1.01f}, 1203},
    {"a peak at a ratio of 0", {"0", "0.9", "0.72"}, {{"greater than 0 and less than 1.5", true}},
     {0.0f, 0.9f, 0.72f}, 1201},
    {"a curve ending at a ratio of -1", {"0.6", "-1", "0.72"}, {{}, {"greater than 0.6", true}},
     {0.6f, -1.0f, 0.72f}, 1202},
};

void PrintTo(const stTriple& t, std::ostream* os) { *os << t.que; }

class CurvaRendTurbinaFijaTest : public testsupport::DialogosFixture {
protected:
    void SetUp() override
    {
        DialogosFixture::SetUp();
        turbina = new TTurbina(desk, nullptr, 400, 300, 0);
        turbina->NumTurbina = 3;
        turbina->Datos.ModoRendimiento = 1;
        // Its other rows filled in: the check names its curve alone.
        turbina->Datos.DiametroRodete = 0.05f;
        turbina->TDepositoVolCteBase::Datos.Volumen = 0.001f;
        turbina->TDepositoVolCteBase::Datos.PresionInicial = 1;
    }
    // The case check's errors that name the turbine's values, without the turbine's name.
    std::vector<std::string> Errores() const
    {
        const std::string cabeza = LoadStr(13464) + Trim(LoadStr(13499)) + " 3" + LoadStr(13495);
        std::vector<std::string> errores;
        for (const std::string& m : TValidacionCaso(*desk).Validar().Mensajes())
            if (m.rfind(cabeza, 0) == 0)
                errores.push_back(m.substr(cabeza.size()));
        return errores;
    }
    static std::string Motivo() { return " (" + LoadStr(TTurbina::kMensajeCurvaRendFijo) + ")"; }
    TTurbina* turbina = nullptr;
};

class TriplesRendTurbinaFijaTest : public CurvaRendTurbinaFijaTest, public ::testing::WithParamInterface<stTriple> {};

TEST_P(TriplesRendTurbinaFijaTest, TheDialogRefusesWhereTypedAndTheCheckNamesWhatItRefuses)
{
    const stTriple& t = GetParam();
    const float antes[3] = {0.5f, 1.5f, 0.7f};
    turbina->RendFijo = {antes[0], antes[1], antes[2]};
    Responder<TfrmDefinirRendTurbinaFija>([&](TfrmDefinirRendTurbinaFija* d) {
        TAdvStringGrid* sg = d->sgDatos;
        for (int fila = 1; fila <= 3; ++fila) {
            const std::string tecleado = t.tecleados[fila - 1];
            const stRegla& regla = t.reglas[fila - 1];
            SCOPED_TRACE(tecleado);
            const std::string celda = sg->Cells(1, fila);
            ASSERT_TRUE(sg->SeleccionarCelda(1, fila));
            if (regla.Rango)
                ui->ExpectBox(tecleado + " is out of range: the value must be " + regla.Rango +
                              (regla.Relacion ? Motivo() : "") + ".");
            EXPECT_EQ(sg->TerminarEdicion(1, fila, tecleado), !regla.Rango);
            ui->CheckBoxes();
            EXPECT_EQ(sg->Cells(1, fila), regla.Rango ? celda : tecleado);
        }
        d->cmdAceptarClick();
    });
    Elegir(turbina, "mnuRendTurbina");
    const float campos[3] = {turbina->RendFijo.RelacionCinematicaRendMax, turbina->RendFijo.RelacionCinematicaMax,
                             turbina->RendFijo.RendimientoMax};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(campos[i], t.reglas[i].Rango ? antes[i] : static_cast<float>(std::strtold(t.tecleados[i], nullptr)))
            << i;

    turbina->RendFijo = {t.guardados[0], t.guardados[1], t.guardados[2]};
    std::vector<std::string> esperados;
    if (t.check == kRelacion)
        esperados.push_back(Trim(LoadStr(1202)) + LoadStr(30800) + Trim(LoadStr(1201)) + Motivo());
    else if (t.check)
        esperados.push_back(Trim(LoadStr(t.check)));
    EXPECT_EQ(Errores(), esperados);
}

INSTANTIATE_TEST_SUITE_P(Triples, TriplesRendTurbinaFijaTest, ::testing::ValuesIn(kTriples),
                         [](const ::testing::TestParamInfo<stTriple>& i) { return "T" + std::to_string(i.index); });

// A new turbine's curve holds zeros, none of which the engine can use: each shows red, as the
// other new rows where 0 is impossible, and the check names each.
TEST_F(CurvaRendTurbinaFijaTest, ANewTurbinesZerosShowRed)
{
    Responder<TfrmDefinirRendTurbinaFija>([](TfrmDefinirRendTurbinaFija* d) {
        for (int fila = 1; fila <= 3; ++fila)
            EXPECT_TRUE(d->sgDatos->EstaFueraDeLimites(1, fila)) << fila;
        d->cmdCancelarClick();
    });
    Elegir(turbina, "mnuRendTurbina");
    EXPECT_EQ(Errores(), (std::vector<std::string>{Trim(LoadStr(1201)) + "; " + Trim(LoadStr(1202)) + "; " +
                                                   Trim(LoadStr(1203))}));
}

} // namespace
