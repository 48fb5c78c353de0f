/*
 * Fills a property grid with the species of a gas composition and decides which rows can be
 * edited. Everything walks the table kFilas in order, with row 1 as its first entry, so binding,
 * enabling and assigning agree on which row is which. PrepararPaginaComposicion binds the fields
 * and sets the first enabled state from the desk's run settings; the other two functions work on a
 * grid already prepared that way.
 */
#include "dialogs/data/PaginaComposicion.h"

#include "dialogs/data/DialogoDatos.h"
#include "dialogs/data/RejillaPropiedades.h"
#include "model/FilasComposicion.h"
#include "model/Desk.h"
#include "model/Ejecucion.h"
#include "platform/Messages.h"
#include "platform/Text.h"
#include "widgets/AdvStringGrid.h"

using namespace platform;

namespace {

constexpr int kAnchoValor = 170;

// Which species settings make a row editable.
enum class TEspecie { Detallada, Combustible, Simplificada };

// Campo is a pointer to member, so the same row can reach its field in the edited composition, in
// the others selected and in a set of values to assign.
struct stFila {
    int Etiqueta;
    int Nota;
    float stComposicion::*Campo;
    const char* Formato;
    TEspecie Especie;
};

// In page order, from row 1.
const stFila kFilas[] = {
    {19000, 19008, &stComposicion::O2, "0.#######", TEspecie::Detallada},
    {19001, 19009, &stComposicion::CO2, "0.#######", TEspecie::Detallada},
    {19002, 19010, &stComposicion::H2O, "0.#######", TEspecie::Detallada},
    {19003, 19011, &stComposicion::HC, "0.#######", TEspecie::Detallada},
    {19004, 19012, &stComposicion::Hollin, "0.#######", TEspecie::Detallada},
    {19005, 19013, &stComposicion::NOx, "0.#######", TEspecie::Detallada},
    {19006, 19014, &stComposicion::CO, "0.#######", TEspecie::Detallada},
    {6199, 19020, &stComposicion::Combustible, "0.###", TEspecie::Combustible},
    {19007, 19015, &stComposicion::N2, "0.#######", TEspecie::Detallada},
    {19016, 19018, &stComposicion::GasQuemado, "0.#######", TEspecie::Simplificada},
    {19017, 19019, &stComposicion::AireFresco, "0.#######", TEspecie::Simplificada},
};
// Filas also counts the header row, hence the minus one. Adding a species to only one of the two
// places stops the build here.
static_assert(std::size(kFilas) == FilaComposicion::Filas - 1);

// The species settings that rule the desk's composition pages: its first run settings', or
// a new run settings' when the desk has none.
stDatosEjecucion DatosEspecies(const TDesk& desk)
{
    for (TObjeto* o : desk.Objetos())
        if (const auto* ejecucion = dynamic_cast<const TEjecucion*>(o))
            return ejecucion->Datos;
    return stDatosEjecucion{};
}

} // namespace

void PrepararPaginaComposicion(TAdvStringGrid& sg, stComposicion& composicion,
                               const std::vector<stComposicion*>& otras, const TDesk& desk)
{
    PrepararRejillaPropiedades(sg, FilaComposicion::Filas - 1, kAnchoValor);
    sg.SetWithMemo(true);
    // One place for each other composition, matching the AddSubData calls that every row makes
    // below.
    sg.ReservarSubDatos(otras.size());
    const stFilasLimitadas limites = FilasComposicion(composicion, desk);
    int fila = 1;
    for (const stFila& f : kFilas) {
        sg.SetCells(0, fila, LoadStr(f.Etiqueta));
        sg.AddData(1, fila, &(composicion.*f.Campo), f.Formato, LoadStr(f.Nota), 1.0L);
        // The limits are looked up by label message and not by row number, so they follow a
        // species if its row moves.
        sg.AsignarRango(1, fila, RangoDe(limites, f.Etiqueta));
        for (stComposicion* otra : otras)
            sg.AddSubData(1, fila, &(otra->*f.Campo), "", "", 1.0L);
        ++fila;
    }
    const stDatosEjecucion datos = DatosEspecies(desk);
    HabilitarFilasComposicion(sg, datos.CalculoEspecies, datos.EspecieCombustible);
}

// The fuel row depends only on its own setting, while the detailed and simplified rows exclude
// each other. With calculoEspecies 1 and especieCombustible 0, rows 1 to 7 and 9 are enabled, and
// rows 8, 10 and 11 are not.
void HabilitarFilasComposicion(TAdvStringGrid& sg, std::int32_t calculoEspecies, std::int32_t especieCombustible)
{
    const bool extendido = calculoEspecies == 1;
    int fila = 1;
    for (const stFila& f : kFilas) {
        bool habilitada = false;
        switch (f.Especie) {
        case TEspecie::Detallada: habilitada = extendido; break;
        case TEspecie::Combustible: habilitada = especieCombustible != 0; break;
        case TEspecie::Simplificada: habilitada = !extendido; break;
        }
        // Label and value are switched together, so the whole row shows its state.
        sg.SetCellEnabled(0, fila, habilitada);
        sg.SetCellEnabled(1, fila, habilitada);
        ++fila;
    }
}

// The values go in as text in each row's own format and so keep no more decimals than it shows:
// 0.0456 in the Combustible row, with three decimals, becomes 0.046. Disabled rows are written as
// well.
void AsignarComposicion(TAdvStringGrid& sg, const stComposicion& valores)
{
    int fila = 1;
    for (const stFila& f : kFilas)
        sg.SetCells(1, fila++, FormatFloat(f.Formato, valores.*f.Campo));
}
