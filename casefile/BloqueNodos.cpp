// The nodes block of the case file: reading its entries into records and building the nodes.
#include <algorithm>
#include <array>
#include <unordered_map>

#include "casefile/GestorLecturaFicheros.h"
#include "casefile/LectorCaso.h"
#include "model/EntradaCompresor.h"
#include "model/MensajeFichero.h"
#include "model/NodoPerdidaPresion.h"
#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/Text.h"

using platform::Exception;
using platform::IntToStr;
using platform::LoadStr;

namespace {
// The case code of a node and the type code of the simple node it makes (-1: not simple).
constexpr std::array<std::int16_t, 21> kTipoNodoSimple = {10, 12, 40, 16, 15, -1, 0, -1, -1, -1, -1,
                                                          -1, 1, -1, -1, -1, -1, -1, -1, -1, 58};
enum CodigoNodo : std::int32_t {
    kPulso = 5,
    kValvulaAdmision = 7,
    kValvulaEscape = 8,
    kPerdidaLaminar = 9,
    kPerdidaTurbulenta = 10,
    kUnionADeposito = 11,
    kTornillo = 13,
    kInyeccion = 14,
    kEntradaCompresor = 15,
    kUnionEntreDepositos = 16,
    kCompresor = 17,
    kEntradaEstatica = 18,
};
constexpr std::int16_t kTipoPerdidaLaminar = 17, kTipoPerdidaTurbulenta = 18;
constexpr int kSinCodigo = 6444, kCodigoDesconocido = 6403, kSinCompresorDeEntrada = 6436;
// The kinds the counts after the first name, in their order from 34126 on.
constexpr int kQueCuenta = 34126;
constexpr int kOtroNodo = 34153;     // " numbers the connection of node "
constexpr int kOtroNodoFin = 34154;  // ": a connection node gives its own number."
constexpr int kEntradaSinNodo = 34155;  // "the entry "
constexpr int kEntradaSinNodoFin = 34156;  // " of the connections block is named by no connection node ..."

// Which count of the block's head gives the nodes of the code: 1 simple nodes, 2 pressure
// pulses, 3 connections on a plenum or a cylinder, 4 pressure losses, 5 screw compressors,
// 6 injection ends, 7 connections between plenums, 8 compressor inlets, 9 static-pressure
// inlets; 0 none (compressors).
int CuentaDeCodigo(std::int32_t codigo)
{
    switch (codigo) {
    case kPulso:
        return 2;
    case kValvulaAdmision:
    case kValvulaEscape:
    case kUnionADeposito:
        return 3;
    case kPerdidaLaminar:
    case kPerdidaTurbulenta:
        return 4;
    case kTornillo:
        return 5;
    case kInyeccion:
        return 6;
    case kUnionEntreDepositos:
        return 7;
    case kEntradaCompresor:
        return 8;
    case kEntradaEstatica:
        return 9;
    case kCompresor:
        return 0;
    default:
        return kTipoNodoSimple[static_cast<std::size_t>(codigo)] >= 0 ? 1 : 0;
    }
}

// The record of ordinal k, or a spare one when the block announced fewer.
template <class T>
T& Registro(std::vector<T>& registros, std::size_t k, T& repuesto)
{
    return k < registros.size() ? registros[k] : repuesto;
}

template <class T>
T& Registro(std::vector<T>& registros, std::size_t k)
{
    static thread_local T repuesto;
    repuesto = T{};
    return Registro(registros, k, repuesto);
}

// A point list: its count, then three values per point.
template <class P, class F>
std::vector<P> LeerPuntos(TLectorCaso& lector, F leer)
{
    std::vector<P> puntos(static_cast<std::size_t>(lector.Cuenta(3)));
    for (P& p : puntos)
        leer(p);
    return puntos;
}

// A node of kind N built from record k of its kind: its data field and its composition. When
// the block held fewer records than nodes of the kind, the builder's error: the message, then
// the node's id.
template <class N, class D>
N* CrearConRegistro(TDesk* desk, std::int32_t x, std::int32_t y, std::size_t k, const std::vector<D>& datos,
                    D N::*campo, const std::vector<stComposicion>& composiciones, int mensaje, std::int32_t id)
{
    if (k >= datos.size())
        throw Exception(LoadStr(mensaje) + IntToStr(id));
    auto* n = new N(desk, x, y);
    n->*campo = datos[k];
    n->CompInicial = composiciones[k];
    return n;
}
} // namespace

void TGestorLecturaFicheros::LeerNodos(TLectorCaso& lector)
{
    std::array<std::int32_t, 10> cuentas{};
    std::array<std::size_t, 10> lineas{};
    for (std::size_t i = 0; i < cuentas.size(); ++i) {
        cuentas[i] = lector.Cuenta();
        lineas[i] = lector.LineaActual();
    }
    auto tam = [&cuentas](int i) { return static_cast<std::size_t>(cuentas[static_cast<std::size_t>(i)]); };
    codigosNodo_.resize(tam(0));
    datosNodoSimple_.assign(tam(1), stDatosNodoSimple{});
    compNodoSimple_.assign(tam(1), stComposicion{});
    conexionesExternas_.assign(tam(1), 0);
    puntosPulso_.assign(tam(2), {});
    compPulso_.assign(tam(2), stComposicion{});
    coefPerdida_.assign(tam(4), 0.0f);
    numTornillo_.assign(tam(5), 0);
    datosTornillo_.assign(tam(5), stDatosCompresorTornillo{});
    compTornillo_.assign(tam(5), stComposicion{});
    datosInyeccion_.assign(tam(6), stDatosExtremoInyeccion{});
    compInyeccion_.assign(tam(6), stComposicion{});
    puntosEntrada_.assign(tam(9), {});
    compEntrada_.assign(tam(9), stComposicion{});
    ordinales_ = {};
    unionesNodo_.clear();
    lineasNodo_.assign(codigosNodo_.size(), 0);
    for (std::size_t i = 0; i < codigosNodo_.size(); ++i) {
        lineasNodo_[i] = AbrirEntrada(lector, "NODO", i + 1, TPropio::Nodo);
        std::int32_t& codigo = codigosNodo_[i];
        codigo = lector.Entero();
        if (codigo < 0 || codigo > 20 || codigo == 19)
            throw Exception(LoadStr(kSinCodigo));
        LeerNodo(lector, codigo, static_cast<std::int32_t>(i) + 1);
        lector.Cerrar("NODO");
    }
    // Each count after the first gives the nodes of its kinds, which its records hold.
    std::array<std::size_t, 10> hay{};
    for (const std::int32_t codigo : codigosNodo_)
        if (const int cual = CuentaDeCodigo(codigo); cual > 0)
            ++hay[static_cast<std::size_t>(cual)];
    // Entries left after those of the first count are refused as such when the block ends.
    if (lector.ValoresRestantes() == 0)
        for (std::size_t i = 1; i < cuentas.size(); ++i)
            ComprobarCuenta(lineas[i], cuentas[i], hay[i], kQueCuenta + static_cast<int>(i) - 1);
}

void TGestorLecturaFicheros::LeerNodo(TLectorCaso& lector, std::int32_t codigo, std::int32_t id)
{
    stOrdinales& k = ordinales_;
    switch (codigo) {
    case kPerdidaLaminar:
    case kPerdidaTurbulenta:
        Registro(coefPerdida_, k.Perdida++) = lector.Real();
        return;
    case kPulso:
        Registro(puntosPulso_, k.Pulso) = LeerPuntos<stPuntoPulsoPresion>(lector, [&lector](stPuntoPulsoPresion& p) {
            p = {lector.Real(), lector.Real(), lector.Real()};
        });
        LeerComposicion(lector, Registro(compPulso_, k.Pulso++));
        return;
    case kTornillo: {
        // A screw compressor is numbered by its place among the screw compressors of the block.
        const std::int32_t numero = lector.Entero();
        JuzgarPropio(TPropio::Tornillo, numero, static_cast<std::int32_t>(k.Tornillo) + 1, lector.LineaActual());
        Registro(numTornillo_, k.Tornillo) = numero;
        stDatosCompresorTornillo& d = Registro(datosTornillo_, k.Tornillo);
        d.ControlRegimen = lector.Entero();
        if (d.ControlRegimen == 0)
            d.Regimen = lector.Real();
        if (d.ControlRegimen == 1 && motorPresente_)
            d.RelacionRegimen = lector.Real();
        for (float* v : {&d.PresionEntrada, &d.TemperaturaEntrada, &d.C1, &d.C2, &d.C3, &d.D1, &d.D2, &d.D3, &d.E1,
                         &d.E2, &d.E3, &d.E4, &d.E5, &d.E6})
            *v = lector.Real();
        LeerComposicion(lector, Registro(compTornillo_, k.Tornillo++));
        return;
    }
    case kInyeccion: {
        stDatosExtremoInyeccion& d = Registro(datosInyeccion_, k.Inyeccion);
        for (float* v : {&d.GastoInyectado, &d.TempFluido, &d.InicioInyeccion, &d.DuracionInyeccion})
            *v = lector.Real();
        LeerComposicion(lector, Registro(compInyeccion_, k.Inyeccion++));
        return;
    }
    case kValvulaAdmision:
    case kValvulaEscape:
    case kUnionADeposito:
    case kUnionEntreDepositos: {
        stUnionNodo u;
        u.EntreDepositos = codigo == kUnionEntreDepositos;
        if (codigo == kValvulaAdmision || codigo == kValvulaEscape)
            u.Ubicacion = codigo == kValvulaAdmision ? TUnionADepositoBase::kUbicacionAdmision
                                                     : TUnionADepositoBase::kUbicacionEscape;
        u.Conexion = lector.Entero();
        // The node's own number, which the builder finds its entry by: another node's number
        // would give one node two connections and the other none.
        if (u.Conexion != id)
            Fallo(lector.LineaActual(), CitaDeFichero(IntToStr(u.Conexion)) + LoadStr(kOtroNodo) + IntToStr(id) +
                                            LoadStr(kOtroNodoFin));
        // An intake or exhaust valve names a cylinder, any other connection a plenum.
        u.Principal = LeerNombre(lector, u.Ubicacion != 0 ? TNombrado::Cilindro : TNombrado::Deposito);
        if (u.EntreDepositos)
            u.Secundario = LeerNombre(lector, TNombrado::Deposito);
        u.Posicion = lector.Posicion(static_cast<std::int32_t>(uniones_.size()));
        unionesNodo_.push_back(u);
        return;
    }
    case kCompresor:
        // Each compressor node has a number of its own.
        if (unicosCompresor_ == 0)
            unicosCompresor_ = NuevoAmbito();
        numCompresor_.push_back(LeerNombre(lector, TNombrado::Compresor, false, unicosCompresor_));
        lineasCompresor_.push_back(lector.LineaActual());
        return;
    case kEntradaCompresor:
        numEntradaCompresor_.push_back(LeerNombre(lector, TNombrado::Compresor));
        return;
    case kEntradaEstatica:
        Registro(puntosEntrada_, k.Entrada) = LeerPuntos<stPuntoEntradaPresionEstatica>(
            lector, [&lector](stPuntoEntradaPresionEstatica& p) { p = {lector.Real(), lector.Real(), lector.Real()}; });
        LeerComposicion(lector, Registro(compEntrada_, k.Entrada++));
        return;
    default:
        break;
    }
    if (kTipoNodoSimple[static_cast<std::size_t>(codigo)] < 0)
        NoImportable("BLOQUE_VIII");
    // More simple nodes than their count are read into spare records; the count refuses them.
    stDatosNodoSimple& d = Registro(datosNodoSimple_, k.Simple);
    switch (codigo) {
    case 0:
        d.CoefPerdidas = lector.Real();
        break;
    case 1:
    case 2:
        d.Presion = lector.Real();
        d.Temperatura = lector.Real();
        d.CoefPerdidas = lector.Real();
        d.ModeloEscape = lector.Entero();
        LeerComposicion(lector, Registro(compNodoSimple_, k.Simple));
        break;
    case 6:
        d.EspesorPared = lector.Real();
        d.Conductancia = lector.Real();
        break;
    case 20:
        Registro(conexionesExternas_, k.Simple) = lector.Entero();
        break;
    default:
        break;
    }
    ++k.Simple;
}

void TGestorLecturaFicheros::ComprobarEntradasUnion()
{
    std::vector<bool> nombrada(uniones_.size(), false);
    for (const stUnionNodo& u : unionesNodo_)
        nombrada[static_cast<std::size_t>(u.Posicion) - 1] = true;
    for (std::size_t i = 0; i < nombrada.size(); ++i)
        if (!nombrada[i])
            Fallo(lineasUnion_[i], LoadStr(kEntradaSinNodo) + std::to_string(i + 1) + LoadStr(kEntradaSinNodoFin));
}

void TGestorLecturaFicheros::CrearNodos()
{
    ordinales_ = {};
    for (std::size_t i = 0; i < codigosNodo_.size(); ++i) {
        Entrada(lineasNodo_[i]);
        const std::int32_t id = static_cast<std::int32_t>(i) + 1;
        TObjeto* nodo = CrearNodo(codigosNodo_[i], id, puntosNodo_[i]);
        nodosCreados_.push_back(nodo);
        // A node built without its number is drawn again once numbered.
        if (nodo->NumId != id) {
            nodo->NumId = id;
            nodo->Recolocar();
        }
    }
    // The connections in their order (the connections block's among it), so that the file
    // written lists the block's entries as the file read did.
    Colocar(TOrdenado::Union, [this](std::int32_t numero) { return nodosCreados_.at(static_cast<std::size_t>(numero) - 1); });
}

TObjeto* TGestorLecturaFicheros::CrearNodo(std::int32_t codigo, std::int32_t id, stPunto p)
{
    stOrdinales& k = ordinales_;
    switch (codigo) {
    case kPerdidaLaminar:
    case kPerdidaTurbulenta: {
        auto* n = new TNodoPerdidaPresion(desk_, p.X, p.Y,
                                          codigo == kPerdidaLaminar ? kTipoPerdidaLaminar : kTipoPerdidaTurbulenta);
        if (k.Perdida < coefPerdida_.size())
            n->CoefPerdida = coefPerdida_[k.Perdida];
        ++k.Perdida;
        return n;
    }
    case kPulso:
        return CrearConRegistro(desk_, p.X, p.Y, k.Pulso++, puntosPulso_, &TNodoPulsoPresion::Puntos, compPulso_,
                                6432, id);
    case kTornillo: {
        auto* n = CrearConRegistro(desk_, p.X, p.Y, k.Tornillo, datosTornillo_, &TCompresorTornillo::Datos,
                                   compTornillo_, 6429, id);
        n->NumCompresor = numTornillo_[k.Tornillo++];
        return n;
    }
    case kInyeccion:
        return CrearConRegistro(desk_, p.X, p.Y, k.Inyeccion++, datosInyeccion_,
                                &TNodoExtremoInyeccion::DatosInyeccion, compInyeccion_, 6404, id);
    case kEntradaEstatica:
        return CrearConRegistro(desk_, p.X, p.Y, k.Entrada++, puntosEntrada_, &TEntradaPresionEstatica::Puntos,
                                compEntrada_, 6449, id);
    case kValvulaAdmision:
    case kValvulaEscape:
    case kUnionADeposito:
    case kUnionEntreDepositos:
        return CrearUnion(codigo, id, static_cast<std::size_t>(id) - 1);
    case kCompresor:
        return CrearCompresor(p);
    case kEntradaCompresor:
        return CrearEntradaCompresor(p);
    default:
        break;
    }
    if (kTipoNodoSimple[static_cast<std::size_t>(codigo)] < 0)
        throw Exception(LoadStr(kCodigoDesconocido));
    auto* n = new TNodoSimple(desk_, p.X, p.Y, kTipoNodoSimple[static_cast<std::size_t>(codigo)], id);
    if (codigo == 0 || codigo == 1 || codigo == 2 || codigo == 6)
        n->Datos = datosNodoSimple_[k.Simple];
    if (codigo == 1 || codigo == 2)
        n->CompInicial = compNodoSimple_[k.Simple];
    if (codigo == 20) {
        n->NumConexionExterna = conexionesExternas_[k.Simple];
        n->Recolocar();  // the external connection's number is drawn on the node
    }
    ++k.Simple;
    return n;
}

// The inlet of the compressor whose own number the line gives, the first such compressor
// among the nodes built before it; the compressor itself refuses a second inlet.
TObjeto* TGestorLecturaFicheros::CrearEntradaCompresor(stPunto p)
{
    const std::int32_t numero = numEntradaCompresor_.at(ordinalEntradaCompresor_++);
    const auto compresor = compresoresPorNumero_.find(numero);
    if (compresor == compresoresPorNumero_.end())
        throw Exception(LoadStr(kSinCompresorDeEntrada));
    return new TEntradaCompresor(desk_, p.X, p.Y, compresor->second);
}
