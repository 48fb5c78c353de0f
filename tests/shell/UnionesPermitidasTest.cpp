// Which volume takes which connection: every connection kind made by its desk tool, dragged
// onto every volume kind, is accepted or refused by the volume, and the desk's drop follows.
#include <QPushButton>
#include <gtest/gtest.h>

#include <set>

#include "DeskFixture.h"
#include "dialogs/desk/FrmDefinirUbicacionNodo.h"
#include "model/DepositoBase.h"
#include "model/TiposObjeto.h"
#include "model/UnionADepositoBase.h"

namespace {

class UnionesPermitidasTest : public testsupport::UnDeskFixture {};

// The volume kinds, in the columns' order below.
const std::int16_t kVolumenes[] = {2, 4, 6, 43, 22, 27};

struct Fila {
    std::int16_t union_;
    // constant-volume plenum, variable-volume plenum, venturi, directional union, four-stroke
    // cylinder, two-stroke cylinder
    bool acepta[6];
};

const Fila kTabla[] = {
    {3, {true, true, true, true, true, true}},        // node-to-plenum
    {20, {true, true, false, false, true, true}},     // cam valve
    {38, {true, true, false, false, true, true}},     // external calculation
    {55, {true, true, false, false, true, true}},     // throttle valve
    {28, {true, true, false, false, false, false}},   // swirl valve
    {32, {true, true, false, false, false, false}},   // EGR valve
    {29, {false, false, false, false, false, true}},  // port
    {30, {true, true, false, false, false, true}},    // reed valve
    {31, {true, true, false, false, false, true}},    // rotary disc
    {33, {true, false, false, false, false, false}},  // waste-gate valve
};

TEST_F(UnionesPermitidasTest, EveryConnectionKindOnEveryVolumeKind)
{
    // A cylinder asks where the connection goes: the intake.
    ui->OnDialog("TfrmDefinirUbicacionNodo", [](QDialog* d) {
        static_cast<TfrmDefinirUbicacionNodo*>(d)->cmdAceptar->click();
        return static_cast<int>(platform::mrOk);
    });
    for (const Fila& f : kTabla) {
        ASSERT_TRUE(ClaseDisponible(f.union_)) << f.union_;
        for (std::size_t i = 0; i < std::size(kVolumenes); ++i) {
            SCOPED_TRACE(testing::Message() << "connection " << f.union_ << " on volume " << kVolumenes[i]);
            auto* deposito = dynamic_cast<TDepositoBase*>(CrearObjetoPorTipo(desk, kVolumenes[i], 400, 300));
            auto* u = dynamic_cast<TUnionADepositoBase*>(CrearObjetoPorTipo(desk, f.union_, 100, 100));
            ASSERT_TRUE(deposito && u);
            const std::int32_t antes = deposito->ContarUniones();
            EXPECT_EQ(deposito->EsUnionPermitida(u), f.acepta[i]);

            const bool aceptada = testsupport::Soltar(desk, u, deposito);
            EXPECT_EQ(aceptada, f.acepta[i]) << "the desk's drop";
            if (aceptada) {
                EXPECT_EQ(u->ObtenerDepositoPrincipal(), deposito);
                EXPECT_EQ(deposito->ContarUniones(), antes + 1);
                EXPECT_TRUE(deposito->EsUnionPermitida(u)) << "its own connection: a move";
            }
            delete u;
            delete deposito;
        }
    }
    EXPECT_TRUE(ui->boxes.empty());
}

} // namespace
