// The small data files the dialogs save hold each stored value with the digits that read it
// back exactly: in the file's own format ("%f", "%e") when that is enough, so that their bytes
// stay what they always were, and with more digits when it is not.
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "model/FicheroPuntos.h"
#include "model/FicheroTabla1D.h"
#include "model/FicherosCoefDescarga.h"
#include "model/FicherosValvula.h"

namespace {

// A file of one value v, written and read back through the writer's own reader.
struct Fichero {
    const char* nombre;
    std::function<std::string(float)> escribir;
    std::function<float(const std::string&)> leer;
    // The values the file's field holds (a lift is never negative, a discharge coefficient lies
    // between 0 and 1): the others its reader refuses.
    std::function<bool(float)> admite = [](float) { return true; };
};

const std::vector<Fichero>& Ficheros()
{
    static const std::vector<Fichero> ficheros = {
        {"lifts", [](float v) { return TextoLevantamientos({v}); },
         [](const std::string& t) {
             std::vector<float> v;
             EXPECT_TRUE(LeerTextoLevantamientos(t, v));
             return v.at(0);
         },
         [](float v) { return v >= 0; }},
        {"flow coefficients", [](float v) { return TextoCoefFlujo({{0.5f, 0.25f, v}}); },
         [](const std::string& t) {
             std::vector<stCoefFlujoValvula> v;
             EXPECT_TRUE(LeerTextoCoefFlujo(t, v));
             return v.at(0).CoefTorbellino;
         }},
        {"reed valve", [](float v) { return TextoCL({v}); },
         [](const std::string& t) {
             std::vector<float> v;
             EXPECT_TRUE(LeerTextoCL(t, v));
             return v.at(0);
         },
         [](float v) { return v >= 0 && v <= 1; }},
        {"rotary disc", [](float v) { return TextoCD({{v, 0.5f, 0.25f}}); },
         [](const std::string& t) {
             std::vector<stCoefDescargaDiscoRotativo> v;
             EXPECT_TRUE(LeerTextoCD(t, v));
             return v.at(0).Angulo;
         }},
        {"1-D table", [](float v) { return TFicheroTabla1D::Texto({{v, v}}); },
         [](const std::string& t) {
             std::vector<stFilaTabla1D> v;
             EXPECT_TRUE(TFicheroTabla1D::LeerTexto(t, v));
             return v.at(0).y;
         }},
        {"points", [](float v) { return TFicheroPuntos(1).Texto({v}); },
         [](const std::string& t) {
             std::vector<float> v;
             EXPECT_TRUE(TFicheroPuntos(1).LeerTexto(t, v));
             return v.at(0);
         }},
    };
    return ficheros;
}

TEST(ValoresExactosFicherosTest, EachValueReadsBackAsItWasStored)
{
    // Values "%f" or "%e" would round: typed digits beyond the six of the format.
    const float valores[] = {1.234567e-5f, 0.00324567f, 123.456789f, 1.0f / 3, -2.5e-9f, 0.5f, 0.0f, 42.0f};
    for (const Fichero& f : Ficheros())
        for (float v : valores) {
            if (!f.admite(v))
                continue;
            SCOPED_TRACE(std::string(f.nombre) + " " + std::to_string(v));
            EXPECT_EQ(f.leer(f.escribir(v)), v) << f.escribir(v);
        }
}

// The existing tests of each file keep its old bytes for values its format holds; a value it
// does not hold takes more digits and leaves the rest of the file as it was.
TEST(ValoresExactosFicherosTest, OnlyAValueTheFormatWouldRoundTakesMoreDigits)
{
    EXPECT_EQ(TextoCL({1.234567e-5f, 0.25f}), "2\n1.23456703e-05\n0.250000\n");
    EXPECT_EQ(TFicheroPuntos(2).Texto({0.005f, 1.0f / 3}), "\n5.000000e-03 0.333333343");
}

} // namespace
