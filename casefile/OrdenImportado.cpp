// The order in which the import puts the kinds the case file lists in the desk's order: one that
// keeps every such list of the file (see GestorLecturaFicheros.h).
#include <algorithm>
#include <array>
#include <numeric>
#include <unordered_map>
#include <unordered_set>

#include "casefile/GestorLecturaFicheros.h"
#include "casefile/OrdenListas.h"
#include "model/Cilindro.h"
#include "model/Compresor.h"
#include "model/CompresorTornillo.h"
#include "model/Desk.h"
#include "model/Turbina.h"
#include "model/Venturi.h"
#include "platform/Messages.h"

using platform::LoadStr;

namespace {
constexpr int kAntesDe = 34219;     // " is named here before "
constexpr int kAntesDeFin = 34220;  // ", whose data the connections block gives first: ..."

std::vector<std::int32_t> DeUnoA(std::size_t n, std::int32_t desde = 1)
{
    std::vector<std::int32_t> numeros(n);
    std::iota(numeros.begin(), numeros.end(), desde);
    return numeros;
}
} // namespace

void TGestorLecturaFicheros::AnotarLista(TOrdenado clase, bool firme, std::vector<std::int32_t> numeros,
                                         std::vector<std::size_t> lineas)
{
    listasOrdenadas_.push_back({clase, firme, std::move(numeros), std::move(lineas)});
}

void TGestorLecturaFicheros::AnotarListasLeidas()
{
    // The result groups of the kinds kept in the desk's order, by the numbers the kinds are
    // ordered by: a waste-gate is named by its place among the waste-gates on one plenum, a
    // control element's group holds the controllers, then the 1-D tables, then the decisors.
    const auto pids = static_cast<std::int32_t>(controladores_.size());
    const auto tablas = static_cast<std::int32_t>(tablas_.size());
    auto clasesDeGrupo = [](GrupoResultados grupo) -> std::vector<TOrdenado> {
        switch (ClaseDeGrupo(grupo)) {
        case TNombrado::Compresor:
            return {TOrdenado::Compresor};
        case TNombrado::Turbina:
            return {TOrdenado::Turbina};
        case TNombrado::Union:
        case TNombrado::UnionEntreDepositos:
        case TNombrado::Lamina:
        case TNombrado::WasteGate:
            return {TOrdenado::Union};
        case TNombrado::Tornillo:
            return {TOrdenado::Tornillo};
        case TNombrado::Venturi:
            return {TOrdenado::Venturi};
        case TNombrado::Sensor:
            return {TOrdenado::Sensor};
        case TNombrado::Control:
            return {TOrdenado::Controlador, TOrdenado::Tabla, TOrdenado::Decisor};
        default:
            return {};
        }
    };
    auto claseDeControl = [pids, tablas](std::int32_t numero) {
        if (numero <= pids)
            return TOrdenado::Controlador;
        return numero <= pids + tablas ? TOrdenado::Tabla : TOrdenado::Decisor;
    };
    for (std::size_t g = 0; g < kNumGruposResultados; ++g) {
        const auto grupo = static_cast<GrupoResultados>(g);
        for (TOrdenado clase : clasesDeGrupo(grupo)) {
            std::vector<std::int32_t> numeros;
            for (const stResultadoLeido& e : resultados_[g]) {
                std::int32_t numero = e.Id;
                if (grupo == kInsWasteGates)
                    numero = numero >= 1 && static_cast<std::size_t>(numero) <= nodosWasteGate_.size()
                                 ? nodosWasteGate_[static_cast<std::size_t>(numero) - 1]
                                 : 0;
                if (ClaseDeGrupo(grupo) != TNombrado::Control || claseDeControl(numero) == clase)
                    numeros.push_back(numero);
            }
            AnotarLista(clase, false, std::move(numeros));
        }
    }
    // The external-calculation sections (the cylinders' are noted as read).
    auto seccion = [this](TOrdenado clase, const auto& entradas, std::vector<std::size_t> lineas = {}) {
        std::vector<std::int32_t> numeros;
        for (const auto& entrada : entradas)
            numeros.push_back(entrada.first);
        AnotarLista(clase, true, std::move(numeros), std::move(lineas));
    };
    seccion(TOrdenado::Turbina, sensoresTurbina_);
    seccion(TOrdenado::Venturi, sensoresVenturi_);
    seccion(TOrdenado::Union, sensoresUnion_, lineasSensoresUnion_);
}

void TGestorLecturaFicheros::OrdenarClases()
{
    AnotarListasLeidas();
    // Each kind's elements, by the numbers its lists name them by, ascending; the connections
    // with the connections block's entry each takes.
    std::vector<std::int32_t> uniones, entradas;
    for (const auto& [numero, entrada] : conexiones_) {
        uniones.push_back(numero);
        entradas.push_back(entrada);
    }
    const auto pids = static_cast<std::int32_t>(controladores_.size());
    const auto tablas = static_cast<std::int32_t>(tablas_.size());
    const std::array<std::vector<std::int32_t>, static_cast<std::size_t>(TOrdenado::Total)> elementos = {
        uniones,
        DeUnoA(cilindros_.size()),
        DeUnoA(venturis_.size()),
        numerados_[static_cast<std::size_t>(TNombrado::Compresor)],
        numerados_[static_cast<std::size_t>(TNombrado::Turbina)],
        numerados_[static_cast<std::size_t>(TNombrado::Tornillo)],
        DeUnoA(sensores_.size()),
        DeUnoA(controladores_.size()),
        DeUnoA(tablas_.size(), pids + 1),
        DeUnoA(decisores_.size(), pids + tablas + 1),
    };
    for (std::size_t k = 0; k < elementos.size(); ++k) {
        const auto clase = static_cast<TOrdenado>(k);
        OrdenarClase(clase, elementos[k], clase == TOrdenado::Union ? entradas : std::vector<std::int32_t>{});
    }
}

void TGestorLecturaFicheros::OrdenarClase(TOrdenado clase, const std::vector<std::int32_t>& numeros,
                                          const std::vector<std::int32_t>& grupos)
{
    // A number the kind does not hold was refused where it was named.
    auto indices = [&numeros](const std::vector<std::int32_t>& lista) {
        ordenlistas::TLista indices;
        for (std::int32_t n : lista)
            if (const auto p = std::lower_bound(numeros.begin(), numeros.end(), n); p != numeros.end() && *p == n)
                indices.push_back(static_cast<std::size_t>(p - numeros.begin()));
        return indices;
    };
    std::vector<ordenlistas::TLista> firmes, preferidas;
    const stListaOrdenada* firme = nullptr;
    for (const stListaOrdenada& l : listasOrdenadas_)
        if (l.Clase == clase) {
            (l.Firme ? firmes : preferidas).push_back(indices(l.Numeros));
            if (l.Firme)
                firme = &l;
        }
    const ordenlistas::stResultado r = ordenlistas::OrdenarConPreferidas({numeros.size(), grupos}, firmes, preferidas);
    std::vector<std::int32_t>& orden = ordenClases_[static_cast<std::size_t>(clase)];
    for (std::size_t i : r.Orden)
        orden.push_back(numeros[i]);
    if (r.Completo || !firme)
        return;
    // Only the connections' section can fail, against the connections block: its first
    // connection not placed waits for a later entry than the one whose connections it names
    // after it.
    std::vector<bool> colocado(numeros.size(), false);
    for (std::size_t i : r.Orden)
        colocado[i] = true;
    const auto antes = std::find(grupos.begin(), grupos.end(), r.GrupoSiguiente);
    for (std::size_t j = 0; j < firme->Numeros.size() && j < firme->Lineas.size(); ++j) {
        const ordenlistas::TLista una = indices({firme->Numeros[j]});
        if (una.empty() || colocado[una[0]])
            continue;
        if (antes != grupos.end()) {
            const std::int32_t primera = numeros[static_cast<std::size_t>(antes - grupos.begin())];
            Fallo(firme->Lineas[j], NombreDe(TNombrado::NodoADeposito, firme->Numeros[j]) + LoadStr(kAntesDe) +
                                        NombreDe(TNombrado::NodoADeposito, primera) + LoadStr(kAntesDeFin));
        }
        return;
    }
}

void TGestorLecturaFicheros::Colocar(TOrdenado clase, const std::function<TObjeto*(std::int32_t)>& elemento) const
{
    std::vector<TObjeto*> orden;
    for (std::int32_t numero : ordenClases_[static_cast<std::size_t>(clase)])
        if (TObjeto* o = elemento(numero))
            orden.push_back(o);
    const std::unordered_set<TObjeto*> deLaClase(orden.begin(), orden.end());
    // A block's ports stand after it and go with it.
    std::unordered_map<TObjeto*, std::vector<TObjeto*>> puertos;
    const std::vector<TObjeto*> objetos = desk_->Objetos();
    for (TObjeto* o : objetos)
        if (TObjeto* c = o->Contenedor(); c && deLaClase.count(c))
            puertos[c].push_back(o);
    // The places the kind holds, each with the element before it (ports of the kind aside).
    std::vector<TObjeto*> lugares, anteriores;
    TObjeto* anterior = nullptr;
    for (TObjeto* o : objetos) {
        if (TObjeto* c = o->Contenedor(); c && deLaClase.count(c))
            continue;
        if (deLaClase.count(o)) {
            lugares.push_back(o);
            anteriores.push_back(anterior);
        }
        anterior = o;
    }
    if (lugares == orden || lugares.size() != orden.size())
        return;
    // Each after the element before its place, or after what was put in the place before it;
    // the first place heading the desk, the kind goes after every other element.
    TObjeto* ultimo = nullptr;
    for (std::size_t i = 0; i < orden.size(); ++i) {
        TObjeto* ancla = i > 0 && anteriores[i] == lugares[i - 1] ? ultimo : anteriores[i];
        if (anteriores.front())
            orden[i]->PlaceAfter(ancla);
        else
            orden[i]->BringToFront();
        ultimo = orden[i];
        for (TObjeto* p : puertos[orden[i]]) {
            p->PlaceAfter(ultimo);
            ultimo = p;
        }
    }
}

void TGestorLecturaFicheros::ColocarClases()
{
    auto enLugar = [](const auto& lista, std::int32_t numero) -> TObjeto* {
        const bool hay = numero >= 1 && static_cast<std::size_t>(numero) <= lista.size();
        return hay ? lista[static_cast<std::size_t>(numero) - 1] : nullptr;
    };
    std::vector<TObjeto*> venturis, tornillos;
    std::unordered_map<std::int32_t, TObjeto*> turbinas;
    for (TDepositoBase* d : depositosCreados_)
        if (dynamic_cast<TVenturi*>(d))
            venturis.push_back(d);
        else if (auto* t = dynamic_cast<TTurbina*>(d))
            turbinas.emplace(t->NumTurbina, t);
    for (TObjeto* o : nodosCreados_)
        if (dynamic_cast<TCompresorTornillo*>(o))
            tornillos.push_back(o);
    auto porNumero = [](const auto& mapa, std::int32_t numero) -> TObjeto* {
        const auto e = mapa.find(numero);
        return e == mapa.end() ? nullptr : e->second;
    };
    Colocar(TOrdenado::Cilindro, [&](std::int32_t n) { return enLugar(cilindros_, n); });
    Colocar(TOrdenado::Venturi, [&](std::int32_t n) { return enLugar(venturis, n); });
    Colocar(TOrdenado::Compresor, [&](std::int32_t n) { return porNumero(compresoresPorNumero_, n); });
    Colocar(TOrdenado::Turbina, [&](std::int32_t n) { return porNumero(turbinas, n); });
    Colocar(TOrdenado::Tornillo, [&](std::int32_t n) { return enLugar(tornillos, n); });
    Colocar(TOrdenado::Sensor, [&](std::int32_t n) { return enLugar(sensoresCreados_, n); });
    for (TOrdenado clase : {TOrdenado::Controlador, TOrdenado::Tabla, TOrdenado::Decisor})
        Colocar(clase, [&](std::int32_t n) { return enLugar(controlesCreados_, n); });
}
