#include "model/FicheroTabla1D.h"

#include <cmath>

#include "model/FicheroMapa.h"
#include "platform/CFormat.h"
#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/SaveFile.h"
#include "platform/UiDriver.h"

using namespace platform;

namespace {

constexpr int kFicheroNoValido = 202;
constexpr int kCaptionError = 401;

void AvisarTablaNoValida()
{
    MessageBox(LoadStr(kFicheroNoValido), LoadStr(kCaptionError), MB_ICONERROR | MB_TASKMODAL);
}

bool LeerValor(TLectorNumeros& lector, float& valor)
{
    return lector.Real(valor) == TLectorNumeros::Estado::Leido && std::isfinite(valor);
}

} // namespace

std::string TFicheroTabla1D::Texto(const std::vector<stFilaTabla1D>& filas)
{
    std::string texto = CFormat("%d\n", static_cast<int>(filas.size()));
    for (const stFilaTabla1D& f : filas) {
        texto += CFormat("%f ", double(f.x));
        texto += CFormat("%f\n ", double(f.y));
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
        if (!LeerValor(lector, x) || !LeerValor(lector, y))
            break;
        f = {x, y};
    }
    filas = std::move(leidas);
    return true;
}

bool TFicheroTabla1D::Leer(const std::string& fichero, std::vector<stFilaTabla1D>& filas)
{
    try {
        TLectorNumeros lector(fichero);
        if (LeerTexto(lector, filas))
            return true;
    } catch (const Exception&) {
    }
    AvisarTablaNoValida();
    return false;
}

bool TFicheroTabla1D::Escribir(const std::string& fichero, const std::vector<stFilaTabla1D>& filas)
{
    const std::string texto = Texto(filas);
    try {
        SaveFile(fichero, texto.data(), texto.size());
        return true;
    } catch (const Exception&) {
        AvisarTablaNoValida();
        return false;
    }
}
