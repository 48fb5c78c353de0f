#include "dialogs/data/FrmDefinirNumId.h"

#include <limits>

#include "platform/Messages.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"

using namespace platform;

TfrmDefinirNumId::TfrmDefinirNumId(std::int32_t* numero, bool* aceptado, QWidget* parent)
    : TfrmDatosBase(aceptado, TVarianteAceptacion::A, parent)
{
    // The caption's message begins with a blank that a title does not show.
    setWindowTitle(ToQ(Trim(LoadStr(10600)) + " " + IntToStr(*numero)));
    sgDatos = new TAdvStringGrid(this);
    sgDatos->SetDefaultRowHeight(21);
    PrepararRejillaPropiedades(*sgDatos, 1, 150, 278);
    sgDatos->SetCells(0, 1, LoadStr(10601));
    sgDatos->AddData(1, 1, numero, "");
    // A number names the element in the case file, which counts from 1 in a 32-bit integer.
    sgDatos->AsignarRango(1, 1, RangoEntre(1.0L, std::numeric_limits<std::int32_t>::max()));
    AjustarAltoRejilla(*sgDatos, 12);
    ComprometerAlAceptar(sgDatos);
    Disponer(sgDatos->Contenedor());
}

bool AsignarNumero(std::int32_t* numero, QWidget* padre)
{
    bool aceptado = false;
    TfrmDefinirNumId dialogo(numero, &aceptado, padre);
    Ui().ShowModal(&dialogo);
    return aceptado;
}
