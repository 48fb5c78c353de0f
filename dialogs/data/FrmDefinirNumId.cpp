#include "dialogs/data/FrmDefinirNumId.h"

#include "platform/Messages.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"

using namespace platform;

TfrmDefinirNumId::TfrmDefinirNumId(std::int32_t* numero, bool* aceptado, QWidget* parent)
    : TfrmDatosBase(aceptado, TVarianteAceptacion::A, parent)
{
    setWindowTitle(ToQ(LoadStr(10600) + " " + IntToStr(*numero)));
    sgDatos = new TAdvStringGrid(this);
    sgDatos->SetDefaultRowHeight(21);
    PrepararRejillaPropiedades(*sgDatos, 1, 150, 278);
    sgDatos->SetCells(0, 1, LoadStr(10601));
    sgDatos->AddData(1, 1, numero, "");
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
