#pragma once
// Builds element records byte by byte, in the newest layout or in any older one, and reads or
// writes whole records the way the project stream does.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "model/Composicion.h"
#include "platform/Stream.h"

class TObjeto;
class TfrmDesk;

namespace testsupport {

void EscribirBytes(platform::Stream& s, std::initializer_list<std::uint8_t> bytes);
void EscribirPalabras(platform::Stream& s, std::initializer_list<std::uint32_t> palabras);
// The eleven mass fractions in their stored order.
void EscribirFracciones(platform::Stream& s, const stComposicion& c);
// A study variable's stored values: the study flag, the count, the values.
void EscribirValoresVariable(platform::Stream& s, bool parametrico, std::initializer_list<float> valores);

// The element section every record starts with after its type code.
struct SeccionObjeto {
    std::int32_t version = 1;
    std::int32_t numero = 7;
    std::int32_t clave = 12;  // the persistent key
    std::int32_t x = 300, y = 200;  // the stored centre
};
void EscribirSeccionObjeto(platform::Stream& s, const SeccionObjeto& seccion = {});

// The volume base section in its newest version: no sensors defined, each at gain 1 and time
// constant 0, no space-time results.
void EscribirSeccionDepositoBase(platform::Stream& s);

// The connection base section in its newest version, with no results requested.
struct SeccionUnion {
    std::uint8_t lado = 0;
    std::uint8_t ubicacion = 0;
    std::int32_t deposito = 0, secundario = 0;  // the volumes' persistent keys
    std::int32_t idTipo = 0;
    std::int32_t orden = 9999;  // the sort key on the volume
};
void EscribirSeccionUnion(platform::Stream& s, const SeccionUnion& seccion);

// A record after its type code: the element section, then the class levels as niveles writes
// them; positioned at its start.
platform::MemoryStream Registro(const std::function<void(platform::Stream&)>& niveles, const SeccionObjeto& seccion = {});

// The bytes the element writes as its record, type code first.
std::vector<std::uint8_t> Guardado(TObjeto* o);
// Reads a whole record, type code first, as the project reader does; its links find the
// desk's elements by their keys.
TObjeto* LeerRegistro(TfrmDesk* desk, platform::Stream& s, const std::vector<TObjeto*>& leidos = {});
// Writes the element, reads the record back and writes the copy, which must give the same
// bytes; returns the record.
std::vector<std::uint8_t> ExpectReleidoIgual(TfrmDesk* desk, TObjeto* o);

} // namespace testsupport
