// The compressor map editor's side of the picture input: opening the picture, the calibration
// grids, and which grid the picture's clicks go to.
#include <QApplication>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/maps/FrmDefinirMapaCompDeImagen.h"
#include "dialogs/maps/FrmDefinirMapaCompresor.h"
#include "platform/Messages.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"

using namespace platform;

namespace {
constexpr int kAnchoCalibracion = 420;
constexpr int kPlata = 0xC0C0C0;
// Colours have blue in the high byte and red in the low one, so this value is yellow and not cyan.
constexpr int kAmarillo = 0x00FFFF;
// The picture kinds the image readers load, then the metafile entries, which are refused.
constexpr char kFiltroImagen[] =
    "All (*.bmp;*.png;*.jpg;*.jpeg;*.gif;*.ico;*.emf;*.wmf)|*.bmp;*.png;*.jpg;*.jpeg;*.gif;*.ico;*.emf;*.wmf|"
    "Bitmaps (*.bmp)|*.bmp|PNG (*.png)|*.png|JPEG (*.jpg;*.jpeg)|*.jpg;*.jpeg|GIF (*.gif)|*.gif|"
    "Icons (*.ico)|*.ico|Enhanced Metafiles (*.emf)|*.emf|Metafiles (*.wmf)|*.wmf";
} // namespace

// Builds the two calibration grids, hidden, at the bottom of the page given. The ratio grid is
// bound to fields of the form itself and not to the map, so its bindings need no renewal when the
// map changes.
void TfrmDefinirMapaCompresor::CrearCalibracion(QWidget* pagina)
{
    sgCoordsGrafica = new TAdvStringGrid;
    sgCoordsGrafica->setObjectName("sgCoordsGrafica");
    sgCoordsGrafica->SetColCount(3);
    sgCoordsGrafica->SetRowCount(4);
    sgCoordsGrafica->setMinimumWidth(kAnchoCalibracion);
    sgCoordsGrafica->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sgCoordsGrafica->SetColWidth(1, 100);
    sgCoordsGrafica->SetColWidth(2, 100);
    // The 203 is the two columns of 100 and 3 pixels for lines. With a frame of 1 pixel, column 0
    // gets 420 - 2 - 203 = 215.
    sgCoordsGrafica->SetColWidth(0, kAnchoCalibracion - 2 * sgCoordsGrafica->frameWidth() - 203);
    sgCoordsGrafica->SetCells(1, 0, LoadStr(13226));
    sgCoordsGrafica->SetCells(2, 0, LoadStr(13227));
    // The row labels are consecutive messages, 13228 to 13230.
    for (int fila = 1; fila <= 3; ++fila)
        sgCoordsGrafica->SetCells(0, fila, LoadStr(13227 + fila));
    AjustarAltoRejilla(*sgCoordsGrafica);

    sgRcGrafica = new TAdvStringGrid;
    sgRcGrafica->setObjectName("sgRcGrafica");
    PrepararRejillaPropiedades(*sgRcGrafica, 2, 80, kAnchoCalibracion);
    EtiquetarFila(sgRcGrafica, 1, 13231);
    EtiquetarFila(sgRcGrafica, 2, 13232);
    sgRcGrafica->AddData(1, 1, &RelCompresionMinimaGrafica, "0.###", LoadStr(13231), 1.0L);
    sgRcGrafica->AddData(1, 2, &RelCompresionMaximaGrafica, "0.###", LoadStr(13232), 1.0L);
    Limitar(sgRcGrafica, 1, 1, 13231);
    Limitar(sgRcGrafica, 1, 2, 13232);
    AjustarAltoRejilla(*sgRcGrafica);

    // Only the coordinates grid registers itself for the picture's clicks. The ratio grid has no
    // OnEnter, so its values are typed.
    sgCoordsGrafica->OnEnter = [this](TAdvStringGrid* sg) { RejillaEntrada(sg, raCoordsGrafica); };
    sgCoordsGrafica->OnExit = [this](TAdvStringGrid* sg) { RejillaSalida(sg); };
    sgRcGrafica->OnExitCell = [](TAdvStringGrid* sg) { sg->RecoverData(); };

    // The cast is unchecked: the page must already have a QVBoxLayout when it is passed in.
    auto* capas = static_cast<QVBoxLayout*>(pagina->layout());
    capas->addWidget(sgCoordsGrafica->Contenedor());
    capas->addWidget(sgRcGrafica->Contenedor());
    MostrarCalibracion(false);
}

void TfrmDefinirMapaCompresor::MostrarCalibracion(bool visible)
{
    sgCoordsGrafica->Contenedor()->setVisible(visible);
    sgRcGrafica->Contenedor()->setVisible(visible);
}

// Brings the open picture window to the front, or asks for a file and opens one. Cancelling the
// dialog changes nothing.
void TfrmDefinirMapaCompresor::cmdMostrarClick()
{
    if (frmImagen) {
        frmImagen->show();
        frmImagen->raise();
        return;
    }
    FileDialogRequest peticion;
    peticion.title = LoadStr(13236);
    peticion.filter = kFiltroImagen;
    std::vector<std::string> ficheros;
    if (!OpenFileDialog(peticion, ficheros) || ficheros.empty())
        return;
    QImage prueba;
    // The file is loaded once as a test, so that a picture that cannot be read gives a message and
    // no window. The window receives the path, not this image.
    if (!TfrmDefinirMapaCompDeImagen::CargarImagen(ficheros.front(), prueba)) {
        MessageBox(LoadStr(202), LoadStr(401), MB_ICONERROR | MB_TASKMODAL);
        return;
    }
    frmImagen = new TfrmDefinirMapaCompDeImagen(this, ficheros.front());
    frmImagen->show();
    // The editor moves first because the next line reads its new position. With a frame 450 wide
    // the picture window goes to 20 + 450 + 10 = 480.
    move(20, y());
    frmImagen->move(x() + frameGeometry().width() + 10, frmImagen->y());
}

void TfrmDefinirMapaCompresor::RejillaEntrada(TAdvStringGrid* sg, int codigo)
{
    // The code is stored even with no picture window, in which case the colouring and the flow
    // lines are skipped.
    RejillaActiva = codigo;
    if (!frmImagen)
        return;
    // The grid that takes the picture's clicks shows yellow fixed cells.
    sg->FixedColor = kAmarillo;
    sg->viewport()->update();
    // Entering the calibration grid leaves the flow lines as they are; the other grids have them
    // drawn in silver.
    if (codigo != raCoordsGrafica)
        frmImagen->DibujarLineasGasto(kPlata);
}

void TfrmDefinirMapaCompresor::RejillaSalida(TAdvStringGrid* sg)
{
    // Clicking on the picture window does not take the focus from the grid last entered.
    if (frmImagen) {
        QWidget* foco = QApplication::focusWidget();
        // Returning here keeps both RejillaActiva and the yellow cells, so the click on the
        // picture still has a grid to go to. A null focus widget means that no widget of the
        // program has the focus, as when the user switches to another program.
        if (!foco || frmImagen->isAncestorOf(foco) || frmImagen->isActiveWindow())
            return;
    }
    RejillaActiva = raNinguna;
    sg->FixedColor = -1;
    sg->viewport()->update();
}

// Clearing the pointer makes the next cmdMostrarClick ask for a file again instead of raising a
// window that has closed.
void TfrmDefinirMapaCompresor::ImagenCerrada()
{
    MostrarCalibracion(false);
    frmImagen = nullptr;
}
