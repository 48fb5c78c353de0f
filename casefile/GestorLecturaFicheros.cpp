#include "casefile/GestorLecturaFicheros.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "casefile/LectorCaso.h"
#include "model/Desk.h"
#include "model/Ejecucion.h"
#include "model/NodoPerdidaPresion.h"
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

// The case code of a node and the type code of the simple node it makes (-1: not simple).
constexpr std::array<std::int16_t, 21> kTipoNodoSimple = {10, 12, 40, 16, 15, -1, 0, -1, -1, -1, -1,
                                                          -1, 1, -1, -1, -1, -1, -1, -1, -1, 58};
constexpr std::int32_t kPerdidaLaminar = 9, kPerdidaTurbulenta = 10;
constexpr std::int16_t kTipoPerdidaLaminar = 17, kTipoPerdidaTurbulenta = 18;

[[noreturn]] void NoImportable(const std::string& bloque)
{
    throw Exception(LoadStr(kNoImportable) + " " + bloque);
}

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

void TGestorLecturaFicheros::ImportarTexto(const std::string& bytes)
{
    if (LeerFichero(bytes)) {
        try {
            CrearNodos();
        } catch (const std::exception& e) {
            MostrarErrorImportacion(e.what());
        }
        try {
            CrearTubos();
        } catch (const std::exception& e) {
            MostrarErrorImportacion(e.what());
        }
    }
    referencias_.ResolverReferencias();
    desk_->ActualizarDibujo();
}

bool TGestorLecturaFicheros::LeerFichero(const std::string& bytes)
{
    try {
        TLectorCaso lector(LimpiarTexto(bytes));
        // A first value that is not a number reads as version 0.
        std::int32_t version = 0;
        lector.ProbarEntero(version);
        if (version < kVersion)
            ErrorMensaje(6434);
        if (version > kVersion)
            ErrorMensaje(6435);
        LeerEjecucion(lector);
        LeerTubos(lector);
        LeerBloquesSinElementos(lector, 1, 4);
        LeerNodos(lector);
        LeerBloquesSinElementos(lector, 4, 7);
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
        NoImportable("BLOQUE_III");
    d.EspecieCombustible = lector.Entero();
    if (d.EspecieCombustible != 0)
        d.SustanciaCombustible = lector.Entero();
    LeerComposicion(lector, ejecucion_->CompInicial);
}

// The blocks whose elements are not built here yet: each must announce no entry.
void TGestorLecturaFicheros::LeerBloquesSinElementos(TLectorCaso& lector, int primero, int ultimo)
{
    struct stBloque {
        const char* Nombre;
        int Cuentas;
    };
    static constexpr stBloque kBloques[] = {{"BLOQUE_IV", 1}, {"BLOQUE_V", 1},  {"BLOQUE_VI", 4},
                                            {"BLOQUE_VII", 1}, {"BLOQUE_IX", 1}, {"BLOQUE_S", 1},
                                            {"BLOQUE_C", 1}};
    for (int b = primero; b < ultimo; ++b)
        for (int i = 0; i < kBloques[b].Cuentas; ++i)
            if (lector.Cuenta() != 0)
                NoImportable(kBloques[b].Nombre);
}

void TGestorLecturaFicheros::LeerNodos(TLectorCaso& lector)
{
    std::array<std::int32_t, 10> cuentas{};
    for (std::int32_t& c : cuentas)
        c = lector.Cuenta();
    const std::int32_t nodos = cuentas[0];
    if (nodos > static_cast<std::int32_t>(lector.ValoresRestantes()))
        TLectorCaso::Danado();
    codigosNodo_.resize(static_cast<std::size_t>(nodos));
    datosNodoSimple_.assign(static_cast<std::size_t>(cuentas[1]), stDatosNodoSimple{});
    compNodoSimple_.assign(static_cast<std::size_t>(cuentas[1]), stComposicion{});
    conexionesExternas_.assign(static_cast<std::size_t>(cuentas[1]), 0);
    coefPerdida_.assign(static_cast<std::size_t>(cuentas[4]), 0.0f);
    std::size_t simple = 0, perdida = 0;
    for (std::int32_t i = 0; i < nodos; ++i) {
        const std::int32_t codigo = lector.Entero();
        if (codigo < 0 || codigo > 20 || codigo == 19)
            ErrorMensaje(6444);
        codigosNodo_[static_cast<std::size_t>(i)] = codigo;
        if (codigo == kPerdidaLaminar || codigo == kPerdidaTurbulenta) {
            if (perdida >= coefPerdida_.size())
                TLectorCaso::Danado();
            coefPerdida_[perdida++] = lector.Real();
            continue;
        }
        if (kTipoNodoSimple[static_cast<std::size_t>(codigo)] < 0)
            NoImportable("BLOQUE_VIII");
        if (simple >= datosNodoSimple_.size())
            TLectorCaso::Danado();
        stDatosNodoSimple& d = datosNodoSimple_[simple];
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
            LeerComposicion(lector, compNodoSimple_[simple]);
            break;
        case 6:
            d.EspesorPared = lector.Real();
            d.Conductancia = lector.Real();
            break;
        case 20:
            conexionesExternas_[simple] = lector.Entero();
            break;
        default:
            break;
        }
        ++simple;
    }
}

void TGestorLecturaFicheros::LeerTextoYCoordenadas(TLectorCaso& lector)
{
    // The result and external-calculation blocks carry nothing for the elements built here.
    if (!lector.IrABloque("BLOQUE_XV"))
        TLectorCaso::Danado();
    std::string linea;
    while (lector.Linea(linea)) {
        linea = Recortar(linea);
        if (linea == "COORDENADAS")
            break;
        if (!linea.empty() || !ejecucion_->LineasLibres.empty())
            ejecucion_->LineasLibres.push_back(linea);
    }
    puntosNodo_.assign(codigosNodo_.size(), {100, 100});
    // Values missing at the end of the file leave the defaults.
    auto leerPunto = [&lector](stPunto& p) {
        std::int32_t x = 0, y = 0;
        if (!lector.ProbarEntero(x) || !lector.ProbarEntero(y))
            return false;
        p = {x, y};
        return true;
    };
    for (stPunto& p : puntosNodo_) {
        std::int32_t lado = 0, orden = 0;
        if (!leerPunto(p) || !lector.ProbarEntero(lado) || !lector.ProbarEntero(orden))
            return;
    }
    puntosTubo_.assign(tubos_.size(), {0, 0});
    for (stPunto& p : puntosTubo_)
        if (!leerPunto(p))
            return;
    stPunto ejecucion{};
    if (leerPunto(ejecucion))
        ejecucion_->CentrarEnPunto(ejecucion.X, ejecucion.Y);
}

void TGestorLecturaFicheros::CrearNodos()
{
    std::size_t simple = 0, perdida = 0;
    for (std::size_t i = 0; i < codigosNodo_.size(); ++i) {
        const std::int32_t codigo = codigosNodo_[i];
        const stPunto p = puntosNodo_[i];
        TObjeto* nodo = nullptr;
        if (codigo == kPerdidaLaminar || codigo == kPerdidaTurbulenta) {
            auto* n = new TNodoPerdidaPresion(desk_, p.X, p.Y,
                                              codigo == kPerdidaLaminar ? kTipoPerdidaLaminar : kTipoPerdidaTurbulenta);
            n->CoefPerdida = coefPerdida_[perdida++];
            nodo = n;
        } else {
            auto* n = new TNodoSimple(desk_, p.X, p.Y, kTipoNodoSimple[static_cast<std::size_t>(codigo)]);
            if (codigo == 0 || codigo == 1 || codigo == 2 || codigo == 6)
                n->Datos = datosNodoSimple_[simple];
            if (codigo == 1 || codigo == 2)
                n->CompInicial = compNodoSimple_[simple];
            if (codigo == 20)
                n->NumConexionExterna = conexionesExternas_[simple];
            ++simple;
            nodo = n;
        }
        nodo->NumId = static_cast<std::int32_t>(i) + 1;
        nodosCreados_.push_back(nodo);
        nodo->Recolocar();
    }
}
