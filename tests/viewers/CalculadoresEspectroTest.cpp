// The spectrum and acoustic-response calculators: sizes, frequencies and levels on known waves,
// the transform against a plain double-precision DFT, descriptions, and every input refused.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <functional>
#include <stdexcept>

#include "ScriptedUiDriver.h"
#include "platform/Messages.h"
#include "platform/Text.h"
#include "viewers/CalculadorEspectro.h"
#include "viewers/CalculadorResAcustica.h"

using platform::LoadStr;

namespace {

// Runs the spectrum and acoustic-response calculators on waves whose results can be worked out
// beforehand, and compares them with what the getters return. Angulos and Senal build the two
// parallel inputs, angles in degrees and samples in float. The constructors take every input and
// raise on bad ones, so a test builds a const object and then only reads it. Dft and ExpectDft
// give an independent reference in double for the transform. Entry 0 of the level, modulus and
// argument arrays is zero by rule, so checks of computed values start at entry 1.
constexpr double kPi = 3.14159265358979323846;

// n angles from 0 in steps of paso degrees.
std::vector<float> Angulos(int n, float paso)
{
    std::vector<float> v;
    for (int i = 0; i < n; ++i)
        v.push_back(float(i) * paso);
    return v;
}

std::vector<float> Senal(int n, const std::function<double(int)>& f)
{
    // f is evaluated in double and rounded to float once per sample, so rounding errors do not
    // build up along the wave.
    std::vector<float> v;
    for (int i = 0; i < n; ++i)
        v.push_back(float(f(i)));
    return v;
}

class CalculadoresEspectroTest : public ::testing::Test {
protected:
    // The separator is set through a free function and is not tied to this object, so it is set
    // before every test; the description tests compare text such as "25.5" and would fail with a
    // comma.
    CalculadoresEspectroTest() { platform::SetDecimalSeparator('.'); }
    testsupport::ScriptedUiDriver ui;
};

TEST_F(CalculadoresEspectroTest, EightSamplesOfACosineGiveItsAmplitudeAtTheFirstEntry)
{
    // One whole cosine period of amplitude 2 over 8 samples, so entry 1 must carry the amplitude
    // and entry 2 nothing. The samples are evenly spaced, so resampling onto 8 even times leaves
    // them where they are.
    const auto senal = Senal(8, [](int i) { return 2.0 * std::cos(2.0 * kPi * i / 8.0); });
    const TCalculadorEspectro e("P1", 120.0f, 25.0f, 3000.0f, senal, Angulos(8, 90.0f));
    EXPECT_EQ(e.NumeroPuntos(), 8);
    EXPECT_EQ(e.NumeroFrecuencias(), 8);
    // 8 points give 4 entries: the getters hold half of NumeroFrecuencias, the one-sided part of
    // the spectrum.
    ASSERT_EQ(e.ObtenerFrecuencia().size(), 4u);
    for (const auto& v : {e.ObtenerFrecuenciaAdim(), e.ObtenerNivel(), e.ObtenerModulo(), e.ObtenerArgumento(),
                          e.ObtenerParteReal(), e.ObtenerParteImaginaria()}) {
        ASSERT_EQ(v.size(), 4u);
        EXPECT_EQ(v[0], 0.0f) << "entry 0 carries no result";
    }
    // The angles run from 0 to 630 degrees, 1.75 turns. At 3000 rpm, or 50 turns per second, that
    // is 0.035 s, and 1 / 0.035 = 28.5714 Hz. The span is 7 intervals long, not 8.
    EXPECT_NEAR(e.ObtenerFrecuencia()[1], 28.5714f, 1e-4);
    EXPECT_NEAR(e.ObtenerModulo()[1], 2.0f, 1e-6);
    // 200 agrees with 20 log10(2 / 2e-10): the quotient is 1e10, whose logarithm is 10.
    EXPECT_NEAR(e.ObtenerNivel()[1], 200.0f, 1e-4);
    EXPECT_NEAR(e.VelocidadSonido(), 346.1165f, 1e-4);
    // The dimensionless frequency is the frequency divided by the speed of sound, here about
    // 0.0825.
    EXPECT_NEAR(e.ObtenerFrecuenciaAdim()[1], 28.5714f / 346.1165f, 1e-6);
    EXPECT_NEAR(e.ObtenerModulo()[2], 0.0f, 1e-6);
    // A zero argument may come out just below 2 pi.
    EXPECT_NEAR(std::remainder(e.ObtenerArgumento()[1], 2 * kPi), 0.0, 1e-6);
    EXPECT_EQ(e.Color, 0xFFFF);
}

TEST_F(CalculadoresEspectroTest, ThePointCountIsThePowerOfTwoNotBelowTheSampleCount)
{
    // Only the first pair is spelled out, because the element type of the list is deduced from it.
    // The rows cover a count just above a power of two, counts equal to one, and the smallest
    // input accepted, two samples.
    for (auto [muestras, puntos] : {std::pair{721, 1024}, {1024, 1024}, {1025, 2048}, {2, 2}, {3, 4}}) {
        // The maximum of 1e6 Hz is far above what these waves reach, so it does not shorten the
        // arrays and their size shows the point count alone.
        const TCalculadorEspectro e("W", 1e6f, 25.0f, 3000.0f, Senal(muestras, [](int i) { return i % 7; }),
                                    Angulos(muestras, 1.0f));
        EXPECT_EQ(e.NumeroPuntos(), puntos) << muestras;
        EXPECT_EQ(e.ObtenerModulo().size(), std::size_t(puntos / 2));
    }
}

TEST_F(CalculadoresEspectroTest, TheMaximumFrequencyLimitsTheEntriesAndOneTooLowKeepsThemAll)
{
    const auto angulos = Angulos(721, 1.0f);
    const auto senal = Senal(721, [](int i) { return std::sin(i * 0.1); });
    const TCalculadorEspectro e("W", 5000.0f, 25.0f, 3000.0f, senal, angulos);
    // 721 angles of 1 degree span 720 degrees, two turns, which take 0.04 s at 3000 rpm; 1 / 0.04
    // = 25 Hz.
    EXPECT_DOUBLE_EQ(e.PasoFrecuencia(), 25.0);
    // 2 * 5000 / 25 = 400, fewer than the 1024 points of the transform. Half of them are stored,
    // so the last entry is 199 * 25 = 4975 Hz, just below the maximum.
    EXPECT_EQ(e.NumeroFrecuencias(), 400);
    const auto f = e.ObtenerFrecuencia();
    ASSERT_EQ(f.size(), 200u);
    EXPECT_EQ(f[1], 25.0f);
    EXPECT_EQ(f[199], 4975.0f);

    // 2 * 20000 / 25 = 1600 is more than the 1024 points, so the count stops at 1024 and the last
    // of the 512 entries lies at 511 * 25 = 12775 Hz.
    const TCalculadorEspectro alto("W", 20000.0f, 25.0f, 3000.0f, senal, angulos);
    EXPECT_EQ(alto.NumeroFrecuencias(), 1024);
    EXPECT_EQ(alto.ObtenerFrecuencia().back(), 511.0f * 25.0f);

    // The box has to be announced before the constructor runs, since the constructor itself shows
    // it. A maximum of 10 Hz is below one step of 25 Hz and would leave no usable entry.
    ui.ExpectBox(LoadStr(11042));
    const TCalculadorEspectro bajo("W", 10.0f, 25.0f, 3000.0f, senal, angulos);
    ui.CheckBoxes();
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].caption, LoadStr(401));
    EXPECT_EQ(ui.boxes[0].flags, platform::MB_ICONERROR | platform::MB_TASKMODAL);
    EXPECT_EQ(bajo.NumeroFrecuencias(), 1024);
    EXPECT_EQ(bajo.ObtenerNivel().size(), 512u);
    // The maximum frequency it went on with keeps every entry when given again, without a box.
    EXPECT_EQ(bajo.FrecuenciaCorregida(), 12800.0f);
    EXPECT_EQ(e.FrecuenciaCorregida(), 0.0f) << "nothing corrected";
    const TCalculadorEspectro corregido("W", bajo.FrecuenciaCorregida(), 25.0f, 3000.0f, senal, angulos);
    EXPECT_EQ(corregido.NumeroFrecuencias(), 1024);
}

TEST_F(CalculadoresEspectroTest, TheFrequencyStepIsTheReciprocalOfTheSpanNotOfTheLastTime)
{
    // Angles 360 to 1080 degrees at 3000 rpm: a span of 0.04 s, so 25 Hz (not 1 / 0.06 s).
    std::vector<float> angulos = Angulos(721, 1.0f);
    for (float& a : angulos)
        a += 360.0f;
    // With the start shifted by one turn the first time is 0.02 s and the last 0.06 s. Only their
    // difference may set the step, or every frequency would come out a third too low.
    const TCalculadorEspectro e("W", 5000.0f, 25.0f, 3000.0f, Senal(721, [](int i) { return i % 3; }), angulos);
    EXPECT_NEAR(e.PasoFrecuencia(), 25.0, 1e-9);
    EXPECT_NEAR(e.ObtenerFrecuencia()[4], 100.0f, 1e-4);
    EXPECT_NEAR(e.ObtenerFrecuencia()[100], 2500.0f, 1e-3);
}

// The one-sided amplitude 2 X_k / n of the plain DFT of y, in double.
std::complex<double> Dft(const std::vector<double>& y, int k)
{
    // k has to lie from 1 to n / 2 - 1 for a comparison with the calculator: the factor 2 / n
    // folds in the mirrored half of the spectrum, which does not hold for the mean at k = 0.
    const int n = int(y.size());
    std::complex<double> x = 0.0;
    for (int i = 0; i < n; ++i)
        x += y[std::size_t(i)] * std::polar(1.0, -2.0 * kPi * double(k) * double(i) / n);
    return x * (2.0 / n);
}

void ExpectDft(const TCalculadorEspectro& e, const std::vector<double>& y, int k, double tolerancia)
{
    const std::complex<double> x = Dft(y, k);
    const std::size_t j = std::size_t(k);
    EXPECT_NEAR(e.ObtenerParteReal()[j], x.real(), tolerancia) << k;
    EXPECT_NEAR(e.ObtenerParteImaginaria()[j], x.imag(), tolerancia) << k;
    EXPECT_NEAR(e.ObtenerModulo()[j], std::abs(x), tolerancia) << k;
    // The argument of an amplitude close to zero is decided by rounding noise, so it is compared
    // only above 1e-3.
    if (std::abs(x) > 1e-3) {
        // std::arg returns values from -pi to pi while the calculator uses 0 to 2 pi, so negative
        // ones are raised by a full turn: -pi / 2 becomes 3 pi / 2.
        const double a = std::arg(x) < 0 ? std::arg(x) + 2 * kPi : std::arg(x);
        EXPECT_NEAR(e.ObtenerArgumento()[j], a, 1e-4) << k;
    }
}

TEST_F(CalculadoresEspectroTest, TheTransformMatchesAPlainDoubleDft)
{
    // At 0.25 rpm, angles 1.5 i degrees are the times i s, so the grid is the samples' own times
    // and the resampled signal is the signal itself. 16384 points take the paths of large
    // transforms (bit reversal by tiles, stages longer than a cached block).
    for (const int n : {64, 16384}) {
        // Harmonics 3 and 5 have the amplitudes 1 and 0.7 checked at the end. The small term, from
        // 0 to 0.1 in an irregular order, spreads some amplitude over the other entries, so they
        // are not all compared against zero.
        const auto senal = Senal(n, [n](int i) {
            return 1.5 + std::cos(2.0 * kPi * 3 * i / n) - 0.7 * std::sin(2.0 * kPi * 5 * i / n + 0.3) +
                   0.01 * ((i * 37) % 11);
        });
        const TCalculadorEspectro e("W", 1e9f, 25.0f, 0.25f, senal, Angulos(n, 1.5f));
        ASSERT_EQ(e.NumeroFrecuencias(), n);
        ASSERT_EQ(e.ObtenerParteReal().size(), std::size_t(n / 2));
        // The reference is built from the float samples, not from the formula, so both transforms
        // start from identical values.
        const std::vector<double> y(senal.begin(), senal.end());
        // The short transform is checked at every entry from 1 to 31. The plain DFT costs n steps
        // per entry, so the long one is sampled every 397 entries, 21 in all.
        for (int k = 1; k < n / 2; k += n == 64 ? 1 : 397)
            ExpectDft(e, y, k, 1e-5);
        // The tolerance is loose because the small irregular term adds a little to these two
        // entries as well.
        EXPECT_NEAR(e.ObtenerModulo()[3], 1.0f, 1e-2) << n;
        EXPECT_NEAR(e.ObtenerModulo()[5], 0.7f, 1e-2) << n;
    }
}

TEST_F(CalculadoresEspectroTest, UnevenSamplesOfALineAreResampledOntoTheLine)
{
    // 1000 samples of a signal linear in the angle, at angles that crowd towards the start,
    // resampled onto 1024 even times: the spectrum is that of the line at those times.
    const int n = 1000, puntos = 1024;
    std::vector<float> angulos, senal;
    for (int i = 0; i < n; ++i) {
        // The exponent 1.3 makes the steps grow along the wave while keeping the ends at 0 and 720
        // degrees and the angles increasing, as the calculator requires.
        angulos.push_back(float(720.0 * std::pow(double(i) / (n - 1), 1.3)));
        // The sample is taken from the stored float angle, so it lies on the line at the angle the
        // calculator sees.
        senal.push_back(3.0f + 0.002f * angulos.back());
    }
    const TCalculadorEspectro e("W", 1e9f, 25.0f, 3000.0f, senal, angulos);
    ASSERT_EQ(e.NumeroPuntos(), puntos);
    std::vector<double> linea;
    for (int i = 0; i < puntos; ++i)
        linea.push_back(3.0 + 0.002 * 720.0 * double(i) / (puntos - 1));
    for (int k = 1; k < puntos / 2; k += 7)
        ExpectDft(e, linea, k, 2e-5);
}

TEST_F(CalculadoresEspectroTest, ArgumentsLieFromZeroUpToTwoPi)
{
    // The rows go through the four half-axes, the four quadrants and the origin, where no
    // direction exists and the argument is defined as 0.
    struct Caso {
        float re, im;
        double argumento;
    };
    const Caso casos[] = {{1, 0, 0},          {-1, 0, kPi},        {0, 1, kPi / 2},          {0, -1, 3 * kPi / 2},
                          {0, 0, 0},          {1, 1, kPi / 4},     {-1, 1, 3 * kPi / 4},     {-1, -1, 5 * kPi / 4},
                          {1, -1, 7 * kPi / 4}};
    for (const Caso& c : casos)
        EXPECT_NEAR(TCalculadorEspectro::CalcularArgumento({c.re, c.im}), c.argumento, 1e-6) << c.re << " " << c.im;
    // In the last row the squares are 1e-60, which underflow to zero in float; a modulus computed
    // from float squares would return 0 instead of 1.414e-30.
    for (auto [re, im, modulo] : {std::tuple{3.0f, 4.0f, 5.0f}, {-4.0f, 3.0f, 5.0f}, {0.0f, -2.0f, 2.0f},
                                  {-2.0f, 0.0f, 2.0f}, {1e-30f, 1e-30f, 1.41421356e-30f}})
        EXPECT_FLOAT_EQ(TCalculadorEspectro::CalcularModulo({re, im}), modulo);
}

TEST_F(CalculadoresEspectroTest, DescriptionsShowTheParametersWithTheDecimalSeparator)
{
    const TCalculadorEspectro e("W", 5000.0f, 25.5f, 3000.0f, Senal(8, [](int i) { return i; }), Angulos(8, 90));
    // The literal is split after \xB0 because a hexadecimal escape takes as many hex digits as
    // follow it, and the C of the unit is one.
    EXPECT_EQ(e.Descripcion, " Wave: W\n\n Engine speed (rpm): 3000\n Temperature (\xB0" "C): 25.5\n");
    EXPECT_EQ(e.Descripcion, LoadStr(11033) + ": W\n\n" + LoadStr(11011) + ": 3000\n" + LoadStr(11012) + ": 25.5\n");

    const auto angulos = Angulos(16, 45.0f);
    const auto p1 = Senal(16, [](int i) { return std::cos(2 * kPi * i / 16); });
    // The diameters 0.05 and 0.1 appear in the description as 50 and 100, a thousand times larger.
    const TCalculadorResAcustica r(angulos, p1, "P1", p1, "P2", 3000.0f, 25.5f, 0.05f, 0.1f, 5000.0f);
    EXPECT_EQ(r.Nombre, "P1 - P2");
    EXPECT_EQ(r.Descripcion, LoadStr(11008) + ": P1\n" + LoadStr(11009) + ": P2\n\n" + LoadStr(11011) + ": 3000\n" +
                                 LoadStr(11012) + ": 25.5\n" + LoadStr(11013) + ": 50\n" + LoadStr(11014) + ": 100\n");
    EXPECT_EQ(r.Color, 0xFFFF00);
}

TEST_F(CalculadoresEspectroTest, AResponseOfHalfTheIncidentWaveWithAreasOfOneToFourLosesNothing)
{
    const int n = 721;
    const auto angulos = Angulos(n, 1.0f);
    // Neither wave completes a whole number of periods over the 720 degrees (about 5.7 and 35.5),
    // so amplitude leaks into the other entries. The ratio of response to incident needs a nonzero
    // divisor in each entry checked.
    const auto incidente = Senal(n, [](int i) { return 1.0 + std::cos(i * 0.05) + 0.3 * std::sin(i * 0.31); });
    std::vector<float> respuesta = incidente;
    for (float& v : respuesta)
        v *= 0.5f;
    // The diameters 0.05 and 0.1 have areas in the ratio 1 to 4. Halving the amplitude gives 20
    // log10(2) = 6.02 dB and the areas give 10 log10(1 / 4) = -6.02 dB, so the loss is 0.
    const TCalculadorResAcustica r(angulos, incidente, "P1", respuesta, "P2", 3000.0f, 25.0f, 0.05f, 0.1f, 5000.0f);
    EXPECT_EQ(r.NumeroPuntos(), 1024);
    EXPECT_EQ(r.NumeroFrecuencias(), 400);
    EXPECT_EQ(r.ObtenerFrecuencia(), r.ObtenerEspectroIncidente()->ObtenerFrecuencia());
    const auto re = r.ObtenerParteReal(), im = r.ObtenerParteImaginaria(), mod = r.ObtenerModulo(),
               arg = r.ObtenerArgumento(), tl = r.ObtenerTL();
    ASSERT_EQ(tl.size(), 200u);
    for (const auto* v : {&re, &im, &mod, &arg, &tl})
        ASSERT_EQ(v->size(), 200u);
    for (std::size_t j = 1; j < 200; ++j) {
        EXPECT_NEAR(re[j], 0.5f, 1e-4) << j;
        EXPECT_NEAR(im[j], 0.0f, 1e-4) << j;
        EXPECT_NEAR(mod[j], 0.5f, 1e-4) << j;
        // A zero argument with a tiny negative error is stored just under 2 pi. Values above pi
        // are lowered by a turn so that both sides of zero compare as close to 0.
        const float a = arg[j] > kPi ? float(arg[j] - 2 * kPi) : arg[j];
        EXPECT_NEAR(a, 0.0f, 1e-4) << j;
        EXPECT_NEAR(tl[j], 0.0f, 1e-4) << j;
    }
    // The same wave both ways, with equal diameters: H = 1 and no loss.
    const TCalculadorResAcustica igual(angulos, incidente, "P1", incidente, "P1", 3000.0f, 25.0f, 0.05f, 0.05f,
                                       5000.0f);
    for (std::size_t j = 1; j < 200; ++j) {
        EXPECT_NEAR(igual.ObtenerModulo()[j], 1.0f, 1e-5);
        EXPECT_NEAR(igual.ObtenerTL()[j], 0.0f, 1e-4);
    }
}

TEST_F(CalculadoresEspectroTest, NoIncidentAmplitudeOrNoResponseStoresZeroNotInfinity)
{
    const auto angulos = Angulos(64, 5.0f);
    const auto constante = Senal(64, [](int) { return 3.0; });
    const auto onda = Senal(64, [](int i) { return std::cos(2 * kPi * 4 * i / 64); });
    // The constant wave has no amplitude beyond its mean. As the incident wave it would be a
    // divisor of zero; as the response it would make the loss infinite. Both orders must store
    // plain zeros in every array. Pointers keep the list from copying the vectors.
    for (auto [incidente, respuesta] : {std::pair{&constante, &onda}, {&onda, &constante}}) {
        const TCalculadorResAcustica r(angulos, *incidente, "A", *respuesta, "B", 3000.0f, 25.0f, 0.05f, 0.1f,
                                       1e6f);
        ASSERT_EQ(r.ObtenerTL().size(), 32u);
        for (const auto& v : {r.ObtenerTL(), r.ObtenerModulo(), r.ObtenerArgumento(), r.ObtenerParteReal(),
                              r.ObtenerParteImaginaria()})
            for (float x : v)
                ASSERT_EQ(x, 0.0f);
    }
    // A zero amplitude in a spectrum has level 0.
    const TCalculadorEspectro e("C", 1e6f, 25.0f, 3000.0f, constante, angulos);
    for (float x : e.ObtenerNivel())
        EXPECT_EQ(x, 0.0f);
}

TEST_F(CalculadoresEspectroTest, InputsThatGiveNoSpectrumRaise)
{
    const float inf = INFINITY, nan = NAN;
    // The last three fields have valid defaults, so a row names only the values up to the one that
    // makes it fail.
    struct Caso {
        const char* que;
        std::vector<float> senal, angulos;
        float frecuencia = 5000.0f, temperatura = 25.0f, regimen = 3000.0f;
    };
    // The angles must be finite and strictly increasing. In the last row the samples are finite,
    // but 3e38 + 3e38 exceeds the float maximum of about 3.4e38, so the failure shows only in the
    // transform.
    const Caso casos[] = {
        {"one sample", {1}, {0}},
        {"no samples", {}, {}},
        {"lengths differ", {1, 2, 3}, {0, 1}},
        {"empty angles", {1, 2}, {}},
        {"equal angles", {1, 2, 3}, {0, 1, 1}},
        {"angles going back", {1, 2, 3, 4}, {0, 2, 1, 3}},
        {"last angle at the first", {1, 2}, {5, 5}},
        {"negative maximum frequency", {1, 2, 3}, {0, 1, 2}, -1.0f},
        {"infinite maximum frequency", {1, 2, 3}, {0, 1, 2}, inf},
        {"NaN maximum frequency", {1, 2, 3}, {0, 1, 2}, nan},
        {"infinite sample", {1, inf, 3}, {0, 1, 2}},
        {"NaN sample", {1, nan, 3}, {0, 1, 2}},
        {"NaN angle", {1, 2, 3}, {0, nan, 2}},
        {"no engine speed", {1, 2, 3}, {0, 1, 2}, 5000.0f, 25.0f, 0.0f},
        {"below absolute zero", {1, 2, 3}, {0, 1, 2}, 5000.0f, -300.0f},
        {"transform overflows", {3e38f, -3e38f, 3e38f, -3e38f}, {0, 1, 2, 3}},
    };
    // Both calculators get the same rows; the response calculator receives the bad wave as
    // incident and response at once.
    for (const Caso& c : casos) {
        EXPECT_THROW(TCalculadorEspectro("W", c.frecuencia, c.temperatura, c.regimen, c.senal, c.angulos),
                     std::runtime_error)
            << c.que;
        EXPECT_THROW(TCalculadorResAcustica(c.angulos, c.senal, "A", c.senal, "B", c.regimen, c.temperatura, 0.05f,
                                            0.1f, c.frecuencia),
                     std::runtime_error)
            << c.que;
    }
    const auto angulos = Angulos(8, 90.0f);
    const auto s = Senal(8, [](int i) { return i; });
    // The diameters must be positive. NaN has its own row because it compares false with
    // everything, so a test such as d <= 0 would let it through.
    for (auto [entrada, salida] : {std::pair{0.0f, 0.1f}, {0.05f, 0.0f}, {-0.05f, 0.1f}, {0.05f, nan}})
        EXPECT_THROW(TCalculadorResAcustica(angulos, s, "A", s, "B", 3000.0f, 25.0f, entrada, salida, 5000.0f),
                     std::runtime_error)
            << entrada << " " << salida;
    // The response wave is checked as well as the incident one.
    EXPECT_THROW(TCalculadorResAcustica(angulos, s, "A", {1, 2}, "B", 3000.0f, 25.0f, 0.05f, 0.1f, 5000.0f),
                 std::runtime_error);
}

} // namespace
