// The means a case file may give for a cam valve's printed lifts, swirl table and lift interval:
// narrow where every lift lies plainly inside a segment, wide (but bounded) where a lift may lie
// on either side of the table's end, and holding what writers that work from values held more
// exactly, or sum in float, double or long double, print.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <string>

#include "model/TorbellinoMedio.h"
#include "platform/CFormat.h"

namespace {

// A value as the case file prints it ("%e"), read back as the importer reads it.
float Impreso(long double valor)
{
    return static_cast<float>(std::strtod(platform::CFormat("%e", static_cast<double>(valor)).c_str(), nullptr));
}

// A writer elsewhere: values held as doubles, the swirl interpolated, summed and divided in T.
template <class T>
T MediaEn(const std::vector<double>& levantamientos, const std::vector<double>& torbellinos, double intervalo)
{
    T suma = 0;
    for (double x : levantamientos)
        for (std::size_t i = 0; i + 1 < torbellinos.size(); ++i) {
            const T x0 = static_cast<T>(i) * static_cast<T>(intervalo);
            const T x1 = static_cast<T>(i + 1) * static_cast<T>(intervalo);
            if (x0 <= static_cast<T>(x) && static_cast<T>(x) <= x1) {
                const T c0 = static_cast<T>(torbellinos[i]), c1 = static_cast<T>(torbellinos[i + 1]);
                suma += c0 + (c1 - c0) / (x1 - x0) * (static_cast<T>(x) - x0);
                break;
            }
        }
    return suma / static_cast<T>(levantamientos.size());
}

// The swirl table 0.1, 0.3, 0.6 at lifts 0, 2 and 4.
stTablaTorbellino Tabla(std::vector<float> levantamientos)
{
    return {std::move(levantamientos), {0.1f, 0.3f, 0.6f}, 2.0f};
}

TEST(TorbellinoMedioTest, ALiftInsideGivesANarrowRangeAndOneThatMayPassTheTablesEndAWideOne)
{
    const struct {
        const char* nombre;
        float levantamiento;
        float torbellino;  // the swirl at the lift (inside the range)
        bool ancho;        // the range reaches from 0 to the last row's 0.6
    } casos[] = {
        {"plainly inside", 1.0f, 0.2f, false},
        {"at a row boundary", 2.0f, 0.3f, false},
        {"at 0, where the first row is, exactly", 0.0f, 0.1f, false},
        {"at the table's end, which rounding may put on either side", 4.0f, 0.6f, true},
        {"a float step below the table's end", std::nextafter(4.0f, 0.0f), 0.6f, true},
        {"a float step above the table's end", std::nextafter(4.0f, 5.0f), 0.0f, true},
        {"plainly beyond the table", 5.0f, 0.0f, false},
        {"below the table", -1.0f, 0.0f, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const stCotasTorbellinoMedio cotas = CotasTorbellinoMedio(Tabla({c.levantamiento}));
        EXPECT_LE(cotas.Minimo, c.torbellino);
        EXPECT_GE(cotas.Maximo, c.torbellino);
        if (c.ancho) {
            EXPECT_LE(cotas.Minimo, 0.0L);
            EXPECT_GE(cotas.Maximo, 0.6L);
            EXPECT_LT(cotas.Maximo, 0.6001L);
            EXPECT_GT(cotas.Minimo, -0.0001L);
        } else {
            EXPECT_LT(cotas.Maximo - cotas.Minimo, 2e-6L);
        }
        EXPECT_TRUE(cotas.Admite(Impreso(c.torbellino)));
    }
    // Two lifts: the mean of what each gives.
    const stCotasTorbellinoMedio dos = CotasTorbellinoMedio(Tabla({1.0f, 3.0f}));
    EXPECT_TRUE(dos.Admite(Impreso((0.2L + 0.45L) / 2)));
    EXPECT_FALSE(dos.Admite(Impreso(0.2L)));
    // Ten thousand lifts at 1 mm, each giving 0.2: a float sum drifts far past the rounding of
    // any one value, a double sum does not; both means are taken, one further off is not.
    const stCotasTorbellinoMedio muchos = CotasTorbellinoMedio(Tabla(std::vector<float>(10000, 1.0f)));
    float enFloat = 0;
    double enDouble = 0;
    for (int i = 0; i < 10000; ++i) {
        enFloat += 0.2f;
        enDouble += 0.2;
    }
    EXPECT_NE(Impreso(enFloat / 10000), Impreso(enDouble / 10000));
    EXPECT_TRUE(muchos.Admite(Impreso(enFloat / 10000)));
    EXPECT_TRUE(muchos.Admite(Impreso(enDouble / 10000)));
    EXPECT_FALSE(muchos.Admite(Impreso(0.2L * 1.001L)));
    EXPECT_FALSE(muchos.Admite(Impreso(0.2L * 0.999L)));
    // No lift, or a table of one row: every writer gives 0.
    EXPECT_TRUE(CotasTorbellinoMedio(Tabla({})).Admite(0.0f));
    EXPECT_FALSE(CotasTorbellinoMedio(Tabla({})).Admite(1e-7f));
    EXPECT_FALSE(CotasTorbellinoMedio({{0.0f, 1.0f}, {0.5f}, 2.0f}).Admite(0.5f));
}

// Random tables, of two-decimal values and of values with all of a double's digits, written by
// writers that hold them as floats or doubles and work in float, double or long double: every
// mean they print is taken, though many differ from the one the printed values give; a mean
// off by a thousand units of the last digit of the table's largest swirl is refused.
TEST(TorbellinoMedioTest, MeansOfWritersInEveryPrecisionAreTakenAndOneFurtherOffIsRefused)
{
    std::mt19937 azar(20240);
    auto entero = [&](int desde, int hasta) { return std::uniform_int_distribution<int>(desde, hasta)(azar); };
    auto real = [&](double desde, double hasta) { return std::uniform_real_distribution<double>(desde, hasta)(azar); };
    int distintas = 0, tablas = 0;
    for (bool dosDecimales : {true, false}) {
        for (int k = 0; k < 300; ++k) {
            // Lifts lie plainly inside the table: the range is narrow.
            auto valor = [&](double desde, double hasta) {
                const double v = real(desde, hasta);
                return dosDecimales ? std::round(v * 100) / 100 : v;
            };
            std::vector<double> torbellinos(static_cast<std::size_t>(entero(2, 8)));
            for (double& c : torbellinos)
                c = valor(-0.5, 0.9);
            const double intervalo = std::max(0.1, valor(0.1, 3.0));
            const double fin = intervalo * static_cast<double>(torbellinos.size() - 1);
            std::vector<double> levantamientos(static_cast<std::size_t>(entero(1, 40)));
            for (double& x : levantamientos)
                x = std::min(valor(0, fin - 0.01), fin - 0.01);
            stTablaTorbellino leida{{}, {}, Impreso(intervalo)};
            for (double x : levantamientos)
                leida.Levantamientos.push_back(Impreso(x));
            for (double c : torbellinos)
                leida.Torbellinos.push_back(Impreso(c));
            const stCotasTorbellinoMedio cotas = CotasTorbellinoMedio(leida);
            double mayor = 0;
            for (double c : torbellinos)
                mayor = std::max(mayor, std::fabs(c));
            const std::string deLasImpresas = platform::CFormat("%e", static_cast<double>(TorbellinoMedio(leida)));
            // The float writer holds floats.
            std::vector<double> enFloat;
            for (double x : levantamientos)
                enFloat.push_back(static_cast<float>(x));
            std::vector<double> torbellinosFloat;
            for (double c : torbellinos)
                torbellinosFloat.push_back(static_cast<float>(c));
            const long double medias[] = {
                MediaEn<float>(enFloat, torbellinosFloat, static_cast<float>(intervalo)),
                MediaEn<double>(levantamientos, torbellinos, intervalo),
                MediaEn<long double>(levantamientos, torbellinos, intervalo),
            };
            for (long double media : medias) {
                ++tablas;
                SCOPED_TRACE(platform::CFormat("table %d, mean %.9Le", k, media));
                EXPECT_TRUE(cotas.Admite(Impreso(media)));
                distintas += platform::CFormat("%e", static_cast<double>(Impreso(media))) != deLasImpresas;
                // A thousand units of the seventh digit of the table's largest swirl.
                const long double lejos = 1e-4L * mayor;
                EXPECT_FALSE(cotas.Admite(Impreso(media + lejos)));
                EXPECT_FALSE(cotas.Admite(Impreso(media - lejos)));
            }
        }
    }
    // The rounding the test is about happens: many writers print another mean than the one the
    // printed values give.
    EXPECT_GT(distintas, tablas / 10);
}

// A long table of rows of alternating sign, its interval held with more digits than the file
// prints (0.1 + 0.49 units of its last digit): far along it, the rows a writer places lie a good
// share of a row from the printed interval's, and what it gives is taken; so are the means the
// model and a plain float writer work out from the printed values, whose row ends drift by the
// rounding of their products.
TEST(TorbellinoMedioTest, FarAlongALongTableTheIntervalsRoundingMovesTheRows)
{
    std::vector<double> torbellinos;
    stTablaTorbellino leida{{}, {}, Impreso(0.1L)};
    for (int i = 0; i < 1000; ++i) {
        torbellinos.push_back(i % 2 ? -0.9 : 0.9);
        leida.Torbellinos.push_back(Impreso(torbellinos.back()));
    }
    const double intervalo = 0.1 + 0.49e-7;
    for (double x : {90.03, 95.55, 99.87}) {
        SCOPED_TRACE(x);
        leida.Levantamientos = {Impreso(x)};
        const stCotasTorbellinoMedio cotas = CotasTorbellinoMedio(leida);
        const double media = MediaEn<double>({x}, torbellinos, intervalo);
        EXPECT_NE(Impreso(media), Impreso(MediaEn<double>({x}, torbellinos, 0.1)));
        EXPECT_TRUE(cotas.Admite(Impreso(media)));
        EXPECT_TRUE(cotas.Admite(Impreso(TorbellinoMedio(leida))));
        EXPECT_TRUE(cotas.Admite(Impreso(MediaEn<float>({x}, torbellinos, leida.Intervalo))));
        EXPECT_LT(cotas.Maximo - cotas.Minimo, 0.01L);
    }
}

} // namespace
