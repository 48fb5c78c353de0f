// The desk's ordinals counted once for a pass (the case writer's gathering, an import) answer
// as the walk over the desk does, also for the elements added, removed and brought to the
// front during the pass, and count again once the pass is over.
#include <gtest/gtest.h>

#include "DeskFixture.h"
#include "model/Controlador.h"
#include "model/Decisor.h"
#include "model/NodoPerdidaPresion.h"
#include "model/NodoSimple.h"
#include "model/ServiciosControl.h"
#include "model/Tabla1D.h"

namespace {

using OrdinalesFijosTest = testsupport::UnDeskFixture;

TEST_F(OrdinalesFijosTest, CountedOnceTheyMatchTheWalkAndFollowChangesAfterwards)
{
    std::vector<TObjeto*> nodos;
    const std::int16_t tipos[] = {17, 18, 10, 17, 18, 17};
    int x = 40;
    for (std::int16_t t : tipos) {
        if (t == 10)
            nodos.push_back(new TNodoSimple(desk, x += 50, 200, t));
        else
            nodos.push_back(new TNodoPerdidaPresion(desk, x += 50, 200, t));
    }
    std::vector<std::int32_t> recorridos;
    for (TObjeto* n : nodos)
        recorridos.push_back(desk->ObtenerOrdinalObjeto(n));
    EXPECT_EQ(recorridos, (std::vector<std::int32_t>{1, 1, 1, 2, 2, 3}));
    {
        const TOrdinalesFijos fijos(*desk);
        for (std::size_t i = 0; i < nodos.size(); ++i)
            EXPECT_EQ(desk->ObtenerOrdinalObjeto(nodos[i]), recorridos[i]) << i;
    }
    nodos[0]->TipoObjeto = 18;
    EXPECT_EQ(desk->ObtenerOrdinalObjeto(nodos[1]), 2) << "counted again once the pass is over";
}

// What the walk answers for every element, the counts of the control codes and the common
// index of the control elements, each asked of the desk as it stands.
struct stRespuestas {
    std::vector<std::int32_t> Ordinales, Indices;
    std::vector<std::int32_t> Cuentas;
    bool operator==(const stRespuestas&) const = default;
};
stRespuestas Preguntar(const TDesk& desk)
{
    stRespuestas r;
    for (const TObjeto* o : desk.Objetos()) {
        r.Ordinales.push_back(desk.ObtenerOrdinalObjeto(o));
        r.Indices.push_back(ObtenerIndiceGlobalControlador(desk, o));
    }
    for (std::int16_t t : {TControlador::kTipo, TTabla1D::kTipo, TDecisor::kTipo, std::int16_t{17}})
        r.Cuentas.push_back(desk.ContarObjetosDeTipo(t));
    return r;
}

TEST_F(OrdinalesFijosTest, ElementsAddedRemovedOrBroughtToFrontDuringThePassAreCountedAsTheWalkCounts)
{
    const TOrdinalesFijos fijos(*desk);
    std::vector<TObjeto*> hechos;
    auto anadir = [&](int i) {
        const int x = 40 + 60 * (i % 12), y = 100 + 60 * (i / 12);
        switch (i % 4) {
        case 0: hechos.push_back(new TDecisor(desk, x, y)); break;
        case 1: hechos.push_back(new TTabla1D(desk, x, y)); break;
        case 2: hechos.push_back(new TControlador(desk, x, y)); break;
        default: hechos.push_back(new TNodoPerdidaPresion(desk, x, y, 17)); break;
        }
    };
    // Elements made after the first count, asked for out of the order they were made.
    for (int i = 0; i < 8; ++i)
        anadir(i);
    const auto comparar = [&](const char* paso) {
        const stRespuestas fijadas = Preguntar(*desk);
        desk->FijarOrdinales(false);
        const stRespuestas recorridas = Preguntar(*desk);
        desk->FijarOrdinales(true);
        EXPECT_EQ(fijadas, recorridas) << paso;
    };
    EXPECT_EQ(desk->ObtenerOrdinalObjeto(hechos[7]), 2);
    for (int i = 8; i < 12; ++i)
        anadir(i);
    EXPECT_EQ(desk->ObtenerOrdinalObjeto(hechos[10]), 3) << "the third controller, asked before the tables made before it";
    comparar("added");
    delete hechos[2];
    hechos.erase(hechos.begin() + 2);
    anadir(14);
    comparar("one removed");
    hechos[0]->BringToFront();
    comparar("one brought to the front");
    EXPECT_EQ(ObtenerIndiceGlobalControlador(*desk, hechos[0]), 9) << "the last decisor after 3 controllers and 3 tables";
}

} // namespace
