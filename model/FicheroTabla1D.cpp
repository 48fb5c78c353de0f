#include "model/FicheroTabla1D.h"


#include "model/FicheroMapa.h"
#include "platform/CFormat.h"

using namespace platform;

std::string TFicheroTabla1D::Texto(const std::vector<stFilaTabla1D>& filas)
{
    std::string texto = CFormat("%d\n", static_cast<int>(filas.size()));
    for (const stFilaTabla1D& f : filas) {
        texto += ValorExacto("%f", f.x) + " ";
        texto += ValorExacto("%f", f.y) + "\n ";
    }
    return texto;
}

bool TFicheroTabla1D::LeerTexto(TLectorNumeros& lector, std::vector<stFilaTabla1D>& filas)
{
    std::int32_t n = 0;
    if (lector.Entero(n) != TLectorNumeros::Estado::Leido || !lector.CabenEnTexto(n))
        return false;
    std::vector<stFilaTabla1D> leidas(static_cast<std::size_t>(n));
    for (stFilaTabla1D& f : leidas) {
        float x = 0;
        float y = 0;
        if (!LeerRealFinito(lector, x) || !LeerRealFinito(lector, y))
            break;
        f = {x, y};
    }
    filas = std::move(leidas);
    return true;
}

bool TFicheroTabla1D::Leer(const std::string& fichero, std::vector<stFilaTabla1D>& filas)
{
    return LeerFicheroDatos(fichero, [&filas](TLectorNumeros& lector) { return LeerTexto(lector, filas); });
}

bool TFicheroTabla1D::Escribir(const std::string& fichero, const std::vector<stFilaTabla1D>& filas)
{
    return EscribirFicheroDatos(fichero, Texto(filas));
}
