// The network of every element kind with its reals holding all of a float's digits, as values
// typed with more digits than the case file prints, or read from a lift file with six decimals,
// leave them: the case file written from it imports, and writes the same bytes again; saved as a
// project and reopened, it writes them too. What the writer works out from other values (a cam
// valve's mean swirl coefficient) it works out from the values as it prints them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <variant>

#include <QTemporaryDir>

#include "CasoCompleto.h"
#include "DeskFixture.h"
#include "casefile/GestorEscrituraFicheros.h"
#include "casefile/ValidacionCaso.h"
#include "model/FicherosValvula.h"
#include "model/Valvula.h"
#include "platform/CFormat.h"
#include "platform/Text.h"

namespace {

// The value pasos float steps up (down for pasos below 0).
float Pasos(float v, int pasos)
{
    for (int i = 0; i < std::abs(pasos); ++i)
        v = std::nextafter(v, pasos > 0 ? HUGE_VALF : -HUGE_VALF);
    return v;
}

// Every float of each element's limited and free rows a few float steps off its value, where it
// stays in its range and the check passes: all of an element's at once where the check takes
// that, else one by one, three steps or one, up or down. 0 stays 0, as a user types it.
void DesplazarReales(TDesk& desk)
{
    const auto sinErrores = [&desk] { return TValidacionCaso(desk).Validar().Errores.empty(); };
    for (TObjeto* o : desk.Objetos()) {
        const stFilasLimitadas filas = o->FilasLimitadas();
        std::vector<float*> reales;
        const auto anadir = [&reales](const std::vector<TCampoLimitado>& campos) {
            for (const TCampoLimitado& campo : campos)
                if (float* const* p = std::get_if<float*>(&campo);
                    p && **p != 0 && std::find(reales.begin(), reales.end(), *p) == reales.end())
                    reales.push_back(*p);
        };
        for (const stFilaLimitada& f : filas.Filas)
            anadir(f.Campos);
        for (const stFilaLibre& l : filas.Libres)
            anadir(l.Campos);
        std::vector<float> antes;
        for (float* p : reales) {
            antes.push_back(*p);
            *p = Pasos(*p, 3);
        }
        if (sinErrores())
            continue;
        for (std::size_t i = 0; i < reales.size(); ++i)
            *reales[i] = antes[i];
        for (std::size_t i = 0; i < reales.size(); ++i)
            for (int pasos : {3, -3, 1, -1}) {
                *reales[i] = Pasos(antes[i], pasos);
                if (sinErrores())
                    break;
                *reales[i] = antes[i];
            }
    }
}

// The first cam valve's swirl table changes along the lift, and its lift law holds a lift typed
// with more digits than the file prints and one a float step below the table's end; the second
// one's lift law is read from a lift file with six decimals, some past its table's end. The
// valves that share their data get it too.
void ValvulasConTodasLasCifras(TfrmDesk& desk)
{
    const std::vector<TValvula*> valvulas = desk.BuscarObjetosPorTipo<TValvula>();
    ASSERT_GE(valvulas.size(), 2u);
    TValvula* a = valvulas[0];
    const auto otra =
        std::find_if(valvulas.begin(), valvulas.end(), [a](TValvula* v) { return v->IdTipo != a->IdTipo; });
    ASSERT_NE(otra, valvulas.end());
    TValvula* b = *otra;
    const float torbellinos[] = {0.1f, 0.3f, 0.6f};
    a->CoefFlujo.resize(3, a->CoefFlujo.back());
    for (std::size_t i = 0; i < 3; ++i)
        a->CoefFlujo[i].CoefTorbellino = Pasos(torbellinos[i], 1);
    // Rows at 0, 1.47 and 2.94 mm, the interval three float steps above 1.47, which the file
    // prints as 1.47: the lift a step below the table's end prints as 2.940001, past the end
    // the printed interval gives.
    a->Datos.IntervaloLevantamiento = Pasos(1.47f, 3);
    const float fin = static_cast<float>(2.0L * a->Datos.IntervaloLevantamiento);
    a->Levantamientos = {Pasos(0.5f, 1), Pasos(1.5f, -1), 2.7117522f, std::nextafter(fin, 0.0f), Pasos(2.5f, 2), 0.25f};
    b->CoefFlujo[0].CoefTorbellino = Pasos(0.125f, 1);
    b->CoefFlujo[1].CoefTorbellino = Pasos(0.35f, -1);
    std::string fichero = "30\n";
    for (int k = 0; k < 30; ++k)
        fichero += platform::CFormat("%.6f\n", 0.05 + 3.1 * std::sin(3.14159265358979 * k / 29) + k * 1e-5);
    ASSERT_TRUE(LeerTextoLevantamientos(fichero, b->Levantamientos));
    for (TValvula* v : valvulas)
        for (TValvula* origen : {a, b})
            if (v != origen && v->IdTipo == origen->IdTipo)
                v->CopiarDatos(origen);
}

class IdaVueltaRealesTest : public testsupport::DeskFixture {
protected:
    std::string Ruta(const char* nombre) const
    {
        return platform::PathFromQ(carpeta.filePath(QString::fromLatin1(nombre)));
    }
    // The case file the desk writes; the sensors-order report it offers is declined.
    std::string Texto(TfrmDesk* d)
    {
        TGestorEscrituraFicheros escritor(*d);
        escritor.Comprobar();
        EXPECT_FALSE(escritor.HayErrores());
        ui->answerEveryBox = platform::IDNO;
        escritor.Componer("red.VETRA");
        return escritor.Texto();
    }
    // Saved as a project and opened again.
    TfrmDesk* Reabierto(TfrmDesk* d, const char* nombre)
    {
        const std::string proyecto = Ruta(nombre);
        EXPECT_TRUE(d->GuardarFicheroPCS(proyecto));
        auto* reabierto = new TfrmDesk(proyecto, principal);
        principal->MostrarDesk(reabierto);
        return reabierto;
    }
    QTemporaryDir carpeta;
};

TEST_F(IdaVueltaRealesTest, TheNetworkOfEveryKindWithAllOfAFloatsDigitsComesBackByteForByte)
{
    TfrmDesk* red = NuevoDesk();
    testsupport::CasoCompleto(red);
    DesplazarReales(*red);
    ValvulasConTodasLasCifras(*red);
    const stResultadoValidacion comprobado = TValidacionCaso(*red).Validar();
    ASSERT_EQ(comprobado.Errores, std::vector<std::string>{});
    const std::string texto = Texto(red);
    ASSERT_FALSE(texto.empty());
    TfrmDesk* importado = ImportarCaso(Ruta("red.VETRA"), texto);
    ASSERT_EQ(importado->Objetos().size(), red->Objetos().size());
    EXPECT_EQ(Texto(importado), texto) << "imported";
    EXPECT_EQ(Texto(Reabierto(importado, "importado.PCS")), texto) << "imported, saved and reopened";
    EXPECT_EQ(Texto(Reabierto(red, "red.PCS")), texto) << "saved and reopened";
}

} // namespace
