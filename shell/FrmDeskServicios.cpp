// Services the desk gives its elements: fresh ids, pipe numbers, references to drop.
#include <cstdlib>

#include "model/Tubo.h"
#include "shell/FrmDesk.h"

std::int32_t TfrmDesk::ObtenerNuevoIdTipo() const
{
    // The id must be new to every id the desk holds, so that a pipe and a connection never
    // answer to the same link.
    const std::vector<TTubo*> tubos = BuscarObjetosPorTipo<TTubo>();
    for (;;) {
        const std::int32_t id = std::rand();
        bool usado = false;
        for (const TTubo* t : tubos)
            if (t->IdTubo == id) {
                usado = true;
                break;
            }
        if (!usado)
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
    ActualizarDibujoExcepto(objeto);
}
