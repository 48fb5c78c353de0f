/*
 * Gives an engine on the desk its behaviour: the cylinders it holds and their firing order, its
 * drawing, the limits of its data and the part of its record that each kind adds. RegistrarMotores
 * hands the desk the functions that create and read engines and cylinders, and the rule by which a
 * cylinder dropped on an engine reaches AnadirCilindro. AnadirCilindro and QuitarCilindro keep
 * cilindros_ and OrdenEncendido in step, the latter holding IdCilindro values and not pointers,
 * and both end in Recolocar, which redraws the engine. FilasLimitadas describes the engine's own
 * live fields, so its rows are of use only while the engine lives.
 */
#include "model/Motor.h"
#include <tuple>

#include <algorithm>

#include "model/ReglaControlado.h"
#include "model/ReglasArrastre.h"
#include "model/Avisos.h"
#include "model/Colocacion.h"
#include "model/TiposObjeto.h"
#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/Stream.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"
#include "platform/Zoom.h"
#include "model/Desk.h"
#include "model/FilasComposicion.h"

using namespace platform;

namespace {

// Written by each kind's Guardar as the last value of its record. LeerSeccionClase reads it back
// and drops it, so a new number here changes nothing in how a record is read.
constexpr std::int32_t kVersionClase = 1;

// The study variables: bound field and name message; every factor is 1 but the fuel mass's.
struct DefinicionVariable {
    // A pointer to member, so that one constant table serves every engine: VincularVariables
    // applies it to the engine's own Datos.
    float stDatosMotor::*campo;
    std::int32_t nombre;
    float factor;
};

// The position in this table is the index in TMotor::Variables. A table longer than kNumVariables
// does not compile, but a shorter one does and leaves null member pointers at its end, so the
// constant and the rows must change together.
constexpr DefinicionVariable kVariables[TMotor::kNumVariables] = {
    {&stDatosMotor::RegimenInicial, 1509, 1.0f},
    {&stDatosMotor::MasaCombustible, 1513, 1000000.0f},
    {&stDatosMotor::DosadoRelativo, 1514, 1.0f},
    {&stDatosMotor::RelacionCompresion, 1534, 1.0f},
    {&stDatosMotor::TempPiston, 1564, 1.0f},
    {&stDatosMotor::TempCulata, 1566, 1.0f},
    {&stDatosMotor::TempCilindro, 1567, 1.0f},
    {&stDatosMotor::CoefAjusteAdmision, 1568, 1.0f},
    {&stDatosMotor::CoefAjusteEscape, 1569, 1.0f},
    {&stDatosMotor::CoefPeliculaExterior, 1570, 1.0f},
    {&stDatosMotor::EspesorCilindro, 1545, 1.0f},
    {&stDatosMotor::ConductividadCilindro, 1546, 1.0f},
    {&stDatosMotor::DensidadCilindro, 1547, 1.0f},
    {&stDatosMotor::CalorEspecificoCilindro, 1548, 1.0f},
    {&stDatosMotor::EspesorPiston, 1551, 1.0f},
    {&stDatosMotor::ConductividadPiston, 1552, 1.0f},
    {&stDatosMotor::DensidadPiston, 1553, 1.0f},
    {&stDatosMotor::CalorEspecificoPiston, 1554, 1.0f},
    {&stDatosMotor::EspesorCulata, 1557, 1.0f},
    {&stDatosMotor::ConductividadCulata, 1558, 1.0f},
    {&stDatosMotor::DensidadCulata, 1559, 1.0f},
    {&stDatosMotor::CalorEspecificoCulata, 1560, 1.0f},
};

TObjeto* NuevoMotor4T(TDesk* desk, std::int16_t, std::int32_t x, std::int32_t y) { return new TMotor4T(desk, x, y); }
TObjeto* NuevoMotor2T(TDesk* desk, std::int16_t, std::int32_t x, std::int32_t y) { return new TMotor2T(desk, x, y); }
// The cylinder starts with a null second argument; it can join an engine later, when it is dropped
// on one and SoltarCilindroEnMotor runs.
TObjeto* NuevoCilindro4T(TDesk* desk, std::int16_t, std::int32_t x, std::int32_t y)
{
    return new TCilindro4T(desk, nullptr, x, y);
}
TObjeto* NuevoCilindro2T(TDesk* desk, std::int16_t, std::int32_t x, std::int32_t y)
{
    return new TCilindro2T(desk, nullptr, x, y);
}

// An engine's reading takes no notice of the list of objects, while the cylinder readers below
// pass theirs on to the constructor. All four share one parameter list because RegistrarClase
// takes them alike.
TObjeto* LeerMotor4T(TDesk* desk, Stream& stream, std::int16_t, TGestorReferenciasPCS* gestor,
                     const std::vector<TObjeto*>&, std::int32_t, std::int32_t)
{
    return new TMotor4T(desk, stream, gestor);
}
TObjeto* LeerMotor2T(TDesk* desk, Stream& stream, std::int16_t, TGestorReferenciasPCS* gestor,
                     const std::vector<TObjeto*>&, std::int32_t, std::int32_t)
{
    return new TMotor2T(desk, stream, gestor);
}
TObjeto* LeerCilindro4T(TDesk* desk, Stream& stream, std::int16_t, TGestorReferenciasPCS* gestor,
                        const std::vector<TObjeto*>& leidos, std::int32_t, std::int32_t)
{
    return new TCilindro4T(desk, stream, gestor, leidos);
}
TObjeto* LeerCilindro2T(TDesk* desk, Stream& stream, std::int16_t, TGestorReferenciasPCS* gestor,
                        const std::vector<TObjeto*>& leidos, std::int32_t, std::int32_t)
{
    return new TCilindro2T(desk, stream, gestor, leidos);
}

} // namespace

// The values go to the members by position: a member added to or moved within
// stPerdidasVehiculoMotor shifts the ones after it, and as they are all floats the compiler would
// not notice.
stPerdidasVehiculoMotor TMotor::PerdidasVehiculoPorDefecto()
{
    return {0.0f,  0.0549851f, 0.000497333f, 0.0793649f, 185.0f, 0.39f,  0.029f, 0.3f,   2.2333f, 1.202f, 2.0f,
            18.0f, 1604.0f,    19.7f,        0.31f,      0.014f, 0.41f,  0.0f,   1.782f, 4.176f,  0.332f, 0.959f};
}

stCompInicialMotor TMotor::CompInicialPorDefecto() { return {ComposicionAtmosferica(), 0}; }

// Sets the defaults but draws nothing: the constructor of each kind calls Recolocar itself, once
// its base is complete.
TMotor::TMotor(TDesk* desk, std::int32_t x, std::int32_t y, std::int16_t tipo)
    : TObjeto(desk, x, y, tipo)
{
    FinalizarConstruccion();
    Datos.CiclosSinInerciaTermica = 10;
    PerdidasVehiculo = PerdidasVehiculoPorDefecto();
    CompInicial = CompInicialPorDefecto();
    VincularVariables();
}

TMotor::~TMotor()
{
    // Must come first: each cylinder that leaves goes through QuitarCilindro, which ends in
    // Recolocar, and this flag makes Recolocar return at once instead of drawing an engine that is
    // being destroyed.
    desmontando_ = true;
    // The cylinders are released, not deleted. The loop ends only because AsignarMotor(nullptr)
    // takes the cylinder out of cilindros_; if it ever stopped doing so, this would run for ever.
    while (!cilindros_.empty())
        cilindros_.back()->AsignarMotor(nullptr);  // leaves the list through QuitarCilindro
    Desk->BorrarReferenciasObjeto(this);
}

// Each variable receives the addresses of a field of this engine's Datos and of its NumId. The
// bindings therefore hold for this object alone, and an engine copied or moved elsewhere would
// need them made again.
void TMotor::VincularVariables()
{
    for (std::size_t i = 0; i < kNumVariables; ++i) {
        const DefinicionVariable& d = kVariables[i];
        Variables[i].Vincular(false, &(Datos.*d.campo), &NumId, nullptr, d.nombre, kNombreElemento, 3, d.factor);
    }
}

// Consumes the one int32 that the kind's Guardar writes after the common part. The value is not
// compared with anything; the read is there to leave the stream at the next object. A failure goes
// to RaiseWithTrail with the message of the class's name, which tells at what level of the record
// it happened.
void TMotor::LeerSeccionClase(Stream& stream, int nombreClase)
{
    try {
        stream.ReadInt32();
    } catch (const Exception& e) {
        RaiseWithTrail(e, nombreClase);
    }
}

// SetBounds keeps the top left corner, so a change of zoom alone would move the engine's centre.
// Recolocar makes up for this by centring it again after the call.
void TMotor::CalcularTamano()
{
    const int lado = ZoomSize(60, Zoom());
    SetBounds(Left(), Top(), lado, lado);
}

void TMotor::CrearMenuContextual() { PopupMenu = Desk->MenuContextual(TMenuDesk::Motor); }

// The desk redraws in passes, and the engine draws itself only in the one for engines.
void TMotor::Redibujar(TPasoRedibujo paso)
{
    if (paso == TPasoRedibujo::Motores)
        Recolocar();
}

// Appends to what the caller already has and does not filter repeats: a controller that drives
// both the angle and the mass of a pulse is added twice. Null controllers are left out.
void TMotor::ObjetosReferidos(std::vector<const TObjeto*>& referidos) const
{
    referidos.insert(referidos.end(), cilindros_.begin(), cilindros_.end());
    controladores_.AnadirPuertos(referidos);
    for (const stDatosPulsoInyeccionMotor& p : PulsosInyeccion)
        for (const TObjeto* c : {p.ControladorAngulo, p.ControladorMasa})
            if (c)
                referidos.push_back(c);
}

// The engine refers to its pipe by number and not by pointer, so it must follow when the pipe is
// renumbered. The class is tested as well, because an equal number of another class is another
// object.
void TMotor::SeguirIdRenovado(TClaseIdEnlace clase, std::int32_t anterior, std::int32_t nuevo)
{
    if (clase == TClaseIdEnlace::Tubo && Datos.IdTuboRendVolumetrico == anterior)
        AsignarTuboRendVolumetrico(nuevo);
}

void TMotor::Recolocar()
{
    if (desmontando_)
        return;
    // Taken before CalcularTamano changes the size. With Left 100 and a side growing from 60 to
    // 120, the centre is 130; centring on it again moves Left to 70, where the corner would
    // otherwise have stayed at 100.
    const int cx = Left() + Width() / 2, cy = Top() + Height() / 2;
    CalcularTamano();
    CentrarEnPunto(cx, cy);
    DibujarMarco();
    if (ResMediosPedidos)
        DibujarIconoResultados();
    if (Seleccionado)
        DibujarSeleccion();
    // An engine without cylinders carries the warning icon. AnadirCilindro and QuitarCilindro call
    // Recolocar after they change the list, so the icon goes with the first cylinder and returns
    // when the last one leaves.
    if (cilindros_.empty())
        DibujarIconoAviso();
    if (!controladores_.Vacia())
        DibujarIconoControlado();
}

void TMotor::ObtenerTextoAyuda()
{
    // A value outside its list adds nothing, not even the line break.
    auto tipo = [](std::int32_t v) -> std::string {
        // The cases follow the closed list that FilasLimitadas gives for row 1507, as those of the
        // next lambda follow row 1508; a new option needs a case here too, or the hint shows only
        // its caption.
        switch (v) {
        case 0: return LoadStr(1644) + "\n";
        case 1: return LoadStr(1645) + "\n";
        default: return "";
        }
    };
    auto condicion = [](std::int32_t v) -> std::string {
        switch (v) {
        case 0: return LoadStr(1646) + "\n";
        case 1: return LoadStr(1647) + "\n";
        case 2: return LoadStr(1648) + "\n";
        case 3: return LoadStr(1654) + "\n";
        default: return "";
        }
    };
    // The speed is shown with up to three decimals and no trailing zeros: 2000.5 stays 2000.5 and
    // 2000 has no decimal mark.
    SetHint(LoadStr(1507) + ": " + tipo(Datos.TipoMotor) + LoadStr(1508) + ": " +
            condicion(Datos.CondicionFuncionamiento) + LoadStr(1509) + ": " +
            FormatFloat("0.###", Datos.RegimenInicial) + "\n");
}

// The base's variables come first, then the engine's in the order of kVariables. The pointers lead
// into this engine's own Variables, so they must not be used after it is destroyed.
void TMotor::ObtenerVariablesParametricas(std::vector<stVarEstParametricoBase*>& variables)
{
    TObjeto::ObtenerVariablesParametricas(variables);
    for (stVarEstParametrico<float>& v : Variables)
        variables.push_back(&v);
}

// Returns the point where the cylinder would fit, without moving it: under the engine for the
// first one, under the last cylinder for the others. A null cylinder, or one that is already here,
// changes nothing and gives (0, 0).
QPoint TMotor::AnadirCilindro(TCilindro* cilindro)
{
    if (!cilindro || cilindro->ObtenerMotor() == this)
        return QPoint(0, 0);
    cilindro->AsignarMotor(this);
    // Worked out before the push_back below, since back() must still be the previous last cylinder
    // and not the new one.
    QPoint p;
    if (cilindros_.empty())
        p = QPoint(Left(), PuntoBajoReferencia(Top(), Width()));
    else
        p = QPoint(cilindros_.back()->Left(), PuntoBajoReferencia(cilindros_.back()->Top(), Width()));
    cilindros_.push_back(cilindro);
    // An id that already stands in the firing order keeps its place; a new one fires last.
    if (std::find(OrdenEncendido.begin(), OrdenEncendido.end(), cilindro->IdCilindro) == OrdenEncendido.end())
        OrdenEncendido.push_back(cilindro->IdCilindro);
    Recolocar();
    return p;
}

// A null cylinder, or one that is not in this engine, shows message 9601 and changes nothing. The
// cylinder itself is not deleted, only taken out of the list and of the firing order.
void TMotor::QuitarCilindro(TCilindro* cilindro)
{
    const auto it = std::find(cilindros_.begin(), cilindros_.end(), cilindro);
    if (!cilindro || it == cilindros_.end()) {
        MostrarError(9601);
        return;
    }
    cilindros_.erase(it);
    const auto id = std::find(OrdenEncendido.begin(), OrdenEncendido.end(), cilindro->IdCilindro);
    if (id != OrdenEncendido.end())
        OrdenEncendido.erase(id);
    Recolocar();
}

// The index counts from 0 in the order in which the cylinders joined, not in firing order. Outside
// the list it shows message 9606 and returns null, so a caller with an unchecked index must test
// the result.
TCilindro* TMotor::ObtenerCilindro(std::int32_t indice) const
{
    if (indice < 0 || indice >= ContarCilindros()) {
        MostrarError(9606);
        return nullptr;
    }
    return cilindros_[static_cast<std::size_t>(indice)];
}

// Drops the ids that no cylinder of the engine has. With the order {5, 7, 9} and no cylinder 7 it
// leaves {5, 9}.
void TMotor::PurgarOrdenEncendido()
{
    // Goes backwards so that an erase moves only entries already tested. The test comes before the
    // decrement, so index 0 is visited too and the unsigned counter is never used after wrapping.
    for (std::size_t i = OrdenEncendido.size(); i-- > 0;) {
        const std::int32_t id = OrdenEncendido[i];
        if (std::none_of(cilindros_.begin(), cilindros_.end(), [id](const TCilindro* c) { return c->IdCilindro == id; }))
            OrdenEncendido.erase(OrdenEncendido.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// Not const, because it purges the order first: the index counts in the purged order, so a stale
// id cannot use up a position. An index outside it shows message 9606 and gives null.
TCilindro* TMotor::ObtenerCilindroOrdenEncendido(std::int32_t indice)
{
    PurgarOrdenEncendido();
    if (indice < 0 || indice >= static_cast<std::int32_t>(OrdenEncendido.size())) {
        MostrarError(9606);
        return nullptr;
    }
    const std::int32_t id = OrdenEncendido[static_cast<std::size_t>(indice)];
    for (TCilindro* c : cilindros_)
        if (c->IdCilindro == id)
            return c;
    // Not reached after the purge, which left only ids that some cylinder has; the function still
    // needs a value to return here.
    return nullptr;
}

// Takes the numbers that the user sees (NumId) and stores the matching IdCilindro. For cylinders
// numbered 1 and 2 with ids 14 and 15, {2, 1} becomes {15, 14}. A count that differs from the
// number of cylinders, or an engine without any, shows message 9602 and keeps the old order.
void TMotor::AsignarOrdenEncendido(std::vector<std::int32_t> numeros)
{
    if (cilindros_.empty() || numeros.size() != cilindros_.size()) {
        MostrarError(9602);
        return;
    }
    OrdenEncendido.clear();
    for (std::int32_t numero : numeros) {
        const auto it = std::find_if(cilindros_.begin(), cilindros_.end(),
                                     [numero](const TCilindro* c) { return c->NumId == numero; });
        if (it != cilindros_.end())
            OrdenEncendido.push_back((*it)->IdCilindro);
    }
}

// The new id takes the old one's place, so the firing sequence stays as it was; an old id that is
// not in the order changes nothing.
void TMotor::ReemplazarCilindroOrdenEncendido(std::int32_t idAnterior, std::int32_t idNuevo)
{
    std::replace(OrdenEncendido.begin(), OrdenEncendido.end(), idAnterior, idNuevo);
}

bool TMotor::ComprobarFraccionMasica(bool especiesDetalladas, bool conCombustible) const
{
    // The :: is needed: without it the name would find this member function, which takes no
    // composition, and the call would not compile.
    return ::ComprobarFraccionMasica(CompInicial.Composicion, especiesDetalladas, conCombustible);
}

// Tells whether a link was cleared, which OlvidarObjeto uses to decide on a redraw. The null test
// matters: a null element would match each pulse without a controller and report a removal that
// never took place.
bool TMotor::QuitarControladorPulsos(const TObjeto* elemento)
{
    bool quitado = false;
    if (elemento)
        for (stDatosPulsoInyeccionMotor& p : PulsosInyeccion) {
            if (p.ControladorAngulo == elemento) {
                p.ControladorAngulo = nullptr;
                quitado = true;
            }
            // Not an else: the same controller may drive both the angle and the mass of one pulse,
            // and both links have to go.
            if (p.ControladorMasa == elemento) {
                p.ControladorMasa = nullptr;
                quitado = true;
            }
        }
    return quitado;
}

// The pulses hold controller pointers of their own, besides the links that TControlado looks
// after, so both places must be cleared.
void TMotor::BorrarControlador(TObjeto* elemento)
{
    QuitarControladorPulsos(elemento);
    TControlado::BorrarControlador(elemento);
}

void TMotor::OlvidarObjeto(TObjeto* objeto)
{
    // Called in a statement of its own so that it runs in any case; as the right side of the ||
    // below it would be skipped whenever the first removal succeeded, and the pulses would keep
    // their pointers to the object.
    const bool pulsos = QuitarControladorPulsos(objeto);
    if (controladores_.QuitarElemento(objeto) || pulsos)
        Recolocar();
}

void TMotor::AnadirTextosControlados(const TObjeto* salida, std::vector<stParTextos>& textos) const
{
    AnadirTextosEnlaces(salida, LoadStr(13055), textos);
}

// Knows the same two variables that FilasLimitadas passes to FilaVariablesControladas; any other
// gives the text "0".
std::string TMotor::ObtenerNombreVariableControlada(std::uint8_t variable)
{
    switch (variable) {
    case kVariableRegimen: return LoadStr(19155);
    case kVariablePresionInyeccion: return LoadStr(19164);
    default: return "0";
    }
}

// ---------------------------------------------------------------------------------------------
// The two kinds.

TMotor4T::TMotor4T(TDesk* desk, std::int32_t x, std::int32_t y)
    : TMotor(desk, x, y, kTipo)
{
    Recolocar();
}

TMotor4T::TMotor4T(TDesk* desk, Stream& stream, TGestorReferenciasPCS* gestor)
    : TMotor(desk, stream, gestor, kTipo)
{
    // The base constructor has already read the common part, so the stream now stands at the
    // number that Guardar wrote last. The order here must mirror Guardar's.
    LeerSeccionClase(stream, kNombreClase);
    Recolocar();
}

std::string TMotor4T::ObtenerNombreTipo() { return "MOTOR4T"; }

// Common part first, then the number of this class, which is the order in which the reading
// constructor takes them.
void TMotor4T::Guardar(Stream& stream)
{
    TMotor::Guardar(stream);
    stream.WriteInt32(kVersionClase);
}

TMotor2T::TMotor2T(TDesk* desk, std::int32_t x, std::int32_t y)
    : TMotor(desk, x, y, kTipo)
{
    Recolocar();
}

TMotor2T::TMotor2T(TDesk* desk, Stream& stream, TGestorReferenciasPCS* gestor)
    : TMotor(desk, stream, gestor, kTipo)
{
    LeerSeccionClase(stream, kNombreClase);
    Recolocar();
}

std::string TMotor2T::ObtenerNombreTipo() { return "MOTOR2T"; }

void TMotor2T::Guardar(Stream& stream)
{
    // Same layout as the other kind's: the common part and then one int32, read back by
    // LeerSeccionClase.
    TMotor::Guardar(stream);
    stream.WriteInt32(kVersionClase);
}

namespace {

// A cylinder dropped on an engine of its kind joins it; the cylinder keeps its place.
const char* AceptaCilindroEnMotor(TObjeto* s, TObjeto* t)
{
    // The casts are unchecked and rely on the EsDeClase tests registered with this function in
    // RegistrarMotores. Null is the answer for a cylinder that is already in this engine, for
    // which there is nothing to join.
    return static_cast<TCilindro*>(s)->ObtenerMotor() != static_cast<TMotor*>(t) ? "ADD_UNION" : nullptr;
}

stResultadoSoltar SoltarCilindroEnMotor(TObjeto* s, TObjeto* t, int, int)
{
    auto* cilindro = static_cast<TCilindro*>(s);
    // The question comes up only when the cylinder would leave another engine. On No, the empty
    // result is returned before anything has changed.
    if (cilindro->ObtenerMotor() &&
        MessageBox(LoadStr(412), LoadStr(405), MB_YESNO | MB_ICONWARNING | MB_TASKMODAL) == IDNO)
        return {};
    // The point that AnadirCilindro proposes is ignored here, which is why the dropped cylinder
    // stays where the user left it.
    static_cast<TMotor*>(t)->AnadirCilindro(cilindro);
    return {true, kPasoEnlazar};
}

} // namespace

// Has to run before any of these four types is created or read by its number, or a cylinder
// dropped on an engine.
void RegistrarMotores()
{
    // Each rule pairs a cylinder class with the engine class of the same kind, so a drop cannot
    // mix the two kinds although both rules share the same functions.
    RegistrarReglaArrastre({7, EsDeClase<TCilindro4T>, EsDeClase<TMotor4T>, AceptaCilindroEnMotor, SoltarCilindroEnMotor});
    RegistrarReglaArrastre({8, EsDeClase<TCilindro2T>, EsDeClase<TMotor2T>, AceptaCilindroEnMotor, SoltarCilindroEnMotor});
    RegistrarReglasControlado<TMotor>();
    RegistrarReglasControlado<TCilindro>();
    RegistrarClase(TMotor4T::kTipo, NuevoMotor4T, LeerMotor4T);
    RegistrarClase(TMotor2T::kTipo, NuevoMotor2T, LeerMotor2T);
    RegistrarClase(TCilindro4T::kTipo, NuevoCilindro4T, LeerCilindro4T);
    RegistrarClase(TCilindro2T::kTipo, NuevoCilindro2T, LeerCilindro2T);
}

// The working conditions, geometry, heat-transfer, losses, vehicle and injection pages of the
// engine's dialog.
stFilasLimitadas TMotor::FilasLimitadas()
{
    using namespace magnitud;
    // The rows are tied to the live fields through this reference, not to copies. In what follows,
    // Si names a setting's row, its field and the values for which the limited row counts; a row
    // without Si counts whatever the settings are.
    stDatosMotor& d = Datos;
    // One of a kind, named without a number.
    stFilasLimitadas f{13527, 0, false};
    f.Fila(1633, d.CiclosSinInerciaTermica, kCuentaOpcional).Si(1508, d.CondicionFuncionamiento, {1, 2, 3});
    f.Fila(1509, d.RegimenInicial, kRegimenMotor);
    f.Fila(1510, d.PresionCierreAdmision, kPresionAbsoluta);
    f.Fila(1511, d.MasaCierreAdmision, kMasaPropia, 1000.0L);
    f.Fila(1512, d.PresionCierreEscape, kPresionAbsoluta).Si(19100, d.PresionCierreEscapeImpuesta, {1});
    // Compression-ignited engines take the injected fuel mass, spark-ignited ones the ratio.
    f.Fila(1513, d.MasaCombustible, kMasa, 1000000.0L).Si(1507, d.TipoMotor, {0});
    f.Fila(1514, d.DosadoRelativo, kNoNegativa).Si(1507, d.TipoMotor, {1});
    // The fuel's heat is its mass times its heating power times the combustion's efficiency; a
    // fuel has a heating power and a density (its volume is its mass divided by it).
    f.Fila(1515, d.RendimientoCombustion, kRendimiento);
    f.Fila(1516, d.PoderCalorifico, kPropiedadMaterial, 0.001L);
    f.Fila(1517, d.DensidadCombustible, kPropiedadMaterial);
    // Counts for combustion model 1 only, as the nozzle rows further down do; the heat-release
    // laws of AnadirFilasLeyes count for model 0.
    f.Fila(19123, d.ConstanteMezcla, kNoNegativa).Si(19119, d.ModeloCombustion, {1});

    f.Fila(1531, d.LongitudBiela, kLongitud, 1000.0L);
    f.Fila(1532, d.Carrera, kLongitud, 1000.0L);
    f.Fila(1533, d.Diametro, kDiametro, 1000.0L);
    f.Fila(1534, d.RelacionCompresion, kRelacionCompresion);
    f.Fila(1535, d.DiametroBowl, kDistancia, 1000.0L);
    f.Fila(1536, d.AlturaBowl, kDistancia, 1000.0L);
    f.Fila(1537, d.DistanciaValvulas, kDistancia, 1000.0L);
    f.Fila(19103, d.SeccionBlowBy, kMedidaOpcional);
    f.Fila(1637, d.CoefBlowBy, kNoNegativa);
    // A free row has no range, and its text states why any sign is right. A field without limits
    // is thus declared as such and not just left out.
    f.Libre(19105, d.Excentricidad, "the piston pin may be offset to either side of the cylinder's axis");
    f.Fila(19107, d.DiametroBulon, kDistancia);
    f.Fila(19109, d.AlturaPiston, kDistancia);
    f.Fila(19111, d.MasaBiela, kMasa);
    f.Fila(19113, d.MasaPiston, kMasa);
    f.Fila(19115, d.ModuloElasticidad, kPropiedadMaterial);
    f.Fila(19117, d.CoefDeformacion, kNoNegativa);
    // A crank's radius is half the stroke, and the rod that turns it is longer; the bowl lies
    // in the piston's crown.
    f.Relacion(1531, TOrdenFilas::Mayor, 0.5L, 1532, 30801);
    // With a Diametro of 80, a DiametroBowl of 80 still passes and 81 does not. The relation above
    // is strict: with a Carrera of 90, LongitudBiela must exceed 45, and 45 itself is refused. The
    // two rows of each relation have the same factor, so the proportion holds in either unit.
    f.Relacion(1535, TOrdenFilas::MenorOIgual, 1.0L, 1533, 30802);

    // The walls' materials count while the wall temperature is calculated, not constant: a
    // conductivity, a density and a specific heat, all above 0. A torque at the power peak is
    // positive.
    const auto material = [&f, &d](int etiqueta, float& campo) {
        // Values 0 and 1 of CalculoTempPared calculate the wall temperature; with 2, the remaining
        // value of its list, the nine material rows do not count. The thickness rows have no such
        // condition.
        f.Fila(etiqueta, campo, kPropiedadMaterial).Si(1625, d.CalculoTempPared, {0, 1});
    };
    f.Fila(1545, d.EspesorCilindro, kEspesor, 1000.0L);
    material(1546, d.ConductividadCilindro);
    material(1547, d.DensidadCilindro);
    material(1548, d.CalorEspecificoCilindro);
    f.Fila(1551, d.EspesorPiston, kEspesor, 1000.0L);
    material(1552, d.ConductividadPiston);
    material(1553, d.DensidadPiston);
    material(1554, d.CalorEspecificoPiston);
    f.Fila(1557, d.EspesorCulata, kEspesor, 1000.0L);
    material(1558, d.ConductividadCulata);
    material(1559, d.DensidadCulata);
    material(1560, d.CalorEspecificoCulata);
    f.Fila(1563, d.AreaPiston, kArea, 10000.0L);
    f.Fila(1564, d.TempPiston, kTemperaturaC);
    f.Fila(1565, d.AreaCulata, kArea, 10000.0L);
    f.Fila(1566, d.TempCulata, kTemperaturaC);
    f.Fila(1567, d.TempCilindro, kTemperaturaC);
    f.Fila(1568, d.CoefAjusteAdmision, kNoNegativa);
    f.Fila(1569, d.CoefAjusteEscape, kNoNegativa);
    f.Fila(1573, d.TempAguaRefrigeracion, kTemperaturaC);
    f.Fila(1575, d.CW1, kNoNegativa);
    f.Fila(1576, d.CW2, kNoNegativa);
    f.Fila(1578, d.Xpe, kNoNegativa);
    f.Fila(1549, d.ParMaximaPotencia, kPositiva);

    for (auto [etiqueta, campo] : {std::pair{1656, &PerdidasVehiculo.K0}, std::pair{1657, &PerdidasVehiculo.K1},
                                   std::pair{1658, &PerdidasVehiculo.K2}, std::pair{1659, &PerdidasVehiculo.K3}})
        f.Libre(etiqueta, *campo, "a coefficient of the fitted losses law, whose fit gives its sign");

    // The vehicle model: its page shows for an engine at variable speed. The vehicle's mass, the
    // engine's inertia, the wheel's radius, the ratios and the gear box's efficiency are divided
    // by (the resistant torque by the efficiency times the ratios); air has a density; a road's
    // slope lies within -90 and 90 degrees.
    stPerdidasVehiculoMotor& v = PerdidasVehiculo;
    // One loop gives all these rows the same condition, CondicionFuncionamiento 2. The ranges go
    // in as pointers to the shared constants. The K0 to K3 rows above stay outside the loop
    // because they count under every condition.
    for (auto [etiqueta, campo, rango] : {std::tuple{1660, &v.A0, &kNoNegativa},
                                          std::tuple{1661, &v.B0, &kNoNegativa},
                                          std::tuple{1662, &v.C0, &kNoNegativa},
                                          std::tuple{1665, &v.ExponenteN, &kNoNegativa},
                                          std::tuple{1663, &v.CD, &kNoNegativa},
                                          std::tuple{1666, &v.DensidadAire, &kPropiedadMaterial},
                                          std::tuple{1664, &v.AreaFrontal, &kMedidaOpcional},
                                          std::tuple{1673, &v.AnguloCarretera, &kPendiente},
                                          std::tuple{1667, &v.MasaVehiculo, &kPositiva},
                                          std::tuple{1668, &v.MasaTransmision, &kMasa},
                                          std::tuple{1669, &v.MasaRuedas, &kMasa},
                                          std::tuple{1670, &v.InerciaMotor, &kPositiva},
                                          std::tuple{1671, &v.InerciaTransmision, &kInercia},
                                          std::tuple{1672, &v.InerciaRuedas, &kInercia},
                                          std::tuple{1677, &v.RadioRueda, &kPositiva},
                                          std::tuple{1674, &v.RelacionCaja, &kRelacion},
                                          std::tuple{1676, &v.RendimientoCaja, &kRendimientoDivisor},
                                          std::tuple{1675, &v.RelacionTransmision, &kRelacion}})
        f.Fila(etiqueta, *campo, *rango).Si(1508, d.CondicionFuncionamiento, {2});

    // The injection system of the combustion model, which the ACT model injects through: a
    // nozzle of at least one orifice, of a size. The case file writes the orifices as a whole
    // number; the record keeps them in a float.
    stSistemaInyeccionMotor& i = SistemaInyeccion;
    f.Fila(19125, i.NumOrificios, EscritoComo(kCuenta, TEscritura::Entera)).Si(19119, d.ModeloCombustion, {1});
    f.Fila(19127, i.DiametroTobera, kDiametro).Si(19119, d.ModeloCombustion, {1});
    f.Fila(19129, i.CoefDescargaTobera, kCoefDescarga);
    f.Fila(19131, i.PresionInyeccion, kNoNegativa);
    // The labels go up in steps of 2 alongside the list, from 19133 for A1 to 19147 for D2, so the
    // order of the fields in the list decides which label each one gets.
    int etiqueta = 19133;
    for (float* c : {&i.A1, &i.A2, &i.B1, &i.B2, &i.C1, &i.C2, &i.D1, &i.D2}) {
        f.Libre(etiqueta, *c, "a constant of the fitted injection-rate law, whose fit gives its sign");
        etiqueta += 2;
    }
    f.Libre(19151, PulsosInyeccion, &stDatosPulsoInyeccionMotor::Angulo,
            "a pulse's angle lies before or after the top dead centre");
    f.Columna(19152, PulsosInyeccion, &stDatosPulsoInyeccionMotor::FraccionMasa, RangoEntre(0.0L, 100.0L), 100.0L);
    AnadirFilasLeyes(f);
    AnadirFilasComposicion(f, CompInicial.Composicion, *Desk);
    AnadirSensores(FilasSensores(f), Sensores.data(), Sensores.size());
    // The settings of closed lists, and the variables its controller links drive.
    f.Eleccion(1507, d.TipoMotor, {0, 1});
    // These lists must contain the values that the Si conditions above test: rows depend on values
    // 1, 2 and 3 of this setting. A new option has to be added here and weighed in each of those
    // conditions.
    f.Eleccion(1508, d.CondicionFuncionamiento, {0, 1, 2, 3});
    f.Eleccion(1555, d.CalculoEGR, {0, 1});
    f.Eleccion(19119, d.ModeloCombustion, {0, 1});
    f.Eleccion(1630, CompInicial.ImponerCompEnAE, {0, 1});
    f.Eleccion(19100, d.PresionCierreEscapeImpuesta, {0, 1});
    f.Eleccion(1625, d.CalculoTempPared, {0, 1, 2});
    FilaVariablesControladas(f, {kVariableRegimen, kVariablePresionInyeccion});
    return f;
}

// The heat-release laws, while the engine burns by them: each law's operating point (masses and
// a speed, never negative) and its Wiebe functions (an exponent above -1, a rate never negative,
// a share within 0 and 1, a duration above 0; the start is a crank angle either way). Each row
// is filled before the next is added: adding a row may move the others.
void TMotor::AnadirFilasLeyes(stFilasLimitadas& f)
{
    using namespace magnitud;
    using D = stDatosLeyQuemadoTrans;
    // One row per label gathers the same field of all the laws: with three laws, row 1715 holds
    // three pointers to Ma. Without laws the rows exist but hold no field.
    for (auto [etiqueta, campo, rango, factor] : {std::tuple{1715, &D::Ma, kMasa, 1000.0L},
                                                  std::tuple{1716, &D::Mf, kMasa, 1.0e6L},
                                                  std::tuple{1724, &D::Regimen, kVelocidadGiro, 1.0L}}) {
        stFilaLimitada& fila = f.FilaDeVarios(etiqueta, rango, factor).Si(19119, Datos.ModeloCombustion, {0});
        for (stDatosLeyQuemadoTrans& ley : DatosLeyesQuemadoTrans)
            fila.Campos.push_back(&(ley.*campo));
    }
    using L = stLeyQuemado;
    // LeyesQuemadoTrans is a list of lists, flattened here into one row per parameter: two laws
    // with 3 and 4 functions give 7 fields in each row.
    for (auto [etiqueta, campo, rango] : {std::tuple{1710, &L::m, MayorQue(-1.0L)}, std::tuple{1711, &L::C, kNoNegativa},
                                          std::tuple{1712, &L::Beta, kParte}, std::tuple{1713, &L::IncrAlfa, kPositiva}}) {
        stFilaLimitada& fila = f.FilaDeVarios(etiqueta, rango).Si(19119, Datos.ModeloCombustion, {0});
        for (std::vector<stLeyQuemado>& leyes : LeyesQuemadoTrans)
            for (stLeyQuemado& ley : leyes)
                fila.Campos.push_back(&(ley.*campo));
    }
    stFilaLibre& inicio = f.Libre(1714, "a crank angle, before or after the top dead centre");
    // The pointers lead straight into the elements of the vectors. Adding or removing a law or a
    // function can move those elements, so the rows must be built again after such a change.
    for (std::vector<stLeyQuemado>& leyes : LeyesQuemadoTrans)
        for (stLeyQuemado& ley : leyes)
            inicio.Campos.push_back(&ley.Alfa0);
}
