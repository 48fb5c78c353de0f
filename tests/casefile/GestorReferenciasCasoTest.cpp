// The case importer's reference table: keys of kind, number and flag; the last object
// registered under a key wins among those of the field's class; redirected fields follow.
#include <gtest/gtest.h>

#include "DeskFixture.h"
#include "model/GestorReferencias.h"
#include "model/NodoPerdidaPresion.h"
#include "model/NodoSimple.h"

namespace {

class GestorReferenciasCasoTest : public testsupport::UnDeskFixture {};

TEST_F(GestorReferenciasCasoTest, PendingFieldsTakeTheLastObjectOfTheirKeyAndClass)
{
    auto* a = new TNodoSimple(desk, 100, 100, 10);
    auto* b = new TNodoSimple(desk, 200, 100, 10);
    auto* c = new TNodoSimple(desk, 300, 100, 10);
    auto* perdida = new TNodoPerdidaPresion(desk, 400, 100, 17);

    TGestorReferencias t;
    t.RegistrarObjeto(46, 1, 1, a);
    t.RegistrarObjeto(46, 1, 1, b);
    t.RegistrarObjeto(46, 1, 1, perdida);  // of another class: a TNodoSimple field ignores it
    t.RegistrarObjeto(45, 1, 1, c);
    t.RegistrarObjeto(46, 2, 0, c);

    TNodoSimple* ultimo = nullptr;
    TNodoSimple* sensor = nullptr;
    TNodoSimple* otraMarca = a;
    TNodoSimple* nadie = a;
    TNodoPerdidaPresion* deSuClase = nullptr;
    t.RegistrarReferencia(46, 1, 1, &ultimo);
    t.RegistrarReferencia(45, 1, 1, &sensor);
    t.RegistrarReferencia(46, 2, 1, &otraMarca);
    t.RegistrarReferencia(47, 1, 1, &nadie);
    t.RegistrarReferencia(46, 1, 1, &deSuClase);

    // A copied link: the pending reference of the first field now fills the second.
    TNodoSimple* original = nullptr;
    TNodoSimple* copia = nullptr;
    t.RegistrarReferencia(45, 1, 1, &original);
    t.RedirigirReferencias(&original, &copia);
    TNodoSimple* sinUso = nullptr;
    t.RedirigirReferencias(&sinUso, &original);

    t.ResolverReferencias();
    EXPECT_EQ(ultimo, b);
    EXPECT_EQ(sensor, c);
    EXPECT_EQ(otraMarca, a) << "the flag is part of the key; an unmatched field keeps its value";
    EXPECT_EQ(nadie, a);
    EXPECT_EQ(deSuClase, perdida);
    EXPECT_EQ(original, nullptr);
    EXPECT_EQ(copia, c);
}

} // namespace
