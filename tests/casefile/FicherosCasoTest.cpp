// The files a case text names for its solver, as the importer reads them: each 1-D table's data
// file, and the Matlab work path and M-files when the case allows access to Matlab. What a block
// holds after damage is not found, and a text that is no case names nothing.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "CasoPrueba.h"
#include "DeskFixture.h"
#include "casefile/FicherosCaso.h"
#include "model/Desk.h"
#include "model/Ejecucion.h"
#include "model/Tabla1D.h"
#include "platform/Text.h"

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
    EXPECT_EQ(n.DirTrabajo, e->DirTrabajo);
    EXPECT_EQ(n.Generador, e->FicheroGenerador);
    EXPECT_EQ(n.Matlab, e->FicheroMatlab);
    EXPECT_EQ(n.Matlab, "sub/modelo");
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
    const struct {
        const char* nombre;
        std::string texto;
        std::vector<std::string> tablas;
        std::string generador;
    } casos[] = {
        {"a table after an entry of another kind than its tag's",
         componer("2\n" + Entrada("CONTROLADOR", 1, kDecisor) + Entrada("TABLA1D", 1, kTablaDeFichero), matlab), {}, "m"},
        {"a table before a damaged entry",
         componer("2\n" + Entrada("TABLA1D", 1, kTablaDeFichero) + Entrada("DECISOR", 1, "3\nx"), "0\n"),
         {"datos de ensayo/ley 1.T1D"}, ""},
        {"external calculation without Matlab", componer("0", "1\n0 0 0 0 0 0 0\n\n"), {}, ""},
        {"no case file", "caso\n", {}, ""},
    };
    for (const auto& c : casos) {
        const stNombresCaso n = NombresCaso(c.texto);
        EXPECT_EQ(n.Tablas, c.tablas) << c.nombre;
        EXPECT_EQ(n.Matlab, c.generador) << c.nombre;
    }
}

} // namespace
