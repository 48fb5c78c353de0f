// The point table on a real grid: rows bound to the working copy after every change, add and
// delete with their commits and current rows, the visibility of the table and its delete
// button, and the point file read and saved through the file dialogs.
#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "CajaFichero.h"
#include "FicherosMapa.h"
#include "dialogs/data/TablaPuntos.h"
#include "platform/Messages.h"
#include "widgets/AdvStringGrid.h"

namespace {

// Runs the point table against a real grid and a vector of three-float points. The grid's cells
// point straight into the vector's elements, so whatever adds, removes or replaces points has to
// rebind the rows afterwards. Typed text stays in the grid until a commit writes it through those
// pointers; adding, deleting and saving commit first, while reading a file or cancelling a dialog
// does not. Tests fill the table with Construir, act on it, and call ComprobarFilas to compare
// every row with the vector.
struct stPuntoPrueba {
    float Tiempo;
    float Presion;
    float Entropia;
};

class TablaPuntosTest : public testsupport::FicherosMapaFixture {
protected:
    QWidget forma;
    TAdvStringGrid* sg = new TAdvStringGrid(&forma);
    QPushButton* cmdEliminar = new QPushButton(&forma);
    std::vector<stPuntoPrueba> puntos;
    // Each column gives its header's text id, the field it shows, the number format, the factor
    // from stored to shown value, and its width. With a factor of 1000 a stored 0.005 shows as 5.
    // The last argument is the point that Agregar appends, with Entropia 1. Declared after the
    // grid and the vector because its initializer uses both.
    TTablaPuntos tabla{sg,
                       puntos,
                       11701,
                       {{11702, &stPuntoPrueba::Tiempo, "0.###", 1000.0L, "", 90},
                        {11703, &stPuntoPrueba::Presion, "0.###", 1000.0L, "", 90},
                        {11707, &stPuntoPrueba::Entropia, "0.###", 1.0L, "", 90}},
                       stPuntoPrueba{0, 0, 1.0f}};

    // Can be called again within a test to start over with other points. The vector is filled
    // before the table is built, because the cells take the addresses of its elements.
    void Construir(std::vector<stPuntoPrueba> iniciales)
    {
        puntos = std::move(iniciales);
        tabla.Vincular(sg, cmdEliminar);
        tabla.Construir();
    }

    // Row k numbered k and bound to point k-1 itself, showing its values; no row beyond;
    // table shown and delete enabled exactly when there are points.
    void ComprobarFilas()
    {
        ASSERT_EQ(sg->RowCount(), int(puntos.size()) + 1);
        EXPECT_EQ(sg->FixedRows(), 1);
        for (int k = 1; k <= int(puntos.size()); ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(sg->Cells(0, k), std::to_string(k));
            // Addresses are compared as well as texts: a cell still bound to the vector's old
            // storage could show the right value and yet write to the wrong place.
            float* campos[] = {&puntos[k - 1].Tiempo, &puntos[k - 1].Presion, &puntos[k - 1].Entropia};
            for (int c = 1; c <= 3; ++c) {
                const TInfoCelda* info = sg->Info(c, k);
                ASSERT_NE(info, nullptr);
                ASSERT_TRUE(std::holds_alternative<float*>(info->Dato)) << c;
                EXPECT_EQ(std::get<float*>(info->Dato), campos[c - 1]) << c;
                EXPECT_EQ(sg->Cells(c, k), info->ObtenerTexto()) << c;
            }
        }
        // The form is never shown, so isVisible would be false in every case; isHidden tells
        // whether the grid itself was hidden.
        EXPECT_EQ(sg->isHidden(), puntos.empty());
        EXPECT_EQ(cmdEliminar->isEnabled(), !puntos.empty());
    }

    // The times differ from point to point in the test data, so this list tells which points are
    // left and in what order.
    std::vector<float> Tiempos() const
    {
        std::vector<float> t;
        for (const stPuntoPrueba& p : puntos)
            t.push_back(p.Tiempo);
        return t;
    }

    static std::vector<stPuntoPrueba> Tres() { return {{0.001f, 1.5f, 1}, {0.002f, 2.5f, 1}, {0.003f, 3.5f, 1}}; }
};

TEST_F(TablaPuntosTest, BuildingShowsHeadersNumbersAndValuesAndHidesAnEmptyTable)
{
    Construir({});
    ComprobarFilas();
    EXPECT_EQ(sg->ColCount(), 4);
    EXPECT_EQ(sg->Cells(0, 0), platform::LoadStr(11701));
    EXPECT_EQ(sg->Cells(1, 0), platform::LoadStr(11702));
    EXPECT_EQ(sg->Cells(3, 0), platform::LoadStr(11707));
    EXPECT_EQ(sg->ColWidth(2), 90);

    Construir({{0.005f, 1.013f, 1.2f}, {0.015f, -0.25f, 1}});
    ComprobarFilas();
    // Shown values are the stored ones times the column's factor: 0.005 gives 5, 1.013 gives 1013
    // and -0.25 gives -250, while Entropia has factor 1 and stays 1.2.
    EXPECT_EQ(sg->Cells(1, 1), "5");
    EXPECT_EQ(sg->Cells(2, 1), "1013");
    EXPECT_EQ(sg->Cells(3, 1), "1.2");
    EXPECT_EQ(sg->Cells(2, 2), "-250");
    EXPECT_TRUE(sg->Options() & TAdvStringGrid::goEditing);
}

// Adding commits what was typed, appends the caller's new point, rebinds every row to the
// moved vector and makes the new row current.
TEST_F(TablaPuntosTest, AddCommitsAppendsTheNewPointRebindsAndSelectsTheLastRow)
{
    Construir({});
    tabla.Agregar();
    ComprobarFilas();
    EXPECT_EQ(sg->Row(), 1);
    EXPECT_EQ(sg->Cells(1, 1), "0");
    EXPECT_EQ(sg->Cells(3, 1), "1");
    // Left uncommitted on purpose: the first Agregar of the loop has to store it, as 250 / 1000 =
    // 0.25. Forty more points also make the vector outgrow its storage, so cells bound earlier
    // would dangle without a rebind.
    sg->TerminarEdicion(1, 1, "250");
    for (int i = 0; i < 40; ++i)
        tabla.Agregar();
    ComprobarFilas();
    EXPECT_EQ(puntos[0].Tiempo, 0.25f);
    EXPECT_EQ(sg->Row(), 41);
    // The rebound cells write into the vector as it is now.
    sg->TerminarEdicion(2, 41, "2000");
    tabla.Confirmar();
    EXPECT_EQ(puntos[40].Presion, 2.0f);
    EXPECT_EQ(puntos[40].Entropia, 1.0f);
}

// One deletion: how many points there are, which row is current, and what is expected afterwards.
struct CasoEliminar {
    const char* nombre;
    std::size_t puntos;
    int fila;  // current row
    bool elimina;
    std::vector<float> tiempos;  // left
    int filaDespues;
};

// Row n deletes point n - 1. The current row then keeps its number unless that is now past the
// end: row 3 of 3 becomes 2, and deleting the only point leaves the header, row 0.
const CasoEliminar kEliminar[] = {
    {"header row current", 3, 0, false, {0.001f, 0.002f, 0.003f}, 0},
    {"middle point", 3, 2, true, {0.001f, 0.003f}, 2},
    {"first point", 3, 1, true, {0.002f, 0.003f}, 1},
    {"last point", 3, 3, true, {0.001f, 0.002f}, 2},
    {"only point", 1, 1, true, {}, 0},
    {"empty table", 0, 0, false, {}, 0},
};

TEST_F(TablaPuntosTest, DeleteRemovesThePointOfTheCurrentRowAndKeepsTheRowNumber)
{
    for (const CasoEliminar& caso : kEliminar) {
        SCOPED_TRACE(caso.nombre);
        std::vector<stPuntoPrueba> iniciales = Tres();
        iniciales.resize(caso.puntos);
        Construir(iniciales);
        sg->SetRow(caso.fila);
        ASSERT_EQ(sg->Row(), caso.fila);
        EXPECT_EQ(tabla.Eliminar(), caso.elimina);
        EXPECT_EQ(Tiempos(), caso.tiempos);
        EXPECT_EQ(sg->Row(), caso.filaDespues);
        ComprobarFilas();
    }
}

TEST_F(TablaPuntosTest, DeleteCommitsTypedValuesBeforeThePointsMove)
{
    Construir(Tres());
    // Typed into the third point, which moves to row 2 once the first is deleted. The commit has
    // to come before the removal, while the cell's pointer still leads to that point; 30 is stored
    // as 0.03.
    sg->TerminarEdicion(1, 3, "30");
    sg->SetRow(1);
    ASSERT_TRUE(tabla.Eliminar());
    EXPECT_EQ(Tiempos(), (std::vector<float>{0.002f, 0.03f}));
    EXPECT_EQ(sg->Cells(1, 2), "30");
    ComprobarFilas();
}

TEST_F(TablaPuntosTest, ReadingAWholeFileReplacesThePointsAndAFailedReadChangesNothing)
{
    Construir(Tres());
    sg->TerminarEdicion(1, 1, "77");
    // Escribir makes a real file and returns its path; the added suffix turns that into the path
    // of a file that does not exist.
    const std::string falta = Escribir("danado.dat", "") + ".no-existe";
    ui->ExpectBox(testsupport::CajaFichero(falta, platform::LoadStr(202)));
    EXPECT_FALSE(tabla.LeerFichero(falta));
    ui->CheckBoxes();
    // The first time is still 0.001 and not 0.077, so a failed read does not commit the typed 77
    // either.
    EXPECT_EQ(Tiempos(), (std::vector<float>{0.001f, 0.002f, 0.003f}));
    EXPECT_EQ(sg->Cells(1, 1), "77");  // what was typed stays in the grid too
    // A point cut short at the end refuses the whole file.
    const std::string corto = Escribir("corto.dat", "\n5e-3 1.013 1\n0.02 1 1.5\n9");
    ui->ExpectBoxStartingWith(testsupport::CajaFichero(corto, platform::LoadStr(202) + "\n" + EnLinea(4)));
    EXPECT_FALSE(tabla.LeerFichero(corto));
    ui->CheckBoxes();
    EXPECT_EQ(Tiempos(), (std::vector<float>{0.001f, 0.002f, 0.003f}));

    // Starts from row 1, so that row 4 below can only come from the read, which makes the last
    // point current.
    sg->SetRow(1);
    ASSERT_TRUE(tabla.LeerFichero(Escribir("bien.dat", "\n5e-3 1.013 1\n0.02 1 1.5\n0.03 0.5 2\n0.04 2 1\n")));
    ASSERT_EQ(puntos.size(), 4u);
    EXPECT_EQ(Tiempos(), (std::vector<float>{0.005f, 0.02f, 0.03f, 0.04f}));
    EXPECT_EQ(puntos[0].Presion, 1.013f);
    EXPECT_EQ(puntos[2].Entropia, 2.0f);
    EXPECT_EQ(sg->Cells(1, 1), "5");
    EXPECT_EQ(sg->Row(), 4);
    ComprobarFilas();

    // A file with nothing but blank lines is a successful read of zero points, not an error.
    ASSERT_TRUE(tabla.LeerFichero(Escribir("vacio.dat", "\n\n")));
    EXPECT_TRUE(puntos.empty());
    ComprobarFilas();
}

TEST_F(TablaPuntosTest, SavingCommitsTheGridAndWritesTheStoredValues)
{
    Construir({{0.015f, 1.013f, 1}});
    sg->TerminarEdicion(1, 1, "20");
    const std::string ruta = Ruta("pulso.dat");
    ASSERT_TRUE(tabla.SalvarFichero(ruta));
    EXPECT_EQ(puntos[0].Tiempo, 0.02f);
    // The file holds stored units, not shown ones: the typed 20 is written as 0.02. It opens with
    // an empty line and has no line break after the last point.
    EXPECT_EQ(Leer(ruta), "\n2.000000e-02 1.013000e+00 1.000000e+00");

    ui->ExpectBox(platform::LoadStr(202));
    // A path below an ordinary file cannot be created, which makes the save fail.
    EXPECT_FALSE(tabla.SalvarFichero(Escribir("fichero", "x") + "/dentro"));
    ui->CheckBoxes();
}

// The file dialogs get the caller's title and filter with no file name; cancelling either
// leaves the points, the grid's typed texts and the files as they were.
TEST_F(TablaPuntosTest, FileDialogsStartWithoutANameAndCancelChangesNothing)
{
    Construir(Tres());
    sg->TerminarEdicion(1, 2, "55");
    platform::FileDialogRequest peticion;
    peticion.title = "Open pressure pulse file...";
    peticion.filter = "Files DAT|*DAT|All files|*.*";
    // A name left over in the request, to show that neither dialog receives it.
    peticion.fileName = "old.dat";
    // An empty list stands for a cancelled open dialog, and an empty string below for a cancelled
    // save dialog.
    ui->AnswerOpenFile({});
    EXPECT_FALSE(tabla.LeerConDialogo(peticion));
    ui->AnswerSaveFile("");
    EXPECT_FALSE(tabla.SalvarConDialogo(peticion));
    ASSERT_EQ(ui->fileRequests.size(), 2u);
    for (const platform::FileDialogRequest& r : ui->fileRequests) {
        EXPECT_EQ(r.title, peticion.title);
        EXPECT_EQ(r.filter, peticion.filter);
        EXPECT_EQ(r.fileName, "");
    }
    EXPECT_EQ(Tiempos(), (std::vector<float>{0.001f, 0.002f, 0.003f}));
    EXPECT_EQ(sg->Cells(1, 2), "55");

    const std::string ruta = Ruta("elegido.dat");
    // With a path chosen, the save commits the 55 that both cancelled dialogs left pending,
    // storing 0.055.
    ui->AnswerSaveFile(ruta);
    ASSERT_TRUE(tabla.SalvarConDialogo(peticion));
    EXPECT_EQ(puntos[1].Tiempo, 0.055f);
    // A fourth point that is not in the file: reading back must replace the points, leaving three,
    // and not append to them.
    tabla.Agregar();
    ui->AnswerOpenFile({ruta});
    ASSERT_TRUE(tabla.LeerConDialogo(peticion));
    EXPECT_EQ(Tiempos(), (std::vector<float>{0.001f, 0.055f, 0.003f}));
    ComprobarFilas();
}

TEST_F(TablaPuntosTest, TheNumberColumnTakesTheRestOfTheClientWidth)
{
    sg->resize(400, 200);
    // The margin is set before building, when the column widths are applied. Three columns of 90
    // and this margin of 3 leave the number column the viewport's width less 273.
    tabla.AjustarNumero(3);
    Construir(Tres());
    EXPECT_EQ(sg->ColWidth(0), sg->viewport()->width() - 3 * 90 - 3);
}

} // namespace
