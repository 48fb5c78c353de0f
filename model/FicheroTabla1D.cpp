/*
 * Writes table rows as a count followed by x and y pairs, and reads them back under the same
 * layout. LeerTexto collects rows apart and hands them over after the count, the rows and the end
 * have all been accepted. Escribir runs it on the new text before saving.
 */
#include "model/FicheroTabla1D.h"

#include <cstdint>

#include "model/FicheroDatos.h"
#include "model/FicheroMapa.h"
#include "platform/CFormat.h"

using namespace platform;

std::string TFicheroTabla1D::Texto(const std::vector<stFilaTabla1D>& filas)
{
    std::string texto = CFormat("%d\n", static_cast<int>(filas.size()));
    for (const stFilaTabla1D& f : filas) {
        texto += ValorExacto("%f", f.x) + " ";
        // The blank after the break opens the next line: rows (1, 2) and (3, 4) give "2\n1.000000
        // 2.000000\n 3.000000 4.000000\n ".
        texto += ValorExacto("%f", f.y) + "\n ";
    }
    return texto;
}

bool TFicheroTabla1D::LeerTexto(const std::string& texto, std::vector<stFilaTabla1D>& filas, std::string* motivo)
{
    TLectorTexto lector(texto);
    lector.PorLineas = true;
    std::int32_t n = 0;
    bool bien = lector.TomarCuenta(n) && lector.TomarFinDeLinea();
    std::vector<stFilaTabla1D> leidas;
    for (std::int32_t i = 0; bien && i < n; ++i) {
        stFilaTabla1D f{};
        bien = TomarDato(lector, f.x) && TomarDato(lector, f.y) && lector.TomarFinDeLinea();
        // Rows are added as they are read, not reserved from the count, so a huge count in a short
        // file costs no memory. A row that failed is added too, but the list is then discarded.
        leidas.push_back(f);
    }
    if (bien && TomarFinDeFichero(lector)) {
        filas = std::move(leidas);
        return true;
    }
    if (motivo)
        *motivo = lector.Motivo();
    return false;
}

bool TFicheroTabla1D::Leer(const std::string& fichero, std::vector<stFilaTabla1D>& filas)
{
    return LeerFicheroDatosLineas(fichero,
                                  [&filas](const std::string& t, std::string* m) { return LeerTexto(t, filas, m); });
}

bool TFicheroTabla1D::Escribir(const std::string& fichero, const std::vector<stFilaTabla1D>& filas)
{
    return EscribirFicheroDatosLeible(fichero, Texto(filas), [](const std::string& t, std::string* m) {
        std::vector<stFilaTabla1D> releidas;
        return LeerTexto(t, releidas, m);
    });
}
