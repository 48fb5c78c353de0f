/*
 * Edits the PID parameters of one or several controllers. Filas generates one grid row for each
 * DatosPID element, the constructor binds those rows to the inherited sgDatos, and DefinirDatos
 * runs the dialog modally and returns the flag it lent to it.
 */
#include "dialogs/data/FrmDefinirDatosControlador.h"

#include "dialogs/data/ElementosEditados.h"
#include "model/Controlador.h"
#include "platform/Messages.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"

using namespace platform;

namespace {
using C = TControlador;

// Row k binds DatosPID[k - 1]: the label and note messages run in steps of one.
std::vector<stFilaDatos<C>> Filas()
{
    // The fourteen labels run from 23201 to 23214 and the notes from 23215 to 23228, so a
    // fifteenth label would land on the first note. Index 12 takes label 23213 and five decimals.
    std::vector<stFilaDatos<C>> filas;
    for (std::size_t i = 0; i < std::tuple_size_v<decltype(C::DatosPID)>; ++i) {
        const int k = static_cast<int>(i);
        filas.push_back({23201 + k, 23215 + k, [i](C& c) -> TPunteroDato { return &c.DatosPID[i]; },
                         i < 12 ? "0.###" : "0.#####"});
    }
    return filas;
}

} // namespace

TfrmDefinirDatosControlador::TfrmDefinirDatosControlador(TControlador* controlador, bool* aceptado,
                                                         const std::vector<TControlador*>& otros, QWidget* parent)
    : TfrmDatosBloqueControl(aceptado, *controlador, ElementosEditados(controlador, otros), 23229, 23230, parent)
{
    PonerTitulo(23200, controlador->NumControlador);
    PrepararRejillaPropiedades(*sgDatos, 14, 170);
    sgDatos->SetWithMemo(true);
    EnlazarFilas(sgDatos, *controlador, otros, Filas());
    AjustarAltoRejilla(*sgDatos);
    FilaInicial(sgDatos, !otros.empty());
}

bool DefinirDatos(TControlador* controlador, const std::vector<TControlador*>& otros, QWidget* padre)
{
    bool aceptado = false;
    TfrmDefinirDatosControlador dialogo(controlador, &aceptado, otros, padre);
    Ui().ShowModal(&dialogo);
    return aceptado;
}
