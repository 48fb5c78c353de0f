#include "runs/ContenidoFichero.h"

#include <algorithm>

#include "model/TiposObjeto.h"
#include "runs/FicheroGrupo.h"

namespace salidaejecucion {

namespace {

std::uint32_t Palabra32(std::string_view b, std::size_t en)
{
    return std::uint32_t(std::uint8_t(b[en])) | std::uint32_t(std::uint8_t(b[en + 1])) << 8 |
           std::uint32_t(std::uint8_t(b[en + 2])) << 16 | std::uint32_t(std::uint8_t(b[en + 3])) << 24;
}

// The project stream: a header of seven int32 values, the first the number of records, then the
// records, each beginning with its element's type code and the element's version (1). A count
// the file's size cannot hold, or a first record of no element, is no project.
bool EsProyecto(std::string_view b, std::uint64_t tamano)
{
    constexpr std::uint64_t kCabecera = 28, kRegistroMinimo = 22;
    if (tamano < kCabecera || b.size() < kCabecera)
        return false;
    const auto registros = std::int32_t(Palabra32(b, 0));
    if (registros < 0 || std::uint64_t(registros) > (tamano - kCabecera) / kRegistroMinimo)
        return false;
    if (registros == 0)
        return tamano == kCabecera;
    if (b.size() < kCabecera + 6)
        return false;
    const auto codigo = std::int16_t(std::uint16_t(std::uint8_t(b[28]) | std::uint8_t(b[29]) << 8));
    return GrupoStream(codigo) != TGrupoStream::Ninguno && Palabra32(b, 30) == 1;
}

std::string_view SinBordes(std::string_view t, const char* bordes)
{
    const std::size_t inicio = t.find_first_not_of(bordes);
    if (inicio == std::string_view::npos)
        return {};
    return t.substr(inicio, t.find_last_not_of(bordes) + 1 - inicio);
}

bool EsRaizCaso(std::string_view linea)
{
    return linea == "<VETRA>" ||
           ((linea.starts_with("<VETRA ") || linea.starts_with("<VETRA\t")) && linea.ends_with(">"));
}

// A case file: its first line that is not blank is the root's tag <VETRA>, or the XML
// declaration followed by that tag on the next line that is not blank (a byte-order mark may
// come first).
bool EsCaso(std::string_view b)
{
    if (b.starts_with("\xEF\xBB\xBF"))
        b.remove_prefix(3);
    std::string_view lineas[2];
    std::size_t cuantas = 0;
    for (std::size_t p = 0; p < b.size() && cuantas < 2;) {
        const std::size_t fin = std::min(b.find('\n', p), b.size());
        if (const std::string_view l = SinBordes(b.substr(p, fin - p), " \t\r"); !l.empty())
            lineas[cuantas++] = l;
        p = fin + 1;
    }
    if (cuantas > 0 && EsRaizCaso(lineas[0]))
        return true;
    return cuantas == 2 && lineas[0].starts_with("<?xml") && lineas[0].ends_with("?>") && EsRaizCaso(lineas[1]);
}

// A run group file that holds runs begins with their number, alone on its line, and the first
// run's flag and its blank.
bool PareceGrupo(std::string_view b)
{
    const std::size_t fin = b.find('\n');
    if (fin == std::string_view::npos)
        return false;
    std::string_view cuenta = SinBordes(b.substr(0, fin), " \r");
    if (cuenta.starts_with('+'))
        cuenta.remove_prefix(1);
    const std::string_view marca = b.substr(fin + 1, 2);
    return !cuenta.empty() && cuenta.find_first_not_of("0123456789") == std::string_view::npos &&
           (marca == "0 " || marca == "1 ");
}

} // namespace

TContenido ContenidoFichero(std::string_view muestra, std::uint64_t tamano,
                            const std::function<bool(std::string&)>& leerTodo)
{
    if (EsProyecto(muestra, tamano))
        return TContenido::Proyecto;
    if (EsCaso(muestra))
        return TContenido::Caso;
    if (tamano > kMaximoGrupo || !PareceGrupo(muestra))
        return TContenido::Otro;
    std::string todo;
    if (muestra.size() >= tamano)
        todo.assign(muestra);
    else if (!leerTodo || !leerTodo(todo))
        return TContenido::Otro;
    const stGrupoLeido grupo = TFicheroGrupo::Leer(todo);
    return grupo.Linea == 0 ? TContenido::Grupo : TContenido::Otro;
}

} // namespace salidaejecucion
