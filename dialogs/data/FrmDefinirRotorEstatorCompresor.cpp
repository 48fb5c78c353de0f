/*
 * Lets the user pick a compressor's rotor and stator ducts among its connected pipes and edit its
 * radii and characteristic length. The constructor collects the pipes in tubos_, and EnlazarTubos
 * turns each stored link id into a position in the list shown. EscribirDatos goes the other way
 * through IdDe, so tubos_ must keep its content and order while the dialog is open.
 */
#include "dialogs/data/FrmDefinirRotorEstatorCompresor.h"

#include "model/Compresor.h"
#include "model/Tubo.h"
#include "platform/Messages.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"

using namespace platform;

namespace {
using K = TCompresor;

constexpr int kAnchoRejilla = 366 - 20;

const std::vector<stFilaDatos<K>>& FilasRadios()
{
    static const std::vector<stFilaDatos<K>> filas = {
        {12103, 12117, [](K& k) -> TPunteroDato { return &k.RadioPunta; }, "0.######"},
        {12104, 12118, [](K& k) -> TPunteroDato { return &k.RadioCubo; }, "0.######"},
        {12105, 12119, [](K& k) -> TPunteroDato { return &k.RadioRodete; }, "0.######"},
        {12106, 12120, [](K& k) -> TPunteroDato { return &k.LongitudCaracteristica; }, "0.######"},
    };
    return filas;
}
} // namespace

TfrmDefinirRotorEstatorCompresor::TfrmDefinirRotorEstatorCompresor(TCompresor* compresor, QWidget* owner,
                                                                   bool* aceptado)
    : TfrmDatosBase(aceptado, TVarianteAceptacion::B, owner), compresor_(compresor)
{
    PonerTitulo(12100, compresor->NumCompresor);
    // Empty places are skipped, so a position in tubos_ can differ from the index the compressor
    // uses for the same pipe.
    for (std::int32_t i = 0; i < compresor->ContarTubos(); ++i)
        if (TTubo* t = compresor->ObtenerTubo(i))
            tubos_.push_back(t);

    auto* pagina = PaginaConRejilla(sgDatos);
    sgDatos->setObjectName("sgDatos");
    PrepararRejillaPropiedades(*sgDatos, 6, 130, kAnchoRejilla);
    sgDatos->SetWithMemo(true);
    EtiquetarFila(sgDatos, 1, 12101);
    EtiquetarFila(sgDatos, 2, 12102);
    EnlazarTubos(1, indiceRotor_, compresor->IdTuboRotor, 12115);
    EnlazarTubos(2, indiceEstator_, compresor->IdTuboEstator, 12116);
    // Rows 1 and 2 hold the two pipe lists, so the four bound values start at row 3 and fill the
    // six rows prepared above. The list of other compressors is empty: this dialog edits one at a
    // time.
    EnlazarFilas(sgDatos, *compresor, std::vector<TCompresor*>{}, FilasRadios(), 3);
    AjustarAltoRejilla(*sgDatos);

    ComprometerAlAceptar(sgDatos);
    VigilarElementos({compresor});
    Disponer(pagina);
}

void TfrmDefinirRotorEstatorCompresor::EnlazarTubos(int fila, std::int32_t& indice, std::int32_t idActual, int nota)
{
    std::vector<std::string> items{LoadStr(6115)};
    indice = 0;
    for (TTubo* t : tubos_) {
        items.push_back(IntToStr(t->NumId));
        // An id of 0 stands for no pipe and must not match. The position is taken after the push:
        // when the second pipe is the current one, items holds three texts by then, so indice
        // becomes 2.
        if (idActual != 0 && t->IdTubo == idActual)
            indice = static_cast<std::int32_t>(items.size()) - 1;
    }
    // The grid is given the address of indice, so callers must pass storage that lasts as long as
    // the dialog, as the two index members do.
    sgDatos->AddCombo(1, fila, &indice, indice, LoadStr(nota), items);
}

std::int32_t TfrmDefinirRotorEstatorCompresor::IdDe(std::int32_t indice) const
{
    // Item 0 is the "not defined" entry, so pipe positions start at 1 and are shifted down by one.
    // With three pipes, 1 gives tubos_[0], 3 gives tubos_[2], and 0 or 4 gives id 0.
    if (indice < 1 || indice > static_cast<std::int32_t>(tubos_.size()))
        return 0;
    return tubos_[indice - 1]->IdTubo;
}

// The chosen positions become link ids; a duct no longer connected was shown as "Not
// defined " and is stored as 0, which the record comparison reports as a change.
void TfrmDefinirRotorEstatorCompresor::EscribirDatos()
{
    compresor_->IdTuboRotor = IdDe(indiceRotor_);
    compresor_->IdTuboEstator = IdDe(indiceEstator_);
}

bool DefinirRotorEstator(TCompresor* compresor, QWidget* owner)
{
    bool aceptado = false;
    TfrmDefinirRotorEstatorCompresor dialogo(compresor, owner, &aceptado);
    Ui().ShowModal(&dialogo);
    return aceptado;
}
