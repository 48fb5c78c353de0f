/*
 * Shows three venturi values in a single grid, for one venturi or several. Each row is bound to a
 * field of the venturi's data, with no working copy or derived value, so there is no writing step
 * of its own here.
 */
#include "dialogs/data/FrmDefinirDatosVenturi.h"

#include "model/Venturi.h"
#include "platform/UiDriver.h"

namespace {
using V = TVenturi;

constexpr int kAnchoRejilla = 437;

const std::vector<stFilaDatos<V>>& Filas()
{
    // Built on the first call and shared by later dialogs, which works because the getters capture
    // nothing and receive the venturi as an argument.
    static const std::vector<stFilaDatos<V>> filas = {
        {2201, 2204, [](V& v) -> TPunteroDato { return &v.Datos.RelacionSecciones; }},
        {2202, 2205, [](V& v) -> TPunteroDato { return &v.Datos.RendimientoEvolucion; }},
        {2203, 2206, [](V& v) -> TPunteroDato { return &v.Datos.PerdidaCalor; }},
    };
    return filas;
}
} // namespace

TfrmDefinirDatosVenturi::TfrmDefinirDatosVenturi(TVenturi* venturi, bool* aceptado, const std::vector<TVenturi*>& otros,
                                                 QWidget* parent)
    : TfrmDatosBase(aceptado, TVarianteAceptacion::A, parent)
{
    sgDatos = new TAdvStringGrid(this);
    sgDatos->setObjectName("sgDatos");
    PonerTitulo(2200, venturi->NumId);
    PrepararRejillaPropiedades(*sgDatos, 3, 130, kAnchoRejilla);
    sgDatos->SetWithMemo(true);
    EnlazarFilas(sgDatos, *venturi, otros, Filas());
    AjustarAltoRejilla(*sgDatos);
    FilaInicial(sgDatos, !otros.empty());
    ComprometerAlAceptar(sgDatos);
    Disponer(sgDatos->Contenedor());
}

bool DefinirDatos(TVenturi* venturi, const std::vector<TVenturi*>& otros, QWidget* padre)
{
    // Starts false, so the result is true only if the dialog sets it. It is declared before the
    // dialog, which holds its address, and so outlives it.
    bool aceptado = false;
    TfrmDefinirDatosVenturi dialogo(venturi, &aceptado, otros, padre);
    platform::Ui().ShowModal(&dialogo);
    return aceptado;
}
