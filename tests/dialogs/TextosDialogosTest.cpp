// Every dialog the desk opens from an element's pop-up, on an element of every kind the type-code
// table registers and on a pipe: shown on the screen as it opens, every label, check box, button,
// group-box title, page tab and grid header is whole and in view, on every page and after the
// tables that grow have grown, and a title that ends in a number sets it apart by one blank. The
// entries come from the desk's pop-up table, so a new kind or a new dialog is covered as soon as
// it is registered.
#include <QAbstractButton>
#include <QApplication>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>

#include "DialogosFixture.h"
#include "TextosEnteros.h"
#include "model/TiposObjeto.h"
#include "model/Tubo.h"
#include "model/TurboGrupo.h"
#include "platform/Messages.h"
#include "platform/UiDriver.h"
#include "shell/MenusDesk.h"

using namespace platform;

namespace {

// The element a case stands on: one kind of the type-code table, or a pipe between two nodes.
struct stClase {
    std::string Nombre;
    std::function<TObjeto*(TfrmDesk*)> Crear;
};

// The answers to the questions a click asks when it makes an element.
const std::map<std::int16_t, int> kPreguntasAlCrear = {{TTurboGrupo::kTipo, IDYES}};

// The entries that answer in a message box, not a dialog, and the message it begins with; for
// one kind (its case's name) or for all (empty).
struct stCajaDeEntrada {
    const char* Entrada;
    std::string Clase;
    int Mensaje;
};
const stCajaDeEntrada kCajasDeEntradas[] = {
    {"mnuLongitudTubos", "", 307},
    {"mnuVolumenTubos", "", 308},
    // The external connection is a node kind the node-type list does not offer.
    {"mnuSeleccionarTipoNodo", "58 TNodoSimple", 403},
};

std::vector<stClase> Clases()
{
    std::vector<stClase> clases;
    for (std::int16_t c = 0; c <= 58; ++c) {
        const stTipoObjeto* fila = BuscarTipoObjeto(c);
        if (!fila || fila->Genero != TGeneroCodigo::Elemento || !fila->FabricaNuevo)
            continue;
        clases.push_back({std::to_string(c) + " " + fila->Clase, [c](TfrmDesk* d) {
                              TObjeto* o = CrearObjetoPorTipo(d, c, 600, 400);
                              d->ActualizarDibujo();
                              return o;
                          }});
    }
    clases.push_back({"pipe", [](TfrmDesk* d) {
                          TObjeto* a = CrearObjetoPorTipo(d, CodigoTipo::Ramificacion, 400, 400);
                          TObjeto* b = CrearObjetoPorTipo(d, CodigoTipo::Ramificacion, 800, 400);
                          EXPECT_TRUE(testsupport::Soltar(d, a, b));
                          d->ActualizarDibujo();
                          auto tubos = d->BuscarObjetosPorTipo<TTubo>();
                          return tubos.empty() ? nullptr : static_cast<TObjeto*>(tubos.front());
                      }});
    return clases;
}

// The entries that open an element's data or result dialogs: each one opens a dialog.
bool AbreDialogoDeElemento(int titulo) { return titulo == 13000 || (titulo >= 13005 && titulo <= 13007) || titulo == 13001; }

// The dialogs whose other pages stay closed, with a box that says why, while the element is as
// new: the compressor map editor's Curves page waits for the map's header.
const std::map<std::string, int> kPaginasCerradas = {{"TfrmDefinirMapaCompresor", 30870}};

// A title that ends in the element's number has one blank, and only one, before it: "Defining
// turbogroup number 1", never "number1" or "number  1".
void TituloConNumeroSeparado(const QString& titulo)
{
    qsizetype digitos = titulo.size();
    while (digitos > 0 && titulo[digitos - 1].isDigit())
        --digitos;
    if (digitos == titulo.size() || digitos == 0)
        return;
    if (digitos > 1 && titulo[digitos - 1] == QLatin1Char('-'))
        --digitos;
    EXPECT_TRUE(titulo[digitos - 1] == QLatin1Char(' ') && (digitos < 2 || titulo[digitos - 2] != QLatin1Char(' ')))
        << titulo.toStdString();
}

// The buttons that add a row to a table.
bool AnadeFila(const QAbstractButton* b)
{
    return b->objectName().startsWith("cmdAdd") || b->objectName() == "cmdAgregar";
}

class TextosDialogosTest : public testsupport::DialogosFixture {
protected:
    std::set<std::string> vistos;

    void Comprobar(QDialog* d, const std::string& momento)
    {
        // A size asked for goes up the layouts one posted request at a time.
        for (int i = 0; i < 8; ++i)
            QApplication::processEvents();
        for (const std::string& cortado : testsupport::TextosCortados(d))
            ADD_FAILURE() << d->metaObject()->className() << " " << momento << ": " << cortado;
    }
    // The dialog shown as it opens: checked on each page, then after each table's add button
    // was pressed a few times.
    int Revisar(QDialog* d)
    {
        static int anidados = 0;
        const std::string clase = d->metaObject()->className();
        vistos.insert(clase);
        SCOPED_TRACE(clase);
        TituloConNumeroSeparado(d->windowTitle());
        d->show();
        Comprobar(d, "as it opens");
        if (anidados++ == 0) {
            std::vector<std::pair<QTabWidget*, int>> paginas{{nullptr, -1}};
            for (QTabWidget* t : d->findChildren<QTabWidget*>())
                for (int i = 0; i < t->count(); ++i)
                    if (t->isTabVisible(i))
                        paginas.emplace_back(t, i);
            for (const auto& [t, i] : paginas) {
                if (t) {
                    const auto cerrada = kPaginasCerradas.find(clase);
                    if (cerrada != kPaginasCerradas.end() && i != t->currentIndex())
                        ui->ExpectBoxStartingWith(LoadStr(cerrada->second));
                    t->setCurrentIndex(i);
                    ui->CheckBoxes();
                    if (t->currentIndex() != i)
                        continue;
                    Comprobar(d, "on page " + t->tabText(i).toStdString());
                }
                for (QAbstractButton* b : d->findChildren<QAbstractButton*>()) {
                    if (!AnadeFila(b) || !b->isVisible() || !b->isEnabled())
                        continue;
                    for (int k = 0; k < 3 && b->isEnabled(); ++k)
                        b->click();
                    Comprobar(d, "after " + b->objectName().toStdString() + " three times");
                }
            }
        }
        --anidados;
        d->hide();
        return mrCancel;
    }
};

TEST_F(TextosDialogosTest, EveryDialogOfThePopUpsShowsItsTextsWhole)
{
    ui->OnOtherDialogs([this](QDialog* d) { return Revisar(d); });
    for (const stClase& clase : Clases()) {
        SCOPED_TRACE(clase.Nombre);
        // The pop-up this kind opens, and its entries that run a command.
        TfrmDesk* d = NuevoDesk();
        for (const auto& [codigo, respuesta] : kPreguntasAlCrear)
            if (clase.Nombre.rfind(std::to_string(codigo) + " ", 0) == 0)
                ui->AnswerBoxes({respuesta});
        TObjeto* o = clase.Crear(d);
        ASSERT_NE(o, nullptr);
        ui->popups.clear();
        d->DeseleccionarTodo();
        QTest::mouseClick(d->pnlFondo, Qt::RightButton, Qt::NoModifier, testsupport::Centro(o));
        ASSERT_EQ(ui->popups.size(), 1u);
        const std::string menu = ui->popups.front();
        delete d;
        for (const stMenuDesk& m : TablaMenusDesk()) {
            if (menu != m.Nombre)
                continue;
            for (const stEntradaMenu& e : m.Entradas) {
                if (!e.Orden || e.Submenu)
                    continue;
                SCOPED_TRACE(e.Nombre);
                d = NuevoDesk();
                for (const auto& [codigo, respuesta] : kPreguntasAlCrear)
                    if (clase.Nombre.rfind(std::to_string(codigo) + " ", 0) == 0)
                        ui->AnswerBoxes({respuesta});
                o = clase.Crear(d);
                d->DeseleccionarTodo();
                const std::size_t dialogos = ui->dialogs.size(), rechazadas = ui->entriesRefused.size();
                for (const stCajaDeEntrada& c : kCajasDeEntradas)
                    if (e.Nombre == std::string(c.Entrada) && (c.Clase.empty() || c.Clase == clase.Nombre))
                        ui->ExpectBoxStartingWith(LoadStr(c.Mensaje));
                ui->ChooseMenuEntry(e.Nombre);
                QTest::mouseClick(d->pnlFondo, Qt::RightButton, Qt::NoModifier, testsupport::Centro(o));
                if (AbreDialogoDeElemento(e.Titulo) && ui->entriesRefused.size() == rechazadas) {
                    EXPECT_GT(ui->dialogs.size(), dialogos) << "the entry opens its dialog";
                }
                delete d;
            }
        }
    }
    // The sweep reached the dialogs it is meant for: data and result-request dialogs of the
    // plenum, valve and pipe families among them.
    for (const char* clase : {"TfrmDefinirResMediosDepositoVolCteBase", "TfrmDefinirResInstantUnionADepositoBase",
                              "TfrmDefinirResInstantTubo", "TfrmDefinirDatosValvula",
                              "TfrmDefinirDatosEntradaPresionEstatica", "TfrmDefinirDatosMotor4T"})
        EXPECT_EQ(vistos.count(clase), 1u) << clase;
}

} // namespace
