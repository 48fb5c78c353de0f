#pragma once
// The element type codes. One 16-bit code names an element kind: it is the desk's current
// tool, the TipoObjeto of every element and the first field of every element record in the
// project stream. The table below holds one row per code (0 to 58, and 999 for the selection
// tool) with the class, the keyword, where a click puts the new element and the palette
// button. Each element class joins its rows by registering its factories (RegistrarClase);
// until it has, its codes are refused like any unknown code.
#include <cstdint>
#include <vector>

namespace platform {
class Stream;
}

class TObjeto;
class TDesk;
class TGestorReferenciasPCS;

// Codes named by code outside their own class: the desk's tools and kinds other classes make.
namespace CodigoTipo {
constexpr std::int16_t Ramificacion = 1;
constexpr std::int16_t ZoomMas = 7;
constexpr std::int16_t ZoomMenos = 8;
constexpr std::int16_t ExtremoRemanso = 12;
constexpr std::int16_t ExtremoAnecoico = 15;
constexpr std::int16_t ExtremoCerrado = 16;
constexpr std::int16_t NodoIndefinido = 24;
constexpr std::int16_t Seleccion = 999;
} // namespace CodigoTipo

// Where a click with the code's tool puts the new element.
enum class TColocacion : std::uint8_t {
    Ninguna,  // a click creates nothing
    Centro,   // the element is centred at (x + 16, y + 16)
    Esquina,  // the element's top-left corner is put at (x, y)
};

// What a code stands for.
enum class TGeneroCodigo : std::uint8_t {
    Elemento,     // an element class; records of the stream may carry the code
    Herramienta,  // a desk tool only (zoom, selection, the twin-entry turbine tool)
    Libre,        // an unused code
};

// A new element for a click. x, y is already the placement point: the centre for centred
// kinds; for corner kinds the point where the top-left corner goes once the element exists.
using FabricaNuevoObjeto = TObjeto* (*)(TDesk* desk, std::int16_t codigo, std::int32_t x,
                                        std::int32_t y);
// An element whose record begins at the stream's position (its code already read). gestor
// turns the keys of other elements into pointers after reading; leidos are the elements
// read so far from the same stream; the displacement is the paste offset.
using FabricaLecturaObjeto = TObjeto* (*)(TDesk* desk, platform::Stream& stream,
                                          std::int16_t codigo, TGestorReferenciasPCS* gestor,
                                          const std::vector<TObjeto*>& leidos,
                                          std::int32_t desplazamientoX,
                                          std::int32_t desplazamientoY);
// What a click does after the element is created and placed: the connections that a
// turbine, venturi or directional union makes on itself, the turbo group's question, the
// relayout of the control elements.
using SeguimientoNuevoObjeto = void (*)(TDesk* desk, TObjeto* nuevo);

// The group of an element's records in the project stream. The groups are written one after
// the other, so that an element finds among those read before it the elements it refers to.
enum class TGrupoStream : std::uint8_t {
    Ninguno = 0,         // codes that no record carries
    Principales = 1,     // run settings, engines, turbo groups
    Controles = 2,       // sensors, controllers, 1-D tables, decisors
    PuertosSalida = 3,   // output ports
    Volumenes = 4,       // plenums, turbines, venturis, directional unions, cylinders
    Nodos = 5,           // pipe-end nodes, compressors and every connection to a volume
    Tubos = 6,           // pipes
    PuertosEntrada = 7,  // input ports
};
constexpr int kGruposStream = 7;

struct stTipoObjeto {
    std::int16_t Codigo;
    TGeneroCodigo Genero;
    const char* Clase;      // the class that the code creates; "" when none
    const char* Clave;      // the keyword: icon bitmap and tool cursor; for tools the cursor
    TColocacion Colocacion;
    const char* Pagina;     // palette page, "" when the code has no page
    const char* Boton;      // palette button, "" when the code has no button
    // The message that names the kind as the user knows it: the palette button's hint, or for a
    // kind without a button a name in the same words; 0 for a code that names no kind.
    std::int32_t Nombre;
    TGrupoStream Grupo;     // where the class's records go in the project stream
    // The message that refuses to save a project holding the kind; 0 when a project may hold it.
    std::int32_t MensajeProyecto;
    // Filled by RegistrarClase; empty until the class exists.
    FabricaNuevoObjeto FabricaNuevo;
    FabricaLecturaObjeto FabricaLectura;
    SeguimientoNuevoObjeto Seguimiento;
};

// The row of a code, or nullptr for a code outside the table.
const stTipoObjeto* BuscarTipoObjeto(std::int16_t codigo);

// Fills the factories of a code's row (nullptr empties a slot). Returns false, changing
// nothing, for a code without a class (unused codes, the zoom and selection tools, codes
// outside the table). Every element row has its stream group, checked when the table is built.
bool RegistrarClase(std::int16_t codigo, FabricaNuevoObjeto nuevo, FabricaLecturaObjeto lectura,
                    SeguimientoNuevoObjeto seguimiento = nullptr);

// The stream group of an element's records; Ninguno for a code that no record may carry.
TGrupoStream GrupoStream(std::int16_t codigo);

// The message that refuses to save a project holding an element of the code; 0 for none.
std::int32_t MensajeFueraDeProyecto(std::int16_t codigo);

// Whether a click with this tool code can create an element now.
bool ClaseDisponible(std::int16_t codigo);

// Creates the element of a tool code for a left click at the desk point (x, y). A code that
// creates nothing at a click, or whose class has not joined, is reported to the user
// (message 403) and nothing is created: the result is nullptr. The desk deals with the
// zoom tools and the selection tool before calling this.
TObjeto* CrearObjetoPorTipo(TDesk* desk, std::int16_t codigo, std::int32_t x, std::int32_t y);

// Creates the element whose record begins at the stream's position, the type code already
// read. An unrecognised code is reported to the user (message 403), never thrown, and the
// result is nullptr; errors raised while the class reads its record pass through.
TObjeto* LeerObjetoPorTipo(TDesk* desk, platform::Stream& stream, std::int16_t codigo,
                           TGestorReferenciasPCS* gestor, const std::vector<TObjeto*>& leidos,
                           std::int32_t desplazamientoX, std::int32_t desplazamientoY);
