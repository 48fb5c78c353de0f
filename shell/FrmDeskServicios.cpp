// Services the desk gives its elements: fresh ids, pipe numbers, references to drop.
#include <cstdlib>
#include <unordered_set>

#include "model/Tubo.h"
#include "shell/FrmDesk.h"

std::int32_t TfrmDesk::ObtenerNuevoIdTipo() const
{
    // The id must be new to every id the desk holds, so that a pipe and a connection never
    // answer to the same link.
    std::vector<std::int32_t> ids;
    for (TObjeto* o : Objetos())
        o->IdsEnlacePropios(ids);
    const std::unordered_set<std::int32_t> usados(ids.begin(), ids.end());
    for (;;) {
        const std::int32_t id = std::rand();
        if (!usados.count(id))
            return id;
    }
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
    for (TObjeto* o : Objetos())
        if (o != objeto)
            o->OlvidarObjeto(objeto);
    ActualizarDibujoExcepto(objeto);
}
