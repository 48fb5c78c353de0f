/*
 * Turns template text into pairs of column name and heading, and pairs back into text. Reading
 * runs as a chain of steps on one TLectorTexto: the first step to fail stops the rest, and the
 * reader's reason is handed to the caller.
 */
#include "viewers/PlantillaResultados.h"

#include <cstdint>

#include "model/FicheroDatos.h"
#include "model/LectorTexto.h"
#include "platform/Messages.h"

namespace {

constexpr std::size_t kLargoMaximoPalabra = 399;
constexpr int kMensajeLarga = 32608;  // " is longer than the 399 characters a name or heading may have."

bool TomarPalabraCorta(TLectorTexto& l, std::string& palabra)
{
    const std::size_t inicio = l.Posicion();
    if (!l.TomarPalabra(palabra))
        return false;
    // A word of 399 characters passes and one of 400 is refused; inicio was noted beforehand
    // because reading the word moves the position.
    return palabra.size() <= kLargoMaximoPalabra || l.RechazarPalabra(palabra, inicio, platform::LoadStr(kMensajeLarga));
}

} // namespace

ResultadoPlantilla LeerPlantillaResultados(const char* datos, std::size_t n, std::vector<stParCabecera>& pares,
                                          std::string* motivo)
{
    TLectorTexto l(std::string(datos, n));
    l.PorLineas = true;
    std::int32_t cuenta = 0;
    bool bien = l.TomarCuenta(cuenta) && l.TomarFinDeLinea();
    // The pairs are kept apart until the whole file has passed, so a refused one adds none.
    std::vector<stParCabecera> leidos;
    for (std::int32_t i = 0; bien && i < cuenta; ++i) {
        stParCabecera par;
        bien = TomarPalabraCorta(l, par.Nombre) && TomarPalabraCorta(l, par.Cabecera) && l.TomarFinDeLinea();
        // A pair that failed is stored too, but bien is then false and leidos is dropped. The list
        // grows as lines are read, so a huge count reserves nothing up front.
        leidos.push_back(std::move(par));
    }
    if (bien && TomarFinDeFichero(l)) {
        pares.insert(pares.end(), leidos.begin(), leidos.end());
        return ResultadoPlantilla::Leida;
    }
    if (motivo)
        *motivo = l.Motivo();
    return ResultadoPlantilla::Danada;
}

std::string TextoPlantillaResultados(const std::vector<stParCabecera>& pares)
{
    std::string texto = std::to_string(pares.size()) + "\n";
    for (const stParCabecera& par : pares)
        texto += par.Nombre + " " + par.Cabecera + "\n";
    return texto;
}
