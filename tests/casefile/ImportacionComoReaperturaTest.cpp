// An imported desk is the desk it reopens as: whatever the check reads, the import sets as
// reopening a saved project does, so the example case imported and checked gives the same lines
// as after a save and reopen.
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

#include "CasoCompleto.h"
#include "DeskFixture.h"
#include "casefile/GestorEscrituraFicheros.h"
#include "casefile/ValidacionCaso.h"
#include "platform/Text.h"

namespace {

class ImportacionComoReaperturaTest : public testsupport::DeskFixture {
protected:
    QTemporaryDir carpeta;
};

TEST_F(ImportacionComoReaperturaTest, TheExampleCaseGivesTheSameCheckLinesImportedAndReopened)
{
    // The compressor's duct starts at 1.84 bar, within 0.1 bar of what the compressor's map gives
    // at its group's starting speed (1.85 bar): at 1.2 bar the check warns, naming that pressure.
    const std::string tubo2 = "3 5 2 1 1.000000e-02 4.000000e+01 4.500000e+01 1.840000e+00";
    const struct {
        const char* nombre;
        std::string texto, cambio;
        std::string linea;  // a line the check must give, or none
    } casos[] = {
        {"as it stands", "", "", ""},
        {"the compressor's duct at 1.2 bar", tubo2, "3 5 2 1 1.000000e-02 4.000000e+01 4.500000e+01 1.200000e+00",
         "WARNING: Compressor number 1: Improper initial pressure in the duct fixed to it. \n Compressor pressure "
         "for the initial speed (bar):1.841"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        TfrmDesk* importado = ImportarCaso(platform::PathFromQ(carpeta.filePath(QStringLiteral("motor.VETRA"))),
                                           testsupport::CasoMotorCon(c.texto, c.cambio));
        const std::vector<std::string> lineas = TValidacionCaso(*importado).Validar().Mensajes();
        const std::string proyecto = platform::PathFromQ(carpeta.filePath(QStringLiteral("motor.PCS")));
        ASSERT_TRUE(importado->GuardarFicheroPCS(proyecto));
        auto* reabierto = new TfrmDesk(proyecto, principal);
        principal->MostrarDesk(reabierto);
        EXPECT_EQ(lineas, TValidacionCaso(*reabierto).Validar().Mensajes());
        if (c.linea.empty())
            EXPECT_TRUE(lineas.empty());
        else
            EXPECT_NE(std::find(lineas.begin(), lineas.end(), c.linea), lineas.end()) << testing::PrintToString(lineas);
        delete reabierto;
        delete importado;
    }
}

// The network of every element kind, imported, saved as a project and reopened, writes the case
// file it was imported from: nothing the import takes is lost on the way (a heat release law's
// Wiebe functions, the order of the external-calculation signals, ...).
TEST_F(ImportacionComoReaperturaTest, TheNetworkOfEveryKindImportedAndReopenedWritesTheSameCaseFile)
{
    TfrmDesk* red = NuevoDesk();
    testsupport::CasoCompleto(red);
    const std::string texto = testsupport::TextoCasoCompleto(red, *ui);
    ASSERT_FALSE(texto.empty());
    TfrmDesk* importado = ImportarCaso(platform::PathFromQ(carpeta.filePath(QStringLiteral("red.VETRA"))), texto);
    ASSERT_FALSE(importado->Objetos().empty());
    // Every block's ports stand right after it, as the import put the blocks in their order.
    const std::vector<TObjeto*> objetos = importado->Objetos();
    for (std::size_t i = 1; i < objetos.size(); ++i) {
        if (const TObjeto* bloque = objetos[i]->Contenedor()) {
            EXPECT_TRUE(objetos[i - 1] == bloque || objetos[i - 1]->Contenedor() == bloque) << i;
        }
    }
    const std::string proyecto = platform::PathFromQ(carpeta.filePath(QStringLiteral("red.PCS")));
    ASSERT_TRUE(importado->GuardarFicheroPCS(proyecto));
    auto* reabierto = new TfrmDesk(proyecto, principal);
    principal->MostrarDesk(reabierto);
    // The writer offers to save the sensors' order each time: no.
    ui->answerEveryBox = platform::IDNO;
    for (TfrmDesk* d : {importado, reabierto}) {
        TGestorEscrituraFicheros escritor(*d);
        escritor.Comprobar();
        ASSERT_FALSE(escritor.HayErrores());
        escritor.Componer("red.VETRA");
        EXPECT_EQ(escritor.Texto(), texto) << (d == importado ? "imported" : "reopened");
    }
    delete reabierto;
    delete importado;
}

// A result group whose order a user changed by hand, in the network of every kind: kept where it
// agrees with the file's other lists (it is the order of a desk), written back in the desk's
// order where an external-calculation section or an earlier list disagrees.
TEST_F(ImportacionComoReaperturaTest, AResultGroupReorderedByHandComesBackAsFarAsTheFilesOtherListsAllow)
{
    TfrmDesk* red = NuevoDesk();
    testsupport::CasoCompleto(red);
    const std::string texto = testsupport::TextoCasoCompleto(red, *ui);
    ASSERT_FALSE(texto.empty());
    const struct {
        const char* caso;
        std::string antes, despues;
        bool tomado;  // whether the file written keeps the change
    } casos[] = {
        {"the instantaneous sensors, which no other list orders",
         "<RESULTADOS_INSTANTANEOS id='EN_SENSORES'>\n2\n3 2 0 1 \n1 2 0 1 \n",
         "<RESULTADOS_INSTANTANEOS id='EN_SENSORES'>\n2\n1 2 0 1 \n3 2 0 1 \n", true},
        {"the mean cylinders, against their external-calculation section",
         "<RESULTADOS_MEDIOS id='EN_CILINDROS'>\n2\n2 3 0 4 27 \n1 3 0 4 27 \n",
         "<RESULTADOS_MEDIOS id='EN_CILINDROS'>\n2\n1 3 0 4 27 \n2 3 0 4 27 \n", false},
        {"the instantaneous compressors, against the mean ones",
         "<RESULTADOS_INSTANTANEOS id='EN_COMPRESORES'>\n3\n3 3 0 2 5 \n1 3 0 2 5 \n",
         "<RESULTADOS_INSTANTANEOS id='EN_COMPRESORES'>\n3\n1 3 0 2 5 \n3 3 0 2 5 \n", false},
    };
    ui->answerEveryBox = platform::IDNO;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        std::string cambiado = texto;
        const std::size_t donde = cambiado.find(c.antes);
        ASSERT_NE(donde, std::string::npos);
        cambiado.replace(donde, c.antes.size(), c.despues);
        const std::string ruta = platform::PathFromQ(carpeta.filePath(QStringLiteral("red.VETRA")));
        TfrmDesk* importado = ImportarCaso(ruta, cambiado);
        ASSERT_FALSE(importado->Objetos().empty());
        TGestorEscrituraFicheros escritor(*importado);
        escritor.Comprobar();
        ASSERT_FALSE(escritor.HayErrores());
        escritor.Componer("red.VETRA");
        EXPECT_EQ(escritor.Texto(), c.tomado ? cambiado : texto);
        delete importado;
    }
}

} // namespace
