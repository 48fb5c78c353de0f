/*
 * Builds a two-page form over two elements held as members, and writes the edited values back when
 * Aceptar is called. The constructor first makes the elements differ in diameter and heat
 * transfer, then binds grid cells and check boxes to the addresses of their fields, so the
 * elements must live as long as the widgets. Edits stay in the widgets until Aceptar, which
 * commits the grid first and the check boxes after it.
 */
#include "FormularioPrueba.h"

#include <QVBoxLayout>

#include "widgets/AdvCheckBox.h"
#include "widgets/AdvStringGrid.h"
#include "widgets/PageControl.h"

TFormularioPrueba::TFormularioPrueba(QWidget* parent) : QWidget(parent)
{
    segundo.diametro = 0.06f;
    segundo.calor = false;
    setWindowTitle("Bound widgets");

    PageControl1 = new TPageControl(this);
    auto* datos = new QWidget;
    auto* opciones = new QWidget;
    PageControl1->addTab(datos, "Data");
    PageControl1->addTab(opciones, "Options");

    sgDatos = new TAdvStringGrid(datos);
    sgDatos->SetColCount(2);
    sgDatos->SetRowCount(kFilas);
    sgDatos->SetColWidth(0, 190);
    sgDatos->SetColWidth(1, 190);
    sgDatos->SetWithMemo(true);
    sgDatos->SetCells(0, 0, "Property");
    sgDatos->SetCells(1, 0, "Value");
    // One label for each row from fNumero to fTemperatura, in the order of the enum: row f takes
    // entry f - fNumero, so a new row needs its label at the same place.
    const char* etiquetas[] = {"Number", "Length (mm)", "Diameter (mm)", "Name", "Type", "Active",
                               "Map file", "Output folder", "Discharge coefficient", "Wall temperature (K)"};
    for (int f = fNumero; f < kFilas; ++f)
        sgDatos->SetCells(0, f, etiquetas[f - fNumero]);

    ElementoPrueba* elementos[] = {&primero, &segundo};
    platform::FileDialogRequest mapas;
    mapas.title = "Compressor map file...";
    mapas.filter = "Compressor maps (*.cmp)|*.cmp";
    // On the first pass the cells are unbound, so AddSubData binds the fields of primero as main
    // variables; the second pass adds those of segundo. A length of 0.25 times 1000 is shown as
    // 250.
    for (ElementoPrueba* e : elementos) {
        sgDatos->AddSubData(1, fNumero, &e->numero, "Element number");
        sgDatos->AddSubData(1, fLongitud, &e->longitud, "0.###", "Length of the pipe", 1000.0L);
        sgDatos->AddSubData(1, fDiametro, &e->diametro, "0.###", "Inner diameter", 1000.0L);
        sgDatos->AddSubData(1, fNombre, &e->nombre, "");
        sgDatos->AddSubData(1, fActivo, &e->activo, "", "No", "Yes");
        sgDatos->AddSubData(1, fCoeficiente, &e->coeficiente, "0.###",
                            " Note: Distance exhaust-point noise estimation (mm).\n"
                            "Only necessary if noise calculation is activated",
                            1.0L);
        sgDatos->AddSubData(1, fTemperatura, &e->temperatura, "0.#", "", 1.0L);
    }
    sgDatos->AddCombo(1, fTipo, &primero.tipo, primero.tipo, "Shape of the duct",
                      {"Cylindrical", "Conical", "Tapered"});
    // A list's sub-variable is refused while the cell has no main one, so this comes after
    // AddCombo.
    sgDatos->AddSubDataCombo(1, fTipo, &segundo.tipo);
    sgDatos->AddData(1, fFichero, &primero.fichero, "Map file", mapas, false, false);
    sgDatos->AddData(1, fCarpeta, &primero.carpeta, "Folder of the results", mapas, false, true);
    // The stored 1.5 lies outside 0 to 1, which gives the form its out-of-range cell.
    sgDatos->AsignarLimites(1, fCoeficiente, 0, 1);
    sgDatos->SetCellEnabled(0, fTemperatura, false);
    sgDatos->SetCellEnabled(1, fTemperatura, false);

    auto* capasDatos = new QVBoxLayout(datos);
    capasDatos->addWidget(sgDatos->Contenedor());

    chkCalor = new TAdvCheckBox(opciones);
    chkRadiacion = new TAdvCheckBox(opciones);
    chkCalor->AddData(&primero.calor, "Heat transfer");
    chkCalor->AddSubData(&segundo.calor);
    chkRadiacion->AddData(&primero.radiacion, "Radiation");
    chkRadiacion->AddSubData(&segundo.radiacion);
    // The heat transfer values differ, so the master starts grayed, and a grayed master leaves its
    // dependent enabled.
    chkCalor->AddSubCheckBox(chkRadiacion);
    auto* capasOpciones = new QVBoxLayout(opciones);
    capasOpciones->addWidget(chkCalor);
    capasOpciones->addWidget(chkRadiacion);
    capasOpciones->addStretch();

    auto* capas = new QVBoxLayout(this);
    capas->addWidget(PageControl1);
    resize(440, 520);
}

void TFormularioPrueba::Aceptar()
{
    sgDatos->RecoverData();
    // Writes chkRadiacion as well, as a dependent of chkCalor.
    chkCalor->RecoverAllData();
}
