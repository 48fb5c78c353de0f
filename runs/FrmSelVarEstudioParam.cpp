/*
 * Shows the study variables of one element in a grid and writes the choices back on OK. The
 * constructor binds each row's cells to the flag and text inside the element's variable, and binds
 * the matching variables of the other elements to the same row. Leaving an include cell opens or
 * clears the label beside it. OK first takes the open editor's value, then has the grid write its
 * data, and reports success through a bool that the caller owns.
 */
#include "runs/FrmSelVarEstudioParam.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/Objeto.h"
#include "model/VarEstParametrico.h"
#include "platform/Messages.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"
#include "widgets/AdvStringGrid.h"

using namespace platform;

// The grid is given the addresses of fields in the elements' variables, so the elements and those
// variables must stay alive and in place while the dialog is open.
TfrmSelVarEstudioParam::TfrmSelVarEstudioParam(QWidget* propietario, const std::vector<TObjeto*>* otros,
                                               TObjeto* objeto, bool& aceptado)
    : QDialog(propietario), aceptado_(aceptado)
{
    setObjectName("frmSelVarEstudioParam");
    setWindowTitle(ToQ(LoadStr(15001)));
    setFixedSize(449, 327);
    auto* principal = new QVBoxLayout(this);
    principal->setContentsMargins(0, 0, 0, 4);
    sgSeleccion = new TAdvStringGrid(this);
    sgSeleccion->SetDefaultRowHeight(21);
    sgSeleccion->SetOptions(TAdvStringGrid::goEditing | TAdvStringGrid::goTabs);
    // The columns fill the dialog's width: when the rows scroll, they give up the bar's room
    // rather than hide the last column's header under it.
    sgSeleccion->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    principal->addWidget(sgSeleccion->Contenedor(), 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    cmdAceptar = new QPushButton("OK", this);
    cmdCancelar = new QPushButton("Cancel", this);
    cmdAceptar->setAutoDefault(false);
    cmdCancelar->setAutoDefault(false);
    botones->addWidget(cmdAceptar);
    botones->addWidget(cmdCancelar);
    botones->addSpacing(8);
    principal->addLayout(botones);
    connect(cmdAceptar, &QPushButton::clicked, this, &TfrmSelVarEstudioParam::cmdAceptarClick);
    connect(cmdCancelar, &QPushButton::clicked, this, &TfrmSelVarEstudioParam::cmdCancelarClick);
    sgSeleccion->OnExitCell = [this](TAdvStringGrid*) { sgSeleccionExitCell(); };

    std::vector<stVarEstParametricoBase*> variables;
    objeto->ObtenerVariablesParametricas(variables);
    // With nothing to choose, the grid's container is hidden and no cell is bound; cmdAceptarClick
    // recognises this case by the hidden container.
    if (variables.empty()) {
        sgSeleccion->Contenedor()->hide();
        return;
    }
    const int filas = static_cast<int>(variables.size());
    sgSeleccion->SetColCount(3);
    // Row 0 holds the headers, so variable 0 is on row 1 and variable f - 1 on row f.
    sgSeleccion->SetRowCount(filas + 1);
    sgSeleccion->SetFixedRows(1);
    sgSeleccion->SetFixedCols(1);
    sgSeleccion->SetColWidth(kColPropiedad, 270);
    sgSeleccion->SetColWidth(kColIncluir, 50);
    // The label column takes what the other two leave of the fixed width: 449 - 270 - 50 - 2 =
    // 127.
    sgSeleccion->SetColWidth(kColEtiqueta, 449 - 270 - 50 - 2);
    sgSeleccion->SetCells(kColPropiedad, 0, LoadStr(1100));
    sgSeleccion->SetCells(kColIncluir, 0, LoadStr(1101));
    sgSeleccion->SetCells(kColEtiqueta, 0, LoadStr(15002));
    // The order matters: index 1 is the choice for a true Parametrico, and sgSeleccionExitCell
    // compares the cell with that same text.
    const std::vector<std::string> items = {LoadStr(3209), LoadStr(3210)};
    for (int f = 1; f <= filas; ++f) {
        stVarEstParametricoBase* v = variables[std::size_t(f - 1)];
        sgSeleccion->SetCells(kColPropiedad, f, LoadStr(v->IdNombre));
        sgSeleccion->SetCellEnabled(kColIncluir, f, false);
        sgSeleccion->AddCombo(kColIncluir, f, &v->Parametrico, v->Parametrico ? 1 : 0, "", items);
        sgSeleccion->AddData(kColEtiqueta, f, &v->Texto, LoadStr(15003));
        // The label can be edited from the start only where the variable is already included.
        sgSeleccion->SetCellEnabled(kColEtiqueta, f, v->Parametrico);
        if (v->Disponible)
            sgSeleccion->SetCellEnabled(kColIncluir, f, true);
    }
    if (!otros)
        return;
    sgSeleccion->ReservarSubDatos(otros->size());
    for (TObjeto* otro : *otros) {
        // Only the list of pointers is emptied for reuse; the variables bound to the grid so far
        // are not touched.
        variables.clear();
        otro->ObtenerVariablesParametricas(variables);
        for (std::size_t k = 0; k < variables.size(); ++k) {
            const int f = static_cast<int>(k) + 1;
            sgSeleccion->AddSubDataCombo(kColIncluir, f, &variables[k]->Parametrico);
            sgSeleccion->AddSubData(kColEtiqueta, f, &variables[k]->Texto, "");
            // One element with the variable available is enough to open the choice: if the clicked
            // element's is not available but another's is, the cell becomes editable.
            if (variables[k]->Disponible && f <= filas)
                sgSeleccion->SetCellEnabled(kColIncluir, f, true);
        }
    }
}

// Keeps the label in step with the choice: any text other than the including one empties and locks
// it, so an excluded variable keeps no label in the grid. Other columns and the header row are
// ignored.
void TfrmSelVarEstudioParam::sgSeleccionExitCell()
{
    const int fila = sgSeleccion->Row();
    if (sgSeleccion->Col() != kColIncluir || fila < 1)
        return;
    if (sgSeleccion->Cells(kColIncluir, fila) == LoadStr(3210)) {
        sgSeleccion->SetCellEnabled(kColEtiqueta, fila, true);
    } else {
        sgSeleccion->SetCells(kColEtiqueta, fila, "");
        sgSeleccion->SetCellEnabled(kColEtiqueta, fila, false);
    }
}

void TfrmSelVarEstudioParam::cmdAceptarClick()
{
    // Nothing was bound, so the dialog closes without setting aceptado_, and the caller gets
    // false. isHidden tells of the explicit hide, whether or not the dialog itself is on screen.
    if (sgSeleccion->Contenedor()->isHidden()) {
        accept();
        return;
    }
    // A value refused as it is taken from the open editor keeps the dialog open on its cell.
    if (!sgSeleccion->TomarEdicion())
        return;
    // Must follow TomarEdicion, or text still in the open editor would be missed.
    sgSeleccion->RecoverData();
    aceptado_ = true;
    accept();
}

void TfrmSelVarEstudioParam::cmdCancelarClick()
{
    aceptado_ = false;
    reject();
}

bool DefinirVariablesEstudio(TObjeto* objeto, const std::vector<TObjeto*>* otros, QWidget* propietario)
{
    // Starts false because Escape or the window's close button rejects the dialog without passing
    // through cmdCancelarClick. It is declared before the dialog, which keeps a reference to it.
    bool aceptado = false;
    TfrmSelVarEstudioParam dialogo(propietario, otros, objeto, aceptado);
    Ui().ShowModal(&dialogo);
    return aceptado;
}
