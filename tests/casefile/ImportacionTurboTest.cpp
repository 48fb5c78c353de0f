// The importer's turbo groups and compressor inlets: turbo groups stay on the desk when a
// later block is damaged, and an inlet joins the compressor whose own number its line gives,
// on the imported desk and on the desk its undo snapshot gives back.
#include <gtest/gtest.h>

#include <algorithm>

#include <QTemporaryDir>

#include "CasoPrueba.h"
#include "DeskFixture.h"
#include "model/Compresor.h"
#include "model/EntradaCompresor.h"
#include "model/FormatoProyecto.h"
#include "model/TurboGrupo.h"
#include "platform/Messages.h"
#include "platform/Stream.h"
#include "platform/Text.h"

using namespace platform;
using testsupport::CasoPrueba;
using testsupport::Entrada;
using testsupport::Entradas;

namespace {

class ImportacionTurboTest : public testsupport::DeskFixture {
protected:
    TfrmDesk* Importar(const std::string& texto)
    {
        return ImportarCaso(PathFromQ(dir.filePath("caso.VETRA")), texto);
    }

    // The desk's elements written as the undo snapshot and read back on a new desk.
    TfrmDesk* Instantanea(TfrmDesk* d)
    {
        MemoryStream proyecto;
        TFormatoProyecto(*d).Escribir(proyecto, true, 1, 1);
        auto* otro = new TfrmDesk(principal);
        principal->MostrarDesk(otro);
        proyecto.SetPosition(0);
        EXPECT_TRUE(otro->LeerDatosPCS(proyecto, 1, 1, false));
        return otro;
    }

    QTemporaryDir dir;
};

// One turbo group with compressor 3 (a table map bounded by nothing) and the two nodes given.
CasoPrueba CasoConCompresor(const std::string& primero, const std::string& segundo)
{
    const int numeroNodos = 2;
    CasoPrueba caso;
    caso.Turbo = "1\n" + Entrada("COMPRESOR", 1, "0 0\n1\n1.0 25.0\n2\n1000 0 1 0.5\n2000 0.1 1.3 0.6");
    caso.Turbogrupos = "1\n" + Entrada("TURBOGRUPO", 1, "1.0e+05 1 1 3 0 0 0\n0");
    // The compressor inlets' count is that of the nodes given.
    const int entradas = (primero.rfind("15\n", 0) == 0) + (segundo.rfind("15\n", 0) == 0);
    caso.Nodos = std::to_string(numeroNodos) + "\n0\n0\n0\n0\n0\n0\n0\n" + std::to_string(entradas) + "\n0\n" +
                 Entradas("NODO", {primero, segundo});
    // The compressor relation block holds the compressor's bound line.
    caso.Relacion = "1";
    std::string puntos;
    for (int i = 0; i < numeroNodos; ++i)
        puntos += std::to_string(300 + 100 * i) + " 400 0 0\n";
    // The run settings and the turbo group follow the nodes.
    caso.Coordenadas = "\n\n" + puntos + "\n\n50 50\n100 300\n";
    return caso;
}

TEST_F(ImportacionTurboTest, AnInletJoinsTheCompressorOfItsNumberAndKeepsItThroughTheSnapshot)
{
    TfrmDesk* d = Importar(CasoConCompresor("17\n3", "15\n3").Componer());
    const auto entradas = d->BuscarObjetosPorTipo<TEntradaCompresor>();
    const auto compresores = d->BuscarObjetosPorTipo<TCompresor>();
    ASSERT_EQ(entradas.size(), 1u);
    ASSERT_EQ(compresores.size(), 1u);
    EXPECT_EQ(entradas[0]->ObtenerCompresor(), compresores[0]);
    EXPECT_EQ(compresores[0]->ObtenerEntrada(), entradas[0]);
    EXPECT_EQ(entradas[0]->NumId, 2);

    TfrmDesk* otro = Instantanea(d);
    const auto entradas2 = otro->BuscarObjetosPorTipo<TEntradaCompresor>();
    const auto compresores2 = otro->BuscarObjetosPorTipo<TCompresor>();
    ASSERT_EQ(entradas2.size(), 1u);
    ASSERT_EQ(compresores2.size(), 1u);
    EXPECT_EQ(entradas2[0]->ObtenerCompresor(), compresores2[0]);
    EXPECT_EQ(compresores2[0]->NumCompresor, 3);
    EXPECT_EQ(entradas2[0]->NumId, 2);
}

// An inlet whose compressor is not among the nodes built before it refuses the file with 6436,
// naming the inlet's entry; nothing of the file is kept.
TEST_F(ImportacionTurboTest, AnInletWithoutItsCompressorBeforeItRefusesTheFile)
{
    // A number no compressor has is refused at its line; an inlet before its compressor at the
    // inlet's entry.
    const struct {
        const char* que;
        std::string primero, segundo, donde, porque;
    } casos[] = {
        {"a number no compressor has", "17\n3", "15\n4", "15\n4", "compressor 4" + LoadStr(34100)},
        {"the inlet before its compressor", "15\n3", "17\n3", "<NODO id='1'>", LoadStr(6436)},
    };
    for (const auto& c : casos) {
        const std::string texto = CasoConCompresor(c.primero, c.segundo).Componer();
        const std::size_t inicio = texto.find(c.donde) + (c.donde[0] == '<' ? 0 : 3);
        const auto linea = std::count(texto.begin(), texto.begin() + static_cast<std::ptrdiff_t>(inicio), '\n') + 1;
        ui->ExpectBoxEndingWith("Line " + std::to_string(linea) + ": " + c.porque);
        TfrmDesk* d = Importar(texto);
        ASSERT_EQ(ui->boxes.size(), 1u) << c.que;
        EXPECT_EQ(ui->boxes.back().caption, LoadStr(6400)) << c.que;
        EXPECT_TRUE(d->Objetos().empty()) << c.que;
        ui->boxes.clear();
    }
}

// Block IX read, a later block damaged: the file is refused whole, and the turbo groups made
// while reading it go with it.
TEST_F(ImportacionTurboTest, AnErrorAfterTheTurboGroupBlockLeavesNoTurboGroup)
{
    CasoPrueba caso;
    caso.Turbogrupos =
        "2\n" + Entradas("TURBOGRUPO", {"1.0e+05 1 0 0 0 0 0\n0", "2.0e+05 0 3.0e-04 0 0 0 0 0\n0"});
    caso.Sensores = "1\n" + Entrada("SENSOR", 1, "7 0 0");
    ui->ExpectBoxEndingWith(LoadStr(6457) + " 7");
    TfrmDesk* d = Importar(caso.Componer());
    EXPECT_TRUE(d->Objetos().empty());
}

} // namespace
