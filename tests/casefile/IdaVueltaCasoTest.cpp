// Write -> import -> write of a case file gives the same bytes, for the kinds the importer
// builds.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "DeskFixture.h"
#include "TuboCaso.h"
#include "casefile/GestorEscrituraFicheros.h"
#include "casefile/ValidacionCaso.h"
#include "model/Ejecucion.h"
#include "model/NodoPerdidaPresion.h"
#include "model/NodoSimple.h"
#include "platform/Text.h"

namespace {

std::string Leer(const std::string& ruta)
{
    QFile f(platform::PathToQ(ruta));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll().toStdString();
}

class IdaVueltaCasoTest : public testsupport::UnDeskFixture {
protected:
    std::string Ruta(const char* nombre) const { return platform::PathFromQ(dir.filePath(QString::fromLatin1(nombre))); }
    QTemporaryDir dir;
};

TEST_F(IdaVueltaCasoTest, NodesPipesAndResultRequestsComeBackByteForByte)
{
    auto* atmosfera = new TNodoSimple(desk, 150, 200, 10);
    atmosfera->NumId = 1;
    auto* union_ = new TNodoSimple(desk, 350, 200, 0);
    union_->NumId = 2;
    auto* perdida = new TNodoPerdidaPresion(desk, 550, 200, 17);
    perdida->NumId = 3;
    perdida->CoefPerdida = 2.5f;
    auto* remanso = new TNodoSimple(desk, 750, 260, 12);
    remanso->NumId = 4;
    remanso->Datos.Presion = 1.5f;
    remanso->Datos.Temperatura = 30.0f;
    TTubo* t1 = testsupport::TuboCaso(desk, atmosfera, union_, 1);
    stResMediosTubo medio{};
    medio.Distancia = 0.5f;
    medio.TempGas = medio.Velocidad = true;
    t1->ResMedios.push_back(medio);
    stResInstantTubo instantaneo{};
    instantaneo.Distancia = 0.25f;
    instantaneo.Velocidad = true;
    t1->ResInstant.push_back(instantaneo);
    t1->ObtenerResET = true;
    testsupport::TuboCaso(desk, union_, perdida, 2)->DatosGenerales.CoefFriccion = 1.5f;
    TTubo* t3 = testsupport::TuboCaso(desk, perdida, remanso, 3);
    t3->Tramos.push_back({0.5f, 0.04f});
    t3->ModeloCalculo = {0, 1, 4, 0.8f, 2.0f};
    auto* ejecucion = desk->BuscarObjetosPorTipo<TEjecucion>().front();
    ejecucion->ResET.Presion = true;
    ejecucion->Resultados.IntervaloMuestreo = 0.001f;
    ejecucion->Datos.Ciclos = 0.5f;
    // Free-text lines come back without leading blanks, so none are given here.
    ejecucion->LineasLibres = {"first", "second line"};
    desk->ActualizarDibujo();

    EXPECT_EQ(std::vector<std::string>{}, TValidacionCaso(*desk).Validar().Mensajes());
    const std::string a = Ruta("a.VETRA"), b = Ruta("b.VETRA");
    ASSERT_EQ(0, TGestorEscrituraFicheros(*desk).EscribirFichero(a));
    auto* importado = new TfrmDesk(a, principal);
    principal->MostrarDesk(importado);
    EXPECT_EQ(importado->Objetos().size(), desk->Objetos().size());
    ASSERT_EQ(0, TGestorEscrituraFicheros(*importado).EscribirFichero(b));
    const std::string escritoA = Leer(a);
    ASSERT_FALSE(escritoA.empty());
    EXPECT_EQ(escritoA, Leer(b));

    // Saved as a project and opened again, it still writes the same case file.
    const std::string proyecto = Ruta("a.pcs"), c = Ruta("c.VETRA");
    ASSERT_TRUE(importado->GuardarFicheroPCS(proyecto));
    auto* reabierto = new TfrmDesk(proyecto, principal);
    principal->MostrarDesk(reabierto);
    ASSERT_EQ(0, TGestorEscrituraFicheros(*reabierto).EscribirFichero(c));
    EXPECT_EQ(escritoA, Leer(c));
}

} // namespace
