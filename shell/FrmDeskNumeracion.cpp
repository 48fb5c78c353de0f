// Numbering the network: the engine's walk from its cylinders, and the Edit group's numbering
// of nodes, plenums and pipes in panel order.
#include <set>

#include "model/DepositoVolCte.h"
#include "model/DepositoVolVariable.h"
#include "model/Motor.h"
#include "model/NodoBase.h"
#include "model/Numerador.h"
#include "model/Tubo.h"
#include "platform/UiDriver.h"
#include "shell/FrmDesk.h"

using namespace platform;

void TfrmDesk::mnuNumerarClick()
{
    auto* motor = dynamic_cast<TMotor*>(ObjetoMenu());
    if (!motor)
        return;
    TNumerador numerador;
    for (TObjeto* o : Objetos())
        o->AsignarNumero(0);
    for (bool primera : {true, false}) {
        numerador.PrimeraPasada = primera;
        motor->NumerarCilindros(numerador);
        numerador.Numerar();
    }
    GuardarDeshacer(LoadStr(354));
}

namespace {
// Numbers the list's elements 1, 2, 3 ... skipping the numbers in use; with todos every
// element, otherwise only those without a number.
template <class T>
bool NumerarLista(const std::vector<T*>& lista, bool todos)
{
    std::set<std::int32_t> enUso;
    if (!todos)
        for (const T* o : lista)
            if (o->NumId > 0)
                enUso.insert(o->NumId);
    std::int32_t contador = 0;
    bool numerado = false;
    for (T* o : lista) {
        if (!todos && o->NumId != 0)
            continue;
        do
            ++contador;
        while (enUso.count(contador));
        o->AsignarNumero(contador);
        numerado = true;
    }
    return numerado;
}

template <class T>
bool AlgunoNumerado(const std::vector<T*>& lista)
{
    for (const T* o : lista)
        if (o->NumId > 0)
            return true;
    return false;
}
} // namespace

void TfrmDesk::mnuNumerarObjetosClick()
{
    std::vector<TNodoBase*> nodos;
    BuscarObjetosPorTipo<TNodoBase>(nodos, false, true);
    std::vector<TDepositoBase*> depositos;
    BuscarObjetosPorTipo<TDepositoVolCteBase>(depositos, false, true);
    BuscarObjetosPorTipo<TDepositoVolVariable>(depositos, false, false);
    std::vector<TTubo*> tubos;
    BuscarObjetosPorTipo<TTubo>(tubos, false, true);
    bool todos = true;
    if (AlgunoNumerado(nodos) || AlgunoNumerado(depositos) || AlgunoNumerado(tubos)) {
        switch (MessageBox(LoadStr(406), LoadStr(407), MB_YESNOCANCEL | MB_ICONWARNING | MB_TASKMODAL)) {
        case IDYES: break;
        case IDNO: todos = false; break;
        default: return;
        }
    }
    bool numerado = NumerarLista(nodos, todos);
    numerado = NumerarLista(depositos, todos) || numerado;
    numerado = NumerarLista(tubos, todos) || numerado;
    // The numbering saves no undo snapshot, but the project has changed.
    if (numerado)
        MarcarCambiado();
}
