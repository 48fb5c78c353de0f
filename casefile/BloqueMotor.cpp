// The engine block of the case file: the engine named by the run-settings block, its data,
// combustion laws or injection system, its cylinders, their firing order or phase angles, and
// the controller links of the engine and its cylinders.
#include <array>
#include <unordered_map>

#include "casefile/GestorLecturaFicheros.h"
#include "casefile/LectorCaso.h"
#include "model/Cilindro.h"
#include "model/Desk.h"
#include "model/MensajeFichero.h"
#include "model/Motor.h"
#include "model/Tubo.h"
#include "model/ValvulaWasteGate.h"
#include "platform/Exception.h"
#include "platform/Messages.h"

namespace {
// The key under which the controllers block registers a control element's output port.
constexpr std::int32_t kTipoSalidaControl = 46;
constexpr std::uint8_t kMarcaSalidaControl = 1;
constexpr int kFuncionesLey = 34223;     // " counts this law's Wiebe functions, but the first law has "
constexpr int kFuncionesLeyFin = 34224;  // ": every law has one for each phase of the combustion, ..."
} // namespace

// The engine part of the run-settings block, after the engine-present value: the kind, the
// operating condition, the EGR calculation and the cycles without thermal inertia.
void TGestorLecturaFicheros::LeerMotorEjecucion(TLectorCaso& lector)
{
    motorPresente_ = true;
    // 0 a four-stroke engine, 1 a two-stroke one.
    const std::int32_t tipo = lector.Entero();
    if (tipo != 0 && tipo != 1)
        TLectorCaso::Danado();
    if (tipo == 1)
        motor_ = new TMotor2T(desk_, 0, 0);
    else
        motor_ = new TMotor4T(desk_, 0, 0);
    stDatosMotor& d = motor_->Datos;
    d.CondicionFuncionamiento = lector.Entero();
    d.CalculoEGR = lector.Entero();
    if (d.CondicionFuncionamiento != 0)
        d.CiclosSinInerciaTermica = lector.Entero();
}

void TGestorLecturaFicheros::RegistrarSalidaControl(std::int32_t numero, TObjeto** campo)
{
    referencias_.RegistrarReferencia(kTipoSalidaControl, numero, kMarcaSalidaControl, campo);
}

std::vector<TGestorLecturaFicheros::stEnlaceLeido> TGestorLecturaFicheros::LeerEnlaces(TLectorCaso& lector)
{
    std::vector<stEnlaceLeido> enlaces(static_cast<std::size_t>(lector.Cuenta(2)));
    for (stEnlaceLeido& e : enlaces) {
        e.Variable = lector.Entero();
        // The writer gives a count of 0 to an element without links, never a link to none.
        e.Numero = LeerNombre(lector, TNombrado::Control);
    }
    return enlaces;
}

void TGestorLecturaFicheros::LeerMotor(TLectorCaso& lector)
{
    if (!motor_)
        return;
    TMotor& m = *motor_;
    stDatosMotor& d = m.Datos;
    d.ModeloCombustion = lector.Entero();
    if (d.ModeloCombustion == 1)
        d.ConstanteMezcla = lector.Real();
    // Each cylinder takes at least its point in the coordinates section.
    const std::int32_t cilindros = lector.Cuenta(2);
    d.RegimenInicial = lector.Real();
    d.PresionCierreAdmision = lector.Real();
    d.MasaCierreAdmision = lector.Real();
    m.CompInicial.ImponerCompEnAE = lector.Entero();
    LeerComposicion(lector, m.CompInicial.Composicion);
    d.PresionCierreEscapeImpuesta = lector.Entero();
    if (d.PresionCierreEscapeImpuesta == 1)
        d.PresionCierreEscape = lector.Real();
    d.TipoMotor = lector.Entero();
    (d.TipoMotor == 0 ? d.MasaCombustible : d.DosadoRelativo) = lector.Real();
    for (float* v : {&d.RendimientoCombustion, &d.PoderCalorifico, &d.DensidadCombustible})
        *v = lector.Real();
    tuboMotor_ = LeerNombre(lector, TNombrado::Tubo, true);
    for (float* v : {&d.TempPiston, &d.TempCulata, &d.TempCilindro, &d.AreaPiston, &d.AreaCulata,
                     &d.EspesorPiston, &d.ConductividadPiston, &d.DensidadPiston, &d.CalorEspecificoPiston,
                     &d.EspesorCulata, &d.ConductividadCulata, &d.DensidadCulata, &d.CalorEspecificoCulata,
                     &d.EspesorCilindro, &d.ConductividadCilindro, &d.DensidadCilindro, &d.CalorEspecificoCilindro,
                     &d.CoefAjusteAdmision, &d.CoefAjusteEscape, &d.ParMaximaPotencia, &d.TempAguaRefrigeracion})
        *v = lector.Real();
    d.CalculoTempPared = lector.Entero();
    for (float* v : {&d.CW1, &d.CW2, &d.Xpe, &d.LongitudBiela, &d.Carrera, &d.Diametro, &d.RelacionCompresion,
                     &d.DiametroBowl, &d.AlturaBowl, &d.DistanciaValvulas, &d.SeccionBlowBy, &d.CoefBlowBy,
                     &d.Excentricidad, &d.DiametroBulon, &d.AlturaPiston, &d.MasaBiela, &d.MasaPiston,
                     &d.ModuloElasticidad, &d.CoefDeformacion})
        *v = lector.Real();
    stPerdidasVehiculoMotor& v = m.PerdidasVehiculo;
    for (float* p : {&v.K0, &v.K1, &v.K2, &v.K3})
        *p = lector.Real();
    if (d.CondicionFuncionamiento == 2)
        for (float* p : {&v.MasaVehiculo, &v.MasaTransmision, &v.MasaRuedas, &v.InerciaMotor,
                         &v.InerciaTransmision, &v.InerciaRuedas, &v.RelacionCaja, &v.RendimientoCaja,
                         &v.RelacionTransmision, &v.RadioRueda, &v.AnguloCarretera, &v.A0, &v.B0, &v.C0,
                         &v.ExponenteN, &v.CD, &v.DensidadAire, &v.AreaFrontal})
            *p = lector.Real();
    if (d.ModeloCombustion == 1)
        LeerSistemaInyeccion(lector);
    else
        LeerLeyesLiberacion(lector);
    CrearCilindros(cilindros);
    if (cilindros >= 2) {
        m.DesfaseConstante = lector.Entero();
        if (m.DesfaseConstante) {
            std::vector<std::int32_t> numeros(static_cast<std::size_t>(cilindros));
            const std::size_t orden = NuevoAmbito();
            for (std::int32_t& n : numeros)
                n = LeerNombre(lector, TNombrado::Cilindro, false, orden);
            m.AsignarOrdenEncendido(std::move(numeros));
        } else {
            for (TCilindro* c : cilindros_)
                c->Desfase = lector.Real();
        }
    }
    AnadirEnlaces(m, LeerEnlaces(lector));
    for (TCilindro* c : cilindros_)
        AnadirEnlaces(*c, LeerEnlaces(lector));
}

void TGestorLecturaFicheros::LeerSistemaInyeccion(TLectorCaso& lector)
{
    lector.Abrir("DATOS_ACT");
    stSistemaInyeccionMotor& s = motor_->SistemaInyeccion;
    s.NumOrificios = lector.Entero();
    for (float* v : {&s.DiametroTobera, &s.CoefDescargaTobera, &s.PresionInyeccion, &s.A1, &s.A2, &s.B1, &s.B2,
                     &s.C1, &s.C2, &s.D1, &s.D2})
        *v = lector.Real();
    motor_->PulsosInyeccion.resize(static_cast<std::size_t>(lector.Cuenta(4)));
    for (stDatosPulsoInyeccionMotor& p : motor_->PulsosInyeccion) {
        p.Angulo = lector.Real();
        p.FraccionMasa = lector.Real();
        for (TObjeto** entrada : {&p.ControladorAngulo, &p.ControladorMasa})
            if (const std::int32_t numero = LeerNombre(lector, TNombrado::Control, true))
                RegistrarSalidaControl(numero, entrada);
    }
    lector.Cerrar("DATOS_ACT");
}

void TGestorLecturaFicheros::LeerLeyesLiberacion(TLectorCaso& lector)
{
    TMotor& m = *motor_;
    lector.Abrir("LEYES_LIBERACION_CALOR");
    const auto leyes = static_cast<std::size_t>(lector.Cuenta(4));
    if (leyes > 0) {
        m.DatosLeyesQuemadoTrans.resize(leyes);
        m.LeyesQuemadoTrans.resize(leyes);
    }
    for (std::size_t i = 0; i < leyes; ++i) {
        AbrirEntrada(lector, "FQL", i + 1, TPropio::Ley);
        stDatosLeyQuemadoTrans& punto = m.DatosLeyesQuemadoTrans[i];
        punto.Ma = lector.Real();
        punto.Mf = lector.Real();
        punto.Regimen = lector.Real();
        std::vector<stLeyQuemado>& funciones = m.LeyesQuemadoTrans[i];
        funciones.resize(static_cast<std::size_t>(lector.Cuenta(5)));
        // The heat-release dialog edits one list of phases, as long as each law's, and the
        // project keeps each law with as many functions: every law gives as many as the first.
        if (i > 0 && funciones.size() != m.LeyesQuemadoTrans[0].size())
            Fallo(lector.LineaActual(), CitaDeFichero(std::to_string(funciones.size())) +
                                            platform::LoadStr(kFuncionesLey) +
                                            std::to_string(m.LeyesQuemadoTrans[0].size()) +
                                            platform::LoadStr(kFuncionesLeyFin));
        m.LeyesQuemado.resize(funciones.size());
        for (stLeyQuemado& l : funciones)
            for (float* v : {&l.m, &l.C, &l.Beta, &l.IncrAlfa, &l.Alfa0})
                *v = lector.Real();
        lector.Cerrar("FQL");
    }
    lector.Cerrar("LEYES_LIBERACION_CALOR");
}

void TGestorLecturaFicheros::CrearCilindros(std::int32_t n)
{
    const bool dosTiempos = motor_->TipoObjeto == TMotor2T::kTipo;
    for (std::int32_t i = 0; i < n; ++i) {
        TCilindro* c = dosTiempos ? static_cast<TCilindro*>(new TCilindro2T(desk_, motor_, 0, 0))
                                  : static_cast<TCilindro*>(new TCilindro4T(desk_, motor_, 0, 0));
        c->NumId = i + 1;
        cilindros_.push_back(c);
        c->Recolocar();
    }
}

// The pipe numbers read for the engine's volumetric-efficiency pipe and for the waste-gate
// valves' control pipes become those pipes' ids; a number no pipe carries leaves no pipe.
void TGestorLecturaFicheros::AsignarTubosLeidos()
{
    if (!motor_ && wasteGates_.empty())
        return;
    std::unordered_map<std::int32_t, std::int32_t> ids;
    for (TObjeto* o : desk_->Objetos())
        if (auto* t = dynamic_cast<TTubo*>(o))
            ids[t->NumId] = t->IdTubo;
    auto id = [&ids](std::int32_t numero) {
        const auto it = ids.find(numero);
        return it == ids.end() ? 0 : it->second;
    };
    if (motor_)
        motor_->AsignarTuboRendVolumetrico(id(tuboMotor_));
    for (TValvulaWasteGate* w : wasteGates_)
        w->AsignarTuboControl(id(w->Datos.IdTuboControl));
}

// After the references are resolved: a link whose driving element was not found is dropped,
// as the project reader drops one.
void TGestorLecturaFicheros::DescartarEnlacesVacios()
{
    if (motor_)
        motor_->CompletarLectura();
    for (TCilindro* c : cilindros_)
        c->CompletarLectura();
    for (TUnionADepositoBase* u : unionesConEnlaces_)
        u->CompletarLectura();
}

namespace {
// A code list: its count, then the codes, each selecting its flag (selections already on stay
// on). A code outside the flags raises the error. Returns the count.
template <std::size_t N>
std::int32_t LeerSeleccion(TLectorCaso& lector, std::array<std::uint8_t, N>& seleccion, int error)
{
    const std::int32_t n = lector.Cuenta();
    for (std::int32_t i = 0; i < n; ++i) {
        const std::int32_t codigo = lector.Entero();
        if (codigo < 0 || static_cast<std::size_t>(codigo) >= N)
            throw platform::Exception(platform::LoadStr(error));
        seleccion[static_cast<std::size_t>(codigo)] = 1;
    }
    return n;
}
} // namespace

TCilindro* TGestorLecturaFicheros::CilindroEnPosicion(TLectorCaso& lector, std::size_t ambito)
{
    return CilindroPorNumero(LeerNombre(lector, TNombrado::Cilindro, false, ambito));
}

TCilindro* TGestorLecturaFicheros::CilindroPorNumero(std::int32_t numero) const
{
    return cilindros_.at(static_cast<std::size_t>(numero) - 1);
}

// The cylinders' group of a results block, between its tags: the count on its line, then per
// entry a line with the cylinder's position and its codes; the request stays on only with codes.
template <std::size_t N>
void TGestorLecturaFicheros::LeerResultadosCilindros(TLectorCaso& lector, const char* etiqueta,
                                                     bool TCilindro::*pedido,
                                                     std::array<std::uint8_t, N> TCilindro::*seleccion, int error)
{
    lector.Abrir(etiqueta, "EN_CILINDROS");
    const std::size_t grupo = NuevoAmbito();
    std::int32_t entradas = 0;
    lector.LineaDeValores([&] { entradas = lector.Cuenta(2); });
    std::vector<std::int32_t> numeros;
    for (std::int32_t i = 0; i < entradas; ++i) {
        TCilindro* c = nullptr;
        lector.LineaDeValores([&] {
            c = CilindroEnPosicion(lector, grupo);
            c->*pedido = LeerSeleccion(lector, c->*seleccion, error) > 0;
        });
        c->Recolocar();
        numeros.push_back(c->NumId);
    }
    AnotarLista(TOrdenado::Cilindro, false, std::move(numeros));
    lector.Cerrar(etiqueta);
}

void TGestorLecturaFicheros::LeerResMediosMotor(TLectorCaso& lector)
{
    constexpr const char* kMedios = "RESULTADOS_MEDIOS";
    LeerResultadosCilindros(lector, kMedios, &TCilindro::ObtenerResMedios, &TCilindro::ResMedios, 6409);
    lector.Abrir(kMedios, "EN_MOTOR");
    lector.LineaDeValores([&] {
        // 0 for no entry; the entry is there for any other value but a negative one.
        const std::int32_t entrada = lector.Entero();
        if (entrada < 0)
            TLectorCaso::Danado();
        if (entrada == 0)
            return;
        // An engine entry in a file without engine is a damaged file.
        if (!motor_)
            TLectorCaso::Danado();
        motor_->ResMediosPedidos = LeerSeleccion(lector, motor_->ResMedios, 6410) > 0;
    });
    lector.Cerrar(kMedios);
}

void TGestorLecturaFicheros::LeerResInstantCilindros(TLectorCaso& lector)
{
    LeerResultadosCilindros(lector, "RESULTADOS_INSTANTANEOS", &TCilindro::ObtenerResInstant, &TCilindro::ResInstant,
                            6413);
}

void TGestorLecturaFicheros::LeerResETCilindros(TLectorCaso& lector, std::int32_t n)
{
    const std::size_t lista = NuevoAmbito();
    std::vector<std::int32_t> numeros;
    for (std::int32_t i = 0; i < n; ++i) {
        TCilindro* c = CilindroEnPosicion(lector, lista);
        c->ObtenerResET = true;
        numeros.push_back(c->NumId);
    }
    AnotarLista(TOrdenado::Cilindro, false, std::move(numeros));
}
