/*
 * Edits the three values of a turbine's fixed efficiency curve in a property grid, for one turbine
 * or several. Filas() describes the rows, and the constructor binds them and refreshes which are
 * in use, with their limits, each time a cell is left. DefinirRendFijo runs the dialog modally and
 * returns the acceptance flag.
 */
#include "dialogs/data/FrmDefinirRendTurbinaFija.h"

#include "model/Turbina.h"
#include "platform/UiDriver.h"

namespace {
using T = TTurbina;

// Built on the first call and shared by later dialogs, which works because the entries hold no
// turbine, only functions that find the field in the one they are given.
const std::vector<stFilaDatos<T>>& Filas()
{
    static const std::vector<stFilaDatos<T>> filas = {
        {1201, 1204, [](T& t) -> TPunteroDato { return &t.RendFijo.RelacionCinematicaRendMax; }},
        {1202, 1205, [](T& t) -> TPunteroDato { return &t.RendFijo.RelacionCinematicaMax; }},
        {1203, 1206, [](T& t) -> TPunteroDato { return &t.RendFijo.RendimientoMax; }},
    };
    return filas;
}
} // namespace

TfrmDefinirRendTurbinaFija::TfrmDefinirRendTurbinaFija(TTurbina* turbina, bool* aceptado,
                                                       const std::vector<TTurbina*>& otras, QWidget* parent)
    : TfrmDatosBase(aceptado, TVarianteAceptacion::A, parent)
{
    sgDatos = new TAdvStringGrid(this);
    PonerTitulo(1200, turbina->NumTurbina);
    PrepararRejillaPropiedades(*sgDatos, 3, 136, 354);
    sgDatos->SetWithMemo(true);
    EnlazarFilas(sgDatos, *turbina, otras, Filas());
    // The curve counts only for a fixed-geometry turbine of a real efficiency curve; its two
    // blade speed ratios bound each other as the cells show them.
    sgDatos->OnExitCell = [this, turbina](TAdvStringGrid*) { HabilitarFilasEnUso({sgDatos}, turbina->FilasLimitadas()); };
    // Applied once here too, since the handler runs only when a cell is left.
    HabilitarFilasEnUso({sgDatos}, turbina->FilasLimitadas());
    AjustarAltoRejilla(*sgDatos);
    FilaInicial(sgDatos, !otras.empty());
    ComprometerAlAceptar(sgDatos);
    Disponer(sgDatos->Contenedor());
}

bool DefinirRendFijo(TTurbina* turbina, const std::vector<TTurbina*>& otras, QWidget* padre)
{
    bool aceptado = false;
    TfrmDefinirRendTurbinaFija dialogo(turbina, &aceptado, otras, padre);
    platform::Ui().ShowModal(&dialogo);
    return aceptado;
}
