// The desk's ordinals counted once for a pass (the case writer's gathering, an import, a project
// read) answer as the walk over the desk does, also for the elements added, removed, placed
// after others and brought to the front during the pass, and count again once the pass is over.
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "DeskFixture.h"
#include "model/Controlador.h"
#include "model/Decisor.h"
#include "model/NodoPerdidaPresion.h"
#include "model/NodoSimple.h"
#include "model/ServiciosControl.h"
#include "model/Tabla1D.h"
#include "platform/ControlPanel.h"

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

// A long pass that adds, moves (after another element, to the front) and removes elements at
// random, asking between a few steps (or over a thousand moves) for some ordinals, counts and
// control indices: each answer from the count kept since the pass began is the one the desk's
// order gives, counted here by hand.
TEST_F(OrdinalesFijosTest, ACountKeptOverManyChangesAnswersAsTheDesksOrder)
{
    std::mt19937 azar(20261214);
    auto entre = [&azar](int n) { return static_cast<int>(azar() % static_cast<unsigned>(n)); };
    const TOrdinalesFijos fijos(*desk);
    std::vector<TObjeto*> hechos;
    auto anadir = [&] {
        const int x = 40 + entre(700), y = 100 + entre(500);
        switch (entre(5)) {
        case 0: hechos.push_back(new TDecisor(desk, x, y)); break;
        case 1: hechos.push_back(new TTabla1D(desk, x, y)); break;
        case 2: hechos.push_back(new TControlador(desk, x, y)); break;
        default: hechos.push_back(new TNodoPerdidaPresion(desk, x, y, entre(2) ? 17 : 18)); break;
        }
    };
    for (int i = 0; i < 20; ++i)
        anadir();
    auto preguntar = [&](int paso) {
        const std::vector<TObjeto*> orden = desk->Objetos();
        std::map<std::int16_t, std::int32_t> cuentas;
        std::map<const TObjeto*, std::int32_t> ordinales;
        for (const TObjeto* o : orden)
            ordinales[o] = ++cuentas[o->TipoObjeto];
        // The common index: controllers, then tables, then decisors.
        std::map<const TObjeto*, std::int32_t> indices;
        std::int32_t indice = 0;
        for (std::int16_t t : {TControlador::kTipo, TTabla1D::kTipo, TDecisor::kTipo})
            for (const TObjeto* o : orden)
                if (o->TipoObjeto == t)
                    indices[o] = ++indice;
        for (int k = 0; k < 4; ++k) {
            const TObjeto* o = hechos[std::size_t(entre(int(hechos.size())))];
            ASSERT_EQ(desk->ObtenerOrdinalObjeto(o), ordinales[o]) << "step " << paso;
            ASSERT_EQ(ObtenerIndiceGlobalControlador(*desk, o), indices.contains(o) ? indices[o] : -1) << "step " << paso;
        }
        for (std::int16_t t : {TControlador::kTipo, TTabla1D::kTipo, TDecisor::kTipo, std::int16_t{17}, std::int16_t{18}})
            ASSERT_EQ(desk->ContarObjetosDeTipo(t), cuentas[t]) << "step " << paso << ", type " << t;
    };
    preguntar(0);
    for (int paso = 1; paso <= 600; ++paso) {
        TObjeto* o = hechos[std::size_t(entre(int(hechos.size())))];
        switch (entre(10)) {
        case 0:
        case 1:
        case 2: anadir(); break;
        case 3:
        case 4:
        case 5: o->PlaceAfter(hechos[std::size_t(entre(int(hechos.size())))]); break;
        case 6: o->BringToFront(); break;
        case 7:
            // A new element placed straight after another, as a port read joins its block.
            anadir();
            hechos.back()->PlaceAfter(o);
            break;
        case 8:
            if (hechos.size() > 10) {
                std::erase(hechos, o);
                delete o;
            }
            break;
        default: break;
        }
        if (paso % 3 == 0)
            preguntar(paso);
        if (paso == 300) {
            // Every element asked for, then a node placed after the first element and more
            // moves of two other elements than the panel remembers, before the next answer.
            auto* a = new TControlador(desk, 100, 500);
            auto* b = new TControlador(desk, 200, 500);
            hechos.push_back(a);
            hechos.push_back(b);
            for (const TObjeto* h : hechos)
                desk->ObtenerOrdinalObjeto(h);
            auto* nodo = new TNodoPerdidaPresion(desk, 300, 300, 17);
            hechos.push_back(nodo);
            nodo->PlaceAfter(desk->Objetos().front());
            for (std::size_t i = 0; i < platform::ControlPanel::kMovesRemembered; ++i) {
                a->PlaceAfter(b);
                b->PlaceAfter(a);
            }
            const std::vector<TObjeto*> orden = desk->Objetos();
            std::int32_t antes = 0;
            for (std::size_t i = 0; orden[i] != nodo; ++i)
                antes += orden[i]->TipoObjeto == 17;
            ASSERT_EQ(desk->ObtenerOrdinalObjeto(nodo), antes + 1);
            preguntar(paso);
        }
    }
}

} // namespace
