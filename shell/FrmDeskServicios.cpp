// Services the desk gives its elements: fresh ids, pipe numbers, references to drop.
#include <cstdlib>
#include <unordered_set>

#include "model/Cilindro.h"
#include "model/Motor.h"
#include "model/Tubo.h"
#include "model/UnionADepositoBase.h"
#include "model/Valvula.h"
#include "shell/FrmDesk.h"

std::int32_t TfrmDesk::ObtenerNuevoIdTipo() const
{
    // The id must be new to every id the desk holds, so that a pipe and a connection never
    // answer to the same link.
    std::unordered_set<std::int32_t> usados;
    for (TObjeto* o : Objetos()) {
        if (auto* t = dynamic_cast<TTubo*>(o))
            usados.insert(t->IdTubo);
        else if (auto* u = dynamic_cast<TUnionADepositoBase*>(o))
            usados.insert(u->IdTipo);
        else if (auto* c = dynamic_cast<TCilindro*>(o))
            usados.insert(c->IdCilindro);
    }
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
    for (TValvula* v : BuscarObjetosPorTipo<TValvula>())
        if (v != objeto)
            v->BorrarControlador(objeto);
    for (TMotor* m : BuscarObjetosPorTipo<TMotor>())
        if (m != objeto)
            m->BorrarControlador(objeto);
    for (TCilindro* c : BuscarObjetosPorTipo<TCilindro>())
        if (c != objeto)
            c->BorrarControlador(objeto);
    ActualizarDibujoExcepto(objeto);
}
