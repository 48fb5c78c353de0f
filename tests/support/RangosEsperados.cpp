#include "RangosEsperados.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

#include "platform/Text.h"

namespace testsupport {

namespace {

constexpr long double kInfinito = std::numeric_limits<long double>::infinity();

stRangoValido Cerrado(long double minimo, long double maximo) { return RangoEntre(minimo, maximo); }
stRangoValido Desde(long double minimo) { return RangoEntre(minimo, kInfinito); }
stRangoValido Sobre(long double minimo) { return MayorQue(minimo); }

struct stMagnitud {
    stRangoValido Rango;
    std::vector<int> Etiquetas;
};

// Grouped by what the quantity can hold.
const std::vector<stMagnitud>& Magnitudes()
{
    static const std::vector<stMagnitud> magnitudes = {
        // Never negative: sizes that may be 0, masses, properties, coefficients, speeds, times,
        // counts that may be none.
        {Desde(0),
         {
            1201,  1202,  1511,  1513,  1514,  1516,  1517,  1535,  1536,  1537,  1568,  1569,  1575,  1576,  1578,
            1633,  1637,  1660,  1661,  1662,  1663,  1664,  1665,  1666,  1668,  1669,  1671,  1672,  1711,  1715,
            1716,  1724,  2203,  2305,  2405,  2701,  2737,  2739,  2803,  2806,  2807,  2854,  3001,  3004,  3122,
            3123,  3124,  3135,  3136,  3137,  3317,  3331,  3333,  3403,  3404,  3405,  3406,  3408,  3416,  3502,
            3506,  3507,  3508,  3510,  3511,  3512,  3604,  3624,  3626,  3704,  3705,  3706,  3707,  3708,  3710,
            3711,  3734,  3736,  3738,  3740,  3742,  3744,  3746,  3802,  3803,  4005,  4711,  6126,  6127,  6169,
            10535, 10537, 11913, 12103, 12104, 12105, 12106, 13209, 13210, 13220, 13221, 13222, 13223, 13224, 13231,
            13232, 13249, 13250, 13505, 19103, 19107, 19109, 19111, 19113, 19115, 19117, 19123, 19125, 19127, 19131,
            22001, 22902, 23102, 23211, 23212, 23303, 23606, 23609}},
        // Above 0: what must be there (a length, a diameter, a volume, an absolute pressure, an
        // engine's speed, a step, a wall's material, an active reference diameter), what the
        // solver divides by (a vehicle's mass, inertia, wheel radius and ratios, a turbo group's
        // inertia), a run's cycles and the torque at the power peak.
        {Sobre(0),
         {
            1509,  1510,  1512,  1531,  1532,  1533,  1545,  1546,  1547,  1548,  1549,  1551,  1552,  1553,  1554,
            1557,  1558,  1559,  1560,  1563,  1565,  1667,  1670,  1674,  1675,  1677,  1713,  2201,  2601,  2603,
            2703,  2706,  2707,  2708,  2801,  2825,  2828,  2829,  2830,  2831,  2832,  2833,  2841,  3103,  3204,
            3304,  3308,  3309,  3316,  4003,  6103,  6107,  10502, 11906, 11914, 13204, 13206, 13207, 13208, 13211,
            13506, 22002, 22903, 23605}},
        // Fractions, efficiencies, discharge coefficients and emissivities.
        {Cerrado(0, 1),
         {
            1203,  1401,  1515,  1676,  1712,  2202,  2303,  2304,  2403,  2404,  2858,  2859,  3138,  3201,  3202,
            3313,  3314,  3417,  3418,  3801,  3901,  3902,  6199,  13225, 19000, 19001, 19002, 19003, 19004, 19005,
            19006, 19007, 19016, 19017, 19129, 20001, 20004, 23603, 23604}},
        // Temperatures in degrees Celsius.
        {Desde(-273.15L),
         {
            1564,  1566,  1567,  1573,  2602,  2702,  2804,  2805,  2851,  3002,  6108,  10503, 11907, 11908, 11932,
            13205, 22003, 22907}},
        {Sobre(1), {1534, 2709}},          // compression ratios
        {Desde(1), {2810}},                // intercooler ducts
        {SobreYHasta(0, 1), {6167}},       // Courant numbers: stable up to 1
        {Cerrado(-90, 90), {1673}},        // a road's slope in degrees
        {Cerrado(0, 100), {19152}},        // a share in per cent
        {Cerrado(0, 1000), {3139}},        // a turbine map's rack positions, as many as a map holds
        {Sobre(-1), {1710}},               // a Wiebe function's exponent
    };
    return magnitudes;
}

} // namespace

std::optional<stRangoValido> RangoEsperado(int etiqueta, long double longitudTubo)
{
    // Distances along a pipe in millimetres, a sensor's place in metres.
    if (etiqueta == 4111 || etiqueta == 5008 || etiqueta == 6017)
        return Cerrado(0, longitudTubo * 1000);
    if (etiqueta == 23113)
        return Cerrado(0, longitudTubo);
    for (const stMagnitud& m : Magnitudes())
        if (std::find(m.Etiquetas.begin(), m.Etiquetas.end(), etiqueta) != m.Etiquetas.end())
            return m.Rango;
    return std::nullopt;
}

std::vector<stBorde> Bordes(const stRangoValido& rango, bool entero)
{
    const auto paso = [entero](long double extremo) {
        return entero ? 1.0L : std::max(1.0L, std::fabs(extremo)) / 1000;
    };
    std::vector<stBorde> bordes;
    for (const auto& [extremo, abierto, hacia] : {std::tuple{rango.Minimo, rango.MinimoAbierto, -1.0L},
                                                  std::tuple{rango.Maximo, rango.MaximoAbierto, 1.0L}}) {
        if (std::isinf(extremo))
            continue;
        const long double d = paso(extremo);
        bordes.push_back({extremo + hacia * d, false});
        bordes.push_back({extremo, !abierto});
        bordes.push_back({extremo - hacia * d, rango.Admite(extremo - hacia * d)});
    }
    return bordes;
}

bool MismoRango(const stRangoValido& a, const stRangoValido& b)
{
    return a.Minimo == b.Minimo && a.MinimoAbierto == b.MinimoAbierto && a.Maximo == b.Maximo &&
           a.MaximoAbierto == b.MaximoAbierto && a.Marca == b.Marca;
}

std::string TextoRango(const stRangoValido& rango)
{
    const auto numero = [](long double v) { return std::isinf(v) ? std::string("inf") : platform::FloatToStr(v); };
    const bool abiertoAbajo = rango.MinimoAbierto || std::isinf(rango.Minimo);
    const bool abiertoArriba = rango.MaximoAbierto || std::isinf(rango.Maximo);
    return (abiertoAbajo ? "(" : "[") + numero(rango.Minimo) + ", " + numero(rango.Maximo) + (abiertoArriba ? ")" : "]");
}

} // namespace testsupport
