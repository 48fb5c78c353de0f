#include "casefile/NombresElementos.h"

#include <algorithm>

#include "casefile/RecogidaCaso.h"
#include "model/Cilindro.h"
#include "model/Compresor.h"
#include "model/Desk.h"
#include "model/Motor.h"
#include "model/NodoBase.h"
#include "model/NumeracionAutomatica.h"
#include "model/Turbina.h"
#include "platform/Messages.h"
#include "platform/Text.h"

using namespace platform;

namespace {

constexpr int kNodo = 13493;      // "Node number "
constexpr int kElemento = 30855;  // "Element number "

} // namespace

// "Edit > Numerate gives it number 5)", or where the answer to its question decides, both:
// "Edit > Numerate gives it number 5, or 2 if the objects already numbered are included)".
std::string TNombresElementos::NumerosDelMenu(const stPrevisto& p)
{
    const std::string menu = Trim(LoadStr(303)) + " > " + Trim(LoadStr(354)) + LoadStr(30851);
    if (p.Numero == p.NumeroTodos)
        return JoinNumber(menu, p.Numero, ")");
    return JoinNumber(JoinNumber(menu, p.Numero, LoadStr(30986)), p.NumeroTodos, LoadStr(30987));
}

TNombresElementos::TNombresElementos(const stRecogidaCaso& r)
{
    // Edit > Numerate numbers everything unless it asks, and then the user's answer decides
    // whether the numbers given stay (No) or everything is numbered again (Yes).
    const stListasNumeracion listas = ListasNumeracion(r.Objetos);
    const bool pregunta = PreguntaIncluirNumerados(listas);
    for (const std::vector<TObjeto*>* lista : {&listas.Nodos, &listas.Depositos, &listas.Tubos}) {
        const std::vector<std::int32_t> todos = NumerosAutomaticos(*lista, true);
        const std::vector<std::int32_t> conservando = pregunta ? NumerosAutomaticos(*lista, false) : todos;
        for (std::size_t i = 0; i < lista->size(); ++i)
            if ((*lista)[i]->NumId == 0)
                previstos_[(*lista)[i]] = {conservando[i], todos[i], false};
    }
    // A compressor and a turbine are named by a number of their own, which no numbering gives.
    propios_.insert(r.Compresores.begin(), r.Compresores.end());
    propios_.insert(r.Turbinas.begin(), r.Turbinas.end());
    // The engine's numbering gives its cylinders 1, 2, 3 ... in the order they were attached.
    for (const TCilindro* c : r.Cilindros)
        if (c->NumId == 0 && c->ObtenerMotor()) {
            const auto& cilindros = c->ObtenerMotor()->Cilindros();
            const auto lugar = std::find(cilindros.begin(), cilindros.end(), c) - cilindros.begin();
            previstos_[c] = {static_cast<std::int32_t>(lugar + 1), static_cast<std::int32_t>(lugar + 1), true};
        }
}

std::int32_t TNombresElementos::NumeroPrevisto(const TObjeto& o) const
{
    if (o.NumId != 0)
        return o.NumId;
    const auto p = previstos_.find(&o);
    return p == previstos_.end() ? 0 : p->second.Numero;
}

std::string TNombresElementos::Nombre(TObjeto& o) const
{
    if (const auto n = nombres_.find(&o); n != nombres_.end())
        return n->second;
    const stFilasLimitadas f = o.FilasLimitadas();
    const std::string tipo = f.Nombre ? LoadStr(f.Nombre) : LoadStr(dynamic_cast<TNodoBase*>(&o) ? kNodo : kElemento);
    const std::int32_t numero = f.Nombre ? f.Numero : o.NumId;
    std::string nombre;
    if (f.Nombre && !f.ConNumero) {
        nombre = Trim(tipo);
    } else if (numero != 0) {
        nombre = JoinNumber(tipo, numero);
    } else {
        // Shown as 0 like every element not numbered yet: the number to come tells it apart.
        nombre = JoinNumber(tipo, 0) + LoadStr(30850);
        const auto p = previstos_.find(&o);
        if (p == previstos_.end() || propios_.count(&o))
            nombre += JoinNumber(LoadStr(30853), o.Desk->ObtenerOrdinalObjeto(&o), LoadStr(30854));
        else if (p->second.DelMotor)
            nombre += JoinNumber(LoadStr(30852) + Trim(LoadStr(13023)) + LoadStr(30851), p->second.Numero, ")");
        else
            nombre += NumerosDelMenu(p->second);
    }
    nombres_[&o] = nombre;
    return nombre;
}
