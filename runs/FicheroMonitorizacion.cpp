/*
 * Parses a monitoring text into window and curve records in one forward pass over a single reader,
 * creating no window or curve from them. The window count comes first and bounds the window
 * numbers that later records may name. After the window records, each of the two curve sets gives
 * a list of names, which is skipped, then a count and its curve records. Once a step fails, bien
 * stops further reading, and the reason is taken from the reader at the end.
 */
#include "runs/FicheroMonitorizacion.h"

#include "platform/Messages.h"
#include "runs/GestorCalculo.h"
#include "viewers/EjesGrafica.h"
#include "model/LectorTexto.h"

namespace {

// The five lines of a curve record, every number judged against what it counts.
bool LeerRegistro(TLectorTexto& l, stRegistroMonitor& r, std::int32_t ventanas)
{
    std::string ruta;
    if (!l.TomarEntero(r.ColumnaX, 1) || !l.TomarEntero(r.ColumnaY, 1) || !TomarLineaGuardable(l, ruta, true) ||
        !l.TomarPalabra(r.NombreX) || !l.TomarFinDeLinea() || !l.TomarPalabra(r.NombreY) || !l.TomarFinDeLinea() ||
        !l.TomarEntero(r.EjeY, 0, 1) || !l.TomarEntero(r.Color, 0, kMaximoColor))
        return false;
    // Taken before the number is read, so that refusing a well-formed number of another kind can
    // point back to where it stands.
    const std::size_t inicio = l.Posicion();
    if (!l.TomarEntero(r.Tipo))
        return false;
    if (r.Tipo != kTipoCurvaMonitorizada)
        return l.RechazarPalabra(std::to_string(r.Tipo), inicio, platform::LoadStr(kMensajeTipoMonitorizada));
    // Windows count from 0: with 3 in the file, 0 to 2 are accepted.
    return l.TomarFinDeLinea() && l.TomarEntero(r.Ventana, 0, ventanas - 1) && l.TomarFinDeLinea();
}

// Reads a count and skips that many names, one a line.
bool SaltarNombres(TLectorTexto& l)
{
    std::int32_t n = 0;
    if (!l.TomarCuenta(n) || !l.TomarFinDeLinea())
        return false;
    std::string palabra;
    for (std::int32_t i = 0; i < n; ++i)
        if (!l.TomarPalabra(palabra) || !l.TomarFinDeLinea())
            return false;
    return true;
}

} // namespace

std::set<std::int32_t> stFicheroMonitorizacion::VentanasConCurvas() const
{
    std::set<std::int32_t> ventanas;
    for (const auto& curvas : Curvas)
        for (const stRegistroMonitor& r : curvas)
            ventanas.insert(r.Ventana);
    return ventanas;
}

bool LeerFicheroMonitorizacion(const std::string& texto, stFicheroMonitorizacion& f, std::string& motivo)
{
    constexpr std::int32_t maximoVentanas = TGestorCalculo::kMaximoVentanasMonitorizacion;
    TLectorTexto l(texto);
    l.PorLineas = true;
    std::int32_t w = 0;
    const std::size_t inicio = l.Posicion();
    bool bien = l.TomarCuenta(w) && l.TomarFinDeLinea();
    f.DemasiadasVentanas = bien && w > maximoVentanas;
    if (f.DemasiadasVentanas)
        bien = l.Rechazar(std::to_string(w) + platform::LoadStr(TGestorCalculo::kMensajeDemasiadasVentanas) +
                              std::to_string(maximoVentanas) + ".",
                          inicio);
    for (std::int32_t k = 0; bien && k < w; ++k) {
        stRegistroVentana ventana;
        bien = LeerRegistroVentana(l, ventana, w - 1);
        // Kept even when its reading failed, as the curve records below are, so after a false
        // return the last record may be partial. Records are appended, so f has to arrive empty.
        f.Ventanas.push_back(std::move(ventana));
    }
    for (auto& curvas : f.Curvas) {
        std::int32_t n = 0;
        bien = bien && SaltarNombres(l) && l.TomarCuenta(n) && l.TomarFinDeLinea();
        for (std::int32_t i = 0; bien && i < n; ++i) {
            stRegistroMonitor r;
            bien = LeerRegistro(l, r, w);
            curvas.push_back(std::move(r));
        }
    }
    if (bien && !l.FinTrasBlancos())
        bien = l.Rechazar(platform::LoadStr(kMensajeTrasUltimo));
    bien = bien && l.TomarSaltoFinal();
    motivo = l.Motivo();
    return bien;
}
