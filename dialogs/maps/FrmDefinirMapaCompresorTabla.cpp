// The Rows page of the compressor map editor: the table map's rows, kept sorted by speed and
// then mass flow, numbered from 1 in that order.
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/maps/FrmDefinirMapaCompresor.h"
#include "dialogs/maps/PiezasMapa.h"
#include "platform/Messages.h"
#include "platform/Text.h"

using namespace platform;

namespace {
constexpr int kAnchoTabla = 420;
constexpr char kFormatoFila[] = "0.#####";
using F = stFilaMapaCompresorTabla;
// Column c of the grid shows field c - 1 of this table. The header messages below follow the same
// order, so a new or moved column has to change in both.
constexpr float F::*kCampos[] = {&F::Regimen, &F::Gasto, &F::RelCompresion, &F::Rendimiento};
// The columns' headers, as the compressor's limited rows name them.
constexpr int kCabecerasTabla[] = {13249, 13250, 13224, 13225};
} // namespace

void TfrmDefinirMapaCompresor::CrearPaginaTabla()
{
    tsTablaMapa = new QWidget;
    sgFilasTabla = new TAdvStringGrid;
    sgFilasTabla->setObjectName("sgFilasTabla");
    sgFilasTabla->SetColCount(5);
    sgFilasTabla->SetRowCount(2);
    sgFilasTabla->setMinimumWidth(kAnchoTabla);
    sgFilasTabla->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int anchos[] = {85, 85, 75, 50};
    // What the four value columns leave goes to the row number. With a frame of 1 pixel that is
    // 420 - 2 - 3 = 415, less 295, so 120.
    int resto = kAnchoTabla - 2 * sgFilasTabla->frameWidth() - 3;
    for (int c = 1; c <= 4; ++c) {
        sgFilasTabla->SetColWidth(c, anchos[c - 1]);
        resto -= anchos[c - 1];
    }
    sgFilasTabla->SetColWidth(0, resto);
    for (int c = 1; c <= 4; ++c)
        sgFilasTabla->SetCells(c, 0, LoadStr(kCabecerasTabla[c - 1]));
    sgFilasTabla->SetOptions(TAdvStringGrid::goEditing);
    sgFilasTabla->OnExitCell = [](TAdvStringGrid* sg) { sg->RecoverData(); };
    sgFilasTabla->OnExit = [this](TAdvStringGrid* sg) { sgFilasTablaExit(sg); };

    cmdAddFila = BotonMapa("cmdAddFila", "+");
    cmdDeleteFila = BotonMapa("cmdDeleteFila", "-");
    connect(cmdAddFila, &QPushButton::clicked, this, &TfrmDefinirMapaCompresor::cmdAddFilaClick);
    connect(cmdDeleteFila, &QPushButton::clicked, this, &TfrmDefinirMapaCompresor::cmdDeleteFilaClick);

    auto* botones = new QHBoxLayout;
    botones->addWidget(cmdAddFila);
    botones->addWidget(cmdDeleteFila);
    botones->addStretch();
    auto* capas = new QVBoxLayout(tsTablaMapa);
    capas->addWidget(sgFilasTabla->Contenedor(), 1);
    capas->addLayout(botones);
}

// Rebuilds the grid from the working table. The cells hold addresses of fields inside Filas, so it
// has to run again after anything that adds, removes or moves rows.
void TfrmDefinirMapaCompresor::MostrarFilasTabla()
{
    const int n = MapaTablaTrabajo->ContarFilas();
    sgFilasTabla->setEnabled(n > 0);
    cmdDeleteFila->setEnabled(n > 0);
    DesenlazarFilas(*sgFilasTabla, std::max(n, 1) + 1);
    // An empty table shows one disabled row of plain text that is bound to nothing.
    if (n == 0) {
        for (int c = 2; c <= 4; ++c)
            sgFilasTabla->SetCells(c, 1, "0.");
        return;
    }
    for (int i = 0; i < n; ++i) {
        F& fila = MapaTablaTrabajo->Filas[i];
        sgFilasTabla->SetCells(0, i + 1, IntToStr(i + 1));
        for (int c = 1; c <= 4; ++c) {
            sgFilasTabla->AddData(c, i + 1, &(fila.*kCampos[c - 1]), kFormatoFila, "", 1.0L);
            Limitar(sgFilasTabla, c, i + 1, kCabecerasTabla[c - 1]);
        }
    }
}

// Takes the pending edit in and cuts the bindings before the table changes, as their addresses may
// not survive the insertion. The position is not checked here, so it must lie between 0 and the
// number of rows.
void TfrmDefinirMapaCompresor::InsertarFilaTabla(int posicion)
{
    sgFilasTabla->RecoverData();
    sgFilasTabla->SetRowCount(1);
    MapaTablaTrabajo->InsertarFila(posicion);
    MostrarFilasTabla();
    sgFilasTabla->SetRow(posicion + 1);
}

// The new row goes on top whatever its values; it takes its sorted place when the grid is next
// left.
void TfrmDefinirMapaCompresor::cmdAddFilaClick() { InsertarFilaTabla(0); }

void TfrmDefinirMapaCompresor::cmdDeleteFilaClick()
{
    const int fila = sgFilasTabla->Row();
    // The placeholder row of an empty table is also row 1, so the selected row alone does not
    // prove that there is something to remove.
    if (!MapaTablaTrabajo->TieneFilas() || fila < 1 || fila > MapaTablaTrabajo->ContarFilas())
        return;
    sgFilasTabla->RecoverData();
    sgFilasTabla->SetRowCount(1);
    MapaTablaTrabajo->BorrarFila(fila - 1);
    MostrarFilasTabla();
}

// Sorts when the focus leaves the grid and not after each cell, so rows do not move under the user
// while typing.
void TfrmDefinirMapaCompresor::sgFilasTablaExit(TAdvStringGrid*)
{
    sgFilasTabla->RecoverData();
    // Sorting moves values between the rows that the cells point to. The bindings are cut after
    // the edit is taken in and made anew once the order is final.
    sgFilasTabla->SetRowCount(1);
    MapaTablaTrabajo->OrdenarFilas();
    MostrarFilasTabla();
}
