// Numbering the network: the engine's walk from its cylinders, and the Edit group's numbering
// of nodes, plenums and pipes in panel order.
#include "model/Motor.h"
#include "model/NumeracionAutomatica.h"
#include "model/Numerador.h"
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
// Gives the list's elements their numbers; true when any got one.
bool NumerarLista(const std::vector<TObjeto*>& lista, bool todos)
{
    const std::vector<std::int32_t> numeros = NumerosAutomaticos(lista, todos);
    bool numerado = false;
    for (std::size_t i = 0; i < lista.size(); ++i)
        if (numeros[i] != 0) {
            lista[i]->AsignarNumero(numeros[i]);
            numerado = true;
        }
    return numerado;
}
} // namespace

void TfrmDesk::mnuNumerarObjetosClick()
{
    const stListasNumeracion listas = ListasNumeracion(Objetos());
    bool todos = true;
    if (PreguntaIncluirNumerados(listas)) {
        switch (MessageBox(LoadStr(406), LoadStr(407), MB_YESNOCANCEL | MB_ICONWARNING | MB_TASKMODAL)) {
        case IDYES: break;
        case IDNO: todos = false; break;
        default: return;
        }
    }
    bool numerado = NumerarLista(listas.Nodos, todos);
    numerado = NumerarLista(listas.Depositos, todos) || numerado;
    numerado = NumerarLista(listas.Tubos, todos) || numerado;
    if (numerado)
        GuardarDeshacer(LoadStr(354));
}
