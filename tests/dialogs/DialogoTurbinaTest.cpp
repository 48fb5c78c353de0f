// The turbine's data dialog opened from its pop-up entry: the type rules on the data rows, the
// working map that the number of rack positions re-creates, point insertion and deletion, map
// files, and what OK refuses and writes.
#include <QComboBox>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "DialogosFixture.h"
#include "dialogs/data/FrmDefinirDatosTurbina.h"
#include "model/Controlador.h"
#include "model/Puerto.h"
#include "model/MensajeFichero.h"
#include "model/Turbina.h"
#include "platform/Messages.h"
#include "platform/SaveFile.h"
#include "platform/Text.h"

using namespace platform;

namespace {

using D = TfrmDefinirDatosTurbina;

// Builds turbines with a map of known shape and opens their dialog through the pop-up entry. The
// edits run inside the handler while the dialog is open; what reached the turbine is checked after
// Editar returns.
class DialogoTurbinaTest : public testsupport::DialogosFixture {
protected:
    // The number of rack positions goes both into the data and into the map, so the two agree when
    // the dialog opens. With puntos at 0 the positions exist but are empty.
    TTurbina* Turbina(std::uint8_t tipo, int posiciones, int puntos = 0)
    {
        // Spreads the turbines sideways by the number of objects on the desk, from 300 to 1500,
        // after which the positions repeat.
        auto* t = new TTurbina(desk, nullptr, 300 + 300 * int(desk->Objetos().size() % 5), 300, 0);
        t->Tipo = tipo;
        t->NumTurbina = 7;
        t->Datos.NumPuntosRack = posiciones;
        t->Mapa->CrearCurvas(posiciones);
        for (auto& c : t->Mapa->Curvas)
            for (int i = 0; i < puntos; ++i)
                c->Puntos.push_back({float(i + 1), 2.0f, 3.0f, 0.5f});
        return t;
    }
    // Expects exactly one dialog in the list, so a test that calls it twice must clear ui->dialogs
    // in between. The answer is registered before the menu entry is chosen, because choosing it
    // runs the dialog.
    void Editar(TTurbina* t, std::function<void(D*)> manejar)
    {
        Responder<D>("TfrmDefinirDatosTurbina", std::move(manejar));
        Elegir(t, "mnuDatosTurbina");
        ASSERT_EQ(ui->dialogs.size(), 1u);
    }
    // Types the number of rack positions and then moves to row 9, so that the edited row is left
    // as it would be by a user who goes on.
    static void Fila8(D* d, const std::string& texto)
    {
        d->sgDatos->SeleccionarCelda(1, D::kFilaPuntosRack);
        d->sgDatos->TerminarEdicion(1, D::kFilaPuntosRack, texto);
        d->sgDatos->SeleccionarCelda(1, 9);
    }
    // Changing to the map page is also the moment at which a new number of positions re-creates
    // the working map.
    static void IrAlMapa(D* d) { ASSERT_TRUE(d->PageControl1->SeleccionarPagina(1)); }
};

TEST_F(DialogoTurbinaTest, UnaTurbinaDeMapaSinPosicionesAbreConUnaPosicionVacia)
{
    // The map type needs at least one position: the stored 0 is shown as 1 and the working map
    // gets one curve, at rack position 0.
    TTurbina* t = Turbina(2, 0);
    Editar(t, [](D* d) {
        EXPECT_EQ(FromQ(d->windowTitle()), "Defining turbine number 7");
        EXPECT_EQ(d->sgDatos->Cells(1, D::kFilaPuntosRack), "1");
        ASSERT_EQ(d->cmbPosicionesRack->count(), 1);
        EXPECT_EQ(FromQ(d->cmbPosicionesRack->itemText(0)), "0");
        EXPECT_EQ(d->MapaTrabajo().ContarCurvas(), 1);
        // An empty rack position shows its placeholder row, disabled.
        EXPECT_EQ(d->sgPtosPosicionRack->RowCount(), 2);
        EXPECT_EQ(d->sgPtosPosicionRack->Cells(1, 1), "0.");
        EXPECT_FALSE(d->sgPtosPosicionRack->isEnabled());
        EXPECT_FALSE(d->cmdDeleteRend->isEnabled());
        d->cmdCancelarClick();
    });
}

// The turbine is known by its turbine number, the one its symbol shows: every dialog of it says
// that number, not its number as a plenum.
TEST_F(DialogoTurbinaTest, CadaDialogoNombraLaTurbinaPorSuNumeroDeTurbina)
{
    TTurbina* t = Turbina(0, 0);
    // Different from the turbine number 7, so a title that took the wrong one would end in 3.
    t->NumId = 3;
    t->Datos.ModoRendimiento = 1;
    for (const char* entrada : {"mnuDatosTurbina", "mnuDefinirSensoresTurbina", "mnuRendTurbina",
                                "mnuCoefsAjusteRendTurbina", "mnuResMediosTurbina", "mnuResInstantTurbina"}) {
        SCOPED_TRACE(entrada);
        std::string titulo;
        // Answers whatever dialog opens with Cancel, after keeping its title, so that the turbine
        // goes unchanged into the next round.
        ui->OnOtherDialogs([&titulo](QDialog* d) {
            titulo = FromQ(d->windowTitle());
            return mrCancel;
        });
        desk->DeseleccionarTodo();
        Elegir(t, entrada);
        // Must come before the next line: with an empty title size() - 2 would wrap round and
        // substr would throw.
        ASSERT_FALSE(titulo.empty()) << "the entry opened no dialog";
        EXPECT_EQ(titulo.substr(titulo.size() - 2), " 7") << titulo;
    }
    // The handler refers to titulo, which ended with the loop, so it is taken out before another
    // dialog can call it.
    ui->OnOtherDialogs({});
}

// Type 0 leaves the efficiency method open and rows 4 to 9 grey; type 2 does the reverse. The
// number of positions follows: 1 when the map type is chosen, 0 when the type becomes 1.
TEST_F(DialogoTurbinaTest, ElTipoGobiernaLasFilasYElMetodoDeRendimiento)
{
    TTurbina* t = Turbina(0, 0);
    Editar(t, [](D* d) {
        EXPECT_TRUE(d->sgDatos->GetCombo(1, D::kFilaModoRendimiento)->isEnabled());
        for (int fila = 4; fila <= 9; ++fila)
            EXPECT_FALSE(d->sgDatos->EstaHabilitada(1, fila)) << fila;
        d->sgDatos->SeleccionarCelda(1, 1);
        d->sgDatos->ElegirEnLista(1, 1, 2);
        EXPECT_FALSE(d->sgDatos->GetCombo(1, D::kFilaModoRendimiento)->isEnabled());
        for (int fila = 4; fila <= 9; ++fila)
            EXPECT_TRUE(d->sgDatos->EstaHabilitada(1, fila)) << fila;
        EXPECT_EQ(d->sgDatos->Cells(1, D::kFilaPuntosRack), "1");
        d->sgDatos->ElegirEnLista(1, 1, 1);
        EXPECT_EQ(d->sgDatos->Cells(1, D::kFilaPuntosRack), "0");
        d->cmdCancelarClick();
    });
}

// Goes to the map page, back to the data and to the map again with 5 positions in place of 3. The
// position 40, the typed 33 and the old points must all be gone from the new map.
TEST_F(DialogoTurbinaTest, CambiarElNumeroDePosicionesReiniciaElMapaConAviso)
{
    TTurbina* t = Turbina(2, 3, 2);
    t->Mapa->Curvas[1]->PosicionRack = 40;
    Editar(t, [this](D* d) {
        EXPECT_EQ(d->cmbPosicionesRack->count(), 3);
        IrAlMapa(d);
        // A value typed into the position grid of the old map must not reach the new one.
        d->sgDatosPosicion->SeleccionarCelda(1, 2);
        d->sgDatosPosicion->TerminarEdicion(1, 2, "33");
        ASSERT_TRUE(d->PageControl1->SeleccionarPagina(0));
        Fila8(d, "5");
        // Announced before the page change, since the warning appears during it.
        ui->ExpectBox(LoadStr(3141));
        IrAlMapa(d);
        ASSERT_FALSE(ui->boxes.empty());
        EXPECT_EQ(ui->boxes.back().caption, LoadStr(3142));
        EXPECT_EQ(ui->boxes.back().flags, 0x2040);
        ASSERT_EQ(d->cmbPosicionesRack->count(), 5);
        for (const auto& c : d->MapaTrabajo().Curvas) {
            EXPECT_EQ(c->PosicionRack, 0);
            EXPECT_EQ(c->Angulo, 0.0f);
            EXPECT_TRUE(c->Puntos.empty());
        }
        // Edits made on the new map reach the turbine: OK does not empty it a second time.
        d->sgDatosPosicion->SeleccionarCelda(1, 2);
        d->sgDatosPosicion->TerminarEdicion(1, 2, "12");
        d->cmdAceptarClick();
    });
    EXPECT_EQ(t->Mapa->Curvas[0]->Angulo, 12.0f);
    EXPECT_EQ(t->Mapa->ContarCurvas(), 5);
    EXPECT_EQ(t->Datos.NumPuntosRack, 5);
}

// The number is refused in the cell, before any map is made from it, so the old 2 stays and the
// map page opens without a warning or a reset.
TEST_F(DialogoTurbinaTest, UnNumeroDePosicionesDesmesuradoSeRechaza)
{
    TTurbina* t = Turbina(2, 2);
    Editar(t, [this](D* d) {
        // Refused where it is typed, with the grid's message.
        ui->ExpectBox("100000000 is out of range: the value must be between 0 and 1000.");
        Fila8(d, "100000000");
        ui->CheckBoxes();
        EXPECT_EQ(d->sgDatos->Cells(1, D::kFilaPuntosRack), "2");
        IrAlMapa(d);
        EXPECT_EQ(d->MapaTrabajo().ContarCurvas(), 2);
        d->cmdAceptarClick();
    });
    EXPECT_EQ(t->Datos.NumPuntosRack, 2);
    EXPECT_EQ(t->Mapa->ContarCurvas(), 2);
}

TEST_F(DialogoTurbinaTest, InsertarAntesYDespuesDelPuntoElegido)
{
    // The menu entry with the place and the current row it must lead to. Rows count from 1 below
    // the header, so the row is the index plus one.
    struct Caso {
        const char* entrada;
        int indice;  // where the new point lands
        int fila;    // the current row afterwards
    };
    // With 4 points and row 3 current, index 2, "before" lands at 2 and "after" at 3; the start is
    // 0 and the end is 4.
    for (const Caso& caso : {Caso{"mnuAddRendAnterior", 2, 3}, Caso{"mnuAddRendSiguiente", 3, 4},
                             Caso{"mnuAddRendAlPrincipio", 0, 1}, Caso{"mnuAddRendAlFinal", 4, 5}}) {
        SCOPED_TRACE(caso.entrada);
        // Editar expects a single dialog in the list, and the loop opens one per case.
        ui->dialogs.clear();
        TTurbina* t = Turbina(2, 1, 4);
        Editar(t, [&](D* d) {
            IrAlMapa(d);
            d->sgPtosPosicionRack->SeleccionarCelda(1, 3);
            ui->ChooseMenuEntry(caso.entrada);
            d->cmdAddRendClick();
            const auto& puntos = d->MapaTrabajo().Curvas[0]->Puntos;
            ASSERT_EQ(puntos.size(), 5u);
            // The points made by Turbina have speeds 1 to 4, so a speed of 0 marks the new one.
            EXPECT_EQ(puntos[caso.indice].Regimen, 0.0f);
            EXPECT_EQ(puntos[caso.indice].Rendimiento, 0.0f);
            EXPECT_EQ(d->sgPtosPosicionRack->Row(), caso.fila);
            EXPECT_EQ(d->sgPtosPosicionRack->RowCount(), 6);
            d->cmdCancelarClick();
        });
        delete t;
    }
}

// "After" on the placeholder row of an empty rack position inserts its first point; a rack
// position keeps its last point: "-" deletes down to one and then stays disabled.
TEST_F(DialogoTurbinaTest, DespuesDelPuntoEnUnaPosicionVaciaInsertaElPrimero)
{
    // The count goes from 0 to 1 with "after", to 2 with "at the end", and back to 1 with delete,
    // where the button goes grey.
    TTurbina* t = Turbina(2, 1);
    Editar(t, [this](D* d) {
        IrAlMapa(d);
        ui->ChooseMenuEntry("mnuAddRendSiguiente");
        d->cmdAddRendClick();
        ASSERT_EQ(d->MapaTrabajo().Curvas[0]->Puntos.size(), 1u);
        EXPECT_EQ(d->sgPtosPosicionRack->Row(), 1);
        EXPECT_TRUE(d->sgPtosPosicionRack->isEnabled());
        EXPECT_FALSE(d->cmdDeleteRend->isEnabled()) << "its last point";
        ui->ChooseMenuEntry("mnuAddRendAlFinal");
        d->cmdAddRendClick();
        EXPECT_TRUE(d->cmdDeleteRend->isEnabled());
        d->sgPtosPosicionRack->SeleccionarCelda(1, 1);
        d->cmdDeleteRendClick();
        EXPECT_EQ(d->MapaTrabajo().Curvas[0]->Puntos.size(), 1u);
        EXPECT_FALSE(d->cmdDeleteRend->isEnabled());
        // Calls the handler directly, past the disabled button, to show that the handler itself
        // also keeps the last point.
        d->cmdDeleteRendClick();
        EXPECT_EQ(d->MapaTrabajo().Curvas[0]->Puntos.size(), 1u) << "the last point stays";
        d->cmdCancelarClick();
    });
}

// The refused OK must leave the dialog open and the turbine unwritten. After the type is changed
// to 1 the same dialog is accepted, and the diameter typed before the refusal is stored: 80 mm as
// 0.08 m.
TEST_F(DialogoTurbinaTest, GeometriaFijaConResolucionExternaNoSeAcepta)
{
    TTurbina* t = Turbina(0, 0);
    t->Datos.ModoRendimiento = 2;
    t->Datos.DiametroRodete = 0.05f;
    Editar(t, [this, t](D* d) {
        d->sgDatos->SeleccionarCelda(1, 2);
        d->sgDatos->TerminarEdicion(1, 2, "80");
        d->sgDatos->SeleccionarCelda(1, 3);
        ui->ExpectBox(LoadStr(3116));
        d->cmdAceptarClick();
        ASSERT_EQ(ui->boxes.size(), 1u);
        EXPECT_EQ(ui->boxes[0].caption, LoadStr(401));
        EXPECT_EQ(ui->boxes[0].flags, 0x2030);
        EXPECT_TRUE(d->isVisible() || d->result() == 0);
        // A result of 0 here means that the refused OK did not end the dialog with Accepted.
        EXPECT_EQ(d->result(), 0);
        EXPECT_EQ(t->Datos.DiametroRodete, 0.05f);  // nothing written
        d->sgDatos->SeleccionarCelda(1, 1);
        d->sgDatos->ElegirEnLista(1, 1, 1);
        d->cmdAceptarClick();
        EXPECT_EQ(d->result(), QDialog::Accepted);
    });
    EXPECT_EQ(t->Tipo, 1);
    EXPECT_EQ(t->Datos.ModoRendimiento, 2);
    EXPECT_EQ(t->Datos.DiametroRodete, 0.08f);
}

// OK brings the list of each selected turbine to one coefficient: the empty list becomes {0} and
// {0.25, 0.5} keeps its first. Two turbines are written, but only one snapshot is added.
TEST_F(DialogoTurbinaTest, OkDejaUnSoloCoeficienteEnCadaTurbinaYEsUnPasoDeshacible)
{
    TTurbina* t1 = Turbina(1, 0);
    TTurbina* t2 = Turbina(1, 0);
    t1->CoefsAjusteRend.clear();
    t2->CoefsAjusteRend = {0.25f, 0.5f};
    Seleccionar({t1, t2});
    const std::size_t antes = Instantaneas();
    Editar(t1, [](D* d) { d->cmdAceptarClick(); });
    EXPECT_EQ(t1->CoefsAjusteRend, std::vector<float>{0.0f});
    EXPECT_EQ(t2->CoefsAjusteRend, std::vector<float>{0.25f});
    EXPECT_EQ(Instantaneas(), antes + 1);
    EXPECT_EQ(UltimaInstantanea(), LoadStr(335));
}

// The same edits are made twice, ending first in Cancel and then in OK. The dialog works on its
// own map, so only the second round reaches the turbine.
TEST_F(DialogoTurbinaTest, OkCopiaElMapaOrdenadoYCancelarNoEscribeNada)
{
    TTurbina* t = Turbina(2, 1, 3);
    t->Mapa->Curvas[0]->Angulo = 5;
    Editar(t, [](D* d) {
        IrAlMapa(d);
        d->sgDatosPosicion->SeleccionarCelda(1, 2);
        d->sgDatosPosicion->TerminarEdicion(1, 2, "12.5");
        d->sgPtosPosicionRack->SeleccionarCelda(1, 1);
        d->sgPtosPosicionRack->TerminarEdicion(1, 1, "9");
        d->cmdCancelarClick();
    });
    EXPECT_EQ(t->Mapa->Curvas[0]->Angulo, 5.0f);
    EXPECT_EQ(t->Mapa->Curvas[0]->Puntos[0].Regimen, 1.0f);
    // Cleared because Editar expects one dialog and this is the second opening.
    ui->dialogs.clear();
    Editar(t, [](D* d) {
        IrAlMapa(d);
        d->sgDatosPosicion->SeleccionarCelda(1, 2);
        d->sgDatosPosicion->TerminarEdicion(1, 2, "12.5");
        d->sgPtosPosicionRack->SeleccionarCelda(1, 1);
        d->sgPtosPosicionRack->TerminarEdicion(1, 1, "9");
        d->cmdAceptarClick();
    });
    EXPECT_EQ(t->Mapa->Curvas[0]->Angulo, 12.5f);
    const auto& p = t->Mapa->Curvas[0]->Puntos;
    ASSERT_EQ(p.size(), 3u);
    // Changing the first speed from 1 to 9 gives 9, 2, 3, which OK stores sorted as 2, 3, 9.
    EXPECT_EQ(p[0].Regimen, 2.0f);  // sorted by speed
    EXPECT_EQ(p[2].Regimen, 9.0f);
}

TEST_F(DialogoTurbinaTest, ElFicheroDeMapaSeGrabaYSeLee)
{
    // The folder and the files in it are removed when the test ends.
    QTemporaryDir carpeta;
    const std::string fichero = PathFromQ(carpeta.filePath("mapa.tmp"));
    TTurbina* t = Turbina(2, 2, 2);
    t->Mapa->Curvas[1]->PosicionRack = 30;
    Editar(t, [&](D* d) {
        IrAlMapa(d);
        // The file name is queued before the click, which asks for it at once. Saving writes the
        // working map, so the file exists even though the dialog is then cancelled.
        ui->AnswerSaveFile(fichero);
        d->cmdGrabarMapaClick();
        d->cmdCancelarClick();
    });
    ASSERT_TRUE(FileExists(fichero));
    // Starts with one empty position, so the two positions and their points can only have come
    // from the file.
    TTurbina* otra = Turbina(2, 1);
    ui->dialogs.clear();
    Editar(otra, [&](D* d) {
        IrAlMapa(d);
        ui->AnswerOpenFile({fichero});
        d->cmdLeerMapaClick();
        EXPECT_EQ(d->cmbPosicionesRack->count(), 2);
        EXPECT_EQ(FromQ(d->cmbPosicionesRack->itemText(1)), "30");
        // Reading a map also updates the number of positions on the data page, so the later OK
        // finds the two in agreement.
        EXPECT_EQ(d->sgDatos->Cells(1, D::kFilaPuntosRack), "2");
        // A file that is not a map leaves the working map as it was.
        const std::string malo = PathFromQ(carpeta.filePath("malo.tmp"));
        const std::string texto = "not a map";
        SaveFile(malo, texto.data(), texto.size());
        // Only the start of the message is compared, up to the line number; the reason that
        // follows is left open.
        ui->ExpectBoxStartingWith(platform::TextWithPlainPaths(MensajeFichero(malo, LoadStr(9106) + "\nLine 1: ")));
        ui->AnswerOpenFile({malo});
        d->cmdLeerMapaClick();
        ui->CheckBoxes();
        EXPECT_EQ(d->MapaTrabajo().ContarCurvas(), 2);
        EXPECT_EQ(d->cmbPosicionesRack->count(), 2);
        d->cmdAceptarClick();
    });
    ASSERT_EQ(otra->Mapa->ContarCurvas(), 2);
    EXPECT_EQ(otra->Mapa->Curvas[1]->PosicionRack, 30);
    EXPECT_EQ(otra->Mapa->Curvas[1]->Puntos.size(), 2u);
}

TEST_F(DialogoTurbinaTest, LosEnlacesDeControlNombranSuBloqueYLaPosicionDelRack)
{
    // Type 1 with one link from a controller's output to the rack position. The grid then has the
    // header and one row, which names the controller by its number 3 and the variable it drives.
    TTurbina* t = Turbina(1, 0);
    auto* pid = new TControlador(desk, 900, 100);
    pid->NumControlador = 3;
    t->AnadirControlador(TTurbina::kVariableRack, pid->ObtenerPuertoSalida());
    Editar(t, [](D* d) {
        ASSERT_EQ(d->sgVariablesControladas->RowCount(), 2);
        EXPECT_EQ(d->sgVariablesControladas->Cells(0, 1), LoadStr(3152) + "3");
        EXPECT_EQ(d->sgVariablesControladas->Cells(1, 1), LoadStr(3156));
        EXPECT_EQ(d->sgVariablesControladas->Nota(1, 1), LoadStr(3155));
        d->cmdAceptarClick();
    });
}

// Type 3 has no item in the list, so a message appears on opening and the rows follow type 0. As
// nothing is chosen, OK stores 3 again.
TEST_F(DialogoTurbinaTest, UnTipoFueraDeLaListaCuentaComoGeometriaFijaYSeConserva)
{
    TTurbina* t = Turbina(3, 0);
    ui->ExpectBoxStartingWith("Item por defecto: 3");
    Editar(t, [](D* d) {
        EXPECT_TRUE(d->sgDatos->GetCombo(1, D::kFilaModoRendimiento)->isEnabled());
        EXPECT_FALSE(d->sgDatos->EstaHabilitada(1, 4));
        EXPECT_EQ(d->sgDatos->Cells(1, D::kFilaPuntosRack), "0");
        d->cmdAceptarClick();
    });
    EXPECT_EQ(t->Tipo, 3);
}

} // namespace
