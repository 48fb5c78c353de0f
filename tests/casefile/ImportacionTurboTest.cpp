// The importer's turbo groups and compressor inlets: turbo groups stay on the desk when a
// later block is damaged, and an inlet joins the compressor whose own number its line gives,
// on the imported desk and on the desk its undo snapshot gives back.
#include <gtest/gtest.h>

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

// One turbo group with compressor 3 (a table map bounded by nothing) and the nodes given.
CasoPrueba CasoConCompresor(const std::string& nodos, int numeroNodos)
{
    CasoPrueba caso;
    caso.Turbo = "1\n0 0\n1\n1.0 25.0\n2\n1000 0 1 0.5\n2000 0.1 1.3 0.6";
    caso.Turbogrupos = "1\n1.0e+05 1 1 3 0 0 0\n0";
    caso.Nodos = std::to_string(numeroNodos) + "\n0\n0\n0\n0\n0\n0\n0\n0\n0\n" + nodos;
    // The compressor relation block holds the compressor's bound line.
    caso.Relacion = "0";
    std::string puntos;
    for (int i = 0; i < numeroNodos; ++i)
        puntos += std::to_string(300 + 100 * i) + " 400 0 0\n";
    caso.Coordenadas = "\n\n" + puntos + "\n\n50 50\n";
    return caso;
}

TEST_F(ImportacionTurboTest, AnInletJoinsTheCompressorOfItsNumberAndKeepsItThroughTheSnapshot)
{
    TfrmDesk* d = Importar(CasoConCompresor("17\n3\n15\n3", 2).Componer());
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

// An inlet whose compressor is not among the nodes built before it stops the nodes with 6436;
// what was built before it stays.
TEST_F(ImportacionTurboTest, AnInletWithoutItsCompressorBeforeItStopsTheNodes)
{
    const struct {
        const char* que;
        std::string nodos;
        std::size_t compresores;
    } casos[] = {
        {"a number no compressor has", "17\n3\n15\n4", 1},
        {"the inlet before its compressor", "15\n3\n17\n3", 0},
    };
    for (const auto& c : casos) {
        ui->ExpectBoxEndingWith(LoadStr(6436));
        TfrmDesk* d = Importar(CasoConCompresor(c.nodos, 2).Componer());
        ASSERT_EQ(ui->boxes.size(), 1u) << c.que;
        EXPECT_EQ(ui->boxes.back().caption, LoadStr(6400)) << c.que;
        EXPECT_TRUE(d->BuscarObjetosPorTipo<TEntradaCompresor>().empty()) << c.que;
        EXPECT_EQ(d->BuscarObjetosPorTipo<TCompresor>().size(), c.compresores) << c.que;
        ui->boxes.clear();
    }
}

// Block IX read, a later block damaged: the file is refused whole, and the turbo groups made
// while reading it go with it.
TEST_F(ImportacionTurboTest, AnErrorAfterTheTurboGroupBlockLeavesNoTurboGroup)
{
    CasoPrueba caso;
    caso.Turbogrupos = "2\n1.0e+05 1 0 0 0 0 0\n0\n2.0e+05 0 3.0e-04 0 0 0 0 0\n0";
    caso.Sensores = "1\n7 0 0";
    ui->ExpectBoxEndingWith(LoadStr(6457) + " 7");
    TfrmDesk* d = Importar(caso.Componer());
    EXPECT_TRUE(d->Objetos().empty());
}

} // namespace
