// The two tables that finish a stream read: links between the elements read, and values that
// moved between element classes in older files.
#include <gtest/gtest.h>

#include "DeskFixture.h"
#include "ObjetoPrueba.h"
#include "model/GestorCambios.h"
#include "model/GestorReferencias.h"
#include "model/NodoSimple.h"

using testsupport::TObjetoPrueba;

namespace {

class GestorReferenciasTest : public testsupport::UnDeskFixture {};

TEST_F(GestorReferenciasTest, LinksResolveAfterwardsToTheLastElementOfTheirKeyAndClass)
{
    TNodoSimple nodoA(desk, 100, 100, 10), nodoB(desk, 200, 100, 10);
    TObjetoPrueba otro(desk, 300, 100);
    TGestorReferenciasPCS gestor;
    TNodoBase* antes = nullptr;   // registered before its target exists
    TNodoBase* repetido = nullptr;
    TNodoBase* ajeno = &nodoA;    // a key naming an element of another class
    TNodoBase* perdido = &nodoA;  // a key that names nothing
    TObjeto* cualquiera = nullptr;
    gestor.RegistrarReferencia(1, &antes);
    gestor.RegistrarReferencia(2, &repetido);
    gestor.RegistrarReferencia(3, &ajeno);
    gestor.RegistrarReferencia(9, &perdido);
    gestor.RegistrarReferencia(3, &cualquiera);
    gestor.RegistrarObjeto(1, &nodoA);
    gestor.RegistrarObjeto(2, &nodoA);
    gestor.RegistrarObjeto(2, &nodoB);
    gestor.RegistrarObjeto(3, &otro);
    EXPECT_EQ(antes, nullptr) << "nothing is written before the pass";
    gestor.ResolverReferencias();
    EXPECT_EQ(antes, &nodoA);
    EXPECT_EQ(repetido, &nodoB) << "the last registered wins";
    EXPECT_EQ(ajeno, &nodoA) << "an element of another class is not written";
    EXPECT_EQ(perdido, &nodoA) << "an unresolved field is left as its owner set it";
    EXPECT_EQ(cualquiera, &otro);

    // The links of an element that failed to read are forgotten.
    TNodoBase* descartado = nullptr;
    const std::size_t validas = gestor.ContarReferencias();
    gestor.RegistrarReferencia(1, &descartado);
    gestor.DescartarReferenciasDesde(validas);
    gestor.ResolverReferencias();
    EXPECT_EQ(descartado, nullptr);
}

TEST(GestorCambiosTest, ValuesReachTheRegisteredFieldsOnceAfterTheRead)
{
    TGestorCambios g;
    float courant1 = 0, courant2 = 0;
    std::int32_t entero = 7;
    bool campo = true, indicador = false, otroIndicador = false;

    // Fields registered before and after the value arrives; only the first value counts.
    g.CambioReal3.AnadirDestino(&courant1);
    g.CambioReal3.AnadirValor(0.8f);
    g.CambioReal3.AnadirValor(0.5f);
    g.CambioReal3.AnadirDestino(&courant2);
    // A false value is written, and leaves the indicators alone.
    g.CambiosBool[2].AnadirValor(false);
    g.CambiosBool[2].AnadirDestino(&campo);
    g.CambiosBool[2].AnadirIndicador(&indicador);
    g.CambiosBool[3].AnadirValor(true);
    g.CambiosBool[3].AnadirIndicador(&otroIndicador);  // no field: nothing happens
    // A slot without a value changes nothing.
    g.CambioEntero.AnadirDestino(&entero);
    g.Aplicar();
    EXPECT_EQ(courant1, 0.8f);
    EXPECT_EQ(courant2, 0.8f);
    EXPECT_FALSE(campo);
    EXPECT_FALSE(indicador);
    EXPECT_FALSE(otroIndicador);
    EXPECT_EQ(entero, 7);
    EXPECT_TRUE(g.CambioReal3.Valor.empty()) << "an applied slot is emptied";
    EXPECT_EQ(g.CambiosBool[3].Valor.size(), 1u) << "kept until the next read starts";

    g.CambiosBool[0].AnadirValor(true);
    g.CambiosBool[0].AnadirDestino(&campo);
    g.CambiosBool[0].AnadirIndicador(&indicador);
    g.Aplicar();
    EXPECT_TRUE(campo);
    EXPECT_TRUE(indicador);

    g.Reiniciar();
    EXPECT_TRUE(g.CambiosBool[3].Valor.empty());
    EXPECT_TRUE(g.CambioEntero.Destinos.empty());
}

} // namespace
