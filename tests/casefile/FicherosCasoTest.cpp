// The files a case text names for its solver, as the importer reads them: each 1-D table's data
// file, and the Matlab work path and M-files when the case allows access to Matlab. What a block
// holds after damage is not found, and a text that is no case names nothing.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <ostream>

#include "CasoPrueba.h"
#include "DeskFixture.h"
#include "casefile/FicherosCaso.h"
#include "model/Desk.h"
#include "model/Ejecucion.h"
#include "model/Tabla1D.h"
#include "platform/Text.h"

// The Matlab files of a block, as a failure shows them.
static void PrintTo(const stNombresCaso::stMatlab& m, std::ostream* os)
{
    *os << "{" << m.DirTrabajo << ", " << m.Generador << ", " << m.Matlab << "}";
}

using testsupport::CasoPrueba;
using testsupport::Entrada;

namespace {

const std::string kControlador = "1\n1 2 3 4 5\n6 7 8 9 10\n11 12 13 14\n0\n0";
const std::string kTablaDeFichero = "2\n1\ndatos de ensayo/ley 1.T1D\n5.000000e-02 1\n0";
const std::string kTablaDeFilas = "2\n0\n2\n0 1\n1 2\n5.000000e-02 0\n0";
const std::string kDecisor = "3\n1.5\n0\n0\n0\n0";

class FicherosCasoTest : public testsupport::DeskFixture {
protected:
    QTemporaryDir dir;
};

// A whole case the importer takes: what the scan finds is what the importer holds.
TEST_F(FicherosCasoTest, ACaseNamesWhatItsImportHolds)
{
    CasoPrueba caso;
    caso.Controladores = "5\n" + Entrada("CONTROLADOR", 1, kControlador) + Entrada("TABLA1D", 1, kTablaDeFichero) +
                         Entrada("TABLA1D", 2, kTablaDeFilas) + Entrada("TABLA1D", 3, "2\n1\n/datos/tabla2.T1D\n1 2\n0") +
                         Entrada("DECISOR", 1, kDecisor);
    caso.CalculosExternos = "1\n1 0 0 0 0 0 0\n1.000000e-03\n/trabajo/con blancos\ngenerador\nsub/modelo\n\n\n";
    const std::string texto = caso.Componer();
    TfrmDesk* d = ImportarCaso(platform::PathFromQ(dir.filePath("caso.VETRA")), texto);
    ASSERT_NE(d, nullptr);
    std::vector<std::string> tablas;
    for (const TTabla1D* t : d->BuscarObjetosPorTipo<TTabla1D>())
        if (t->LeerDeFichero != 0)
            tablas.push_back(t->Fichero);
    const TEjecucion* e = d->BuscarObjetosPorTipo<TEjecucion>().at(0);
    const stNombresCaso n = NombresCaso(texto);
    EXPECT_EQ(n.Tablas, tablas);
    EXPECT_EQ(n.Tablas, (std::vector<std::string>{"datos de ensayo/ley 1.T1D", "/datos/tabla2.T1D"}));
    using stMatlab = stNombresCaso::stMatlab;
    EXPECT_EQ(n.Matlab, (std::vector<stMatlab>{{e->DirTrabajo, e->FicheroGenerador, e->FicheroMatlab}}));
    EXPECT_EQ(n.Matlab, (std::vector<stMatlab>{{"/trabajo/con blancos", "generador", "sub/modelo"}}));
}

// A block given twice (a damaged case file, which the importer refuses) names what each of its
// copies names, in their order.
std::string Dos(const std::string& texto, const std::string& bloque, const std::string& cuerpo)
{
    const std::string cierre = "</" + bloque + ">\n";
    const std::size_t fin = texto.find(cierre);
    EXPECT_NE(fin, std::string::npos) << bloque;
    if (fin == std::string::npos)
        return texto;
    const std::size_t inicio = texto.rfind("<" + bloque + " ", fin);
    const std::string apertura = texto.substr(inicio, texto.find('\n', inicio) + 1 - inicio);
    return texto.substr(0, fin + cierre.size()) + apertura + cuerpo + "\n" + cierre + texto.substr(fin + cierre.size());
}

TEST(NombresCasoTest, DamageHidesWhatFollowsItAndNoCaseNamesNothing)
{
    const auto componer = [](const std::string& controles, const std::string& externos) {
        CasoPrueba caso;
        caso.Controladores = controles;
        caso.CalculosExternos = externos;
        return caso.Componer();
    };
    const std::string matlab = "1\n1 0 0 0 0 0 0\n1.000000e-03\n/w\ng\nm\n\n\n";
    const std::string tabla = "1\n" + Entrada("TABLA1D", 1, kTablaDeFichero);
    using stMatlab = stNombresCaso::stMatlab;
    const struct {
        const char* nombre;
        std::string texto;
        std::vector<std::string> tablas;
        std::vector<stMatlab> matlab;
    } casos[] = {
        {"a table after an entry of another kind than its tag's",
         componer("2\n" + Entrada("CONTROLADOR", 1, kDecisor) + Entrada("TABLA1D", 1, kTablaDeFichero), matlab),
         {},
         {{"/w", "g", "m"}}},
        {"a table before a damaged entry",
         componer("2\n" + Entrada("TABLA1D", 1, kTablaDeFichero) + Entrada("DECISOR", 1, "3\nx"), "0\n"),
         {"datos de ensayo/ley 1.T1D"},
         {}},
        {"external calculation without Matlab", componer("0", "1\n0 0 0 0 0 0 0\n\n"), {}, {}},
        {"a block of Matlab files cut after its work path", componer("0", "1\n1 0 0 0 0 0 0\n1.000000e-03\n/w"),
         {},
         {{"/w", "", ""}}},
        {"two external-calculation blocks",
         Dos(componer("0", matlab), "BLOQUE_XIV", "1\n1 0 0 0 0 0 0\n1.000000e-03\n/v\nh.m\nn\n\n"),
         {},
         {{"/w", "g", "m"}, {"/v", "h.m", "n"}}},
        {"two external-calculation blocks, the second without Matlab",
         Dos(componer("0", matlab), "BLOQUE_XIV", "1\n0 0 0 0 0 0 0\n"), {}, {{"/w", "g", "m"}}},
        {"two controllers blocks",
         Dos(componer(tabla, "0\n"), "BLOQUE_C", "1\n" + Entrada("TABLA1D", 1, "2\n1\n/otra.T1D\n1 1\n0")),
         {"datos de ensayo/ley 1.T1D", "/otra.T1D"},
         {}},
        {"no case file", "caso\n", {}, {}},
    };
    for (const auto& c : casos) {
        const stNombresCaso n = NombresCaso(c.texto);
        EXPECT_EQ(n.Tablas, c.tablas) << c.nombre;
        EXPECT_EQ(n.Matlab, c.matlab) << c.nombre;
    }
}

} // namespace
