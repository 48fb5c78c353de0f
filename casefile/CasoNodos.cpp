// Case file: the nodes block (VIII). Every pipe-end element in ascending number; each entry
// names its kind by a case code and carries the node's own data.
#include <array>
#include <unordered_map>
#include <unordered_set>

#include "casefile/BloquesCaso.h"
#include "casefile/ClasesElemento.h"
#include "model/Compresor.h"
#include "model/CompresorTornillo.h"
#include "model/EntradaCompresor.h"
#include "model/DepositoBase.h"
#include "model/EntradaPresionEstatica.h"
#include "model/NodoExtremoInyeccion.h"
#include "model/NodoPerdidaPresion.h"
#include "model/NodoPulsoPresion.h"
#include "model/NodoSimple.h"
#include "model/UnionADepositoBase.h"

namespace bloquescaso {

namespace {

// Which list of the gathering a connection belongs to.
enum class TLista : std::uint8_t { Ninguna, Admision, Escape, Deposito, EntreDepositos };

// Holds what one pass over the nodes needs. The constructor builds the lookups, Cuentas writes the
// totals, and Nodo writes one node by way of the kFilas table. The screw compressor counter runs
// on from call to call, so an instance serves a single pass, with the nodes in file order.
class TEscritorNodos {
public:
    explicit TEscritorNodos(stContextoEscritura& c) : c_(c)
    {
        const stRecogidaCaso& r = c.R;
        // Records the list of each connection by its address. A connection found in two lists
        // would keep the later one, as the assignment overwrites.
        auto marcar = [this](const std::vector<TUnionADepositoBase*>& lista, TLista cual) {
            for (const TUnionADepositoBase* u : lista)
                listas_[u] = cual;
        };
        marcar(r.UnionesAdmision, TLista::Admision);
        marcar(r.UnionesEscape, TLista::Escape);
        marcar(r.UnionesDeposito, TLista::Deposito);
        marcar(r.UnionesEntreDepositos, TLista::EntreDepositos);
        std::int32_t p = 0;
        // Positions start at 1. A repeated type id keeps its first position but still uses one up:
        // ids 7, 9, 7, 4 give 7 at 1, 9 at 2 and 4 at 4.
        for (const TUnionADepositoBase* u : r.UnionesDistintas)
            entradasV_.emplace(u->IdTipo, ++p);
    }

    void Cuentas() const
    {
        const stRecogidaCaso& r = c_.R;
        int simples = 0, entradasPresion = 0;
        TClasesElemento<TNodoSimple> clases;
        for (TNodoBase* n : r.Nodos) {
            // The comparison counts as 1 or 0, so the sum is the number of nodes that are simple
            // ones.
            simples += clases.Como<TNodoSimple>(n) != nullptr;
            entradasPresion += n->TipoObjeto == TEntradaPresionEstatica::kTipo;
        }
        const auto n = [](const auto& lista) { return static_cast<int>(lista.size()); };
        // Ten totals, one per line, in fixed order. Plenum, intake and exhaust connections share
        // one total, while those between two plenums have their own further down.
        c_.Printf("%d\n%d\n%d\n%d\n%d\n%d\n%d\n%d\n%d\n%d\n", n(r.Nodos), simples, n(r.PulsosPresion),
                  n(r.UnionesDeposito) + n(r.UnionesAdmision) + n(r.UnionesEscape), n(r.NodosPerdidaPresion),
                  n(r.CompresoresTornillo), n(r.ExtremosInyeccion), n(r.UnionesEntreDepositos),
                  r.NumEntradasCompresor, entradasPresion);
    }

    void Nodo(TNodoBase* n, int p);

private:
    struct stFila {
        std::int16_t Tipo;  // the type code that selects the row, or -1 for a list
        TLista Lista;       // the connection list that selects the row
        int Codigo;
        const char* Texto;
        // The method that writes the data of the kind. It receives the base pointer and casts it,
        // so the row's type code or list must guarantee the class that the method expects.
        void (TEscritorNodos::*Datos)(TNodoBase*);
    };
    static const stFila kFilas[];

    // Ninguna means that the node is in none of the four connection lists, which is what lets the
    // type rows of the table apply to it.
    TLista ListaDe(const TNodoBase* n) const
    {
        const auto it = listas_.find(n);
        return it == listas_.end() ? TLista::Ninguna : it->second;
    }
    // Connections refer to their data by its position in block V, or by 0 when their type is not
    // listed there.
    std::int32_t EntradaV(const TUnionADepositoBase& u) const
    {
        const auto it = entradasV_.find(u.IdTipo);
        return it == entradasV_.end() ? 0 : it->second;
    }
    static std::int32_t Numero(const TObjeto* o) { return o ? o->NumId : 0; }

    void Atmosfera(TNodoBase* n) { c_.Printf("%e\n", D(Simple(n).Datos.CoefPerdidas)); }
    // Serves codes 1 and 2, which carry the same data.
    void Remanso(TNodoBase* n)
    {
        const TNodoSimple& s = Simple(n);
        c_.Printf("%e %e %e %d\n", D(s.Datos.Presion), D(s.Datos.Temperatura), D(s.Datos.CoefPerdidas),
                  s.Datos.ModeloEscape);
        c_.Composicion(s.CompInicial);
    }
    // For kinds whose entry is just the case code. The table calls a method for each row, so these
    // need one that writes nothing.
    void Nada(TNodoBase*) {}
    void Pulso(TNodoBase* n)
    {
        const auto& pulso = static_cast<const TNodoPulsoPresion&>(*n);
        ListaPuntos(pulso.Puntos, [](const stPuntoPulsoPresion& q) {
            return std::array<float, 3>{q.Tiempo, q.PresionRelativa, q.NivelEntropia};
        });
        c_.Composicion(pulso.CompInicial);
    }
    void UnionTubos(TNodoBase* n)
    {
        c_.Printf("%e %e\n", D(Simple(n).Datos.EspesorPared), D(Simple(n).Datos.Conductancia));
    }
    // Shared by intake valves, exhaust valves and plenum connections. The case code alone tells
    // them apart.
    void UnionDeposito(TNodoBase* n)
    {
        const auto& u = static_cast<const TUnionADepositoBase&>(*n);
        c_.Printf("%d\n%d\n%d\n", u.NumId, Numero(u.ObtenerDepositoPrincipal()), EntradaV(u));
    }
    void Perdida(TNodoBase* n) { c_.Printf("%e\n", D(static_cast<const TNodoPerdidaPresion&>(*n).CoefPerdida)); }
    // A screw compressor is named by its place among the screw compressors of this block.
    void Tornillo(TNodoBase* n)
    {
        const auto& t = static_cast<const TCompresorTornillo&>(*n);
        const stDatosCompresorTornillo& d = t.Datos;
        // The counter goes up before it is written, so the first screw compressor is 1. The speed
        // or ratio line depends on the mode: 0 writes a speed, 1 a ratio and just with an engine,
        // another mode neither.
        c_.Printf("%d\n%d\n", ++tornillos_, d.ControlRegimen);
        if (d.ControlRegimen == 0)
            c_.Printf("%e\n", D(d.Regimen));
        else if (d.ControlRegimen == 1 && c_.R.Motor)
            c_.Printf("%e\n", D(d.RelacionRegimen));
        c_.Printf("%e %e %e %e %e %e %e %e %e %e %e %e %e %e\n", D(d.PresionEntrada), D(d.TemperaturaEntrada),
                  D(d.C1), D(d.C2), D(d.C3), D(d.D1), D(d.D2), D(d.D3), D(d.E1), D(d.E2), D(d.E3), D(d.E4), D(d.E5),
                  D(d.E6));
        c_.Composicion(t.CompInicial);
    }
    void Inyeccion(TNodoBase* n)
    {
        const auto& e = static_cast<const TNodoExtremoInyeccion&>(*n);
        const stDatosExtremoInyeccion& d = e.DatosInyeccion;
        c_.Printf("%e %e %e %e\n", D(d.GastoInyectado), D(d.TempFluido), D(d.InicioInyeccion),
                  D(d.DuracionInyeccion));
        c_.Composicion(e.CompInicial);
    }
    // Like UnionDeposito, with the second plenum added and the first three numbers on one line.
    void EntreDepositos(TNodoBase* n)
    {
        const auto& u = static_cast<const TUnionADepositoBase&>(*n);
        c_.Printf("%d %d %d\n%d\n", u.NumId, Numero(u.ObtenerDepositoPrincipal()),
                  Numero(u.ObtenerDepositoSecundario()), EntradaV(u));
    }
    void PresionEstatica(TNodoBase* n)
    {
        const auto& e = static_cast<const TEntradaPresionEstatica&>(*n);
        ListaPuntos(e.Puntos, [](const stPuntoEntradaPresionEstatica& q) {
            return std::array<float, 3>{q.Tiempo, q.PresionAbsoluta, q.Temperatura};
        });
        c_.Composicion(e.CompInicial);
    }
    // An inlet names its compressor by the compressor's own number, the number its line carries.
    void EntradaCompresor(TNodoBase* n)
    {
        const TCompresor* compresor = static_cast<const TEntradaCompresor&>(*n).ObtenerCompresor();
        // An inlet without a compressor is written as 0.
        c_.Printf("%d\n", compresor ? compresor->NumCompresor : 0);
    }
    void Compresor(TNodoBase* n) { c_.Printf("%d\n", static_cast<const TCompresor&>(*n).NumCompresor); }
    void ConexionExterna(TNodoBase* n) { c_.Printf("%d\n", Simple(n).NumConexionExterna); }

    // Unchecked cast: use it just from rows whose type code belongs to a simple node.
    static const TNodoSimple& Simple(const TNodoBase* n) { return static_cast<const TNodoSimple&>(*n); }

    // The count, then the points' three values and a blank each, a line break after every
    // tenth point, and a line break after the list.
    template <class Punto, class Valores>
    void ListaPuntos(const std::vector<Punto>& puntos, Valores valores)
    {
        c_.Printf("%d\n", static_cast<int>(puntos.size()));
        // With 23 points the lines hold 10, 10 and 3. With 20 the break after the last point and
        // the one after the list together leave an empty line. An empty list gives 0 and an empty
        // line.
        std::size_t k = 0;
        for (const Punto& q : puntos) {
            const std::array<float, 3> v = valores(q);
            c_.Printf("%e %e %e ", D(v[0]), D(v[1]), D(v[2]));
            if (++k % 10 == 0)
                c_.Escribir("\n");
        }
        c_.Escribir("\n");
    }

    stContextoEscritura& c_;
    std::unordered_map<const TNodoBase*, TLista> listas_;
    std::unordered_map<std::int32_t, std::int32_t> entradasV_;  // data-type id -> block V position
    int tornillos_ = 0;
};

// The tests in their order: a node gets an entry for each row it meets.
const TEscritorNodos::stFila TEscritorNodos::kFilas[] = {
    {10, TLista::Ninguna, 0, "EXTREMO ATMOSFERA", &TEscritorNodos::Atmosfera},
    {12, TLista::Ninguna, 1, "EXTREMO REMANSO", &TEscritorNodos::Remanso},
    {40, TLista::Ninguna, 2, "EXTREMO CALCULO EXTERNO", &TEscritorNodos::Remanso},
    {16, TLista::Ninguna, 3, "EXTREMO CERRADO", &TEscritorNodos::Nada},
    {15, TLista::Ninguna, 4, "EXTREMO ANECOICO", &TEscritorNodos::Nada},
    {TNodoPulsoPresion::kTipo, TLista::Ninguna, 5, "PULSO DE PRESION", &TEscritorNodos::Pulso},
    {0, TLista::Ninguna, 6, "UNION ENTRE TUBOS", &TEscritorNodos::UnionTubos},
    {-1, TLista::Admision, 7, "VALVULA DE ADMISION", &TEscritorNodos::UnionDeposito},
    {-1, TLista::Escape, 8, "VALVULA DE ESCAPE", &TEscritorNodos::UnionDeposito},
    {TNodoPerdidaPresion::kTipoLaminar, TLista::Ninguna, 9, "PERDIDA DE PRESION LAMINAR", &TEscritorNodos::Perdida},
    {TNodoPerdidaPresion::kTipoTurbulenta, TLista::Ninguna, 10, "PERDIDA DE PRESION TURBULENTA",
     &TEscritorNodos::Perdida},
    {-1, TLista::Deposito, 11, "UNION A DEPOSITO", &TEscritorNodos::UnionDeposito},
    {1, TLista::Ninguna, 12, "RAMIFICACION", &TEscritorNodos::Nada},
    {TCompresorTornillo::kTipo, TLista::Ninguna, 13, "COMPRESOR DE TORNILLO", &TEscritorNodos::Tornillo},
    {TNodoExtremoInyeccion::kTipo, TLista::Ninguna, 14, "EXTREMO INYECCION", &TEscritorNodos::Inyeccion},
    {TEntradaCompresor::kTipo, TLista::Ninguna, 15, "ENTRADA COMPRESOR", &TEscritorNodos::EntradaCompresor},
    {-1, TLista::EntreDepositos, 16, "UNION ENTRE DEPOSITOS", &TEscritorNodos::EntreDepositos},
    {TCompresor::kTipo, TLista::Ninguna, 17, "COMPRESOR", &TEscritorNodos::Compresor},
    {TEntradaPresionEstatica::kTipo, TLista::Ninguna, 18, "ENTRADA PRESION EST\xC1" "TICA",
     &TEscritorNodos::PresionEstatica},
    {58, TLista::Ninguna, 20, "CONEXION EXTERNA", &TEscritorNodos::ConexionExterna},
};

// A node that meets no row writes nothing, yet its position is used up, so the ids in the file can
// have gaps.
void TEscritorNodos::Nodo(TNodoBase* n, int p)
{
    const TLista lista = ListaDe(n);
    for (const stFila& fila : kFilas) {
        // A type row needs a node outside all the lists whose code is equal; a list row needs the
        // same list. A listed connection is thus written by its list even if its type code also
        // appears in the table.
        if (fila.Tipo >= 0 ? (lista != TLista::Ninguna || n->TipoObjeto != fila.Tipo) : lista != fila.Lista)
            continue;
        c_.Printf("<NODO id='%d' type='%s'>\n", p, fila.Texto);
        c_.Printf("%d\n", fila.Codigo);
        (this->*fila.Datos)(n);
        c_.Escribir("</NODO>\n");
        // Codes 5 and 18 are the two kinds with a point list, and their entries are followed by an
        // empty line.
        if (fila.Codigo == 5 || fila.Codigo == 18)
            c_.Escribir("\n");
    }
}

} // namespace

void BloqueVIIINodos(stContextoEscritura& c)
{
    TEscritorNodos escritor(c);
    // The totals come before the entries. After them, the id of a node is its place in the
    // gathered list and not its element number.
    escritor.Cuentas();
    int p = 0;
    for (TNodoBase* n : c.R.Nodos)
        escritor.Nodo(n, ++p);
}

} // namespace bloquescaso
