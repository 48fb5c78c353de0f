// The valves and connections block of the case file: one entry per connection kind. A
// node-to-plenum entry is kept as its data record; any other kind is read into a holder of its
// own class, which the nodes block later copies onto each connection that names the entry.
#include "casefile/GestorLecturaFicheros.h"
#include "casefile/LectorCaso.h"
#include "model/Cilindro.h"
#include "model/DiscoRotativo.h"
#include "model/Lamina.h"
#include "model/Lumbrera.h"
#include "model/NodoCalcExterno.h"
#include "model/UnionTurbina.h"
#include "model/Valvula.h"
#include "model/ValvulaEGR.h"
#include "model/ValvulaMariposa.h"
#include "model/ValvulaSwirl.h"
#include "model/MensajeFichero.h"
#include "model/ValvulaWasteGate.h"
#include "platform/CFormat.h"
#include "platform/Exception.h"
#include "platform/Messages.h"

using platform::Exception;
using platform::LoadStr;

namespace {
// The two texts frame one message: the mean read from the file, this text, the mean worked out,
// then the closing text below.
constexpr int kTorbellinoMedio = 34221;     // " is this valve's mean swirl coefficient, but its lifts and ..."
constexpr int kTorbellinoMedioFin = 34222;  // ": the file gives the mean they work out."
// Codes as the file writes them. LeerUniones rejects anything outside 0 to kUltimoCodigoUnion, and
// LeerSoporte sends every code without a case of its own to the turbine branch. A new kind
// therefore needs the upper bound raised, its own case there and a row in kFabricas.
enum CodigoUnion : std::int32_t {
    kNodoADeposito = 0,
    kValvulaLeva = 1,
    kLamina = 2,
    kDiscoRotativo = 3,
    kLumbrera = 4,
    kSwirlEGR = 5,
    kWasteGate = 6,
    kEstatorTurbina = 7,
    kRotorTurbina = 8,
    kCalcExterno = 9,
    kMariposa = 10,
    kUltimoCodigoUnion = 10,
};

// Wraps each class's constructor in a function of one common signature, since a constructor's
// address cannot be taken and kFabricas needs a plain pointer.
template <class T>
TUnionADepositoBase* Nueva(TDesk* desk, std::int32_t orden, std::uint8_t ubicacion, std::uint8_t lado,
                           TDepositoBase* secundario, TDepositoBase* principal)
{
    return new T(desk, orden, ubicacion, lado, secundario, principal);
}

using FabricaUnion = TUnionADepositoBase* (*)(TDesk*, std::int32_t, std::uint8_t, std::uint8_t, TDepositoBase*,
                                              TDepositoBase*);
struct stFabrica {
    std::int16_t Tipo;
    FabricaUnion Crear;
};
// Keyed by the class's kTipo, not by the code in the file: code 5 alone leads to two rows, swirl
// and EGR, and node-to-plenum has none because it gets no holder. Each class LeerSoporte can
// create must have a row, as CrearDesdeSoporte uses the result of the lookup at once.
constexpr stFabrica kFabricas[] = {
    {TValvula::kTipo, Nueva<TValvula>},
    {TLamina::kTipo, Nueva<TLamina>},
    {TDiscoRotativo::kTipo, Nueva<TDiscoRotativo>},
    {TLumbrera::kTipo, Nueva<TLumbrera>},
    {TValvulaSwirl::kTipo, Nueva<TValvulaSwirl>},
    {TValvulaEGR::kTipo, Nueva<TValvulaEGR>},
    {TValvulaWasteGate::kTipo, Nueva<TValvulaWasteGate>},
    {TNodoCalcExterno::kTipo, Nueva<TNodoCalcExterno>},
    {TValvulaMariposa::kTipo, Nueva<TValvulaMariposa>},
    {TEstatorTurbina::kTipo, Nueva<TEstatorTurbina>},
    {TRotorTurbina::kTipo, Nueva<TRotorTurbina>},
};

// A connection of the kind of a holder at its place.
TUnionADepositoBase* NuevaUnion(std::int16_t tipo, TDesk* desk, std::int32_t orden, std::uint8_t ubicacion,
                                std::uint8_t lado, TDepositoBase* secundario, TDepositoBase* principal)
{
    for (const stFabrica& f : kFabricas)
        if (f.Tipo == tipo)
            return f.Crear(desk, orden, ubicacion, lado, secundario, principal);
    return nullptr;
}

// A holder: a free connection of the kind, on no volume.
template <class T>
T* Soporte(TDesk* desk)
{
    // The caller takes ownership of the raw pointer; LeerSoporte hands it to the entry's Soporte
    // before reading any value into it.
    return new T(desk, TUnionADepositoBase::kOrdenAlFinal, TUnionADepositoBase::kUbicacionDeposito,
                 TUnionADepositoBase::kLadoIzquierdo, nullptr, nullptr);
}

// A value list: count values, one after another.
std::vector<float> LeerValores(TLectorCaso& lector, std::int32_t n)
{
    // The count must not be negative: the cast to size_t would turn it into a huge size.
    std::vector<float> valores(static_cast<std::size_t>(n));
    for (float& v : valores)
        v = lector.Real();
    return valores;
}

// A table of rows {x, inlet, outlet} written column by column.
template <class Fila, class Primera>
void LeerTablaDescarga(TLectorCaso& lector, std::vector<Fila>& filas, std::int32_t n, Primera primera)
{
    // All rows must exist before the first column is read, because each row is completed over
    // three passes. With n = 2 the file holds x1, x2, inlet1, inlet2, outlet1, outlet2.
    filas.assign(static_cast<std::size_t>(n), Fila{});
    for (Fila& f : filas)
        f.*primera = lector.Real();
    for (Fila& f : filas)
        f.CdEntrada = lector.Real();
    for (Fila& f : filas)
        f.CdSalida = lector.Real();
}

// The speed of a valve or disc turned by itself, or its ratio to the engine's when the engine
// turns it and there is an engine.
template <class Datos>
void LeerVelocidad(TLectorCaso& lector, Datos& d, bool motor)
{
    // Mode 0 is followed by a speed, and mode 1 by a ratio only when there is an engine. In any
    // other case no further value is read, so whatever comes next in the file is left for the
    // caller. The engine flag must be settled before this block is read.
    d.ControlVelocidad = lector.Entero();
    if (d.ControlVelocidad == 0)
        d.Velocidad = lector.Real();
    else if (d.ControlVelocidad == 1 && motor)
        d.RelacionVelocidad = lector.Real();
}
} // namespace

void TGestorLecturaFicheros::LeerUniones(TLectorCaso& lector)
{
    // The vectors sized here run in parallel: index i stands for the same entry in each of them.
    uniones_.resize(static_cast<std::size_t>(lector.Cuenta(4)));
    lineasUnion_.assign(uniones_.size(), 0);
    // Clearing first destroys the holders of an earlier read; resize alone would keep them in the
    // places that survive.
    soportes_.clear();
    soportes_.resize(uniones_.size());
    for (std::size_t i = 0; i < uniones_.size(); ++i) {
        // Entries are numbered from 1 in the file and from 0 in the vectors, so entry 1 is stored
        // at index 0.
        lineasUnion_[i] = AbrirEntrada(lector, "VALVULA", i + 1, TPropio::Valvula);
        const std::int32_t codigo = lector.Entero();
        // The check has to come before LeerSoporte, whose default branch would otherwise take an
        // unknown code for a turbine rotor.
        if (codigo < 0 || codigo > kUltimoCodigoUnion)
            throw Exception(LoadStr(6401));
        // Just one of the two places is filled for an entry: a node-to-plenum leaves its Soporte
        // empty, and any other kind leaves its data record untouched.
        if (codigo != kNodoADeposito)
            LeerSoporte(lector, codigo, soportes_[i]);
        else
            LeerNodoADeposito(lector, uniones_[i]);
        lector.Cerrar("VALVULA");
    }
    idTipoUnion_.assign(uniones_.size(), 0);
}

void TGestorLecturaFicheros::LeerNodoADeposito(TLectorCaso& lector, stDatosNodoADeposito& d)
{
    // A coefficient above 1 carries the kinetic-energy recovery.
    d.CoefDescargaTuboDeposito = lector.Real();
    // The flag is taken before the subtraction that destroys the evidence for it. A file value of
    // 1.8 gives true and a coefficient of 0.8; 0.8 gives false and stays as it is, and so does
    // exactly 1.0.
    d.RecuperacionEnergiaCinetica = d.CoefDescargaTuboDeposito > 1.0f;
    if (d.RecuperacionEnergiaCinetica)
        d.CoefDescargaTuboDeposito -= 1.0f;
    d.CoefDescargaDepositoTubo = lector.Real();
    d.DiametroReferenciaActivo = lector.Entero();
    if (d.DiametroReferenciaActivo)
        d.DiametroReferencia = lector.Real();
}

// Each branch creates the holder, gives it to s.Soporte at once so that an exception while reading
// still frees it, and then reads the values strictly in file order. A value skipped or read twice
// would shift all those after it.
void TGestorLecturaFicheros::LeerSoporte(TLectorCaso& lector, std::int32_t codigo, stSoporteUnion& s)
{
    switch (codigo) {
    case kValvulaLeva: {
        auto* v = Soporte<TValvula>(desk_);
        s.Soporte.reset(v);
        stDatosValvula& d = v->Datos;
        d.Diametro = lector.Real();
        // The number of lifts comes well before the lifts themselves, so it is kept until the
        // scalars in between have been read.
        const std::int32_t levantamientos = lector.Cuenta();
        d.PasoAngulo = lector.Real();
        d.AnguloApertura = lector.Real();
        d.DiametroReferencia = lector.Real();
        // The mean swirl coefficient, which the writer works out from the lifts and the table:
        // the file gives what they give, to the rounding of their printed digits.
        const float medio = lector.Real();
        // Taken before the reader moves on to the lifts and the table, so that a failure points at
        // the line of the mean and not at the end of the table.
        const std::size_t lineaMedio = lector.LineaActual();
        v->Levantamientos = LeerValores(lector, levantamientos);
        v->CoefFlujo.assign(static_cast<std::size_t>(lector.Cuenta(3)), stCoefFlujoValvula{});
        d.IntervaloLevantamiento = lector.Real();
        // The table is stored by columns: the inlet coefficients of all rows, then the outlet
        // ones, then the swirl ones.
        for (float stCoefFlujoValvula::*columna :
             {&stCoefFlujoValvula::CoefFlujoEntrada, &stCoefFlujoValvula::CoefFlujoSalida,
              &stCoefFlujoValvula::CoefTorbellino})
            for (stCoefFlujoValvula& f : v->CoefFlujo)
                f.*columna = lector.Real();
        // Possible only now that the holder has its lifts, their interval and the table. The
        // file's mean is tested against bounds rather than for equality, and it serves for this
        // check alone: it is not stored in the holder.
        if (!CotasTorbellinoMedio(v->TablaTorbellino()).Admite(medio)) {
            const auto texto = [](float x) { return platform::CFormat("%e", static_cast<double>(x)); };
            const std::string calculado = texto(v->CalcularCoefTorbellinoMedio());
            Fallo(lineaMedio, CitaDeFichero(texto(medio)) + LoadStr(kTorbellinoMedio) + CitaDeFichero(calculado) +
                                  LoadStr(kTorbellinoMedioFin));
        }
        LeerVelocidad(lector, d, motorPresente_);
        // The links stay beside the holder, not in it; CrearDesdeSoporte adds them to each
        // connection it makes.
        s.Enlaces = LeerEnlaces(lector);
        return;
    }
    case kLamina: {
        auto* l = Soporte<TLamina>(desk_);
        s.Soporte.reset(l);
        stDatosLamina& d = l->Datos;
        d.TipoModelo = lector.Entero();
        d.DiametroReferencia = lector.Real();
        d.DireccionApertura = lector.Entero();
        // The model type decides which values follow: four for type 1, seven for type 2, and none
        // for any other, where the counts come next.
        if (d.TipoModelo == 1)
            for (float* v : {&d.MasaAparente, &d.CoefAmortiguamiento, &d.Rigidez, &d.AreaLongitudinal})
                *v = lector.Real();
        if (d.TipoModelo == 2) {
            for (float* v : {&d.DensidadPetalo, &d.CoefAmortiguamiento, &d.ModuloYoungPetalo, &d.AnchoPetalo,
                             &d.EspesorPetalo})
                *v = lector.Real();
            d.NumeroPetalos = lector.Entero();
            d.LongitudPetalo = lector.Real();
            d.LongitudSalidaReal = lector.Real();
        }
        // Both counts precede the three scalars and both lists, so neither list can be read
        // together with its count.
        const std::int32_t entrantes = lector.Cuenta();
        const std::int32_t salientes = lector.Cuenta();
        for (float* v : {&d.IncrementoX, &d.MultiplicadorCdEntrada, &d.MultiplicadorCdSalida})
            *v = lector.Real();
        l->CdEntrantes = LeerValores(lector, entrantes);
        l->CdSalientes = LeerValores(lector, salientes);
        return;
    }
    case kDiscoRotativo: {
        auto* r = Soporte<TDiscoRotativo>(desk_);
        s.Soporte.reset(r);
        r->Datos.DiametroReferencia = lector.Real();
        // The count is read while the arguments are evaluated, before the function starts on the
        // table; it is the only argument that reads from the file.
        LeerTablaDescarga(lector, r->CoefDescarga, lector.Cuenta(3), &stCoefDescargaDiscoRotativo::Angulo);
        LeerVelocidad(lector, r->Datos, motorPresente_);
        return;
    }
    case kLumbrera: {
        auto* l = Soporte<TLumbrera>(desk_);
        s.Soporte.reset(l);
        stDatosLumbrera& d = l->Datos;
        for (float* v : {&d.Altura, &d.Anchura, &d.RadioSuperior, &d.RadioInferior, &d.PosicionPMI,
                         &d.DiametroReferencia})
            *v = lector.Real();
        LeerTablaDescarga(lector, l->CoefDescarga, lector.Cuenta(3), &stCoefDescargaLumbrera::Apertura);
        return;
    }
    case kSwirlEGR: {
        const std::int32_t subcodigo = lector.Entero();
        // Code 5 covers two classes, told apart by this second number. From here on the difference
        // lives only in the class of the holder, as neither number is stored.
        if (subcodigo == 1) {
            auto* v = Soporte<TValvulaSwirl>(desk_);
            s.Soporte.reset(v);
            stDatosValvulaSwirl& d = v->Datos;
            // The fields ending in Copia are values of their own in the file, so they are read and
            // not filled from their partners.
            for (float* c : {&d.CombustibleMaximoCierre, &d.CombustibleMaximoCierreCopia,
                             &d.CombustibleMinimoApertura, &d.CombustibleMinimoAperturaCopia, &d.Reservado,
                             &d.CdAbierta})
                *c = lector.Real();
        } else if (subcodigo == 0) {
            auto* v = Soporte<TValvulaEGR>(desk_);
            s.Soporte.reset(v);
            stDatosValvulaEGR& d = v->Datos;
            // Each final angle comes before its initial one in the file.
            for (float* c : {&d.AnguloFinal1, &d.AnguloInicial1, &d.AnguloFinal2, &d.AnguloInicial2, &d.CdAbierta,
                             &d.Reservado})
                *c = lector.Real();
        } else {
            throw Exception(LoadStr(6406));
        }
        return;
    }
    case kWasteGate: {
        auto* w = Soporte<TValvulaWasteGate>(desk_);
        s.Soporte.reset(w);
        stDatosValvulaWasteGate& d = w->Datos;
        // The control pipe's number; the pipes builder turns it into the pipe's id.
        d.IdTuboControl = LeerNombre(lector, TNombrado::Tubo, true);
        for (float* v : {&d.DistanciaExtremoIzquierdo, &d.PresionControl, &d.CoefC1, &d.CoefC2,
                         &d.MasaPartesMoviles, &d.AmortiguamientoMuelle, &d.ConstanteMuelle, &d.PrecargaMuelle,
                         &d.AreaDiafragma, &d.AreaPlato, &d.Diametro})
            *v = lector.Real();
        d.TipoActuacion = lector.Entero();
        return;
    }
    case kCalcExterno: {
        auto* n = Soporte<TNodoCalcExterno>(desk_);
        s.Soporte.reset(n);
        n->Datos.CoefDescargaEntrada = lector.Real();
        n->Datos.CoefDescargaSalida = lector.Real();
        n->Datos.CoefTorbellino = lector.Real();
        return;
    }
    case kMariposa: {
        auto* m = Soporte<TValvulaMariposa>(desk_);
        s.Soporte.reset(m);
        m->Levantamientos.resize(static_cast<std::size_t>(lector.Cuenta(3)));
        m->DiametroReferencia = lector.Real();
        // Rows are written whole here, unlike the discharge tables. Braces guarantee that the
        // three reads run left to right, which the arguments of an ordinary function call would
        // not.
        for (stLevantamientoValvulaMariposa& f : m->Levantamientos)
            f = {lector.Real(), lector.Real(), lector.Real()};
        m->LevantamientoInicial = lector.Real();
        s.Enlaces = LeerEnlaces(lector);
        return;
    }
    default: {
        // A turbine's stator or rotor.
        TUnionTurbina* t = nullptr;
        // Only codes 7 and 8 arrive here, given the range check in LeerUniones and the cases
        // above. Both classes are filled through their common base.
        if (codigo == kEstatorTurbina)
            t = Soporte<TEstatorTurbina>(desk_);
        else
            t = Soporte<TRotorTurbina>(desk_);
        s.Soporte.reset(t);
        t->Datos.CdEntrada = lector.Real();
        t->Datos.CdSalida = lector.Real();
        t->Datos.DiametroReferencia = lector.Real();
        return;
    }
    }
}

// A connection of the holder's kind at its place, with the holder's data and, for the kinds
// driven by controllers, links of its own waiting for their driving elements.
TUnionADepositoBase* TGestorLecturaFicheros::CrearDesdeSoporte(const stSoporteUnion& s, std::int32_t orden,
                                                               std::uint8_t ubicacion, std::uint8_t lado,
                                                               TDepositoBase* secundario, TDepositoBase* principal)
{
    // The holder's own type picks the class, so the new connection and the holder passed to
    // CopiarDatos are of the same kind.
    TUnionADepositoBase* u =
        NuevaUnion(s.Soporte->TipoObjeto, desk_, orden, ubicacion, lado, secundario, principal);
    u->CopiarDatos(s.Soporte.get());
    if (auto* v = dynamic_cast<TValvula*>(u))
        AnadirEnlaces(*v, s.Enlaces);
    if (auto* m = dynamic_cast<TValvulaMariposa*>(u))
        AnadirEnlaces(*m, s.Enlaces);
    // Only cam valves and butterfly valves have links read for them. An entry named by three nodes
    // gives three connections, each with its own links and its own place in this list.
    if (!s.Enlaces.empty())
        unionesConEnlaces_.push_back(u);
    if (auto* w = dynamic_cast<TValvulaWasteGate*>(u))
        wasteGates_.push_back(w);
    return u;
}
