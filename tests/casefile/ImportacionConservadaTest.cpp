// What the importer accepts, the desk keeps: a value the element's record cannot hold, a link
// its element refuses, a side that is no side or a place outside the drawing area is handled
// on the way in, so that the project saved from the imported desk opens as the same desk and
// writes the same case file.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include <QFile>
#include <QTemporaryDir>

#include "CasoPrueba.h"
#include "DeskFixture.h"
#include "casefile/GestorEscrituraFicheros.h"
#include "model/DepositoVolCte.h"
#include "model/Lumbrera.h"
#include "model/NodoSimple.h"
#include "model/Tubo.h"
#include "model/Turbina.h"
#include "model/UnionTurbina.h"
#include "platform/Messages.h"
#include "platform/Text.h"

using namespace platform;
using testsupport::CasoPrueba;

namespace {

// What a desk shows of itself: its elements (kind, number, centre) and its case file.
struct stVista {
    std::vector<std::tuple<std::int16_t, std::int32_t, int, int>> Elementos;
    std::string Caso;
};

class ImportacionConservadaTest : public testsupport::DeskFixture {
protected:
    std::string Ruta(const char* nombre) const { return PathFromQ(dir.filePath(QString::fromUtf8(nombre))); }

    TfrmDesk* Importar(const std::string& texto)
    {
        return ImportarCaso(Ruta("caso.VETRA"), texto);
    }

    // The desk saved as a project and the project opened on a new desk.
    TfrmDesk* Reabrir(TfrmDesk* d)
    {
        const std::string f = Ruta("caso.PCS");
        EXPECT_TRUE(d->GuardarFicheroPCS(f));
        auto* abierto = new TfrmDesk(f, principal);
        principal->MostrarDesk(abierto);
        return abierto;
    }

    static stVista Vista(TfrmDesk* d)
    {
        stVista v;
        for (const TObjeto* o : d->Objetos())
            v.Elementos.emplace_back(o->TipoObjeto, o->NumId, o->Left() + o->Width() / 2, o->Top() + o->Height() / 2);
        std::sort(v.Elementos.begin(), v.Elementos.end());
        TGestorEscrituraFicheros escritor(*d);
        escritor.Comprobar();
        if (!escritor.HayErrores()) {
            escritor.Componer("caso.VETRA");
            v.Caso = escritor.Texto();
        }
        return v;
    }

    // Imported, saved and reopened: the same elements at the same places, the same case file.
    TfrmDesk* IdaYVuelta(const std::string& texto)
    {
        TfrmDesk* d = Importar(texto);
        const stVista importado = Vista(d);
        const stVista reabierto = Vista(Reabrir(d));
        EXPECT_EQ(importado.Elementos, reabierto.Elementos);
        EXPECT_EQ(importado.Caso, reabierto.Caso);
        return d;
    }

    // One plenum with one connection (node 1) that takes the single entry of block V, the
    // plenum and the connection placed as given.
    static CasoPrueba CasoConUnion(const std::string& entrada, const std::string& coordenadas)
    {
        CasoPrueba c;
        c.Uniones = "1\n" + entrada;
        c.Depositos = "1\n0\n0\n0\n0\n0 1\n1.0e-03 1.0 25.0";
        c.Nodos = "1\n0\n0\n1\n0\n0\n0\n0\n0\n0\n11\n1\n1\n1";
        c.Coordenadas = coordenadas;
        return c;
    }

    QTemporaryDir dir;
};

// Turbine rotors, stators and ports belong on a turbine or a cylinder: on a plain plenum the
// file is damaged, and the connection stays detached, as the project gives it back.
TEST_F(ImportacionConservadaTest, AConnectionItsVolumeDoesNotTakeIsADamagedFile)
{
    struct Caso {
        const char* que;
        const char* entrada;
        bool tomada;
    } casos[] = {
        {"turbine rotor", "8 0.8 0.7 0.03", false},
        {"turbine stator", "7 0.8 0.7 0.03", false},
        {"port", "4 1 2 3 4 5 6 0", false},
        {"node to plenum", "0 1.0 1.0 0", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        if (!c.tomada)
            ui->ExpectBox(LoadStr(6454));
        TfrmDesk* d = IdaYVuelta(CasoConUnion(c.entrada, "\n400 300\n\n500 300 1 1\n\n\n50 50\n").Componer());
        ui->CheckBoxes();
        const auto depositos = d->BuscarObjetosPorTipo<TDepositoVolCte>();
        ASSERT_EQ(depositos.size(), 1u);
        const auto uniones = d->BuscarObjetosPorTipo<TUnionADepositoBase>();
        ASSERT_EQ(uniones.size(), 1u);
        EXPECT_EQ(uniones[0]->ObtenerDepositoPrincipal(), c.tomada ? depositos[0] : nullptr);
    }
}

// A side is the left (1) or the right (0) border: anything else is one damaged-file error,
// not a box at every layout of the plenum.
TEST_F(ImportacionConservadaTest, ASideOtherThanLeftOrRightIsADamagedFile)
{
    for (const char* lado : {"0", "1", "2", "-1", "256"}) {
        SCOPED_TRACE(lado);
        const bool valido = std::string(lado) == "0" || std::string(lado) == "1";
        if (!valido)
            ui->ExpectBox(LoadStr(6454));
        TfrmDesk* d = IdaYVuelta(
            CasoConUnion("0 1.0 1.0 0", std::string("\n400 300\n\n500 300 ") + lado + " 1\n\n\n50 50\n").Componer());
        ui->CheckBoxes();
        EXPECT_EQ(d->BuscarObjetosPorTipo<TUnionADepositoBase>().size(), valido ? 1u : 0u);
    }
}

// A rack position is kept in the turbine's record as a float and read back as an integer:
// one that does not come back the same is a damaged file, and nothing is replaced.
TEST_F(ImportacionConservadaTest, ARackPositionTheRecordCannotKeepIsADamagedFile)
{
    QFile f(QStringLiteral(QUARIX_TEST_DATA_DIR "/corpus/project-loses-elements-turbine-rack.VETRA"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const std::string base = f.readAll().toStdString();
    const std::string marca = " 2147483647 ";
    ASSERT_NE(base.find(marca), std::string::npos);
    struct Caso {
        const char* rack;
        bool valido;
    } casos[] = {{"2147483647", false}, {"16777217", false}, {"-2147483647", false},
                 {"16777216", true},    {"-2147483648", true}, {"15", true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.rack);
        std::string texto = base;
        texto.replace(texto.find(marca), marca.size(), std::string(" ") + c.rack + " ");
        if (!c.valido)
            ui->ExpectBox(LoadStr(6454));
        TfrmDesk* d = IdaYVuelta(texto);
        ui->CheckBoxes();
        const auto turbinas = d->BuscarObjetosPorTipo<TTurbina>();
        ASSERT_EQ(turbinas.size(), c.valido ? 1u : 0u);
        if (c.valido) {
            EXPECT_EQ(turbinas[0]->Mapa->Curvas.front()->PosicionRack, std::stoi(c.rack));
        }
    }
}

// Points outside the drawing area are brought to its edge, as the project reader brings
// stored centres; an element whose centre is inside but nearer the edge than half its size is
// moved until it lies whole within the area. A point well inside stays where it is.
TEST_F(ImportacionConservadaTest, PlacesAreBroughtIntoTheAreaSoReopeningMovesNothing)
{
    CasoPrueba caso = CasoConUnion("0 1.0 1.0 0", "");
    caso.Nodos = "5\n3\n0\n1\n1\n0\n0\n0\n0\n0\n11\n1\n1\n1\n1\n1.5 30.0 1.0 0\n0.25 0.75\n10\n2.0\n0\n0.5\n3";
    caso.Coordenadas = "\n40 40\n\n500 300 1 1\n10 10 0 0\n-500 210 0 0\n99999 220 0 0\n300 200 0 0\n\n\n600 -40\n";
    TfrmDesk* d = IdaYVuelta(caso.Componer());
    const int ancho = d->RangoHorizontal(), alto = d->RangoVertical();
    ASSERT_GE(d->Objetos().size(), 6u);
    bool quieto = false;
    for (const TObjeto* o : d->Objetos()) {
        EXPECT_GE(o->Left(), 0) << o->TipoObjeto << " " << o->NumId;
        EXPECT_GE(o->Top(), 0) << o->TipoObjeto << " " << o->NumId;
        EXPECT_LE(o->Left() + o->Width(), ancho) << o->TipoObjeto << " " << o->NumId;
        EXPECT_LE(o->Top() + o->Height(), alto) << o->TipoObjeto << " " << o->NumId;
        quieto = quieto || (o->Left() + o->Width() / 2 == 300 && o->Top() + o->Height() / 2 == 200);
    }
    EXPECT_TRUE(quieto) << "the node at (300, 200) moved";
}

} // namespace
