// The result curve: extremes, points, copies and the links to its run and list entry.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "model/Curva.h"

namespace {

// Checks a curve as two vectors of coordinates: its extremes, its point count and the order of its
// X values, then its links to a calculation run and a list entry. Two recording doubles take the
// place of those links and append what the curve passes them to a vector, so a test can read the
// calls and their order afterwards. The expected order of X comes from a helper that rescans the
// values, which sets the answer the curve builds up point by point against a full recount.
struct MonitorPrueba : TMonitorCurvas {
    std::vector<TCurva*> olvidadas;
    void BorrarCurvaMonitorizada(TCurva* c) override { olvidadas.push_back(c); }
};

struct ItemPrueba : TItemCurva {
    std::vector<int> imagenes;
    void AsignarIndiceImagen(int i) override { imagenes.push_back(i); }
};

struct CasoExtremos {
    std::vector<float> valores;
    float minimo, maximo;
};

TEST(CurvaTest, ExtremesOfXAndY)
{
    // The search starts at 1e30 for the minimum and -1e30 for the maximum, and a value replaces
    // the seed when it lies beyond it. An empty curve gives 0 for both instead of the seeds.
    const std::vector<CasoExtremos> casos = {
        {{}, 0, 0},
        {{3, -2, 7}, -2, 7},
        {{5}, 5, 5},
        {{2e30f, 3e30f}, 1e30f, 3e30f},      // every value above the seed: the seed is the minimum
        {{-2e30f, -5e30f}, -5e30f, -1e30f},  // and below it: the seed is the maximum
    };
    for (const CasoExtremos& c : casos) {
        // The zero filler has the same length as the values because the shorter vector sets the
        // number of points.
        const TCurva enX(c.valores, std::vector<float>(c.valores.size(), 0.0f));
        const TCurva enY(std::vector<float>(c.valores.size(), 0.0f), c.valores);
        EXPECT_EQ(enX.ObtenerMinimoX(), c.minimo) << c.valores.size();
        EXPECT_EQ(enX.ObtenerMaximoX(), c.maximo) << c.valores.size();
        EXPECT_EQ(enY.ObtenerMinimoY(), c.minimo) << c.valores.size();
        EXPECT_EQ(enY.ObtenerMaximoY(), c.maximo) << c.valores.size();
    }
}

TEST(CurvaTest, PointsAreAddedInPairsAndTheShorterVectorCounts)
{
    TCurva c;
    EXPECT_EQ(c.ContarPuntos(), 0);
    c.AnadirPunto(1, 10);
    c.AnadirPunto(2, 20);
    EXPECT_EQ(c.ContarPuntos(), 2);
    EXPECT_EQ(c.ObtenerY(), (std::vector<float>{10, 20}));
    c.BorrarPuntos();
    EXPECT_EQ(c.ContarPuntos(), 0);
    EXPECT_TRUE(c.ObtenerY().empty());
    EXPECT_EQ(TCurva({1, 2, 3}, {1, 2}).ContarPuntos(), 2);
    EXPECT_EQ(TCurva({1}, {1, 2}).ContarPuntos(), 1);
}

TEST(CurvaTest, CopyOfAMonitoredCurveBelongsToNoRunAndOnlyTheMonitoredOneIsForgotten)
{
    MonitorPrueba run;
    ItemPrueba item;
    // Allocated on the heap so that its destruction can be placed after the copy's and observed by
    // itself.
    auto* original = new TCurva({1, 2}, {3, 4});
    original->Fichero = "/res/a.dat";
    original->NombreY = "p";
    original->ColumnaX = 1;
    original->ColumnaY = 5;
    original->Color = platform::clRed;
    original->EjeY = 1;
    original->TipoFichero = 2;
    original->AsignarItemLista(&item);
    original->AsignarGestorCalculo(&run);
    // Image 0 comes from attaching the entry while there is no run, image 2 from the run assigned
    // afterwards.
    EXPECT_EQ(item.imagenes, (std::vector<int>{0, 2}));
    {
        TCurva copia(*original);
        EXPECT_EQ(copia.GestorCalculo(), nullptr);
        EXPECT_EQ(copia.ItemLista(), nullptr);
        EXPECT_EQ(copia.ObtenerX(), original->ObtenerX());
        EXPECT_EQ(copia.ObtenerY(), original->ObtenerY());
        EXPECT_EQ(copia.Fichero, "/res/a.dat");
        EXPECT_EQ(copia.NombreY, "p");
        EXPECT_EQ(copia.ColumnaY, 5);
        EXPECT_EQ(copia.Color, platform::clRed);
        EXPECT_EQ(copia.EjeY, 1);
        EXPECT_EQ(copia.TipoFichero, 2);
    }
    EXPECT_TRUE(run.olvidadas.empty()) << "the copy touches no run";
    const TCurva* direccion = original;
    // From here the pointer serves as an address to compare, since the curve is gone.
    delete original;
    ASSERT_EQ(run.olvidadas.size(), 1u);
    EXPECT_EQ(run.olvidadas[0], direccion) << "a monitored curve tells its run when it goes";

    TCurva sinRun;
    sinRun.AsignarItemLista(&item);
    EXPECT_EQ(item.imagenes.back(), 0);
}

// Whether the first n values never go down or never go up, worked out afresh.
bool EnOrden(const std::vector<float>& v, std::size_t n)
{
    // A larger n means the whole vector. With fewer than two values both flags stay true, and a
    // NaN clears both, since comparing with it is false either way.
    n = std::min(n, v.size());
    bool sube = true, baja = true;
    for (std::size_t k = 1; k < n; ++k) {
        sube = sube && v[k - 1] <= v[k];
        baja = baja && v[k - 1] >= v[k];
    }
    return sube || baja;
}

// The order of X learnt by the curve, as points are added one at a time and asked about for any
// number of first points, matches the values' own; removing the points forgets it.
TEST(CurvaTest, TheOrderOfXFollowsThePointsAsTheyAreAddedAndRemoved)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<std::vector<float>> casos = {
        {1, 2, 2, 3, 5, 8},  {9, 7, 7, 4, 1, 0},  {3, 3, 3, 3},     {1, 2, 3, nan, 4, 5},
        {1, 2, 3, 4, 3, 5},  {5, 4, 3, 3, 6, 1},  {2, 2, 1, 1, 3},  {nan, 1, 2}, {4},
    };
    for (const std::vector<float>& x : casos) {
        TCurva c;
        for (std::size_t k = 0; k < x.size(); ++k) {
            c.AnadirPunto(x[k], 0);
            ASSERT_EQ(c.XEnOrden(k + 1), EnOrden(x, k + 1)) << "case of " << x.size() << ", after point " << k;
        }
        // Runs from two… one more than the size down to 0, so short prefixes are asked about after
        // disorder is known: {1, 2, 3, 4, 3, 5} fails for 5 points but holds for 4.
        for (std::size_t n = x.size() + 2; n-- > 0;)
            ASSERT_EQ(c.XEnOrden(n), EnOrden(x, n)) << "case of " << x.size() << ", first " << n;
        const TCurva entera(x, std::vector<float>(x.size(), 0.0f));
        EXPECT_EQ(entera.XEnOrden(x.size()), EnOrden(x, x.size())) << "case of " << x.size();
        c.BorrarPuntos();
        // Falling values 8 to 1 would count as disordered if a rise from the removed points were
        // still remembered.
        for (float v = 8; v > 0; --v)
            c.AnadirPunto(v, 0);
        EXPECT_TRUE(c.XEnOrden(8)) << "case of " << x.size() << ": the removed points are forgotten";
    }
}

} // namespace
