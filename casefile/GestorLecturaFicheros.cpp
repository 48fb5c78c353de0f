#include "casefile/GestorLecturaFicheros.h"


#include <algorithm>
#include <map>
#include <optional>

#include <QRect>

#include "casefile/LectorCaso.h"
#include "model/Cilindro.h"
#include "model/Desk.h"
#include "model/Motor.h"
#include "model/Avisos.h"
#include "model/Ejecucion.h"
#include "model/MensajeFichero.h"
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
constexpr int kMarcaEsperada = 32815;    // "the word COORDENADAS was expected here."
constexpr int kTrasUltimoPunto = 32816;  // " follows the place of the last element."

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

void TGestorLecturaFicheros::MostrarErrorImportacion(const std::string& texto) const
{
    // The file's path on the first line, when the text came from a file.
    MessageBox(fichero_.empty() ? texto : MensajeFichero(fichero_, texto), LoadStr(kCaptionError),
               MB_ICONERROR | MB_TASKMODAL);
}

TGestorLecturaFicheros::TGestorLecturaFicheros(const std::string& fichero, TDesk* desk) : desk_(desk), fichero_(fichero)
{
    MemoryStream datos;
    try {
        datos.LoadFromFile(fichero);
    } catch (const std::exception& e) {
        // The reason names the file already.
        MessageBox(e.what(), LoadStr(kCaptionError), MB_ICONERROR | MB_TASKMODAL);
        return;
    }
    importado_ = ImportarTexto(std::string(datos.Bytes().begin(), datos.Bytes().end()));
}

bool TGestorLecturaFicheros::Importar(const std::string& bytes, TDesk* desk)
{
    TGestorLecturaFicheros importador(desk);
    return importador.ImportarTexto(bytes);
}

bool TGestorLecturaFicheros::ImportarTexto(std::string bytes)
{
    // Elements are only added while the file is read: each ordinal an element asks for is
    // counted on from the last one, not by a walk of the desk.
    std::optional<TOrdinalesFijos> ordinales(std::in_place, *desk_);
    const std::vector<TObjeto*> previos = desk_->Objetos();
    // A box an element would show while the file is read or built refuses the file.
    TAvisosRetenidos avisos;
    avisos_ = &avisos;
    TLectorCaso lector(LimpiarTexto(std::move(bytes)));
    try {
        LeerFichero(lector);
        ComprobarAvisos();
        Construir();
        return true;
    } catch (const std::exception& e) {
        // The refusal names the line of the value refused or of the entry whose element could
        // not be built. The file is taken whole or not at all: what was made of it goes.
        const std::size_t linea = lineaEntrada_ != 0 ? lineaEntrada_ : lector.LineaActual();
        soportes_.clear();
        ordinales.reset();
        desk_->DescartarObjetosNuevos(previos);
        desk_->ActualizarDibujo();
        MostrarErrorImportacion(EnLinea(linea) + e.what());
        return false;
    }
}

void TGestorLecturaFicheros::ComprobarAvisos()
{
    if (const int mensaje = avisos_->Tomar())
        throw Exception(LoadStr(mensaje));
}

void TGestorLecturaFicheros::Entrada(std::size_t linea)
{
    ComprobarAvisos();
    lineaEntrada_ = linea;
}

void TGestorLecturaFicheros::Construir()
{
    ColocarTurboGrupos();
    CrearDepositos();
    CrearNodos();
    AsignarUnionesTresVias();
    CrearTubos();
    EnlazarTubosCompresor();
    CrearControles();
    ComprobarAvisos();
    // Each block shows its common index, which counts the blocks made after it too.
    RecolocarControles(*desk_);
    AsignarResultados();
    AsignarTubosLeidos();
    AsignarSensoresCalcExternos();
    soportes_.clear();
    referencias_.ResolverReferencias();
    DescartarEnlacesVacios();
    for (TObjeto* o : controladosCreados_)
        o->CompletarLectura();
    LlevarAlArea();
    ComprobarAvisos();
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

void TGestorLecturaFicheros::LeerFichero(TLectorCaso& lector)
{
    // A first value that is not a number reads as version 0.
    std::int32_t version = 0;
    lector.ProbarEntero(version);
    if (version < kVersion)
        ErrorMensaje(6434);
    if (version > kVersion)
        ErrorMensaje(6435);
    // The file is taken whole or not at all: its frame first, then each block's values
    // from that block alone.
    lector.ComprobarMarco();
    lector.Bloque("BLOQUE_0");
    LeerEjecucion(lector);
    lector.Bloque("BLOQUE_III");
    LeerMotor(lector);
    lector.Bloque("BLOQUE_IV");
    LeerTubos(lector);
    lector.Bloque("BLOQUE_V");
    LeerUniones(lector);
    lector.Bloque("BLOQUE_VI");
    LeerDepositos(lector);
    lector.Bloque("BLOQUE_VII");
    LeerCompresores(lector);
    lector.Bloque("BLOQUE_VIII");
    LeerNodos(lector);
    lector.Bloque("BLOQUE_IX");
    LeerTurboGrupos(lector);
    lector.Bloque("BLOQUE_S");
    LeerSensores(lector);
    lector.Bloque("BLOQUE_C");
    LeerControles(lector);
    lector.Bloque("BLOQUE_X");
    LeerResultadosMedios(lector);
    lector.Bloque("BLOQUE_XI");
    LeerResultadosInstantaneos(lector);
    lector.Bloque("BLOQUE_XII");
    LeerResultadosET(lector);
    lector.Bloque("BLOQUE_XIII");
    LeerRelacionCompresor(lector);
    lector.Bloque("BLOQUE_XIV");
    LeerCalculosExternos(lector);
    LeerTextoYCoordenadas(lector);
    lector.Fin();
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
    lector.Bloque("BLOQUE_I");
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
    lector.Bloque("BLOQUE_II");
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

bool TGestorLecturaFicheros::LeerTextoLibre(TLectorCaso& lector)
{
    std::string linea;
    // The free text and the places are optional: a file may end before either.
    if (lector.HayBloque("BLOQUE_XV")) {
        lector.Bloque("BLOQUE_XV");
        // Every line as it was typed, blanks and empty lines included; the empty line the
        // writer ends the text with is none of them.
        std::vector<std::string>& lineas = ejecucion_->LineasLibres;
        while (lector.Linea(linea))
            lineas.push_back(linea);
        if (!lineas.empty() && lineas.back().empty())
            lineas.pop_back();
    }
    if (!lector.HayBloque("COORDENADAS"))
        return false;
    lector.Bloque("COORDENADAS");
    if (!lector.Linea(linea))
        lector.FaltaValor();
    if (Recortar(linea) != "COORDENADAS")
        TLectorCaso::Rechazar(LoadStr(kMarcaEsperada));
    return true;
}

void TGestorLecturaFicheros::LeerTextoYCoordenadas(TLectorCaso& lector)
{
    const bool coordenadas = LeerTextoLibre(lector);
    // Every list gets its defaults first, for a file without places.
    puntosDeposito_.resize(depositos_.size());
    for (std::size_t i = 0; i < puntosDeposito_.size(); ++i)
        puntosDeposito_[i] = {200, 200 + 50 * static_cast<std::int32_t>(i)};
    puntosNodo_.assign(codigosNodo_.size(), {100, 100});
    ladosNodo_.assign(codigosNodo_.size(), TUnionADepositoBase::kLadoIzquierdo);
    ordenesNodo_.assign(codigosNodo_.size(), TUnionADepositoBase::kOrdenAlFinal);
    puntosTubo_.assign(tubos_.size(), {0, 0});
    PuntosControlesPorDefecto();
    if (!coordenadas)
        return;
    LeerLugares(lector);
    // What follows the places within their section: the rest of the line of the last one read,
    // then the program's version line, and nothing else. A place more than the elements is
    // refused; places missing at the end leave the defaults (a file cut among them is refused
    // by its frame).
    std::int32_t mas = 0;
    if (lector.ProbarEntero(mas))
        TLectorCaso::Rechazar(CitaDeFichero(std::to_string(mas)) + LoadStr(kTrasUltimoPunto));
    std::string linea;
    if (lector.ValoresEnLinea()) {
        lector.Linea(linea);
        if (!Recortar(linea).empty())
            TLectorCaso::Rechazar(CitaDeFichero(Recortar(linea)) + LoadStr(kTrasUltimoPunto));
    }
    lector.Linea(linea);
}

void TGestorLecturaFicheros::LeerLugares(TLectorCaso& lector)
{
    // Values missing at the end of the section leave the defaults.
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

