// The plenums block of the case file, and the building of plenums and of the connections the
// nodes block places on them.
#include <array>
#include <string>
#include <string_view>

#include "casefile/GestorLecturaFicheros.h"
#include "casefile/LectorCaso.h"
#include "model/Cilindro.h"
#include "platform/Exception.h"
#include "platform/Messages.h"

using platform::Exception;
using platform::LoadStr;

namespace {
// Plenum codes: 0 constant volume, 1 variable volume, and the three-way and turbine codes below.
constexpr std::int32_t kVolumenVariable = 1, kUltimoCodigoDeposito = 5;
constexpr std::int32_t kTurbina = 2, kTurbinaDoble = 3, kVenturi = 4, kUnionDireccional = 5;
constexpr std::int32_t kUnionEntreDepositos = 16;
// The kinds the counts after the first name: turbines, venturis, directional unions.
constexpr int kQueCuenta = 34123;
} // namespace

void TGestorLecturaFicheros::LeerDepositoVariable(TLectorCaso& lector, stDepositoLeido& d) const
{
    d.VolumenVariable = true;
    stDatosDepositoVolVariable& v = d.DatosVariable;
    v.PresionInicial = lector.Real();
    v.TempInicial = lector.Real();
    for (float* campo : {&v.LongitudBiela, &v.Carrera, &v.Diametro, &v.RelacionCompresion, &v.Desfase, &v.Descentramiento})
        *campo = lector.Real();
    v.ControlRegimen = lector.Entero();
    if (v.ControlRegimen == 0)
        v.Regimen = lector.Real();
    if (v.ControlRegimen == 1 && motorPresente_)
        v.RelacionRegimen = lector.Real();
}

void TGestorLecturaFicheros::LeerDepositos(TLectorCaso& lector)
{
    depositos_.resize(static_cast<std::size_t>(lector.Cuenta(6)));
    // The counts of turbines, venturis and directional unions: their entries are among the
    // plenums' and are read with them, and must be as many.
    std::array<std::int32_t, 3> cuentas{};
    std::array<std::size_t, 3> lineas{};
    for (std::size_t k = 0; k < cuentas.size(); ++k) {
        cuentas[k] = lector.Cuenta();
        lineas[k] = lector.LineaActual();
    }
    for (std::size_t i = 0; i < depositos_.size(); ++i) {
        depositos_[i].Linea = AbrirEntrada(lector, "DEPOSITO", i + 1, TPropio::Deposito);
        LeerDeposito(lector, depositos_[i], static_cast<std::int32_t>(i) + 1);
        lector.Cerrar("DEPOSITO");
    }
    const std::array<std::size_t, 3> hay = {turbinas_.size(), venturis_.size(), direccionales_.size()};
    // Entries left after those of the first count are refused as such when the block ends.
    if (lector.ValoresRestantes() == 0)
        for (std::size_t k = 0; k < cuentas.size(); ++k)
            ComprobarCuenta(lineas[k], cuentas[k], hay[k], kQueCuenta + static_cast<int>(k));
}

void TGestorLecturaFicheros::LeerDeposito(TLectorCaso& lector, stDepositoLeido& d, std::int32_t n)
{
    const std::int32_t codigo = lector.Entero();
    if (codigo < 0 || codigo > kUltimoCodigoDeposito)
        throw Exception(LoadStr(6443));
    d.Codigo = codigo;
    d.LineaCodigo = lector.LineaActual();
    // Turbines and venturis carry their own number, which must agree with the number the
    // turbine's turbo group gives it, or with the venturi's place among the venturis.
    stPropio propio;
    if (codigo == kTurbina || codigo == kTurbinaDoble || codigo == kVenturi) {
        propio.Numero = lector.Entero();
        propio.Linea = lector.LineaActual();
    }
    // Their tags give the same number in their type: a venturi's place among the venturis, a
    // directional union's plenum number, and a turbine's own number (judged with its turbo
    // group's).
    const std::string_view tipo = lector.AtributoApertura("type");
    if (codigo == kVenturi)
        JuzgarTipo(tipo, "Venturi " + std::to_string(venturis_.size() + 1), d.Linea);
    else if (codigo == kUnionDireccional)
        JuzgarTipo(tipo, "Union direccional " + std::to_string(n), d.Linea);
    LeerComposicion(lector, d.Composicion);
    if (codigo == kVolumenVariable) {
        LeerDepositoVariable(lector, d);
        return;
    }
    d.Datos.Volumen = lector.Real();
    d.Datos.PresionInicial = lector.Real();
    d.Datos.TempInicial = lector.Real();
    if (codigo == kTurbina || codigo == kTurbinaDoble) {
        LeerTurbina(lector, n, propio);
        turbinas_.back().TipoEtiqueta = tipo;
        turbinas_.back().LineaEtiqueta = d.Linea;
    } else if (codigo == kVenturi || codigo == kUnionDireccional)
        LeerTresUniones(lector, codigo, n, propio, d.Linea);
}

void TGestorLecturaFicheros::CrearDepositos()
{
    for (std::size_t i = 0; i < depositos_.size(); ++i) {
        Entrada(depositos_[i].Linea);
        ComprobarClaseDeposito(depositos_[i], static_cast<std::int32_t>(i) + 1);
        const stPunto p = puntosDeposito_[i];
        TDepositoBase* creado = nullptr;
        if (depositos_[i].VolumenVariable) {
            auto* v = new TDepositoVolVariable(desk_, p.X, p.Y);
            v->Datos = depositos_[i].DatosVariable;
            v->CompInicial = depositos_[i].Composicion;
            creado = v;
        } else {
            creado = CrearDepositoTurbo(depositos_[i], static_cast<std::int32_t>(i) + 1, p);
        }
        creado->NumId = static_cast<std::int32_t>(i) + 1;
        creado->Recolocar();
        depositosCreados_.push_back(creado);
    }
}

TDepositoBase* TGestorLecturaFicheros::CrearDepositoVolCte(const stDepositoLeido& leido, stPunto p)
{
    auto* d = new TDepositoVolCte(desk_, p.X, p.Y);
    d->Datos.Volumen = leido.Datos.Volumen;
    d->Datos.PresionInicial = leido.Datos.PresionInicial;
    d->Datos.TempInicial = leido.Datos.TempInicial;
    d->CompInicial = leido.Composicion;
    return d;
}

// The connection of node id on its plenum (and its second plenum), with the data of its
// block-V entry.
TObjeto* TGestorLecturaFicheros::CrearUnion(std::int32_t codigo, std::int32_t id, std::size_t indiceNodo)
{
    const stUnionNodo* propia = nullptr;
    const stUnionNodo* entreDepositos = nullptr;
    for (const stUnionNodo& u : unionesNodo_) {
        if (u.Conexion != id)
            continue;
        if (!propia && u.EntreDepositos == (codigo == kUnionEntreDepositos))
            propia = &u;
        if (u.EntreDepositos)
            entreDepositos = &u;
    }
    if (!propia)
        throw Exception(LoadStr(6402));
    // The numbers were judged when read (see LeerNombre).
    auto deposito = [this](std::int32_t numero) {
        return depositosCreados_.at(static_cast<std::size_t>(numero) - 1);
    };
    // An intake or exhaust valve names a cylinder.
    TDepositoBase* principal = nullptr;
    if (propia->Ubicacion != 0)
        principal = CilindroPorNumero(propia->Principal);
    else
        principal = deposito(propia->Principal);
    TDepositoBase* secundario = entreDepositos ? deposito(entreDepositos->Secundario) : nullptr;
    const std::size_t entrada = static_cast<std::size_t>(propia->Posicion) - 1;
    // The connection is attached by the rule the project reader follows: a volume that does
    // not take its kind leaves it detached, as a reopened project would, and the file is
    // damaged.
    auto enlazar = [principal](TUnionADepositoBase* u) {
        if (!principal)
            return;
        if (!principal->EsUnionPermitida(u))
            TLectorCaso::Danado();
        principal->AgregarUnion(u);
    };
    if (soportes_[entrada].Soporte) {
        TUnionADepositoBase* creada = CrearDesdeSoporte(soportes_[entrada], ordenesNodo_[indiceNodo],
                                                        propia->Ubicacion, ladosNodo_[indiceNodo], secundario, nullptr);
        enlazar(creada);
        return creada;
    }
    auto* u = new TNodoADeposito(desk_, ordenesNodo_[indiceNodo], propia->Ubicacion, ladosNodo_[indiceNodo],
                                 secundario, nullptr);
    enlazar(u);
    u->Datos = uniones_[entrada];
    // The connections of one entry share its data-type id, the one the first of them got.
    if (idTipoUnion_[entrada] == 0)
        idTipoUnion_[entrada] = u->IdTipo;
    u->IdTipo = idTipoUnion_[entrada];
    return u;
}
