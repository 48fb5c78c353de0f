// The sensors block and the controllers block of the case file (PID controllers, 1-D tables
// and decisors), and the building of these elements with their links through the reference
// table: sensors are named by their own number, the other three by one shared index in
// block C's order (controllers, then tables, then decisors).
#include <algorithm>
#include <iterator>
#include <unordered_map>

#include "casefile/GestorLecturaFicheros.h"
#include "casefile/LectorCaso.h"
#include "model/Controlador.h"
#include "model/Decisor.h"
#include "model/DepositoBase.h"
#include "model/Desk.h"
#include "model/MensajeFichero.h"
#include "model/Ejecucion.h"
#include "model/Motor.h"
#include "model/Puerto.h"
#include "model/Sensor.h"
#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/Text.h"

using platform::Exception;
using platform::LoadStr;

namespace {
constexpr int kSensorDesconocido = 6457, kControlDesconocido = 6458;
// Location kinds of a sensor line; -1 is a sensor whose input is not linked.
constexpr std::int32_t kSinUbicacion = -1, kEnEjecucion = 0, kEnTubo = 1, kEnDeposito = 2, kEnMotor = 3;
// Element kinds of block C.
constexpr std::int32_t kControlador = 1, kTabla = 2, kDecisor = 3;
// Their tags, in the order of their kinds.
constexpr const char* kEtiquetasControl[] = {"CONTROLADOR", "TABLA1D", "DECISOR"};
constexpr int kTipoDeOtraEtiqueta = 33407;  // " is not the kind of element its tag opens."
// Keys of the reference table: sensors by own number, the others by their shared index.
constexpr std::int32_t kClaveSensor = TSensor::kTipo, kClaveControl = TControlador::kTipo;
constexpr std::uint8_t kMarca = 1;

// Links an input port to the output port registered under the key, once all are built.
void Enlazar(TGestorReferencias& referencias, std::int32_t clave, std::int32_t numero, TPuerto* puerto)
{
    auto* entrada = dynamic_cast<TPuertoEntrada*>(puerto);
    if (numero != 0 && entrada)
        referencias.RegistrarReferencia<TObjeto>(clave, numero, kMarca, &entrada->PuertoSalida);
}
} // namespace

void TGestorLecturaFicheros::LeerSensores(TLectorCaso& lector)
{
    sensores_.resize(static_cast<std::size_t>(lector.Cuenta(3)));
    for (std::size_t i = 0; i < sensores_.size(); ++i) {
        stSensorLeido& s = sensores_[i];
        s.Linea = AbrirEntrada(lector, "SENSOR", i + 1, TPropio::Sensor);
        const std::int32_t ubicacion = lector.Entero();
        if (ubicacion < kSinUbicacion || ubicacion > kEnMotor)
            throw Exception(LoadStr(kSensorDesconocido) + " " + platform::IntToStr(ubicacion));
        if (ubicacion != kSinUbicacion) {
            s.Elemento = ubicacion + 1;
            // The file carries the variable's byte as a signed value less one.
            s.Variable = static_cast<std::uint8_t>(static_cast<std::int8_t>(lector.Entero() + 1));
        }
        if (ubicacion == kEnTubo) {
            s.Numero = LeerNombre(lector, TNombrado::Tubo);
            s.Posicion = lector.Real();
        } else if (ubicacion == kEnDeposito) {
            s.Numero = LeerNombre(lector, TNombrado::Deposito);
        }
        s.ConstanteTiempo = lector.Real();
        s.Ganancia = lector.Real();
        lector.Cerrar("SENSOR");
    }
}

void TGestorLecturaFicheros::LeerControles(TLectorCaso& lector)
{
    const std::int32_t total = lector.Cuenta(2);
    for (std::int32_t i = 0; i < total; ++i) {
        // Each kind has its tag; the kind's code follows it and must be the tag's.
        const auto etiqueta = std::find_if(std::begin(kEtiquetasControl), std::end(kEtiquetasControl),
                                           [&lector](const char* e) { return lector.HayApertura(e); });
        const auto clase = etiqueta == std::end(kEtiquetasControl) ? 0 : etiqueta - std::begin(kEtiquetasControl);
        const char* nombre = kEtiquetasControl[clase];
        // Its tag numbers it among the elements of its kind.
        const std::size_t lugar =
            (clase == 0 ? controladores_.size() : clase == 1 ? tablas_.size() : decisores_.size()) + 1;
        const std::size_t linea =
            AbrirEntrada(lector, nombre, lugar, static_cast<TPropio>(static_cast<int>(TPropio::Controlador) + clase));
        const std::int32_t tipo = lector.Entero();
        if (tipo < kControlador || tipo > kDecisor)
            throw Exception(LoadStr(kControlDesconocido) + " " + platform::IntToStr(tipo));
        if (tipo != clase + 1)
            TLectorCaso::Rechazar(CitaDeFichero(platform::IntToStr(tipo)) + LoadStr(kTipoDeOtraEtiqueta));
        if (tipo == kControlador)
            LeerControlador(lector, linea);
        else if (tipo == kTabla)
            LeerTabla(lector, linea);
        else
            LeerDecisor(lector, linea);
        lector.Cerrar(nombre);
    }
}

void TGestorLecturaFicheros::LeerControlador(TLectorCaso& lector, std::size_t linea)
{
    stControladorLeido c;
    c.Linea = linea;
    for (float& v : c.Valores)
        v = lector.Real();
    c.Controlador = LeerNombre(lector, TNombrado::Control, true);
    c.Sensor = LeerNombre(lector, TNombrado::Sensor, true);
    controladores_.push_back(c);
}

void TGestorLecturaFicheros::LeerTabla(TLectorCaso& lector, std::size_t linea)
{
    stTablaLeida t;
    t.Linea = linea;
    t.LeerDeFichero = lector.Entero();
    if (t.LeerDeFichero != 0) {
        // The name is the whole next line, blanks included.
        std::string resto;
        if (!lector.Linea(resto) || !lector.Linea(t.Fichero))
            TLectorCaso::Danado();
    } else {
        t.Filas.resize(static_cast<std::size_t>(lector.Cuenta(2)));
        for (stFilaTabla1D& f : t.Filas) {
            f.x = lector.Real();
            f.y = lector.Real();
        }
    }
    t.Periodo = lector.Real();
    t.Modo = lector.Entero();
    t.Sensor = LeerNombre(lector, TNombrado::Sensor, true);
    tablas_.push_back(std::move(t));
}

void TGestorLecturaFicheros::LeerDecisor(TLectorCaso& lector, std::size_t linea)
{
    stDecisorLeido d;
    d.Linea = linea;
    d.Objetivo = lector.Real();
    for (std::int32_t& e : d.Entradas)
        e = LeerNombre(lector, TNombrado::Control, true);
    d.Sensor = LeerNombre(lector, TNombrado::Sensor, true);
    decisores_.push_back(d);
}

void TGestorLecturaFicheros::CrearControles()
{
    // Sensors: the input linked to the element they measure, the last one of its number.
    std::unordered_map<std::int32_t, TObjeto*> tubos, depositos;
    if (!sensores_.empty())
        for (TObjeto* o : desk_->Objetos()) {
            if (auto* t = dynamic_cast<TTubo*>(o))
                tubos[t->NumId] = t;
            else if (auto* d = dynamic_cast<TDepositoBase*>(o))
                depositos[d->NumId] = d;
        }
    auto buscar = [&](const stSensorLeido& s) -> TObjeto* {
        auto& lista = s.Elemento == kEnTubo + 1 ? tubos : depositos;
        const auto it = lista.find(s.Numero);
        return s.Elemento == kEnTubo + 1 || s.Elemento == kEnDeposito + 1 ? (it == lista.end() ? nullptr : it->second)
                                                                          : nullptr;
    };
    for (std::size_t i = 0; i < sensores_.size(); ++i) {
        const stSensorLeido& l = sensores_[i];
        Entrada(l.Linea);
        auto* s = new TSensor(desk_, puntosSensor_[i].X, puntosSensor_[i].Y);
        s->TipoSensor = l.Variable;
        s->ConstanteTiempo = l.ConstanteTiempo;
        s->Ganancia = l.Ganancia;
        s->PosicionSensor = l.Posicion;
        TObjeto* medido = l.Elemento == kEnEjecucion + 1 ? ejecucion_ : l.Elemento == kEnMotor + 1 ? motor_ : buscar(l);
        if (auto* entrada = dynamic_cast<TPuertoEntrada*>(s->ObtenerPuertoEntrada()); entrada && medido)
            entrada->AsignarPuertoSalida(medido);
        referencias_.RegistrarObjeto(kClaveSensor, s->NumSensor, kMarca, s->ObtenerPuertoSalida());
        s->Recolocar();
        sensoresCreados_.push_back(s);
    }
    const auto nc = static_cast<std::int32_t>(controladores_.size());
    const auto nt = static_cast<std::int32_t>(tablas_.size());
    controlesCreados_.assign(controladores_.size() + tablas_.size() + decisores_.size(), nullptr);
    for (std::size_t i = 0; i < tablas_.size(); ++i) {
        const stTablaLeida& l = tablas_[i];
        Entrada(l.Linea);
        auto* t = new TTabla1D(desk_, puntosTabla_[i].X, puntosTabla_[i].Y);
        t->Periodo = l.Periodo;
        t->ModoInterpolacion = l.Modo;
        t->Filas = l.Filas;
        t->LeerDeFichero = l.LeerDeFichero;
        t->Fichero = l.Fichero;
        Enlazar(referencias_, kClaveSensor, l.Sensor, t->ObtenerPuertoEntrada());
        referencias_.RegistrarObjeto(kClaveControl, static_cast<std::int32_t>(i) + 1 + nc, kMarca, t->ObtenerPuertoSalida());
        t->Recolocar();
        controlesCreados_[static_cast<std::size_t>(nc) + i] = t;
    }
    for (std::size_t i = 0; i < controladores_.size(); ++i) {
        const stControladorLeido& l = controladores_[i];
        Entrada(l.Linea);
        auto* c = new TControlador(desk_, puntosControlador_[i].X, puntosControlador_[i].Y);
        c->DatosPID = l.Valores;
        Enlazar(referencias_, kClaveSensor, l.Sensor, c->ObtenerPuertoEntradaSensor());
        Enlazar(referencias_, kClaveControl, l.Controlador, c->ObtenerPuertoEntradaControlador());
        referencias_.RegistrarObjeto(kClaveControl, static_cast<std::int32_t>(i) + 1, kMarca, c->ObtenerPuertoSalida());
        c->Recolocar();
        controlesCreados_[i] = c;
    }
    for (std::size_t i = 0; i < decisores_.size(); ++i) {
        const stDecisorLeido& l = decisores_[i];
        Entrada(l.Linea);
        auto* d = new TDecisor(desk_, puntosDecisor_[i].X, puntosDecisor_[i].Y);
        d->Objetivo = l.Objetivo;
        Enlazar(referencias_, kClaveSensor, l.Sensor, d->ObtenerPuertoEntradaSensor());
        TPuerto* entradas[] = {d->ObtenerPuertoEntrada6(), d->ObtenerPuertoEntrada7(), d->ObtenerPuertoEntrada2()};
        for (std::size_t e = 0; e < 3; ++e)
            Enlazar(referencias_, kClaveControl, l.Entradas[e], entradas[e]);
        referencias_.RegistrarObjeto(kClaveControl, static_cast<std::int32_t>(i) + 1 + nc + nt, kMarca, d->ObtenerPuertoSalida());
        d->Recolocar();
        controlesCreados_[static_cast<std::size_t>(nc + nt) + i] = d;
    }
}
