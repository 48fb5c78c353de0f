// The rows the case file writes as whole numbers ("%d", or an integer cast from a real): each
// takes whole numbers only, up to the largest the file's integer (or the field that keeps it)
// holds, and refuses a fraction and the next number beyond, where they are typed. The number of
// orifices, kept in a float, is stored as the whole number typed; a stored project holding a
// fraction or a number a float cannot keep there opens with the row red, and the check names it.
#include <QFile>
#include <QTemporaryDir>
#include <QTextEdit>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

#include "DialogosFixture.h"
#include "EntradasDialogos.h"
#include "UnoDeCadaTipo.h"
#include "dialogs/data/DialogoDatos.h"
#include "dialogs/desk/FrmMostrarMensaje.h"
#include "model/Ejecucion.h"
#include "model/Lamina.h"
#include "model/Motor.h"
#include "model/Turbina.h"
#include "model/Tubo.h"
#include "platform/Messages.h"
#include "platform/Text.h"

using namespace platform;

namespace {

// Every row of the dialogs that the case file writes as a whole number, with the element
// choices that put it in use.
struct stFilaEntera {
    std::int16_t tipo;
    const char* entrada;
    int etiqueta;
    std::function<void(TObjeto&)> enUso;
    const char* fraccion;  // how "2.5" is refused
    const char* mayor;     // the largest the row takes
    const char* masAlla;   // the next one, and how it is refused
    const char* regla;
};

const char* const kNoEntero = "2.5 is not a valid integer value.";

const std::vector<stFilaEntera>& Filas()
{
    static const std::vector<stFilaEntera> filas = {
        {9, "mnuDefinirTubo", 2810, [](TObjeto&) {}, kNoEntero, "2147483647", "2147483648",
         "between 1 and 2147483647"},
        {19, "mnuDatosMotor", 1633,
         [](TObjeto& o) { static_cast<TMotor&>(o).Datos.CondicionFuncionamiento = 1; }, kNoEntero, "2147483647",
         "2147483648", "between 0 and 2147483647"},
        {19, "mnuDatosMotor", 19125, [](TObjeto& o) { static_cast<TMotor&>(o).Datos.ModeloCombustion = 1; },
         "2.5 is out of range: the value must be a whole number between 1 and 16777216.", "16777216", "16777217",
         "a whole number between 1 and 16777216"},
        {25, "mnuDefinirEjecucion", 6127,
         [](TObjeto& o) { static_cast<TEjecucion&>(o).CalcExternos.PermitirCalcExternos = 1; }, kNoEntero,
         "2147483647", "2147483648", "between 0 and 2147483647"},
        {25, "mnuDefinirResultadosEjecucion", 4005,
         [](TObjeto& o) { static_cast<TEjecucion&>(o).Resultados.ModoSalida = 3; }, kNoEntero, "2147483647",
         "2147483648", "between 1 and 2147483647"},
        {30, "mnuDefinirDatosUnionADepositoBase", 3742,
         [](TObjeto& o) { static_cast<TLamina&>(o).Datos.TipoModelo = 2; }, kNoEntero, "2147483647", "2147483648",
         "between 1 and 2147483647"},
        {5, "mnuDatosTurbina", 3139, [](TObjeto& o) { static_cast<TTurbina&>(o).Tipo = 2; }, kNoEntero,
         "1000", "1001", "between 0 and 1000"},
        {5, "mnuDatosTurbina", 3133, [](TObjeto& o) { static_cast<TTurbina&>(o).Tipo = 2; }, kNoEntero,
         "100", "101", "between 0 and 100"},
    };
    return filas;
}

class FilasEnterasTest : public testsupport::DialogosFixture {
protected:
    // The enabled number cell labelled so, in the dialog's grids.
    static bool Celda(QDialog* d, int etiqueta, TAdvStringGrid*& sg, int& fila)
    {
        for (TAdvStringGrid* g : d->findChildren<TAdvStringGrid*>()) {
            const int f = FilaEtiquetada(*g, etiqueta);
            const TInfoCelda* info = f >= 0 ? g->Info(1, f) : nullptr;
            if (info && info->Enlazada() && (info->Tipo == tcEntero || info->Tipo == tcReal) &&
                g->EstaHabilitada(1, f)) {
                sg = g, fila = f;
                return true;
            }
        }
        return false;
    }
};

TEST_F(FilasEnterasTest, EveryWholeNumberRowTakesWholeNumbersUpToWhatTheFileHolds)
{
    const testsupport::stUnoDeCadaTipo red = testsupport::UnoDeCadaTipo(desk, *ui);
    std::set<int> listadas;
    for (const stFilaEntera& f : Filas()) {
        SCOPED_TRACE(Trim(LoadStr(f.etiqueta)));
        listadas.insert(f.etiqueta);
        TObjeto* o = red.PorCodigo(f.tipo);
        ASSERT_NE(o, nullptr);
        f.enUso(*o);
        bool vista = false;
        ui->OnOtherDialogs([&](QDialog* d) {
            TAdvStringGrid* sg = nullptr;
            int fila = 0;
            if (!Celda(d, f.etiqueta, sg, fila))
                return mrCancel;
            vista = true;
            EXPECT_TRUE(sg->SeleccionarCelda(1, fila));
            const std::string antes = sg->Cells(1, fila);
            ui->ExpectBox(f.fraccion);
            EXPECT_FALSE(sg->TerminarEdicion(1, fila, "2.5"));
            ui->ExpectBox(f.masAlla + std::string(" is out of range: the value must be ") + f.regla + ".");
            EXPECT_FALSE(sg->TerminarEdicion(1, fila, f.masAlla));
            ui->CheckBoxes();
            EXPECT_EQ(sg->Cells(1, fila), antes);
            EXPECT_TRUE(sg->TerminarEdicion(1, fila, f.mayor));
            EXPECT_EQ(sg->Cells(1, fila), f.mayor);
            return mrCancel;
        });
        o->AsignarSeleccionado(false);
        Elegir(o, f.entrada);
        ui->CheckBoxes();
        EXPECT_TRUE(vista) << "no dialog shows the row";
    }
    ui->OnOtherDialogs({});

    // The table lists every number row of every dialog that is kept as an integer, or that the
    // kind says the case file writes whole (a label names one quantity in every kind: the
    // two-stroke engine shows the four-stroke's rows).
    for (const auto& entrada_tipo : testsupport::EntradasDialogos()) {
        const auto tipo = entrada_tipo.first;
        const auto& entradas = entrada_tipo.second;
        TObjeto* o = red.PorCodigo(tipo);
        if (!o)
            continue;
        for (const char* entrada : entradas) {
            ui->OnOtherDialogs([&](QDialog* d) {
                for (TAdvStringGrid* sg : d->findChildren<TAdvStringGrid*>())
                    for (int col = 0; col < sg->ColCount(); ++col)
                        for (int fila = 0; fila < sg->RowCount(); ++fila) {
                            const TInfoCelda* info = sg->Info(col, fila);
                            const bool entera = info && info->Enlazada() &&
                                                (info->Tipo == tcEntero ||
                                                 (info->Tipo == tcReal && info->Rango.Escritura == TEscritura::Entera));
                            if (!entera)
                                continue;
                            const std::string etiqueta = sg->Cells(0, fila);
                            const bool nombrada = std::any_of(listadas.begin(), listadas.end(),
                                                              [&](int l) { return LoadStr(l) == etiqueta; });
                            EXPECT_TRUE(nombrada) << "kind " << tipo << ": a whole-number row not in the table: "
                                                  << etiqueta;
                        }
                return mrCancel;
            });
            o->AsignarSeleccionado(false);
            Elegir(o, entrada);
            ui->CheckBoxes();
        }
    }
    ui->OnOtherDialogs({});
}

// The orifices as a stored project may hold them: a fraction (from a file of an older program)
// or a number a float cannot keep whole opens red and is named by the check, no case file made;
// the largest whole number a float keeps is written as it is.
TEST_F(FilasEnterasTest, AStoredFractionOfOrificesOpensRedAndTheCheckNamesIt)
{
    QFile f(QString::fromUtf8(QUARIX_TEST_DATA_DIR) + QStringLiteral("/caso-motor.VETRA"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QTemporaryDir dir;
    const auto ruta = [&dir](const char* n) { return PathFromQ(dir.filePath(QString::fromUtf8(n))); };
    TfrmDesk* importado = ImportarCaso(ruta("ejemplo.VETRA"), f.readAll().toStdString());
    std::string lista;
    ui->OnDialog("TfrmMostrarMensaje", [&](QDialog* d) {
        lista = FromQ(static_cast<TfrmMostrarMensaje*>(d)->reMensaje->toPlainText());
        return mrOk;
    });
    struct stCaso {
        float orificios;
        bool escrito;
    };
    for (const stCaso c : {stCaso{2.5f, false}, stCaso{3e9f, false}, stCaso{16777216.0f, true}}) {
        SCOPED_TRACE(c.orificios);
        auto* m = importado->BuscarObjetosPorTipo<TMotor>().at(0);
        m->Datos.ModeloCombustion = 1;
        m->SistemaInyeccion.NumOrificios = c.orificios;
        m->SistemaInyeccion.DiametroTobera = 1e-4f;
        const std::string proyecto = ruta("orificios.pcs");
        ASSERT_TRUE(importado->GuardarFicheroPCS(proyecto));
        desk = new TfrmDesk(proyecto, principal);
        principal->MostrarDesk(desk);
        TMotor* abierto = desk->BuscarObjetosPorTipo<TMotor>().at(0);
        EXPECT_EQ(abierto->SistemaInyeccion.NumOrificios, c.orificios) << "kept as stored";
        bool rojo = false;
        ui->OnOtherDialogs([&](QDialog* d) {
            TAdvStringGrid* sg = nullptr;
            int fila = 0;
            if (Celda(d, 19125, sg, fila))
                rojo = sg->EstaFueraDeLimites(1, fila);
            return mrCancel;
        });
        Elegir(abierto, "mnuDatosMotor");
        ui->OnOtherDialogs({});
        EXPECT_EQ(rojo, !c.escrito);
        lista.clear();
        const std::string caso = ruta("orificios.VETRA");
        QFile::remove(PathToQ(caso));
        EXPECT_EQ(desk->GuardarFicheroDatos(caso), c.escrito ? 0 : 1) << lista;
        EXPECT_EQ(lista.find("ERROR: The engine holds values it cannot have: Number of orifices") != std::string::npos,
                  !c.escrito)
            << lista;
        QFile escrito(PathToQ(caso));
        EXPECT_EQ(escrito.open(QIODevice::ReadOnly), c.escrito);
        if (c.escrito) {
            EXPECT_NE(escrito.readAll().toStdString().find("<DATOS_ACT>\n16777216 "), std::string::npos);
        }
    }
}

} // namespace
