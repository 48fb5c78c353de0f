// The small desk dialogs: what each offers, what OK writes back and that Cancel writes
// nothing; and the node-type change of a simple node through its dialog.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextEdit>
#include <gtest/gtest.h>
#include <map>

#include "DeskFixture.h"
#include "ScriptedUiDriver.h"
#include "dialogs/desk/FrmDefinirTexto.h"
#include "dialogs/desk/FrmDefinirTipoNodo.h"
#include "dialogs/desk/FrmDefinirTipoNuevaUnion.h"
#include "dialogs/desk/FrmDefinirUbicacionNodo.h"
#include "dialogs/desk/FrmMostrarMensaje.h"
#include "model/NodoSimple.h"
#include "model/Tubo.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"

using namespace platform;

namespace {

// Each dialog is built directly over local variables, its widgets are driven in code, and the test
// then compares result() and the variables the dialog writes through its pointers. Flags are
// mostly preset to the opposite of the expected answer, so a dialog that writes nothing fails.
// Message boxes go to the scripted driver, where an expected one is announced before the step that
// raises it. The node tests at the end let DefinirTipo open the dialog itself and answer it from a
// handler registered beforehand.
class DialogosDeskTest : public ::testing::Test {
protected:
    // gtest builds a new fixture for each test, so the list of recorded boxes starts empty every
    // time.
    testsupport::ScriptedUiDriver ui;
};

// Brings widget text to the single-byte strings the expectations use: an accented a comes back as
// the one byte E1.
std::string Texto(const QString& s) { return FromQ(s); }

// ---------------------------------------------------------------------------------------------
// New connection on a plenum or cylinder.

// The results of one run of the dialog, preset to values it never writes.
struct ResultadoUnion {
    // Starts true because the dialog must clear it when nothing is accepted; the OK test sets it
    // to false first, so that true can only come from the dialog.
    bool aceptado = true;
    // The spin box keeps the count within 1 to 10, so -1 can only mean untouched. The other
    // presets likewise lie outside the sides 0 and 1, the locations 0 to 2 and the kind codes,
    // which end at 38.
    std::int32_t numUniones = -1;
    std::uint8_t ubicacion = 99;
    std::uint8_t lado = 99;
    std::uint16_t tipo = 999;
    // Leaves aceptado out, since the dialog writes that flag even when it is cancelled.
    bool SinEscribir() const { return numUniones == -1 && ubicacion == 99 && lado == 99 && tipo == 999; }
};

struct DialogoUnion {
    explicit DialogoUnion(std::int32_t propietario)
        : dlg(propietario, &r.aceptado, &r.numUniones, &r.ubicacion, &r.lado, &r.tipo) {}
    // Must stay declared before dlg. Members are initialised in declaration order, so with the
    // order reversed these presets would overwrite whatever the dialog's constructor had written.
    ResultadoUnion r;
    TfrmDefinirTipoNuevaUnion dlg;

    // Reads the kind codes from the items' user data in list order, so comparing the result checks
    // the order of the entries as well as their presence.
    std::vector<int> Codigos() const
    {
        std::vector<int> codigos;
        for (int i = 0; i < dlg.ListView1->count(); ++i)
            codigos.push_back(dlg.ListView1->item(i)->data(Qt::UserRole).toInt());
        return codigos;
    }
    // Changes the selection without a mouse click. A code that is not in the list selects nothing,
    // and OK then stays disabled.
    void Elegir(int codigo)
    {
        for (int i = 0; i < dlg.ListView1->count(); ++i)
            if (dlg.ListView1->item(i)->data(Qt::UserRole).toInt() == codigo)
                dlg.ListView1->item(i)->setSelected(true);
    }
};

// What an entry of the list must show: the id of its text for LoadStr and the name of its bitmap
// resource.
struct Conexion {
    int mensaje;
    const char* icono;
};
// Keyed by the code stored in each list item. Lookups use at(), which throws on a code that has no
// entry here.
const std::map<int, Conexion> kConexiones = {
    {20, {906, "VALVULA"}},          {3, {907, "NODO_A_DEPOSITO"}},      {29, {908, "LUMBRERA"}},
    {31, {909, "DISCO_ROTATIVO"}},   {30, {910, "LAMINA"}},              {33, {913, "VALVULA_WASTEGATE"}},
    {38, {916, "NODO_MATLAB"}},
};


TEST_F(DialogosDeskTest, NewConnectionOffersTheOwnersKinds)
{
    // cilindro tells which location buttons the owner gets: intake and exhaust when true, only the
    // simple one when false.
    const struct {
        std::int32_t propietario;
        std::vector<int> codigos;
        bool cilindro;
    } casos[] = {
        {2, {20, 3, 31, 30, 33, 38}, false},
        {4, {20, 3, 31, 30, 38}, false},
        {22, {20, 3, 38}, true},
        {27, {20, 3, 29, 31, 30, 38}, true},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.propietario);
        DialogoUnion d(caso.propietario);
        EXPECT_EQ(Texto(d.dlg.windowTitle()), LoadStr(900));
        EXPECT_EQ(Texto(d.dlg.cmdAceptar->text()), LoadStr(501));
        EXPECT_EQ(Texto(d.dlg.cmdCancelar->text()), LoadStr(502));
        // Stops the test on a mismatch, before the loop below looks the codes up in kConexiones.
        ASSERT_EQ(d.Codigos(), caso.codigos);
        for (int i = 0; i < d.dlg.ListView1->count(); ++i) {
            const QListWidgetItem* item = d.dlg.ListView1->item(i);
            const Conexion& c = kConexiones.at(item->data(Qt::UserRole).toInt());
            EXPECT_EQ(Texto(item->text()), LoadStr(c.mensaje));
            const QImage esperada = LoadBitmapResource(c.icono);
            ASSERT_FALSE(esperada.isNull()) << c.icono;
            // Drawn as the palette draws it: the key colour is transparent.
            const QImage glifo = MakeGlyph(esperada).toImage().convertToFormat(QImage::Format_ARGB32);
            // Both images are brought to the same pixel format first, because QImage equality also
            // depends on the format.
            EXPECT_EQ(item->icon().pixmap(30, 30).toImage().convertToFormat(QImage::Format_ARGB32), glifo) << c.icono;
            // The bottom left pixel has the key colour, so it must have come out fully
            // transparent.
            EXPECT_EQ(qAlpha(glifo.pixel(0, glifo.height() - 1)), 0) << c.icono;
        }
        EXPECT_TRUE(d.dlg.ListView1->selectedItems().isEmpty());
        // Showing and activating the window lets the focus events run. A Qt item view without a
        // current item may make its first one current when it gets the focus, which would look
        // like a choice the user never made.
        d.dlg.show();
        QApplication::setActiveWindow(&d.dlg);
        QApplication::processEvents();
        EXPECT_EQ(d.dlg.ListView1->currentItem(), nullptr) << "no kind shows as chosen";
        EXPECT_TRUE(d.dlg.ListView1->selectedItems().isEmpty());
        EXPECT_FALSE(d.dlg.cmdAceptar->isEnabled());
        d.Elegir(caso.codigos.front());
        EXPECT_TRUE(d.dlg.cmdAceptar->isEnabled()) << "a kind chosen enables OK";
        EXPECT_TRUE(d.dlg.rbIzquierda->isChecked());
        EXPECT_EQ(d.dlg.rbAdmision->isEnabled(), caso.cilindro);
        EXPECT_EQ(d.dlg.rbEscape->isEnabled(), caso.cilindro);
        EXPECT_EQ(d.dlg.rbSimple->isEnabled(), !caso.cilindro);
        EXPECT_EQ(d.dlg.rbAdmision->isChecked(), caso.cilindro);
        EXPECT_EQ(d.dlg.rbSimple->isChecked(), !caso.cilindro);
        EXPECT_EQ(d.dlg.udNumUniones->value(), 1);
        EXPECT_TRUE(d.dlg.txtNumUniones->isReadOnly());
    }
}

TEST_F(DialogosDeskTest, NewConnectionOkWritesTheChoice)
{
    const struct {
        std::int32_t propietario;
        int codigo;
        bool derecha, escape, dobleClic;
        int numPedido;
        // Side 0 is right and 1 is left. Location 0 is simple, 1 intake and 2 exhaust. Owner 22
        // with the exhaust button and the side untouched therefore gives 1 and 2.
        std::uint8_t lado, ubicacion;
        std::int32_t numUniones;
    } casos[] = {
        {2, 33, true, false, false, 11, 0, 0, 10},  // the count stops at 10
        {22, 38, false, true, false, 3, 1, 2, 3},
        {27, 29, false, false, true, 1, 1, 1, 1},   // a double click accepts too
        {4, 31, false, false, false, 0, 1, 0, 1},   // and never goes below 1
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.codigo);
        DialogoUnion d(caso.propietario);
        d.r.aceptado = false;
        d.Elegir(caso.codigo);
        // Only departures from the defaults are clicked, so the other rows also check that left,
        // and intake or simple, are written when nobody touches them.
        if (caso.derecha)
            d.dlg.rbDerecha->click();
        if (caso.escape)
            d.dlg.rbEscape->click();
        d.dlg.udNumUniones->setValue(caso.numPedido);
        // The handler is called directly and acts on the kind selected above, with no mouse event
        // needed.
        if (caso.dobleClic)
            d.dlg.ListView1DblClick();
        else
            d.dlg.cmdAceptar->click();
        EXPECT_EQ(d.dlg.result(), mrOk);
        EXPECT_TRUE(d.r.aceptado);
        EXPECT_EQ(d.r.tipo, caso.codigo);
        EXPECT_EQ(d.r.lado, caso.lado);
        EXPECT_EQ(d.r.ubicacion, caso.ubicacion);
        EXPECT_EQ(d.r.numUniones, caso.numUniones);
    }
}

TEST_F(DialogosDeskTest, NewConnectionWithoutKindOrCancelledWritesNothing)
{
    DialogoUnion sinElegir(22);
    sinElegir.dlg.ListView1DblClick();
    // Result 0 means the dialog was neither accepted nor rejected.
    EXPECT_EQ(sinElegir.dlg.result(), 0) << "a double click off the items does not close";
    EXPECT_FALSE(sinElegir.dlg.cmdAceptar->isEnabled()) << "OK waits for a kind";
    // Calls the handler itself, because click() does nothing on a disabled button. The handler has
    // to refuse a missing kind on its own.
    sinElegir.dlg.cmdAceptarClick();
    EXPECT_FALSE(sinElegir.r.aceptado);
    EXPECT_TRUE(sinElegir.r.SinEscribir());

    DialogoUnion cancelado(2);
    // A kind is chosen first, so that there is something Cancel could wrongly write.
    cancelado.Elegir(20);
    cancelado.dlg.cmdCancelar->click();
    EXPECT_EQ(cancelado.dlg.result(), mrCancel);
    EXPECT_FALSE(cancelado.r.aceptado);
    EXPECT_TRUE(cancelado.r.SinEscribir());
}

// ---------------------------------------------------------------------------------------------
// Node type.

const std::vector<std::pair<int, int>> kTiposNodo = {
    {0, 113}, {1, 114}, {10, 115}, {12, 119}, {15, 120}, {16, 121}, {24, 125}, {40, 158},
};

TEST_F(DialogosDeskTest, NodeTypeListsTheEightKindsAndPreselectsTheCurrentOne)
{
    for (const auto& [codigo, mensaje] : kTiposNodo) {
        SCOPED_TRACE(codigo);
        std::int16_t tipo = static_cast<std::int16_t>(codigo);
        bool aceptado = false;
        // The second argument is the node's number, which ends the window title.
        TfrmDefinirTipoNodo dlg(&tipo, 7, &aceptado);
        EXPECT_EQ(Texto(dlg.windowTitle()), LoadStr(800) + "7");
        // Must hold before the loop, which uses the combo's indexes on kTiposNodo.
        ASSERT_EQ(dlg.cmbTipoNodo->count(), int(kTiposNodo.size()));
        for (int i = 0; i < dlg.cmbTipoNodo->count(); ++i) {
            EXPECT_EQ(dlg.cmbTipoNodo->itemData(i).toInt(), kTiposNodo[i].first);
            EXPECT_EQ(Texto(dlg.cmbTipoNodo->itemText(i)), LoadStr(kTiposNodo[i].second));
        }
        EXPECT_EQ(Texto(dlg.cmbTipoNodo->currentText()), LoadStr(mensaje));
    }
    // None of the listed codes may raise the error box for unknown types.
    EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(DialogosDeskTest, NodeTypeOkWritesTheChosenCodeAndCancelNothing)
{
    for (const bool aceptar : {true, false}) {
        SCOPED_TRACE(aceptar);
        std::int16_t tipo = 12;
        // Preset to the opposite of the expected answer, so both OK and Cancel must write the
        // flag.
        bool aceptado = !aceptar;
        TfrmDefinirTipoNodo dlg(&tipo, 3, &aceptado);
        dlg.cmbTipoNodo->setCurrentIndex(dlg.cmbTipoNodo->findData(40));
        (aceptar ? dlg.cmdAceptar : dlg.cmdCancelar)->click();
        EXPECT_EQ(dlg.result(), aceptar ? mrOk : mrCancel);
        EXPECT_EQ(aceptado, aceptar);
        EXPECT_EQ(tipo, aceptar ? 40 : 12);
    }
}

TEST_F(DialogosDeskTest, NodeTypeReportsAnUnlistedCodeAndKeepsItOnOk)
{
    std::int16_t tipo = 58;
    bool aceptado = false;
    // Announced before the dialog is built, because the constructor already raises the box for a
    // code it cannot find.
    ui.ExpectBox("Not recognized object. ", 2);
    TfrmDefinirTipoNodo dlg(&tipo, 1, &aceptado);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, LoadStr(403));
    EXPECT_EQ(ui.boxes[0].caption, LoadStr(401));
    EXPECT_EQ(ui.boxes[0].flags, MB_ICONERROR | MB_TASKMODAL);
    // With no entry selected, OK has no code to write. It still accepts, and 58 stays as it was.
    EXPECT_EQ(dlg.cmbTipoNodo->currentIndex(), -1);
    dlg.cmdAceptar->click();
    EXPECT_TRUE(aceptado);
    EXPECT_EQ(tipo, 58);

    std::int16_t otro = 12;
    // Code 12 is in the list, so building this dialog raises no box; the second one comes from
    // moving the index to -1.
    TfrmDefinirTipoNodo sinEntrada(&otro, 1, &aceptado);
    sinEntrada.cmbTipoNodo->setCurrentIndex(-1);
    ASSERT_EQ(ui.boxes.size(), 2u) << "an entry index off the list is reported the same way";
    EXPECT_EQ(ui.boxes[1].text, LoadStr(403));
    sinEntrada.cmdAceptar->click();
    EXPECT_EQ(otro, 12);
}

// ---------------------------------------------------------------------------------------------
// Additional text.

TEST_F(DialogosDeskTest, TextOkWithoutChangesGivesTheSameLines)
{
    // No lines must come back as no lines, not as one empty line. The second case covers blank
    // lines, one of them last, leading spaces, a tab and a no-break space, which Qt's toPlainText
    // would turn into an ordinary space.
    const std::vector<std::vector<std::string>> casos = {
        {},
        {"first", "", "  indented\tline", "caf\xE9 \xA0sign", ""},
    };
    for (const auto& lineasIniciales : casos) {
        std::vector<std::string> lineas = lineasIniciales;
        bool aceptado = false;
        TfrmDefinirTexto dlg(&lineas, &aceptado);
        EXPECT_EQ(Texto(dlg.windowTitle()), LoadStr(18000));
        dlg.cmdAceptar->click();
        EXPECT_TRUE(aceptado);
        EXPECT_EQ(lineas, lineasIniciales);
    }
}

// The case file keeps the text as typed: OK takes Latin-1 text whole, and refuses, naming it, a
// character Latin-1 cannot hold or a line the case file would take for the end of the text;
// the dialog then stays open with the lines as they were, and the cursor on what it refused.
TEST_F(DialogosDeskTest, TextOkTakesWhatTheCaseFileKeepsAndRefusesTheRestNamingIt)
{
    const std::string fuera = " of the additional text cannot be written in the case file, which holds Latin-1 characters only.";
    const std::string fin = " of the additional text is the end tag of its block: the case file would end the text there.";
    const struct {
        QString texto;
        std::string caja;  // the refusal, empty when OK takes the text
        // Counted in UTF-16 units from the start of the text, line breaks included: "price 5"
        // fills positions 0 to 6, so the euro sign is at 7. For an end tag it is the start of the
        // line, before its leading space: "first" and its break take 0 to 5, giving 6.
        int cursor;        // where the cursor is left after a refusal
        // What OK must store, in Latin-1. The literal with F1 is split in two because the
        // following "a" is also a hex digit and would be read as part of the escape.
        std::vector<std::string> lineas;
    } casos[] = {
        {QString::fromUtf8("  se\u00F1al <b> \n\n</VETRA>"), "", 0, {"  se\xF1" "al <b> ", "", "</VETRA>"}},
        {QString::fromUtf8("price 5\u20AC\nx"), "The character U+20AC in line 1" + fuera, 7, {}},
        {QString::fromUtf8("ok\n\u65E5\u672C"), "The character U+65E5 in line 2" + fuera, 3, {}},
        {QString::fromUtf8("\U0001F600"), "The character U+1F600 in line 1" + fuera, 0, {}},
        {QString::fromUtf8("first\n </BLOQUE_XV>"), "Line 2" + fin, 6, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        std::vector<std::string> lineas = {"old"};
        bool aceptado = false;
        TfrmDefinirTexto dlg(&lineas, &aceptado);
        dlg.reTexto->setPlainText(c.texto);
        // A box is announced only for the refused texts; CheckBoxes after the click then compares
        // what was announced with what appeared.
        if (!c.caja.empty())
            ui.ExpectBox(c.caja);
        dlg.cmdAceptar->click();
        ui.CheckBoxes();
        EXPECT_EQ(aceptado, c.caja.empty());
        EXPECT_EQ(lineas, c.caja.empty() ? c.lineas : std::vector<std::string>{"old"});
        if (!c.caja.empty()) {
            // A refusal leaves the dialog open, with no result set.
            EXPECT_EQ(dlg.result(), 0);
            EXPECT_EQ(dlg.reTexto->textCursor().position(), c.cursor);
        }
    }
}

TEST_F(DialogosDeskTest, TextCancelLeavesTheLinesAlone)
{
    std::vector<std::string> lineas = {"keep me"};
    bool aceptado = true;
    TfrmDefinirTexto dlg(&lineas, &aceptado);
    dlg.reTexto->setPlainText("changed");
    dlg.cmdCancelar->click();
    EXPECT_EQ(dlg.result(), mrCancel);
    EXPECT_FALSE(aceptado);
    EXPECT_EQ(lineas, std::vector<std::string>{"keep me"});
}

// ---------------------------------------------------------------------------------------------
// Intake or exhaust.

TEST_F(DialogosDeskTest, LocationOkWritesIntakeOrExhaustAndCancelNothing)
{
    // The last row picks exhaust and then cancels, so the location must keep its initial 0 rather
    // than become 2.
    const struct {
        bool escape, aceptar;
        std::uint8_t esperada;
    } casos[] = {{false, true, 1}, {true, true, 2}, {true, false, 0}};
    for (const auto& caso : casos) {
        std::uint8_t ubicacion = 0;
        bool aceptado = !caso.aceptar;
        TfrmDefinirUbicacionNodo dlg(&ubicacion, &aceptado);
        EXPECT_TRUE(dlg.windowTitle().isEmpty());
        // Intake is preselected although the variable holds 0, so OK without a click writes 1.
        EXPECT_TRUE(dlg.rbAdmision->isChecked());
        if (caso.escape)
            dlg.rbEscape->click();
        (caso.aceptar ? dlg.cmdAceptar : dlg.cmdCancelar)->click();
        EXPECT_EQ(aceptado, caso.aceptar);
        EXPECT_EQ(ubicacion, caso.esperada);
    }
}

// ---------------------------------------------------------------------------------------------
// Message list.

TEST_F(DialogosDeskTest, MessageListShowsEachLineWithADash)
{
    TfrmMostrarMensaje dlg({"ERROR: no pipes", "", "WARNING: cone \xE1ngulo"}, "Error exporting");
    EXPECT_EQ(Texto(dlg.windowTitle()), "Error exporting");
    // An empty message still gets its dash and space, and no line break follows the last one.
    EXPECT_EQ(Texto(dlg.reMensaje->toPlainText()), "- ERROR: no pipes\n- \n- WARNING: cone \xE1ngulo");
    EXPECT_TRUE(dlg.reMensaje->isReadOnly());
    EXPECT_EQ(Texto(dlg.cmdAceptar->text()), LoadStr(501));
    EXPECT_TRUE(dlg.windowFlags() & Qt::WindowCloseButtonHint);
    dlg.cmdAceptar->click();
    EXPECT_EQ(dlg.result(), mrOk);
}

// ---------------------------------------------------------------------------------------------
// TNodoSimple::DefinirTipo through the dialog.

class DialogosDeskNodoTest : public testsupport::UnDeskFixture {
protected:
    void SetUp() override
    {
        UnDeskFixture::SetUp();
        // Type 24 is the undefined node that the tests turn into a union. The pipe built next
        // joins it to a second node of the same type, so it already has one pipe when its type
        // changes.
        nodo = new TNodoSimple(desk, 100, 100, 24);
        tubo = new TTubo(desk, 0, 0, nodo, new TNodoSimple(desk, 300, 100, 24));
        nodo->NumId = 7;
        nodo->Recolocar();
    }
    // The user picks the union of two pipes and presses the given button.
    void ElegirUnion(bool aceptar)
    {
        // Must be called before DefinirTipo, which opens the dialog and gets its answer from this
        // handler.
        ui->OnDialog("TfrmDefinirTipoNodo", [this, aceptar](QDialog* d) {
            auto* dlg = static_cast<TfrmDefinirTipoNodo*>(d);
            // The title and the preselected type are copied out for the test to check later, and
            // the type is read before the next line changes the selection.
            titulo = Texto(dlg->windowTitle());
            tipoMostrado = dlg->cmbTipoNodo->currentData().toInt();
            dlg->cmbTipoNodo->setCurrentIndex(dlg->cmbTipoNodo->findData(0));
            (aceptar ? dlg->cmdAceptar : dlg->cmdCancelar)->click();
            return dlg->result();
        });
    }

    TNodoSimple* nodo = nullptr;
    TTubo* tubo = nullptr;
    std::string titulo;
    int tipoMostrado = -1;
};

TEST_F(DialogosDeskNodoTest, AcceptedTypeTurnsTheUndefinedNodeIntoAUnion)
{
    // A deep copy, so redrawing the node cannot alter the picture it is compared with.
    const QImage antes = nodo->Picture().copy();
    ElegirUnion(true);
    EXPECT_EQ(nodo->DefinirTipo(), mrOk);
    EXPECT_EQ(ui->dialogs, std::vector<std::string>{"TfrmDefinirTipoNodo"});
    EXPECT_EQ(titulo, LoadStr(800) + "7");
    EXPECT_EQ(tipoMostrado, 24);
    EXPECT_EQ(nodo->TipoObjeto, 0);
    // An undefined node takes one pipe and a union two. The change must raise the limit and still
    // keep the pipe already attached.
    EXPECT_EQ(nodo->MaxTubos, 2);
    ASSERT_EQ(nodo->ContarTubos(), 1);
    EXPECT_EQ(nodo->ObtenerTubo(0), tubo);
    EXPECT_NE(nodo->Picture(), antes) << "the node is redrawn with its new icon";
}

TEST_F(DialogosDeskNodoTest, CancelledTypeLeavesTheNodeAlone)
{
    const QImage antes = nodo->Picture().copy();
    // The handler selects the union before pressing Cancel, so a choice that leaked through would
    // show in the type, the pipe limit or the picture.
    ElegirUnion(false);
    EXPECT_EQ(nodo->DefinirTipo(), mrCancel);
    EXPECT_EQ(nodo->TipoObjeto, 24);
    EXPECT_EQ(nodo->MaxTubos, 1);
    ASSERT_EQ(nodo->ContarTubos(), 1);
    EXPECT_EQ(nodo->ObtenerTubo(0), tubo);
    EXPECT_EQ(nodo->Picture(), antes);
}

} // namespace
