#include "casefile/GestorLecturaFicheros.h"


#include <algorithm>
#include <charconv>
#include <cstring>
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
constexpr int kLugares = 34140;      // "the coordinates section gives "
constexpr int kLugaresEn = 34143;    // " places, on lines "
constexpr int kLugaresA = 34144;     // " to "
constexpr int kLugaresDonde = 34145;  // ", where "
constexpr int kSinLugares = 34146;   // " places"
constexpr int kLugaresDe = 34170;    // "the cylinders number", ...: the section's five parts
constexpr int kElementos = 34176;    // "the elements number"
constexpr int kLugaresCada = 34175;  // ": each element has its place on a line of its own."
constexpr int kFinDeLinea = 33405;       // " stands where its line should end."
constexpr int kLineaCorta = 33406;       // "the line ends where a value was expected."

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
        // not be built; a fault noted at an earlier line while reading comes first. The file is
        // taken whole or not at all: what was made of it goes.
        std::size_t linea = lineaEntrada_ != 0 ? lineaEntrada_ : lector.LineaActual();
        std::string motivo = e.what();
        if (fallo_ && fallo_->Linea < linea) {
            linea = fallo_->Linea;
            motivo = fallo_->Motivo;
        }
        soportes_.clear();
        ordinales.reset();
        desk_->DescartarObjetosNuevos(previos);
        desk_->ActualizarDibujo();
        MostrarErrorImportacion(EnLinea(linea) + motivo);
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
    ColocarClases();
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
    ComprobarNombres();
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

TGestorLecturaFicheros::stPunto TGestorLecturaFicheros::Punto(std::int32_t x, std::int32_t y)
{
    // A point far outside the drawing area brings its element to the nearest edges all the
    // same (LlevarAlArea); kept within this distance, the element's box around it is worked
    // out without overflowing.
    constexpr std::int32_t kLejos = 1 << 24;
    return {std::clamp(x, -kLejos, kLejos), std::clamp(y, -kLejos, kLejos)};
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
    puntosTurboGrupo_.assign(turboGrupos_.size(), kPuntoPorDefecto);
    puntosSensor_.assign(sensores_.size(), kPuntoPorDefecto);
    puntosControlador_.assign(controladores_.size(), kPuntoPorDefecto);
    puntosTabla_.assign(tablas_.size(), kPuntoPorDefecto);
    puntosDecisor_.assign(decisores_.size(), kPuntoPorDefecto);
    if (coordenadas)
        LeerLugares(lector);
}

namespace {
bool EsBlanco(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// The words of a line.
std::vector<std::string> Palabras(const std::string& linea)
{
    std::vector<std::string> palabras;
    for (std::size_t i = 0; i < linea.size();) {
        if (EsBlanco(linea[i])) {
            ++i;
            continue;
        }
        std::size_t f = i;
        while (f < linea.size() && !EsBlanco(linea[f]))
            ++f;
        palabras.push_back(linea.substr(i, f - i));
        i = f;
    }
    return palabras;
}

// The word as a 32-bit integer, as "%d" reads a whole word.
bool Entero(const std::string& palabra, std::int32_t& valor)
{
    const char* primero = palabra.data() + (!palabra.empty() && palabra[0] == '+' ? 1 : 0);
    const char* fin = palabra.data() + palabra.size();
    auto [hasta, ec] = std::from_chars(primero, fin, valor);
    return ec == std::errc() && hasta == fin && primero != fin;
}
} // namespace

// A place missing or one too many: refused at the first line of the part that is short or long,
// when the empty lines the writer puts between the parts tell them apart; else at the section's
// first place (or where it ends, when it has none). Either way the lines of its places are
// named.
void TGestorLecturaFicheros::LugaresQueFaltan(const std::vector<stLineaLugar>& lugares,
                                              const std::array<std::size_t, 5>& partes, std::size_t elementos,
                                              std::size_t lineaFin)
{
    auto motivo = [](std::size_t hay, std::size_t desde, std::size_t hasta, std::size_t cuantos, int que) {
        std::string m = LoadStr(kLugares) + std::to_string(hay);
        m += hay == 0 ? LoadStr(kSinLugares)
                      : LoadStr(kLugaresEn) + std::to_string(desde) + LoadStr(kLugaresA) + std::to_string(hasta);
        return m + LoadStr(kLugaresDonde) + LoadStr(que) + " " + std::to_string(cuantos) + LoadStr(kLugaresCada);
    };
    // The runs of places between empty lines, and the parts that have places.
    std::vector<std::pair<std::size_t, std::size_t>> tramos;  // first and last place
    for (std::size_t i = 0; i < lugares.size(); ++i)
        if (i == 0 || lugares[i].Linea != lugares[i - 1].Linea + 1)
            tramos.push_back({i, i});
        else
            tramos.back().second = i;
    std::vector<std::size_t> llenas;
    for (std::size_t k = 0; k < partes.size(); ++k)
        if (partes[k] > 0)
            llenas.push_back(k);
    if (tramos.size() == llenas.size())
        for (std::size_t t = 0; t < tramos.size(); ++t) {
            const auto [desde, hasta] = tramos[t];
            const std::size_t parte = llenas[t];
            if (hasta - desde + 1 != partes[parte])
                RechazarEnLinea(lugares[desde].Linea,
                                motivo(hasta - desde + 1, lugares[desde].Linea, lugares[hasta].Linea, partes[parte],
                                       kLugaresDe + static_cast<int>(parte)));
        }
    if (lugares.empty())
        RechazarEnLinea(lineaFin, motivo(0, 0, 0, elementos, kElementos));
    RechazarEnLinea(lugares.front().Linea,
                    motivo(lugares.size(), lugares.front().Linea, lugares.back().Linea, elementos, kElementos));
}

// The places are the lines of the section that begin with a number, one line per element it
// places, in the writer's order; the program's version line follows them. A place missing or
// one too many would move every later element to its neighbour's place: either refuses the
// file, and so does a line that does not hold the values of its element's place.
void TGestorLecturaFicheros::LeerLugares(TLectorCaso& lector)
{
    std::vector<stLineaLugar> lugares;
    std::size_t lineaFin = lector.LineaActual();
    for (std::string linea; lector.Linea(linea);) {
        const std::vector<std::string> palabras = Palabras(linea);
        stLineaLugar lugar;
        lugar.Linea = lector.LineaActual();
        lugar.Valores.resize(palabras.size());
        // The version line is the first that does not begin with a number.
        const bool numero = !palabras.empty() && std::strchr("+-0123456789", palabras[0][0]);
        if (!numero) {
            lineaFin = lugar.Linea;
            break;
        }
        for (std::size_t i = 0; i < palabras.size(); ++i)
            if (!Entero(palabras[i], lugar.Valores[i]))
                RechazarEnLinea(lugar.Linea, LoadStr(6454));
        lugares.push_back(std::move(lugar));
        lineaFin = lector.LineaActual();
    }
    // The writer's five parts: cylinders, plenums, nodes, pipes, then the run settings, the
    // engine, the turbo groups and the control elements.
    const std::array<std::size_t, 5> partes = {
        cilindros_.size(), puntosDeposito_.size(), puntosNodo_.size(), puntosTubo_.size(),
        1 + (motor_ ? 1 : 0) + puntosTurboGrupo_.size() + puntosSensor_.size() + puntosControlador_.size() +
            puntosTabla_.size() + puntosDecisor_.size()};
    std::size_t elementos = 0;
    for (std::size_t n : partes)
        elementos += n;
    if (lugares.size() != elementos)
        LugaresQueFaltan(lugares, partes, elementos, lineaFin);
    std::size_t k = 0;
    // The next place, which holds n values.
    auto siguiente = [&](std::size_t n) -> const std::vector<std::int32_t>& {
        const stLineaLugar& l = lugares[k++];
        if (l.Valores.size() < n)
            RechazarEnLinea(l.Linea, LoadStr(kLineaCorta));
        if (l.Valores.size() > n)
            RechazarEnLinea(l.Linea, CitaDeFichero(std::to_string(l.Valores[n])) + LoadStr(kFinDeLinea));
        return l.Valores;
    };
    auto punto = [&] {
        const std::vector<std::int32_t>& v = siguiente(2);
        return Punto(v[0], v[1]);
    };
    auto centrar = [](TObjeto* o, stPunto p) {
        o->CentrarEnPunto(p.X, p.Y);
        o->Recolocar();
    };
    for (TCilindro* c : cilindros_)
        centrar(c, punto());
    for (stPunto& p : puntosDeposito_)
        p = punto();
    for (std::size_t i = 0; i < puntosNodo_.size(); ++i) {
        const std::vector<std::int32_t>& v = siguiente(4);
        puntosNodo_[i] = Punto(v[0], v[1]);
        // A side is the left or the right border of the volume; anything else is damage.
        if (v[2] != TUnionADepositoBase::kLadoDerecho && v[2] != TUnionADepositoBase::kLadoIzquierdo)
            RechazarEnLinea(lugares[k - 1].Linea, LoadStr(6454));
        ladosNodo_[i] = static_cast<std::uint8_t>(v[2]);
        ordenesNodo_[i] = v[3];
    }
    for (stPunto& p : puntosTubo_)
        p = punto();
    const stPunto ejecucion = punto();
    ejecucion_->CentrarEnPunto(ejecucion.X, ejecucion.Y);
    if (motor_) {
        const stPunto motor = punto();
        motor_->CentrarEnPunto(motor.X, motor.Y);
    }
    for (auto* puntos : {&puntosTurboGrupo_, &puntosSensor_, &puntosControlador_, &puntosTabla_, &puntosDecisor_})
        for (stPunto& p : *puntos)
            p = punto();
}
