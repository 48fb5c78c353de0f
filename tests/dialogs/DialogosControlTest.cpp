// The control blocks' data dialogs opened from their pop-up entries on real desks: the sensor's
// quantity check against the element wired to each sensor, the controller's parameters, the
// decisor's target, the 1-D table's rows and T1D files, and the read-only page of what a block
// drives.
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "CajaFichero.h"
#include "DialogosFixture.h"
#include "Elementos.h"
#include "dialogs/data/FrmDefinirDatosControlador.h"
#include "dialogs/data/FrmDefinirDatosDecisor.h"
#include "dialogs/data/FrmDefinirDatosSensor.h"
#include "dialogs/data/FrmDefinirDatosTabla1D.h"
#include "model/Cilindro.h"
#include "model/Controlador.h"
#include "model/Decisor.h"
#include "model/DepositoVolCte.h"
#include "model/Ejecucion.h"
#include "model/Motor.h"
#include "model/NodoSimple.h"
#include "model/Puerto.h"
#include "model/Sensor.h"
#include "model/Tabla1D.h"
#include "model/Tubo.h"
#include "model/Turbina.h"
#include "platform/Messages.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"

using namespace platform;
using testsupport::Centro;

namespace {

// Puts blocks on a desk, opens their data dialogs, works the grids as a user would and checks what
// reaches the model objects. A dialog is opened in one of two ways: Responder registers a handler
// and Elegir then picks the pop-up entry that runs it, which also shows the undo step left behind;
// or the test builds the dialog itself with the first element, an aceptado flag and the further
// elements, and clicks its buttons. Replies to message boxes and file requests are set up before
// the click that raises them. Tabla1DTest adds a temporary folder.
class DialogosControlTest : public testsupport::DialogosFixture {
protected:

    // The pipe gets two new end nodes 100 apart at height 600: Tubo(300) runs from x 300 to x 400.
    TTubo* Tubo(int x)
    {
        return new TTubo(desk, 0, 0, new TNodoSimple(desk, x, 600, 1), new TNodoSimple(desk, x + 100, 600, 1));
    }
    // A null medido leaves the input port unlinked, which is the "measures nothing" case. The
    // number matters because the refusal box ends with it, so sensors edited together need
    // different ones.
    TSensor* Sensor(int x, TObjeto* medido, std::int32_t numero)
    {
        auto* s = new TSensor(desk, x, 100);
        s->NumSensor = numero;
        // The dialog is handed the sensor alone, so this link is what tells it which element is
        // measured. The cast is unchecked and relies on the sensor's input port being a
        // TPuertoEntrada.
        if (medido)
            static_cast<TPuertoEntrada*>(s->ObtenerPuertoEntrada())->AsignarPuertoSalida(medido);
        return s;
    }
    // The expected text is built from the same string resources the program loads, followed by the
    // number of the refused sensor: Rechazo(3) ends in "3".
    static std::string Rechazo(std::int32_t numero) { return LoadStr(13464) + LoadStr(13461) + IntToStr(numero); }
    // The controlled-elements grid shows the pairs, each quantity disabled and as its note.
    static void ComprobarControlados(TAdvStringGrid* sg, const std::vector<stParTextos>& pares)
    {
        // The header takes one row, so two pairs need 3 rows and an empty list needs 1. The ASSERT
        // keeps the loop from reading rows that do not exist, but it returns from this helper
        // alone and the calling test goes on.
        ASSERT_EQ(sg->RowCount(), int(pares.size()) + 1);
        EXPECT_EQ(sg->Cells(0, 0), LoadStr(1100));
        EXPECT_EQ(sg->Cells(1, 0), LoadStr(1101));
        for (int fila = 1; fila <= int(pares.size()); ++fila) {
            SCOPED_TRACE(fila);
            // Row 0 is the header, so row 1 shows pares[0].
            EXPECT_EQ(sg->Cells(0, fila), pares[fila - 1].TextoObjeto);
            EXPECT_EQ(sg->Cells(1, fila), pares[fila - 1].TextoVariable);
            EXPECT_EQ(sg->Nota(1, fila), pares[fila - 1].TextoVariable);
            EXPECT_FALSE(sg->EstaHabilitada(1, fila));
        }
    }
};

// ---------------------------------------------------------------------------------------------
// Sensor.

TEST_F(DialogosControlTest, SensorEnTuboRechazaVelocidadVuelveAIndefinidoYElSegundoOkGuarda)
{
    // The pipe refuses quantity 6, so the first OK raises the box, puts the list back on item 0
    // and leaves the dialog open. The second OK then stores that 0 over the original 2.
    auto* sensor = Sensor(100, Tubo(300), 3);
    sensor->TipoSensor = 2;
    bool seguiaAbierto = false;
    // The handler runs later, inside Elegir, and captures by reference, so what it uses has to be
    // declared before this call and still be alive then.
    Responder<TfrmDefinirDatosSensor>("TfrmDefinirDatosSensor", [&](TfrmDefinirDatosSensor* d) {
        EXPECT_EQ(FromQ(d->windowTitle()), LoadStr(23100) + " 3");
        EXPECT_TRUE(d->sgDatos->EstaHabilitada(1, 4)) << "the position of a pipe sensor";
        d->sgDatos->SeleccionarCelda(1, 1);
        d->sgDatos->ElegirEnLista(1, 1, 6);
        // The answer has to be waiting before OK is clicked, because the box is raised inside
        // cmdAceptarClick.
        ui->AnswerBoxes({IDOK});
        d->cmdAceptarClick();
        // A failed ASSERT in here leaves just the handler. seguiaAbierto would then still be
        // false, so the check after Elegir reports the failure too.
        ASSERT_EQ(ui->boxes.size(), 1u);
        EXPECT_EQ(ui->boxes[0].text, Rechazo(3));
        EXPECT_EQ(ui->boxes[0].caption, LoadStr(3142));
        EXPECT_EQ(ui->boxes[0].flags, MB_ICONINFORMATION | MB_TASKMODAL);
        EXPECT_EQ(d->sgDatos->Cells(1, 1), LoadStr(23115));
        EXPECT_EQ(d->sgDatos->ItemElegido(1, 1), 0);
        EXPECT_EQ(sensor->TipoSensor, 2) << "nothing written";
        // Has to be read between the two clicks, since the second one accepts the dialog.
        seguiaAbierto = d->result() != QDialog::Accepted;
        d->cmdAceptarClick();
    });
    // Counted after the sensor and the pipe are in place, so the difference of one below belongs
    // to the dialog.
    const std::size_t antes = Instantaneas();
    Elegir(sensor, "mnuDatosSensor");
    EXPECT_TRUE(seguiaAbierto);
    EXPECT_EQ(sensor->TipoSensor, 0);
    EXPECT_EQ(Instantaneas(), antes + 1);
    EXPECT_EQ(UltimaInstantanea(), LoadStr(22305));
}

// Each kind of measured element supplies its own quantities (0 undefined ... 6 speed); the
// position cell is editable only on a pipe.
TEST_F(DialogosControlTest, CadaElementoMedidoAdmiteSusCantidades)
{
    auto* motor = new TMotor4T(desk, 900, 300);
    const struct {
        const char* nombre;
        TObjeto* medido;
        // The position in the string is the quantity: "1011100" for the pipe admits 0, 2, 3 and 4
        // and refuses 1, 5 and 6.
        const char* admitidas;  // one character per quantity 0..6
    } casos[] = {
        {"nothing", nullptr, "1111111"},
        {"pipe", Tubo(300), "1011100"},
        {"plenum", new TDepositoVolCte(desk, 500, 300), "1011000"},
        {"cylinder", new TCilindro4T(desk, nullptr, 700, 300), "1011000"},
        {"turbine", new TTurbina(desk, nullptr, 700, 500, 0), "1011000"},
        {"run settings", desk->BuscarObjetosPorTipo<TEjecucion>().front(), "1100000"},
        {"engine", motor, "1000011"},
    };
    for (const auto& c : casos) {
        auto* sensor = Sensor(100, c.medido, 5);
        for (int cantidad = 0; cantidad <= 6; ++cantidad) {
            SCOPED_TRACE(std::string(c.nombre) + " " + std::to_string(cantidad));
            // An accepted quantity stays in the sensor, so it is cleared before the next one is
            // tried. Without this, the pipe's accepted 4 would still be there when 5 is refused,
            // and the check for 0 would fail.
            sensor->TipoSensor = 0;
            bool aceptado = false;
            TfrmDefinirDatosSensor d(sensor, &aceptado, {});
            // Compared as std::string, because == on two const char* would compare addresses and
            // not the text.
            EXPECT_EQ(d.sgDatos->EstaHabilitada(1, 4), std::string(c.nombre) == "pipe");
            d.sgDatos->ElegirEnLista(1, 1, cantidad);
            const bool admitida = c.admitidas[cantidad] == '1';
            if (!admitida)
                ui->ExpectBox(Rechazo(5));
            d.cmdAceptarClick();
            ui->CheckBoxes();
            // The dialog's result is compared and not aceptado: picking quantity 0 on a sensor
            // that already holds 0 closes the dialog as accepted, while the flag also depends on
            // whether something changed.
            EXPECT_EQ(d.result() == QDialog::Accepted, admitida);
            EXPECT_EQ(d.sgDatos->ItemElegido(1, 1), admitida ? cantidad : 0);
            EXPECT_EQ(sensor->TipoSensor, admitida ? cantidad : 0);
        }
        // The next element gets a new sensor at the same place and with the same number 5, so this
        // one is taken away first.
        delete sensor;
    }
}

// The list feeds every selected sensor, so each is tested against its own element, and the
// box names the first one refused.
TEST_F(DialogosControlTest, LaCantidadSeCompruebaEnCadaSensorEditado)
{
    auto* libre = Sensor(100, nullptr, 1);
    auto* enTubo = Sensor(200, Tubo(300), 2);
    auto* enDeposito = Sensor(300, new TDepositoVolCte(desk, 500, 300), 7);
    bool aceptado = false;
    // The first argument is the element whose data the dialog shows, and the list holds the others
    // that OK also writes. Row 4 follows the first sensor, so it stays disabled although enTubo
    // measures a pipe.
    TfrmDefinirDatosSensor d(libre, &aceptado, {enTubo, enDeposito});
    EXPECT_FALSE(d.sgDatos->EstaHabilitada(1, 4)) << "the first sensor measures nothing";
    d.sgDatos->SeleccionarCelda(1, 1);
    d.sgDatos->ElegirEnLista(1, 1, 4);  // mass flow: the pipe supplies it, the plenum does not
    // The unlinked sensor and the one on the pipe both take 4, so the check gets past them and
    // stops at the plenum's sensor, number 7.
    ui->ExpectBox(Rechazo(7));
    d.cmdAceptarClick();
    ui->CheckBoxes();
    // Quantity 2 is admitted by the pipe and by the plenum, and an unlinked sensor admits all
    // seven, so the same dialog can now be accepted.
    d.sgDatos->ElegirEnLista(1, 1, 2);
    d.cmdAceptarClick();
    EXPECT_TRUE(aceptado);
    for (TSensor* s : {libre, enTubo, enDeposito})
        EXPECT_EQ(s->TipoSensor, 2);
}

// Two passes over one sensor. The empty string stands for OK without an edit, which must leave the
// flag false and the gain exactly as it was; "3.5" is typed into row 3 and must be accepted and
// stored.
TEST_F(DialogosControlTest, SensorSinCambiosNoSeAceptaYUnaGananciaNuevaSi)
{
    auto* sensor = Sensor(100, Tubo(300), 1);
    // Were OK to write the cell's text back, the stored gain would lose its last digits and the
    // exact comparison below would fail.
    sensor->Ganancia = 2.1234567f;  // more digits than its cell shows
    for (const char* ganancia : {"", "3.5"}) {
        bool aceptado = false;
        TfrmDefinirDatosSensor d(sensor, &aceptado, {});
        if (*ganancia)
            d.sgDatos->TerminarEdicion(1, 3, ganancia);
        d.cmdAceptarClick();
        EXPECT_EQ(aceptado, *ganancia != 0) << ganancia;
        if (!*ganancia) {
            EXPECT_EQ(sensor->Ganancia, 2.1234567f);
        }
    }
    EXPECT_EQ(sensor->Ganancia, 3.5f);
}

// ---------------------------------------------------------------------------------------------
// Controller.

TEST_F(DialogosControlTest, ControladorSinCambiosNoSeAceptaYUnaConsignaNuevaLlegaATodos)
{
    // One controller drives an engine and a cylinder, which gives two rows on the second page. It
    // is opened three times: OK untouched, a new value in the last row, and an edit shared with a
    // second controller whose values differ.
    auto* pid = new TControlador(desk, 100, 100);
    auto* otro = new TControlador(desk, 300, 100);
    pid->NumControlador = 4;
    for (float& v : pid->DatosPID)
        v = 1.25f;
    auto* motor = new TMotor4T(desk, 600, 400);
    auto* cilindro = new TCilindro4T(desk, nullptr, 900, 400);
    // The link is made from the driven element, which takes the controller's output port.
    // ObtenerObjetosControlados then reports the same links from the controller's side.
    motor->AnadirControlador(TMotor::kVariableRegimen, pid->ObtenerPuertoSalida());
    cilindro->AnadirControlador(TCilindro::kVariableMasaCombustible, pid->ObtenerPuertoSalida());
    const std::vector<stParTextos> pares = pid->ObtenerObjetosControlados();
    ASSERT_EQ(pares.size(), 2u);

    Responder<TfrmDefinirDatosControlador>("TfrmDefinirDatosControlador", [&](TfrmDefinirDatosControlador* d) {
        EXPECT_EQ(FromQ(d->windowTitle()), LoadStr(23200) + " 4");
        EXPECT_EQ(FromQ(d->PageControl1->tabText(0)), LoadStr(23229));
        EXPECT_EQ(FromQ(d->PageControl1->tabText(1)), LoadStr(23230));
        ASSERT_EQ(d->sgDatos->RowCount(), 15);
        // The resource numbers run along with the rows: row 14 has its label at 23214 and its note
        // at 23228, and the two tab captions follow at 23229 and 23230.
        for (int fila = 1; fila <= 14; ++fila) {
            EXPECT_EQ(d->sgDatos->Cells(0, fila), LoadStr(23200 + fila));
            EXPECT_EQ(d->sgDatos->Nota(1, fila), LoadStr(23214 + fila));
            EXPECT_EQ(d->sgDatos->Cells(1, fila), "1.25");
        }
        ComprobarControlados(d->sgControlados, pares);
        d->cmdAceptarClick();
    });
    const std::size_t antes = Instantaneas();
    Elegir(pid, "mnuDatosControlador");
    EXPECT_EQ(Instantaneas(), antes) << "OK without edits changes nothing";

    Responder<TfrmDefinirDatosControlador>("TfrmDefinirDatosControlador", [](TfrmDefinirDatosControlador* d) {
        // Rows count from 1 and DatosPID from 0, so row 14 edits DatosPID[13].
        d->sgDatos->SeleccionarCelda(1, 14);
        d->sgDatos->TerminarEdicion(1, 14, "0.12345");
        d->cmdAceptarClick();
    });
    Elegir(pid, "mnuDatosControlador");
    EXPECT_EQ(pid->DatosPID[13], 0.12345f);
    EXPECT_EQ(Instantaneas(), antes + 1);
    EXPECT_EQ(UltimaInstantanea(), LoadStr(22306));

    // With another controller: the page lists only the first one's elements.
    bool aceptado = false;
    TfrmDefinirDatosControlador d(pid, &aceptado, {otro});
    ComprobarControlados(d.sgControlados, pares);
    // The two controllers differ in this row, 0.12345 against another value, so the cell is
    // selected before typing to make the new value count for both.
    d.sgDatos->SeleccionarCelda(1, 14);
    d.sgDatos->TerminarEdicion(1, 14, "7");
    d.cmdAceptarClick();
    EXPECT_TRUE(aceptado);
    EXPECT_EQ(pid->DatosPID[13], 7.0f);
    EXPECT_EQ(otro->DatosPID[13], 7.0f);
    EXPECT_EQ(otro->DatosPID[0], 0.0f) << "a differing row the user left alone";
    EXPECT_EQ(pid->DatosPID[0], 1.25f);
}

// ---------------------------------------------------------------------------------------------
// Decisor.

TEST_F(DialogosControlTest, DecisorMuestraSusPaginasYElObjetivoLlegaATodos)
{
    // The first opening is for one decisor with no links, so its second page has the header row
    // and nothing else. The second opening covers both decisors, which by then hold 2.5 and 1, and
    // the typed 4 must reach the two of them.
    auto* decisor = new TDecisor(desk, 100, 100);
    auto* otro = new TDecisor(desk, 300, 100);
    decisor->NumDecisor = 6;
    otro->Objetivo = 1;
    Responder<TfrmDefinirDatosDecisor>("TfrmDefinirDatosDecisor", [](TfrmDefinirDatosDecisor* d) {
        EXPECT_EQ(FromQ(d->windowTitle()), LoadStr(23700) + " 6");
        EXPECT_EQ(FromQ(d->PageControl1->tabText(0)), "Data");
        EXPECT_EQ(FromQ(d->PageControl1->tabText(1)), "Controlled elements");
        EXPECT_EQ(d->sgDatos->Cells(0, 1), LoadStr(23701));
        EXPECT_EQ(d->sgDatos->Cells(1, 1), "0");
        ComprobarControlados(d->sgControlados, {});
        d->sgDatos->TerminarEdicion(1, 1, "2.5");
        d->cmdAceptarClick();
    });
    Elegir(decisor, "mnuDatosDecisor");
    EXPECT_EQ(decisor->Objetivo, 2.5f);
    EXPECT_EQ(UltimaInstantanea(), LoadStr(22312));

    bool aceptado = false;
    TfrmDefinirDatosDecisor d(decisor, &aceptado, {otro});
    // The cell reports no common value because the targets are 2.5 and 1 at this point.
    EXPECT_FALSE(d.sgDatos->EsComun(1, 1));
    d.sgDatos->SeleccionarCelda(1, 1);
    d.sgDatos->TerminarEdicion(1, 1, "4");
    d.cmdAceptarClick();
    EXPECT_TRUE(aceptado);
    EXPECT_EQ(decisor->Objetivo, 4.0f);
    EXPECT_EQ(otro->Objetivo, 4.0f);
}

// ---------------------------------------------------------------------------------------------
// 1-D table.

class Tabla1DTest : public DialogosControlTest {
protected:
    // GoogleTest builds a new fixture for each test, so each gets an empty folder of its own, and
    // QTemporaryDir deletes it with its files when the fixture goes.
    QTemporaryDir carpeta;
    std::string Fichero(const char* nombre) const { return carpeta.filePath(nombre).toStdString(); }
    void Escribir(const char* nombre, const QByteArray& texto) const
    {
        // The file is opened without text translation, so the bytes land as given. It is closed
        // when f goes out of scope, which means the content is complete on disk before a dialog
        // reads it.
        QFile f(carpeta.filePath(nombre));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texto);
    }
    // Turns the rows into plain pairs, which can be compared with == against a list written in
    // braces.
    static std::vector<std::pair<float, float>> Pares(const std::vector<stFilaTabla1D>& filas)
    {
        std::vector<std::pair<float, float>> pares;
        for (const stFilaTabla1D& f : filas)
            pares.emplace_back(f.x, f.y);
        return pares;
    }
    using V = std::vector<std::pair<float, float>>;
};

// Checks the three pages of a table with four rows and two links, then edits the period. The cell
// works in milliseconds and the model in seconds: 0.02 shows as "20", and a typed 5 is stored as
// 0.005.
TEST_F(Tabla1DTest, TresPaginasFilasYElementosControlados)
{
    auto* tabla = new TTabla1D(desk, 100, 100);
    tabla->NumTabla = 2;
    tabla->Periodo = 0.02f;
    tabla->Filas = {{0, 1}, {1, 2}, {2, 4}, {3, 8}};
    auto* motor = new TMotor4T(desk, 600, 400);
    motor->AnadirControlador(TMotor::kVariableRegimen, tabla->ObtenerPuertoSalida());
    motor->AnadirControlador(TMotor::kVariablePresionInyeccion, tabla->ObtenerPuertoSalida());
    bool aceptado = false;
    TfrmDefinirDatosTabla1D d(tabla, &aceptado, {});
    EXPECT_EQ(FromQ(d.windowTitle()), LoadStr(23300) + " 2");
    const int paginas[] = {23301, 23302, 23323};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(FromQ(d.PageControl1->tabText(i)), LoadStr(paginas[i]));
    EXPECT_EQ(d.sgDatos->Cells(1, 0), LoadStr(3301));
    EXPECT_EQ(d.sgDatos->Cells(1, 1), "20") << "the period in ms";
    EXPECT_FALSE(d.sgDatos->EstaHabilitada(1, 4));
    // Four rows and the header make 5. Row 4 is the last pair, (3, 8): its number is in column 0
    // and its y in column 2.
    ASSERT_EQ(d.sgTabla->RowCount(), 5);
    EXPECT_EQ(d.sgTabla->Cells(0, 4), "4");
    EXPECT_EQ(d.sgTabla->Cells(2, 4), "8");
    EXPECT_FALSE(d.gbTabla->isHidden());
    ComprobarControlados(d.sgControlados, tabla->ObtenerObjetosControlados());
    // Both links go to the same engine but to different variables, so they count as two pairs
    // below the header.
    EXPECT_EQ(d.sgControlados->RowCount(), 3);

    d.sgDatos->TerminarEdicion(1, 1, "5");
    d.cmdAceptarClick();
    EXPECT_TRUE(aceptado);
    EXPECT_EQ(tabla->Periodo, 0.005f);
}

// Row 3 chooses whether the rows come from a file. Item 1 hides the table page and enables the
// file name in row 4, and item 0 undoes both.
TEST_F(Tabla1DTest, LeerDeFicheroOcultaLaPaginaTablaYHabilitaElNombre)
{
    auto* tabla = new TTabla1D(desk, 100, 100);
    bool aceptado = false;
    TfrmDefinirDatosTabla1D d(tabla, &aceptado, {});
    // Goes there, back and there again, so both directions are tested and the loop ends with the
    // file name enabled, as the button press below needs.
    for (int item : {1, 0, 1}) {
        d.sgDatos->SeleccionarCelda(1, 3);
        d.sgDatos->ElegirEnLista(1, 3, item);
        EXPECT_EQ(d.sgDatos->EstaHabilitada(1, 4), item == 1);
        EXPECT_EQ(d.PageControl1->PaginaVisible(d.tsTabla), item == 0);
    }
    // The file chosen with the button is kept by its name alone.
    ui->AnswerOpenFile({Fichero("leyes.T1D")});
    // leyes.T1D is not created in the folder: choosing it records a name, and OK accepts that
    // without the file being there.
    d.sgDatos->PulsarBoton(1, 4);
    EXPECT_EQ(ui->fileRequests.back().title, LoadStr(23322));
    EXPECT_EQ(ui->fileRequests.back().filter, LoadStr(23311));
    d.cmdAceptarClick();
    EXPECT_EQ(tabla->LeerDeFichero, 1);
    EXPECT_EQ(tabla->Fichero, "leyes.T1D");
    EXPECT_TRUE(aceptado);
}

// Saving takes the rows as edited in the grid, before OK. Row 2, column 2 is the y of the second
// pair, so the file must hold 2.5 in place of the 9 the table started with.
TEST_F(Tabla1DTest, GuardarEscribeElFormatoExactoYOkDespuesSeAcepta)
{
    auto* tabla = new TTabla1D(desk, 100, 100);
    tabla->Filas = {{0, 1}, {1, 9}};
    bool aceptado = false;
    TfrmDefinirDatosTabla1D d(tabla, &aceptado, {});
    d.sgTabla->TerminarEdicion(2, 2, "2.5");
    ui->AnswerSaveFile(Fichero("tabla.T1D"));
    d.cmdSalvarFicheroClick();
    QFile f(carpeta.filePath("tabla.T1D"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The first line is the row count, then come x and y with six decimals. Each pair is followed
    // by a line break and a space, so the second pair starts with a space and the file ends in
    // one. It is read without text translation, so a changed line ending would show up here.
    EXPECT_EQ(f.readAll().toStdString(), "2\n0.000000 1.000000\n 1.000000 2.500000\n ");
    EXPECT_EQ(ui->fileRequests.back().title, LoadStr(23312));
    EXPECT_EQ(ui->fileRequests.back().defaultExtension, "T1D");
    EXPECT_FALSE(aceptado) << "saving changes nothing yet";
    d.cmdAceptarClick();
    EXPECT_TRUE(aceptado) << "the rows written back changed the table";
    EXPECT_EQ(Pares(tabla->Filas), (V{{0, 1}, {1, 2.5f}}));
}

// Two bad files and then a good one are read in the same dialog. The refusals must leave the
// dialog's rows and grid at the single pair (5, 5), and still let the good file replace them.
TEST_F(Tabla1DTest, LeerUnFicheroEnteroDaSusParesYUnoIncompletoSeRechazaSinCambiarNada)
{
    auto* tabla = new TTabla1D(desk, 100, 100);
    tabla->Filas = {{5, 5}};
    Escribir("tres.T1D", "3\n0 1\n1 2\n");
    Escribir("dos.T1D", "2\n0 1\n1 2\n");
    Escribir("negativo.T1D", "-1\n0 1\n");
    bool aceptado = false;
    TfrmDefinirDatosTabla1D d(tabla, &aceptado, {});
    for (const auto& [nombre, linea] : {std::pair{"negativo.T1D", 1}, std::pair{"tres.T1D", 3}}) {
        ui->AnswerOpenFile({Fichero(nombre)});
        ui->ExpectBoxStartingWith(testsupport::CajaFichero(Fichero(nombre), LoadStr(202) + "\n" + EnLinea(std::size_t(linea))));
        d.cmdLeerFicheroClick();
        ui->CheckBoxes();
        EXPECT_EQ(ui->boxes.back().caption, LoadStr(401));
        EXPECT_EQ(Pares(d.Filas()), (V{{5, 5}}));
        EXPECT_EQ(d.sgTabla->RowCount(), 2);
    }

    ui->AnswerOpenFile({Fichero("dos.T1D")});
    d.cmdLeerFicheroClick();
    EXPECT_EQ(ui->fileRequests.back().title, LoadStr(23310));
    EXPECT_EQ(Pares(d.Filas()), (V{{0, 1}, {1, 2}}));
    EXPECT_EQ(d.sgTabla->RowCount(), 3);
    EXPECT_EQ(d.sgTabla->Cells(2, 2), "2");
    // Reading a file raises the flag at once, without OK, so Cancel has to lower it again.
    EXPECT_TRUE(aceptado);
    d.cmdCancelarClick();
    EXPECT_FALSE(aceptado);
    EXPECT_EQ(Pares(tabla->Filas), (V{{5, 5}})) << "Cancel leaves the table";
}

// Adding and deleting rows counts as a change in itself. The second opening deletes the pair (7,
// 0) and enters it again, so the table ends up equal to what it was, and an undo step is still
// expected.
TEST_F(Tabla1DTest, AnadirYBorrarFilasSeAceptanAunqueLaTablaQuedeIgual)
{
    auto* tabla = new TTabla1D(desk, 100, 100);
    Responder<TfrmDefinirDatosTabla1D>("TfrmDefinirDatosTabla1D", [](TfrmDefinirDatosTabla1D* d) {
        EXPECT_TRUE(d->sgTabla->Contenedor()->isHidden()) << "no row yet";
        EXPECT_FALSE(d->cmdEliminar->isEnabled());
        d->cmdAddCoefDescargaClick();
        d->cmdAddCoefDescargaClick();
        d->sgTabla->TerminarEdicion(1, 2, "7");
        EXPECT_FALSE(d->sgTabla->Contenedor()->isHidden());
        EXPECT_TRUE(d->cmdEliminar->isEnabled());
        // Deleting acts on the selected row. With row 1 gone, the row typed as 7 moves up and is
        // the one left; its y was not typed and stays 0.
        d->sgTabla->SeleccionarCelda(1, 1);
        d->cmdEliminarClick();
        d->cmdAceptarClick();
    });
    Elegir(tabla, "mnuDatosTabla1D");
    EXPECT_EQ(Pares(tabla->Filas), (V{{7, 0}}));
    EXPECT_EQ(UltimaInstantanea(), LoadStr(22311));

    const std::size_t antes = Instantaneas();
    Responder<TfrmDefinirDatosTabla1D>("TfrmDefinirDatosTabla1D", [](TfrmDefinirDatosTabla1D* d) {
        d->sgTabla->SeleccionarCelda(1, 1);
        d->cmdEliminarClick();
        d->cmdAddCoefDescargaClick();
        d->sgTabla->TerminarEdicion(1, 1, "7");
        d->cmdAceptarClick();
    });
    Elegir(tabla, "mnuDatosTabla1D");
    EXPECT_EQ(Pares(tabla->Filas), (V{{7, 0}}));
    EXPECT_EQ(Instantaneas(), antes + 1);
}

// With two tables the rows page content is hidden, the interpolation mode in row 2 goes to both,
// and the choice in row 3 to read from a file is written to the first table alone.
TEST_F(Tabla1DTest, ConVariasTablasSoloSeEditanPeriodoEInterpolacion)
{
    auto* tabla = new TTabla1D(desk, 100, 100);
    auto* otra = new TTabla1D(desk, 300, 100);
    tabla->Filas = {{1, 1}};
    otra->ModoInterpolacion = 2;
    bool aceptado = false;
    TfrmDefinirDatosTabla1D d(tabla, &aceptado, {otra});
    EXPECT_TRUE(d.gbTabla->isHidden()) << "the rows belong to one table";
    EXPECT_FALSE(d.sgDatos->EsComun(1, 2));
    d.sgDatos->SeleccionarCelda(1, 2);
    d.sgDatos->ElegirEnLista(1, 2, 1);
    d.sgDatos->SeleccionarCelda(1, 3);
    d.sgDatos->ElegirEnLista(1, 3, 1);
    d.cmdAceptarClick();
    EXPECT_EQ(tabla->ModoInterpolacion, 1);
    EXPECT_EQ(otra->ModoInterpolacion, 1);
    EXPECT_EQ(tabla->LeerDeFichero, 1);
    EXPECT_EQ(otra->LeerDeFichero, 0);
}

} // namespace
