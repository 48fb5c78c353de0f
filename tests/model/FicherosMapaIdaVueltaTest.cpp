// Whatever a map file holds once read, the program writes a file that reads back to the same
// map: values the writer's patterns would round are written with the digits a float needs,
// and values the patterns keep are written as they always were.
#include <gtest/gtest.h>

#include <functional>

#include "FicherosMapa.h"
#include "model/MapaCompresor.h"
#include "model/MapaCompresorTabla.h"
#include "model/MapaTurbina.h"

namespace {

class FicherosMapaIdaVueltaTest : public testsupport::FicherosMapaFixture {
public:
    // Public, as the cases below take its address through this class's name. The map read from texto, written, and read back: the same map, and the text written.
    template <class Mapa>
    std::string IdaYVuelta(const std::string& texto)
    {
        Mapa leido;
        EXPECT_TRUE(leido.LeerFichero(Escribir("leido.map", texto))) << texto;
        EXPECT_TRUE(leido.EscribirFichero(Ruta("escrito.map")));
        Mapa releido;
        EXPECT_TRUE(releido.LeerFichero(Ruta("escrito.map"))) << Leer(Ruta("escrito.map"));
        EXPECT_EQ(testsupport::BytesMapa(releido), testsupport::BytesMapa(leido)) << texto;
        return Leer(Ruta("escrito.map"));
    }
};

TEST_F(FicherosMapaIdaVueltaTest, WhatAMapWritesReadsBackToTheSameMap)
{
    struct Caso {
        const char* que;
        std::function<std::string(FicherosMapaIdaVueltaTest&, const std::string&)> idaYVuelta;
        std::string texto;
        const char* escritoEmpieza;
    };
    const Caso casos[] = {
        {"compressor, speeds the header rounding changes",
         &FicherosMapaIdaVueltaTest::IdaYVuelta<TMapaCompresor>, "32 0 0.0003 0.0003 1 0 0.2 0.2 0\n1\n0 0\n1\n1\n", "32.00000 0.000 0.000300000014 "},
        {"compressor, an ordinary header", &FicherosMapaIdaVueltaTest::IdaYVuelta<TMapaCompresor>,
         "1 25 1000 1000 1000 0 0.3 0.1 1\n0.31\n0.05 1.2\n1.1\n1.4\n1.3\n1.2\n0.1 0.7\n",
         "1.00000 25.000 1000.000 1000.000 1000.000 0.000000e+00 3.000000e-01 1.000000e-01 1\n"},
        {"compressor, mass flows beyond seven digits", &FicherosMapaIdaVueltaTest::IdaYVuelta<TMapaCompresor>,
         "1 25 1000 1000 1000 0.123456789 0.323456789 0.1 0\n0.4\n0 0\n1.2\n1.1\n1\n",
         "1.00000 25.000 1000.000 1000.000 1000.000 0.123456791 "},
        {"compressor table, values below a millionth", &FicherosMapaIdaVueltaTest::IdaYVuelta<TMapaCompresorTabla>,
         "1 25 1\n1000 0.0000001 1.5 0.7\n", "1.00000 25.000 1\n1000.000000 1.00000001e-07 1.500000 0.700000\n"},
        {"turbine, values beyond seven digits", &FicherosMapaIdaVueltaTest::IdaYVuelta<TMapaTurbina>,
         "1\n1 3 0.123456789\n100 1.5 0.2 0.6\n", "1\n1 3 0.123456791\n1.000000e+02 1.500000e+00 2.000000e-01 6.000000e-01\n"},
    };
    for (const Caso& c : casos) {
        const std::string escrito = c.idaYVuelta(*this, c.texto);
        EXPECT_EQ(escrito.substr(0, std::string(c.escritoEmpieza).size()), c.escritoEmpieza) << c.que;
        ui->CheckBoxes();
    }
}

} // namespace
