// Services the desk gives its elements: fresh link ids, pipe numbers by link id, the redraw
// without an element that is being destroyed, and the links to it that go with it.
#include <cstdlib>
#include <gtest/gtest.h>

#include "DeskFixture.h"
#include "model/Cilindro.h"
#include "model/DepositoVolCte.h"
#include "model/Motor.h"
#include "model/NodoADeposito.h"
#include "model/NodoSimple.h"
#include "model/Tubo.h"
#include "model/Valvula.h"

using namespace platform;

namespace {

class ServiciosDeskTest : public testsupport::UnDeskFixture {};

TEST_F(ServiciosDeskTest, NewIdSkipsEveryLinkIdOnTheDesk)
{
    auto* tubo = new TTubo(desk, 200, 200, nullptr, nullptr);
    auto* conexion = new TNodoADeposito(desk, TUnionADepositoBase::kOrdenAlFinal, 0, 0, nullptr, nullptr);
    auto* valvula = new TValvula(desk, TUnionADepositoBase::kOrdenAlFinal, 0, 1, nullptr, nullptr);
    auto* cilindro = new TCilindro4T(desk, nullptr, 400, 400);
    const std::pair<const char*, std::int32_t*> ids[] = {
        {"a pipe's link id", &tubo->IdTubo},
        {"a connection's type id", &conexion->IdTipo},
        {"a valve's type id", &valvula->IdTipo},
        {"a cylinder's id", &cilindro->IdCilindro},
    };
    // Out of the range of the drawn numbers, so that only the id under test can be hit.
    for (const auto& [que, id] : ids)
        *id = -1;
    std::srand(1234);
    const std::int32_t primero = std::rand();
    const std::int32_t segundo = std::rand();
    ASSERT_NE(primero, segundo);

    std::srand(1234);
    EXPECT_EQ(desk->ObtenerNuevoIdTipo(), primero) << "a free number is taken as drawn";
    for (const auto& [que, id] : ids) {
        *id = primero;
        std::srand(1234);
        EXPECT_EQ(desk->ObtenerNuevoIdTipo(), segundo) << que << " is drawn again";
        *id = -1;
    }
}

TEST_F(ServiciosDeskTest, PipeNumberByLinkId)
{
    TTubo* a = new TTubo(desk, 200, 200, nullptr, nullptr);
    TTubo* b = new TTubo(desk, 400, 200, nullptr, nullptr);
    a->NumId = 3;
    b->NumId = 8;
    b->IdTubo = a->IdTubo + 1;
    EXPECT_EQ(desk->ObtenerNumeroTubo(a->IdTubo), 3);
    EXPECT_EQ(desk->ObtenerNumeroTubo(b->IdTubo), 8);
    EXPECT_EQ(desk->ObtenerNumeroTubo(a->IdTubo + 2), -1);
    b->IdTubo = a->IdTubo;
    EXPECT_EQ(desk->ObtenerNumeroTubo(a->IdTubo), 3) << "the first pipe in panel order answers";
}

TEST_F(ServiciosDeskTest, DestroyedPipeDisappearsFromTheBackground)
{
    TNodoSimple* a = new TNodoSimple(desk, 100, 300, 1);
    TNodoSimple* b = new TNodoSimple(desk, 400, 300, 1);
    TTubo* tubo = new TTubo(desk, 0, 0, a, b);
    TTubo* otro = new TTubo(desk, 0, 0, b, a);
    desk->ActualizarDibujo();
    const QPoint enLinea(175, 301);  // on the lines, away from the symbols and arrows
    ASSERT_EQ(desk->imgFondo().pixelColor(enLinea), QColor(Qt::black));
    delete tubo;
    EXPECT_EQ(desk->imgFondo().pixelColor(enLinea), QColor(Qt::black)) << "the other pipe is drawn again";
    delete otro;
    EXPECT_NE(desk->imgFondo().pixelColor(enLinea), QColor(Qt::black));
    EXPECT_EQ(a->ContarTubos(), 0);
    EXPECT_EQ(b->ContarTubos(), 0);
}

TEST_F(ServiciosDeskTest, DeletedElementLeavesNoControllerLinkBehind)
{
    auto* valvula = new TValvula(desk, TUnionADepositoBase::kOrdenAlFinal, 0, 1, nullptr, nullptr);
    auto* cilindro = new TCilindro4T(desk, nullptr, 300, 300);
    auto* motor = new TMotor4T(desk, 500, 300);
    // Plenums stand in for the control elements, which are not built yet.
    auto* borrado = new TDepositoVolCte(desk, 100, 500);
    auto* queda = new TDepositoVolCte(desk, 300, 500);
    valvula->AnadirControlador(TValvula::kVariableAngulo, borrado);
    valvula->AnadirControlador(TValvula::kVariableLevantamiento, queda);
    cilindro->AnadirControlador(TCilindro::kVariableMasaCombustible, borrado);
    cilindro->AnadirControlador(TCilindro::kVariableMasaCombustible, queda);
    motor->AnadirControlador(TMotor::kVariableRegimen, borrado);
    motor->AnadirControlador(TMotor::kVariablePresionInyeccion, queda);

    desk->DeseleccionarTodo();
    borrado->AsignarSeleccionado(true);
    desk->mnuBorrarClick();
    ASSERT_EQ(desk->BuscarObjetosPorTipo<TDepositoVolCte>().size(), 1u);

    using Enlaces = std::vector<std::unique_ptr<stEnlaceControlador>>;
    const std::pair<const char*, const Enlaces*> controlados[] = {
        {"valve", &valvula->ObtenerControladores()},
        {"cylinder", &cilindro->ObtenerControladores()},
        {"engine", &motor->ObtenerControladores()},
    };
    for (const auto& [que, enlaces] : controlados) {
        ASSERT_EQ(enlaces->size(), 1u) << que;
        EXPECT_EQ(enlaces->front()->Puerto, queda) << que << " keeps only the link to the element left";
    }
}

} // namespace
