/*
 * Writes element records into memory streams field by field and runs the save and load paths on
 * them. The small writers append raw values in call order, so the caller's order is the record's
 * layout. Registro puts the object section first and lets its callback add the class levels. It
 * writes no type code, whereas LeerRegistro expects a 16-bit one at the stream's position.
 */
#include "RegistroPrueba.h"

#include "model/Objeto.h"
#include "model/TiposObjeto.h"

using platform::MemoryStream;
using platform::Stream;

namespace testsupport {

void EscribirBytes(Stream& s, std::initializer_list<std::uint8_t> bytes)
{
    for (std::uint8_t b : bytes)
        s.WriteUInt8(b);
}

void EscribirPalabras(Stream& s, std::initializer_list<std::uint32_t> palabras)
{
    for (std::uint32_t p : palabras)
        s.WriteUInt32(p);
}

void EscribirComposicion(Stream& s, const stComposicion& c)
{
    for (float f : {c.Combustible, c.GasQuemado, c.AireFresco, c.O2, c.CO2, c.H2O, c.HC, c.Hollin, c.NOx, c.CO, c.N2})
        s.WriteFloat(f);
}

void EscribirValoresVariable(Stream& s, bool parametrico, std::initializer_list<float> valores)
{
    s.WriteBool(parametrico);
    // The count goes ahead of the values: false with {1, 2} gives the flag, a 2 and two floats.
    s.WriteInt32(static_cast<std::int32_t>(valores.size()));
    for (float v : valores)
        s.WriteFloat(v);
}

void EscribirSeccionObjeto(Stream& s, const SeccionObjeto& seccion)
{
    for (std::int32_t v : {seccion.version, seccion.numero, seccion.clave, seccion.x, seccion.y})
        s.WriteInt32(v);
}

MemoryStream Registro(const std::function<void(Stream&)>& niveles, const SeccionObjeto& seccion)
{
    MemoryStream s;
    EscribirSeccionObjeto(s, seccion);
    if (niveles)
        niveles(s);
    // Writing leaves the position at the end, so a reader would find nothing without this.
    s.SetPosition(0);
    return s;
}

std::vector<std::uint8_t> Guardado(TObjeto* o)
{
    MemoryStream s;
    o->Guardar(s);
    return s.Bytes();
}

TObjeto* LeerRegistro(TfrmDesk* desk, Stream& s, const std::vector<TObjeto*>& leidos)
{
    const std::int16_t codigo = s.ReadInt16();
    return LeerObjetoPorTipo(desk, s, codigo, nullptr, leidos, 0, 0);
}

} // namespace testsupport
