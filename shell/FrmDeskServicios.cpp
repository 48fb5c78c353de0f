// Services the desk gives its elements: fresh ids, pipe numbers, references to drop, and the
// small dialogs an element asks the user through.
#include <cstdlib>

#include "dialogs/data/FrmDefinirNumId.h"
#include "dialogs/data/FrmDefinirOwnerNodoADeposito.h"
#include "dialogs/desk/FrmDefinirTipoNodo.h"
#include "dialogs/desk/FrmDefinirUbicacionNodo.h"
#include "model/Tubo.h"
#include "platform/UiDriver.h"
#include "shell/FrmDesk.h"

std::int32_t TfrmDesk::ObtenerNuevoIdTipo() const
{
    // The id must be new to every id the desk holds, so that a pipe and a connection never
    // answer to the same link.
    if (!idsEnlaceReunidos_) {
        std::vector<std::int32_t> ids;
        for (TObjeto* o : Objetos())
            o->IdsEnlacePropios(ids);
        idsEnlace_.clear();
        idsEnlace_.insert(ids.begin(), ids.end());
        idsEnlaceReunidos_ = true;
    }
    for (;;) {
        const std::int32_t id = std::rand();
        if (idsEnlace_.insert(id))
            return id;
    }
}

void TfrmDesk::AnotarIdsEnlace(const TObjeto* objeto)
{
    // Before the ids are first gathered there is nothing to keep up to date.
    if (!idsEnlaceReunidos_)
        return;
    idsPropios_.clear();
    objeto->IdsEnlacePropios(idsPropios_);
    idsEnlace_.insert(idsPropios_.begin(), idsPropios_.end());
}

std::int32_t TfrmDesk::ObtenerNumeroTubo(std::int32_t idTubo) const
{
    for (const TTubo* t : BuscarObjetosPorTipo<TTubo>())
        if (t->IdTubo == idTubo)
            return t->NumId;
    return -1;
}

void TfrmDesk::BorrarReferenciasObjeto(TObjeto* objeto)
{
    // While the desk is torn down or cleared for an undo nothing is left to redraw.
    if (!EdicionActiva)
        return;
    if (borrandoSeleccion_) {
        // Only the elements that held links to it when the deletion began, or were made since,
        // and are still there.
        auto olvidar = [&](TObjeto* o) {
            if (o != objeto && pnlFondo->Holds(o))
                o->OlvidarObjeto(objeto);
        };
        if (auto it = referentes_.find(objeto); it != referentes_.end()) {
            for (TObjeto* o : it->second)
                olvidar(o);
            referentes_.erase(it);
        }
        for (TObjeto* o : nuevosAlBorrar_)
            olvidar(o);
        redibujoPendiente_ = true;
        return;
    }
    for (TObjeto* o : Objetos())
        if (o != objeto)
            o->OlvidarObjeto(objeto);
    ActualizarDibujoExcepto(objeto);
}

bool TfrmDesk::PedirNumero(std::int32_t& numero) { return ::AsignarNumero(&numero, this); }

std::int32_t TfrmDesk::PedirTipoNodo(std::int16_t& tipo, std::int32_t numNodo)
{
    // The element acts on the modal result; the accepted flag is not needed.
    bool aceptado = false;
    TfrmDefinirTipoNodo dialogo(&tipo, numNodo, &aceptado);
    return platform::Ui().ShowModal(&dialogo);
}

bool TfrmDesk::PedirUbicacion(std::uint8_t& ubicacion)
{
    bool aceptado = false;
    TfrmDefinirUbicacionNodo dialogo(&ubicacion, &aceptado, this);
    platform::Ui().ShowModal(&dialogo);
    return aceptado;
}

bool TfrmDesk::PedirDuenoUnion(TUnionADepositoBase* unionDeposito, TDepositoBase* destino)
{
    return DefinirDuenoUnion(unionDeposito, destino, this);
}
