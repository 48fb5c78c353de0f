// The remembered class answers give what dynamic_cast gives, for every element of a mixed
// desk asked in any order, whole classes and their bases and unrelated classes alike.
#include <gtest/gtest.h>

#include "DeskFixture.h"
#include "casefile/ClasesElemento.h"
#include "model/Cilindro.h"
#include "model/Controlador.h"
#include "model/DepositoVolCte.h"
#include "model/Motor.h"
#include "model/NodoPerdidaPresion.h"
#include "model/NodoSimple.h"
#include "model/Sensor.h"
#include "model/Tubo.h"
#include "model/Turbina.h"
#include "model/TurboGrupo.h"
#include "model/UnionADepositoBase.h"
#include "model/Valvula.h"

namespace {

using U = TUnionADepositoBase;
using TClases = TClasesElemento<TTubo, TNodoBase, TNodoSimple, TNodoPerdidaPresion, TUnionADepositoBase, TValvula,
                                TDepositoBase, TDepositoVolCteBase, TTurbina, TCilindro, TSensor, TControlador,
                                TTurboGrupo, TMotor>;

using ClasesElementoTest = testsupport::UnDeskFixture;

template <class T>
void Comparar(TClases& clases, TObjeto* o)
{
    EXPECT_EQ(clases.Como<T>(o), dynamic_cast<T*>(o)) << typeid(*o).name() << " as " << typeid(T).name();
}

template <class... T>
void CompararConDynamicCast(TClases& clases, TObjeto* o, TClasesElemento<T...>*)
{
    (Comparar<T>(clases, o), ...);
}

TEST_F(ClasesElementoTest, AnswersAsDynamicCastWhateverTheOrder)
{
    auto* a = new TNodoSimple(desk, 40, 40, 10);
    auto* b = new TNodoPerdidaPresion(desk, 120, 40, TNodoPerdidaPresion::kTipoLaminar);
    new TTubo(desk, 0, 0, a, b);
    auto* deposito = new TDepositoVolCte(desk, 200, 200);
    deposito->CrearUnionADeposito(20, U::kLadoDerecho, U::kUbicacionDeposito);
    deposito->CrearUnionADeposito(3, U::kLadoDerecho, U::kUbicacionDeposito);
    auto* grupo = new TTurboGrupo(desk, 600, 400);
    new TTurbina(desk, grupo, 0, 0, 0);
    auto* motor = new TMotor4T(desk, 800, 60);
    new TCilindro4T(desk, motor, 0, 0);
    new TSensor(desk, 300, 40);
    new TControlador(desk, 300, 120);

    std::vector<TObjeto*> objetos = desk->Objetos();
    ASSERT_GE(objetos.size(), 12u);
    // Forwards, backwards and the same class twice in a row, so that every answer comes once
    // worked out and once remembered.
    std::vector<TObjeto*> orden = objetos;
    orden.insert(orden.end(), objetos.rbegin(), objetos.rend());
    orden.insert(orden.end(), objetos.begin(), objetos.end());
    TClases clases;
    for (TObjeto* o : orden)
        CompararConDynamicCast(clases, o, static_cast<TClases*>(nullptr));
    EXPECT_EQ(clases.Como<TTubo>(static_cast<TObjeto*>(nullptr)), nullptr);
}

} // namespace
