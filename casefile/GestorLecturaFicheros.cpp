#include "casefile/GestorLecturaFicheros.h"


#include <algorithm>
#include <map>

#include <QRect>

#include "casefile/LectorCaso.h"
#include "model/Cilindro.h"
#include "model/Desk.h"
#include "model/Motor.h"
#include "model/Ejecucion.h"
#include "model/NodoPerdidaPresion.h"
#include "model/ServiciosControl.h"
#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/Stream.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"

using namespace platform;

namespace {
constexpr std::int32_t kVersion = 1102;
constexpr int kCaptionError = 6400;
constexpr int kNoImportable = 6455;

[[noreturn]] void ErrorMensaje(int mensaje) { throw Exception(LoadStr(mensaje)); }


std::string Recortar(const std::string& linea)
{
    auto esBorde = [](unsigned char c) { return c <= ' '; };
    std::size_t i = 0, f = linea.size();
    while (i < f && esBorde(static_cast<unsigned char>(linea[i])))
        ++i;
    while (f > i && esBorde(static_cast<unsigned char>(linea[f - 1])))
        --f;
    return linea.substr(i, f - i);
}
} // namespace

TGestorLecturaFicheros::TGestorLecturaFicheros(TDesk* desk) : desk_(desk) {}

void TGestorLecturaFicheros::NoImportable(const std::string& bloque)
{
    throw Exception(LoadStr(kNoImportable) + " " + bloque);
}

void TGestorLecturaFicheros::MostrarErrorImportacion(const std::string& texto)
{
    MessageBox(texto, LoadStr(kCaptionError), MB_ICONERROR | MB_TASKMODAL);
}

TGestorLecturaFicheros::TGestorLecturaFicheros(const std::string& fichero, TDesk* desk) : desk_(desk)
{
    MemoryStream datos;
    try {
        datos.LoadFromFile(fichero);
    } catch (const std::exception& e) {
        MostrarErrorImportacion(e.what());
        return;
    }
    ImportarTexto(std::string(datos.Bytes().begin(), datos.Bytes().end()));
}

void TGestorLecturaFicheros::Importar(const std::string& bytes, TDesk* desk)
{
    TGestorLecturaFicheros importador(desk);
    importador.ImportarTexto(bytes);
}

void TGestorLecturaFicheros::ImportarTexto(std::string bytes)
{
    // Elements are only added while the file is read: each ordinal an element asks for is
    // counted on from the last one, not by a walk of the desk.
    const TOrdinalesFijos ordinales(*desk_);
    if (LeerFichero(std::move(bytes))) {
        try {
            ColocarTurboGrupos();
            CrearDepositos();
        } catch (const std::exception& e) {
            MostrarErrorImportacion(e.what());
        }
        try {
            CrearNodos();
            AsignarUnionesTresVias();
        } catch (const std::exception& e) {
            MostrarErrorImportacion(e.what());
        }
        try {
            CrearTubos();
            EnlazarTubosCompresor();
        } catch (const std::exception& e) {
            MostrarErrorImportacion(e.what());
        }
        try {
            CrearControles();
        } catch (const std::exception& e) {
            MostrarErrorImportacion(e.what());
        }
        // Each block shows its common index, which counts the blocks made after it too.
        RecolocarControles(*desk_);
        AsignarResultados();
        AsignarTubosLeidos();
        AsignarSensoresCalcExternos();
    }
    soportes_.clear();
    referencias_.ResolverReferencias();
    DescartarEnlacesVacios();
    for (TObjeto* o : controladosCreados_)
        o->CompletarLectura();
    LlevarAlArea();
}

void TGestorLecturaFicheros::LlevarAlArea()
{
    const QRect area(0, 0, desk_->RangoHorizontal(), desk_->RangoVertical());
    auto caja = [](const TObjeto* o) { return QRect(o->Left(), o->Top(), o->Width(), o->Height()); };
    // The move that brings a box into the area; a box wider than the area keeps its left side in.
    auto dentro = [&area](const QRect& r) {
        const int dx = r.left() < 0 ? -r.left() : std::min(0, area.width() - (r.x() + r.width()));
        const int dy = r.top() < 0 ? -r.top() : std::min(0, area.height() - (r.y() + r.height()));
        return QPoint(std::max(dx, -r.x()), std::max(dy, -r.y()));
    };
    // Laid out first: a volume's connections hang on its borders and count with it.
    desk_->ActualizarDibujo();
    std::map<const TObjeto*, QRect> cajas;
    std::vector<TObjeto*> propios;
    for (TObjeto* o : desk_->Objetos()) {
        auto* u = dynamic_cast<TUnionADepositoBase*>(o);
        if (u && u->ObtenerDepositoPrincipal())
            cajas[u->ObtenerDepositoPrincipal()] |= caja(u);
        else if (!o->Contenedor() && !dynamic_cast<TTubo*>(o))
            propios.push_back(o);
    }
    bool movido = false;
    for (TObjeto* o : propios) {
        const QPoint d = dentro(caja(o) | cajas[o]);
        if (d.isNull())
            continue;
        // Laid out again where it is now: a volume takes its connections along.
        o->SetBounds(o->Left() + d.x(), o->Top() + d.y(), o->Width(), o->Height());
        o->Recolocar();
        movido = true;
    }
    if (movido)
        desk_->ActualizarDibujo();

    // What still lies out (a network wider than the area) moves the whole desk, as the
    // project reader would move it opening the project at the corner (1, 1).
    QRect total;
    for (const TObjeto* o : desk_->Objetos())
        total |= caja(o);
    if (total.isEmpty())
        return;
    const int dx = std::min(std::max(1, 1 - total.left()), area.width() - (total.x() + total.width() - 1)) - 1;
    const int dy = std::min(std::max(1, 1 - total.top()), area.height() - (total.y() + total.height() - 1)) - 1;
    if (dx == 0 && dy == 0)
        return;
    for (TObjeto* o : desk_->Objetos())
        o->SetBounds(o->Left() + dx, o->Top() + dy, o->Width(), o->Height());
    desk_->ActualizarDibujo();
}

bool TGestorLecturaFicheros::LeerFichero(std::string bytes)
{
    try {
        TLectorCaso lector(LimpiarTexto(std::move(bytes)));
        // A first value that is not a number reads as version 0.
        std::int32_t version = 0;
        lector.ProbarEntero(version);
        if (version < kVersion)
            ErrorMensaje(6434);
        if (version > kVersion)
            ErrorMensaje(6435);
        LeerEjecucion(lector);
        LeerMotor(lector);
        LeerTubos(lector);
        LeerUniones(lector);
        LeerDepositos(lector);
        LeerCompresores(lector);
        LeerNodos(lector);
        LeerTurboGrupos(lector);
        LeerSensores(lector);
        LeerControles(lector);
        LeerResultadosMedios(lector);
        LeerResultadosInstantaneos(lector);
        LeerResultadosET(lector);
        LeerRelacionCompresor(lector);
        LeerCalculosExternos(lector);
        LeerTextoYCoordenadas(lector);
        return true;
    } catch (const std::exception& e) {
        MostrarErrorImportacion(e.what());
        return false;
    }
}

void TGestorLecturaFicheros::LeerComposicion(TLectorCaso& lector, stComposicion& c) const
{
    const bool extendidas = ejecucion_->Datos.CalculoEspecies == 1;
    const bool combustible = ejecucion_->Datos.EspecieCombustible != 0;
    if (extendidas) {
        for (float* v : {&c.O2, &c.CO2, &c.H2O, &c.HC, &c.Hollin, &c.NOx, &c.CO})
            *v = lector.Real();
        if (combustible)
            c.Combustible = lector.Real();
        c.N2 = lector.Real();
    } else {
        c.GasQuemado = lector.Real();
        if (combustible)
            c.Combustible = lector.Real();
        c.AireFresco = lector.Real();
    }
}

void TGestorLecturaFicheros::LeerEjecucion(TLectorCaso& lector)
{
    ejecucion_ = new TEjecucion(desk_, 50, 50);
    stDatosEjecucion& d = ejecucion_->Datos;
    d.Metodologia = lector.Entero();
    ejecucion_->Resultados.IntervaloMuestreo = lector.Real();
    d.Ciclos = lector.Real();
    d.PresionAmbiente = lector.Real();
    d.TemperaturaAmbiente = lector.Real();
    d.CalculoEspecies = lector.Entero();
    d.TipoGamma = lector.Entero();
    if (lector.Entero() != 0)
        LeerMotorEjecucion(lector);
    d.EspecieCombustible = lector.Entero();
    if (d.EspecieCombustible != 0)
        d.SustanciaCombustible = lector.Entero();
    LeerComposicion(lector, ejecucion_->CompInicial);
}

bool TGestorLecturaFicheros::LeerPunto(TLectorCaso& lector, stPunto& p)
{
    std::int32_t x = 0, y = 0;
    if (!lector.ProbarEntero(x) || !lector.ProbarEntero(y))
        return false;
    // A point far outside the drawing area brings its element to the nearest edges all the
    // same (LlevarAlArea); kept within this distance, the element's box around it is worked
    // out without overflowing.
    constexpr std::int32_t kLejos = 1 << 24;
    p = {std::clamp(x, -kLejos, kLejos), std::clamp(y, -kLejos, kLejos)};
    return true;
}

void TGestorLecturaFicheros::LeerTextoYCoordenadas(TLectorCaso& lector)
{
    // The first line read is the rest of the last line of the block before.
    std::string linea;
    while (lector.Linea(linea)) {
        linea = Recortar(linea);
        if (linea == "COORDENADAS")
            break;
        if (!linea.empty() || !ejecucion_->LineasLibres.empty())
            ejecucion_->LineasLibres.push_back(linea);
    }
    // Every list gets its defaults first, for the points the file does not reach.
    puntosDeposito_.resize(depositos_.size());
    for (std::size_t i = 0; i < puntosDeposito_.size(); ++i)
        puntosDeposito_[i] = {200, 200 + 50 * static_cast<std::int32_t>(i)};
    puntosNodo_.assign(codigosNodo_.size(), {100, 100});
    ladosNodo_.assign(codigosNodo_.size(), TUnionADepositoBase::kLadoIzquierdo);
    ordenesNodo_.assign(codigosNodo_.size(), TUnionADepositoBase::kOrdenAlFinal);
    puntosTubo_.assign(tubos_.size(), {0, 0});
    PuntosControlesPorDefecto();
    // Values missing at the end of the file leave the defaults.
    auto leerPunto = [&lector](stPunto& p) { return LeerPunto(lector, p); };
    for (TCilindro* c : cilindros_) {
        stPunto p{};
        if (!leerPunto(p))
            return;
        c->CentrarEnPunto(p.X, p.Y);
        c->Recolocar();
    }
    for (stPunto& p : puntosDeposito_)
        if (!leerPunto(p))
            return;
    for (std::size_t i = 0; i < puntosNodo_.size(); ++i) {
        std::int32_t lado = 0, orden = 0;
        if (!leerPunto(puntosNodo_[i]) || !lector.ProbarEntero(lado) || !lector.ProbarEntero(orden))
            return;
        // A side is the left or the right border of the volume; anything else is damage.
        if (lado != TUnionADepositoBase::kLadoDerecho && lado != TUnionADepositoBase::kLadoIzquierdo)
            TLectorCaso::Danado();
        ladosNodo_[i] = static_cast<std::uint8_t>(lado);
        ordenesNodo_[i] = orden;
    }
    for (stPunto& p : puntosTubo_)
        if (!leerPunto(p))
            return;
    stPunto ejecucion{};
    if (!leerPunto(ejecucion))
        return;
    ejecucion_->CentrarEnPunto(ejecucion.X, ejecucion.Y);
    stPunto motor{};
    if (motor_ && !leerPunto(motor))
        return;
    if (motor_)
        motor_->CentrarEnPunto(motor.X, motor.Y);
    LeerPuntosControles(lector);
}

