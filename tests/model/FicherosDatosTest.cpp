// Every small data file a dialog loads (CL, LUM, CD, FLU, LEV, T1D, point files, result
// templates), damaged in the same ways: each damage refuses the file, names its line, and leaves
// what was loaded before as it was (a file cut inside its last value, whose last line then lacks
// the line break its writer ends it with, and a control byte at either end of a number among
// them). What the program writes reads back as it was, a discharge
// coefficient outside 0 to 1 is refused where a file brings it, and a list whose file would be
// refused is not written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "FicherosMapa.h"
#include "model/FicheroPuntos.h"
#include "model/FicheroTabla1D.h"
#include "model/FicherosCoefDescarga.h"
#include "model/FicherosValvula.h"
#include "CajaFichero.h"
#include "model/MensajeFichero.h"
#include "platform/Messages.h"
#include "viewers/PlantillaResultados.h"

namespace {

// A reading over a list that already holds something: whether the text was taken, and whether the
// list was left as it was.
using TLectura = std::function<bool(const std::string& texto, std::string* motivo, bool& intacta)>;

template <class R, class Leer>
TLectura Lector(Leer leer, R marca)
{
    return [leer, marca](const std::string& t, std::string* m, bool& intacta) {
        std::vector<R> lista{marca};
        const bool tomado = leer(t, lista, m);
        intacta = lista.size() == 1 && std::memcmp(&lista[0], &marca, sizeof(R)) == 0;
        return tomado;
    };
}

TFicheroPuntos PuntosDeCoeficientes()
{
    TFicheroPuntos f(3);
    f.Rangos({{magnitud::kCoefDescarga}, {magnitud::kCoefDescarga}, {magnitud::kCoefDescarga}});
    return f;
}

// One kind of file: a text as the program writes it, three points, whose first value Objetivo
// (its text unique in the file) stands on line Linea; a value its range refuses in that place
// (none when the value is free), and the kind's reader.
struct Tipo {
    const char* Nombre;
    std::string Texto;
    std::string Objetivo;
    std::size_t Linea;
    bool ConCuenta;
    bool Numeros;  // its words are numbers (a template's are names)
    std::string FueraDeRango;
    TLectura Leer;
    bool Cerrado = true;  // its writer ends its last line with a line break, as every other one
};

std::vector<Tipo> Tipos()
{
    const TFicheroPuntos puntos = PuntosDeCoeficientes();
    return {
        {"CL", TextoCL({0.5f, 0.25f, 0.75f}), "0.500000", 2, true, true, "1.01",
         Lector<float>([](auto& t, auto& l, auto* m) { return LeerTextoCL(t, l, m); }, 7.0f)},
        {"LUM", TextoLUM({{0.001f, 0.5f, 0.45f}, {0.002f, 0.6f, 0.55f}, {0.003f, 0.7f, 0.65f}}), "0.500000", 2, true,
         true, "1.01",
         Lector<stCoefDescargaLumbrera>([](auto& t, auto& l, auto* m) { return LeerTextoLUM(t, l, m); }, {7, 8, 9})},
        {"CD", TextoCD({{10, 0.5f, 0.45f}, {20, 0.6f, 0.55f}, {30, 0.7f, 0.65f}}), "0.500000", 2, true, true, "-0.01",
         Lector<stCoefDescargaDiscoRotativo>([](auto& t, auto& l, auto* m) { return LeerTextoCD(t, l, m); },
                                             {7, 8, 9})},
        {"FLU", TextoCoefFlujo({{0.4f, 0.5f, 0.1f}, {0.3f, 0.6f, -0.2f}, {0.35f, 0.65f, 0.25f}}), "0.500000", 2, true,
         true, "1.01",
         Lector<stCoefFlujoValvula>([](auto& t, auto& l, auto* m) { return LeerTextoCoefFlujo(t, l, m); }, {7, 8, 9})},
        {"LEV", TextoLevantamientos({0.5f, 1.25f, 2.5f}), "0.500000", 2, true, true, "-0.5",
         Lector<float>([](auto& t, auto& l, auto* m) { return LeerTextoLevantamientos(t, l, m); }, 7.0f)},
        {"T1D", TFicheroTabla1D::Texto({{0.5f, 1}, {1.5f, 2}, {2.5f, 3}}), "0.500000", 2, true, true, "",
         Lector<stFilaTabla1D>([](auto& t, auto& l, auto* m) { return TFicheroTabla1D::LeerTexto(t, l, m); }, {7, 8})},
        {"points", puntos.Texto({0.5f, 0.25f, 0.75f, 0.1f, 0.2f, 0.3f, 0.4f, 0.6f, 0.7f}), "5.000000e-01", 2, false,
         true, "1.01",
         [puntos](const std::string& t, std::string* m, bool& intacta) {
             std::vector<float> lista{7, 8, 9};
             const bool tomado = puntos.LeerTexto(t, lista, m);
             intacta = lista == std::vector<float>{7, 8, 9};
             return tomado;
         },
         false},
        {"template", TextoPlantillaResultados({{"TIME", "t"}, {"P1", "p"}, {"T1", "temp"}}), "TIME", 2, true, false,
         std::string(400, 'w'),
         [](const std::string& t, std::string* m, bool& intacta) {
             std::vector<stParCabecera> lista{{"keep", "k"}};
             const bool tomado = LeerPlantillaResultados(t.data(), t.size(), lista, m) == ResultadoPlantilla::Leida;
             intacta = lista.size() == 1 && lista[0].Nombre == "keep" && lista[0].Cabecera == "k";
             return tomado;
         }},
    };
}

std::string Cambiar(std::string texto, const std::string& que, const std::string& por)
{
    return texto.replace(texto.find(que), que.size(), por);
}

// A damage to a kind's text, none when it does not apply; EnObjetivo: the refusal names the
// target's line; Mensaje (when not 0): the message that says why.
struct Dano {
    const char* Nombre;
    bool EnObjetivo;
    std::function<std::string(const Tipo&)> Aplicar;
    int Mensaje = 0;
};

// The text cut inside its last word, whose first three bytes are left (0.750000 read as 0.7,
// a heading "t_in" as "t_i").
std::string CortadaEnLaUltima(const std::string& texto)
{
    const std::size_t fin = texto.find_last_not_of(" \r\n");
    const std::size_t inicio = texto.find_last_of(" \n", fin) + 1;
    return texto.substr(0, std::min(fin, inicio + 2));
}

const std::vector<Dano>& Danos()
{
    static const std::vector<Dano> danos = {
        {"NaN", true, [](const Tipo& t) { return t.Numeros ? Cambiar(t.Texto, t.Objetivo, "nan") : ""; }},
        {"infinity", true, [](const Tipo& t) { return t.Numeros ? Cambiar(t.Texto, t.Objetivo, "-inf") : ""; }},
        {"decimal comma", true,
         [](const Tipo& t) { return t.Numeros ? Cambiar(t.Texto, t.Objetivo, Cambiar(t.Objetivo, ".", ",")) : ""; }},
        {"0-10", true, [](const Tipo& t) { return t.Numeros ? Cambiar(t.Texto, t.Objetivo, "0-10") : ""; }},
        {"blank inside a number", true,
         [](const Tipo& t) { return Cambiar(t.Texto, t.Objetivo, t.Objetivo.substr(0, 2) + " " + t.Objetivo.substr(2)); }},
        {"line break inside a number", false,
         [](const Tipo& t) { return Cambiar(t.Texto, t.Objetivo, t.Objetivo.substr(0, 2) + "\n" + t.Objetivo.substr(2)); }},
        {"count short", false, [](const Tipo& t) { return t.ConCuenta ? Cambiar(t.Texto, "3\n", "2\n") : ""; }},
        {"count long", false, [](const Tipo& t) { return t.ConCuenta ? Cambiar(t.Texto, "3\n", "4\n") : ""; }},
        {"count raised to 9", false, [](const Tipo& t) { return t.ConCuenta ? Cambiar(t.Texto, "3\n", "9\n") : ""; }},
        {"cut after the count", false,
         [](const Tipo& t) { return t.ConCuenta ? t.Texto.substr(0, t.Texto.find('\n') + 1) : ""; }},
        {"text after the last point", false, [](const Tipo& t) { return t.Texto + "\njunk\n"; }},
        {"out of range", true,
         [](const Tipo& t) { return t.FueraDeRango.empty() ? "" : Cambiar(t.Texto, t.Objetivo, t.FueraDeRango); }},
        {"cut inside the last value", false, [](const Tipo& t) { return t.Cerrado ? CortadaEnLaUltima(t.Texto) : ""; },
         TLectorTexto::kMensajeSinSaltoFinal},
        {"the last line's break lost", false,
         [](const Tipo& t) { return t.Cerrado ? t.Texto.substr(0, t.Texto.find_last_not_of(" \n") + 1) : ""; },
         TLectorTexto::kMensajeSinSaltoFinal},
        {"NUL after a number", true,
         [](const Tipo& t) { return t.Numeros ? Cambiar(t.Texto, t.Objetivo, t.Objetivo + std::string(1, '\0')) : ""; }},
        {"control byte before a number", true,
         [](const Tipo& t) { return t.Numeros ? Cambiar(t.Texto, t.Objetivo, "\x01" + t.Objetivo) : ""; }},
        {"DEL after a number", true,
         [](const Tipo& t) { return t.Numeros ? Cambiar(t.Texto, t.Objetivo, t.Objetivo + "\x7f") : ""; }},
    };
    return danos;
}

TEST(FicherosDatosTest, EveryDamageRefusesEveryKindNamingTheLineAndKeepsTheList)
{
    for (const Tipo& tipo : Tipos()) {
        SCOPED_TRACE(tipo.Nombre);
        bool intacta = true;
        ASSERT_TRUE(tipo.Leer(tipo.Texto, nullptr, intacta)) << tipo.Texto;
        EXPECT_FALSE(intacta);
        for (const Dano& dano : Danos()) {
            SCOPED_TRACE(dano.Nombre);
            const std::string texto = dano.Aplicar(tipo);
            if (texto.empty())
                continue;
            std::string motivo;
            intacta = false;
            EXPECT_FALSE(tipo.Leer(texto, &motivo, intacta)) << texto;
            EXPECT_TRUE(intacta);
            EXPECT_EQ(motivo.rfind(dano.EnObjetivo ? EnLinea(tipo.Linea) : "Line ", 0), 0u) << motivo;
            if (dano.Mensaje != 0) {
                EXPECT_NE(motivo.find(platform::LoadStr(dano.Mensaje)), std::string::npos) << motivo;
            }
        }
    }
}

// Each kind's own text, with LF or CR LF line ends, is taken; written again it gives the same bytes.
TEST(FicherosDatosTest, EachKindReadsBackWhatItWrote)
{
    const std::vector<float> cl{0.5f, 1.0f / 3, 0, 1, 1.234567e-5f};
    const std::vector<stCoefDescargaLumbrera> lum{{0, 0.6f, 0.55f}, {0.0054321f, 1, 0}};
    const std::vector<stCoefDescargaDiscoRotativo> cd{{-35.5f, 0.5f, 0.45f}, {720.25f, 1, 0}};
    const std::vector<stCoefFlujoValvula> flu{{0.4f, 0.5f, -0.1f}, {1, 0, 123.456789f}};
    const std::vector<float> lev{0, 2.25f, 9.87654321f};
    const std::vector<stFilaTabla1D> t1d{{-1e6f, 2.5f}, {1.0f / 3, -7}};
    const std::vector<float> pts{0.5f, 0.25f, 1, 0, 1e-7f, 0.999f};
    const std::vector<stParCabecera> plt{{"TIME", "t"}, {"P1", "p_in"}};
    const TFicheroPuntos puntos = PuntosDeCoeficientes();
    for (const char* fin : {"\n", "\r\n"}) {
        SCOPED_TRACE(fin == std::string("\n") ? "LF" : "CR LF");
        const auto conFin = [fin](std::string t) {
            for (std::size_t p = 0; (p = t.find('\n', p)) != std::string::npos; p += std::strlen(fin))
                t.replace(p, 1, fin);
            return t;
        };
        std::vector<float> v;
        ASSERT_TRUE(LeerTextoCL(conFin(TextoCL(cl)), v));
        EXPECT_EQ(TextoCL(v), TextoCL(cl));
        EXPECT_EQ(v, cl);
        std::vector<stCoefDescargaLumbrera> l;
        ASSERT_TRUE(LeerTextoLUM(conFin(TextoLUM(lum)), l));
        EXPECT_EQ(TextoLUM(l), TextoLUM(lum));
        std::vector<stCoefDescargaDiscoRotativo> c;
        ASSERT_TRUE(LeerTextoCD(conFin(TextoCD(cd)), c));
        EXPECT_EQ(TextoCD(c), TextoCD(cd));
        std::vector<stCoefFlujoValvula> f;
        ASSERT_TRUE(LeerTextoCoefFlujo(conFin(TextoCoefFlujo(flu)), f));
        EXPECT_EQ(TextoCoefFlujo(f), TextoCoefFlujo(flu));
        ASSERT_TRUE(LeerTextoLevantamientos(conFin(TextoLevantamientos(lev)), v));
        EXPECT_EQ(v, lev);
        std::vector<stFilaTabla1D> t;
        ASSERT_TRUE(TFicheroTabla1D::LeerTexto(conFin(TFicheroTabla1D::Texto(t1d)), t));
        EXPECT_EQ(TFicheroTabla1D::Texto(t), TFicheroTabla1D::Texto(t1d));
        ASSERT_TRUE(puntos.LeerTexto(conFin(puntos.Texto(pts)), v));
        EXPECT_EQ(v, pts);
        const std::string p = conFin(TextoPlantillaResultados(plt));
        std::vector<stParCabecera> pares;
        ASSERT_EQ(LeerPlantillaResultados(p.data(), p.size(), pares), ResultadoPlantilla::Leida);
        EXPECT_EQ(TextoPlantillaResultados(pares), TextoPlantillaResultados(plt));
    }
}

// -0.01 and 1.01 are refused in every coefficient column of every list, 0 and 1 taken.
TEST(FicherosDatosTest, DischargeCoefficientsOutsideZeroToOneAreRefusedInEveryList)
{
    for (const float cd : {-0.01f, 0.0f, 1.0f, 1.01f}) {
        SCOPED_TRACE(cd);
        const bool admitido = cd >= 0 && cd <= 1;
        std::vector<float> v;
        std::vector<stCoefDescargaLumbrera> l;
        std::vector<stCoefDescargaDiscoRotativo> c;
        std::vector<stCoefFlujoValvula> f;
        std::string motivo;
        EXPECT_EQ(LeerTextoCL(TextoCL({0.5f, cd}), v, &motivo), admitido);
        EXPECT_EQ(LeerTextoLUM(TextoLUM({{0.001f, cd, 0.5f}}), l), admitido);
        EXPECT_EQ(LeerTextoLUM(TextoLUM({{0.001f, 0.5f, cd}}), l), admitido);
        EXPECT_EQ(LeerTextoCD(TextoCD({{-90, cd, 0.5f}}), c), admitido);
        EXPECT_EQ(LeerTextoCD(TextoCD({{-90, 0.5f, cd}}), c), admitido);
        EXPECT_EQ(LeerTextoCoefFlujo(TextoCoefFlujo({{cd, 0.5f, 0}}), f), admitido);
        EXPECT_EQ(LeerTextoCoefFlujo(TextoCoefFlujo({{0.5f, cd, 0}}), f), admitido);
        if (!admitido) {
            EXPECT_EQ(motivo.rfind(EnLinea(3), 0), 0u) << motivo;
        }
    }
}

class FicherosDatosCajaTest : public testsupport::FicherosMapaFixture {};

// The box names the file, the line and why; a list its own file would refuse is not written.
TEST_F(FicherosDatosCajaTest, TheBoxNamesFileAndLineAndAnUnreadableSaveWritesNothing)
{
    const std::string cl = Escribir("entrada.CL", "3\n0.5\nnan\n0.7\n");
    std::vector<float> cds{0.1f, 0.2f, 0.3f, 0.4f};
    ui->ExpectBoxStartingWith(testsupport::CajaFichero(cl, platform::LoadStr(202) + "\n" + EnLinea(3) + "\"nan\""));
    EXPECT_FALSE(LeerFicheroCL(cl, cds));
    ui->CheckBoxes();
    EXPECT_EQ(cds, (std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f}));

    const std::string nuevo = Ruta("salida.CL");
    ui->ExpectBoxStartingWith(testsupport::CajaFichero(nuevo, platform::LoadStr(32606) + "\n" + EnLinea(3)));
    EXPECT_FALSE(EscribirFicheroCL(nuevo, {0.5f, -5, 7}));
    ui->CheckBoxes();
    EXPECT_EQ(Leer(nuevo), "<missing>");
    ASSERT_TRUE(EscribirFicheroCL(nuevo, {0.5f, 1}));
    ASSERT_TRUE(LeerFicheroCL(nuevo, cds));
    EXPECT_EQ(cds, (std::vector<float>{0.5f, 1}));
}

} // namespace
