#include "casefile/FicherosCaso.h"

#include <exception>
#include <new>
#include <string_view>

#include "casefile/LectorCaso.h"
#include "casefile/TextoCaso.h"

namespace {

// Element kinds of the controllers block, and their tags in that order.
constexpr std::int32_t kControlador = 1, kTabla = 2, kDecisor = 3;
constexpr const char* kEtiquetas[] = {"CONTROLADOR", "TABLA1D", "DECISOR"};

// The text of one block of a case text alone, framed as that block, for a reader of its own.
TTextoCaso SoloBloque(const TTextoCaso& t, const TTextoCaso::stBloque& b)
{
    TTextoCaso solo;
    const std::size_t inicio = b.Desde == 0 ? 0 : t.Fines[b.Desde - 1];
    const std::size_t fin = b.Hasta == 0 ? 0 : t.Fines[b.Hasta - 1];
    solo.Texto = t.Texto.substr(inicio, fin - inicio);
    for (std::size_t i = b.Desde; i < b.Hasta; ++i) {
        solo.Fines.push_back(t.Fines[i] - inicio);
        solo.Origen.push_back(t.Origen[i]);
    }
    TTextoCaso::stBloque propio = b;
    propio.Desde = 0;
    propio.Hasta = b.Hasta - b.Desde;
    solo.Bloques.push_back(std::move(propio));
    solo.LineasFuente = t.LineasFuente;
    return solo;
}

// A whole line after the values read on the current one: the name a path line holds.
bool LineaEntera(TLectorCaso& lector, std::string& linea)
{
    std::string resto;
    return lector.Linea(resto) && lector.Linea(linea);
}

void Anadir(std::vector<std::string>& nombres, std::string nombre)
{
    if (!nombre.empty())
        nombres.push_back(std::move(nombre));
}

void LeerControles(TLectorCaso& lector, stNombresCaso& n)
{
    const std::int32_t total = lector.Cuenta(2);
    for (std::int32_t i = 0; i < total; ++i) {
        std::int32_t clase = 0;
        while (clase < 3 && !lector.HayApertura(kEtiquetas[clase]))
            ++clase;
        if (clase == 3)
            return;
        lector.Abrir(kEtiquetas[clase]);
        const std::int32_t tipo = lector.Entero();
        if (tipo != clase + 1)
            return;
        if (tipo == kControlador) {
            for (int v = 0; v < 14; ++v)
                lector.Real();
            lector.Entero();
            lector.Entero();
        } else if (tipo == kTabla) {
            const std::int32_t deFichero = lector.Entero();
            if (deFichero != 0) {
                std::string fichero;
                if (!LineaEntera(lector, fichero))
                    return;
                Anadir(n.Tablas, std::move(fichero));
            } else {
                const std::int32_t filas = lector.Cuenta(2);
                for (std::int32_t f = 0; f < 2 * filas; ++f)
                    lector.Real();
            }
            lector.Real();
            lector.Entero();
            lector.Entero();
        } else if (tipo == kDecisor) {
            lector.Real();
            for (int e = 0; e < 4; ++e)
                lector.Entero();
        }
        lector.Cerrar(kEtiquetas[clase]);
    }
}

void LeerCalculosExternos(TLectorCaso& lector, stNombresCaso& n)
{
    if (lector.Entero() != 1)
        return;
    const std::int32_t matlab = lector.Entero();
    for (int i = 0; i < 6; ++i)
        lector.Entero();
    if (matlab != 1)
        return;
    lector.Real();
    // Whole lines: a path may hold blanks.
    std::string dir;
    if (!LineaEntera(lector, dir))
        return;
    n.Matlab.push_back({std::move(dir), {}, {}});
    stNombresCaso::stMatlab& m = n.Matlab.back();
    std::string fichero;
    if (!lector.Linea(fichero))
        return;
    m.Generador = std::move(fichero);
    if (lector.Linea(fichero))
        m.Matlab = std::move(fichero);
}

} // namespace

stNombresCaso NombresCaso(std::string texto)
{
    const TTextoCaso t = LimpiarTexto(std::move(texto));
    stNombresCaso n;
    for (const TTextoCaso::stBloque& b : t.Bloques) {
        const bool controles = b.Nombre == "BLOQUE_C";
        if (!controles && b.Nombre != "BLOQUE_XIV")
            continue;
        TLectorCaso lector(SoloBloque(t, b));
        try {
            lector.Bloque(b.Nombre);
            if (controles)
                LeerControles(lector, n);
            else
                LeerCalculosExternos(lector, n);
        } catch (const std::bad_alloc&) {
            // Not the text's damage: what the block names further on is not known.
            throw;
        } catch (const std::exception&) {
            // Damaged from here on: what was found before stays.
        }
    }
    return n;
}
