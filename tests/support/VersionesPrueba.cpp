/*
 * Writes the sections of an element record field by field and passes whole records through the
 * model's own save and load code. Registro joins an element section and the caller's further
 * sections into a stream without a type code, whereas Guardado's bytes begin with one and
 * LeerRegistro consumes it first.
 */
#include "VersionesPrueba.h"

#include <gtest/gtest.h>

#include "model/Objeto.h"
#include "model/GestorReferencias.h"
#include "model/TiposObjeto.h"
#include "shell/FrmDesk.h"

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

void EscribirFracciones(Stream& s, const stComposicion& c)
{
    // The order of this list is the byte layout, so moving an entry changes the record.
    for (float f : {c.Combustible, c.GasQuemado, c.AireFresco, c.O2, c.CO2, c.H2O, c.HC, c.Hollin, c.NOx, c.CO, c.N2})
        s.WriteFloat(f);
}

void EscribirValoresVariable(Stream& s, bool parametrico, std::initializer_list<float> valores)
{
    s.WriteBool(parametrico);
    // The count comes from the list itself: {1.5f, 2.0f} writes the flag, then 2, then the two
    // floats.
    s.WriteInt32(static_cast<std::int32_t>(valores.size()));
    for (float v : valores)
        s.WriteFloat(v);
}

void EscribirSeccionObjeto(Stream& s, const SeccionObjeto& seccion)
{
    for (std::int32_t v : {seccion.version, seccion.numero, seccion.clave, seccion.x, seccion.y})
        s.WriteInt32(v);
}

void EscribirSeccionDepositoBase(Stream& s)
{
    s.WriteInt32(4);
    s.WriteBool(false);
    // Each turn writes 4 + 4 + 4 = 12 bytes, so the 14 entries take 168.
    for (int i = 0; i < 14; ++i) {
        EscribirBytes(s, {0, 0, 0, 0});  // not active, three bytes of padding
        s.WriteFloat(1.0f);
        s.WriteFloat(0.0f);
    }
    s.WriteBool(false);
}

void EscribirSeccionUnion(Stream& s, const SeccionUnion& seccion)
{
    s.WriteInt32(4);
    EscribirBytes(s, {seccion.lado, seccion.ubicacion});
    for (std::int32_t v : {seccion.deposito, seccion.secundario, seccion.idTipo, seccion.orden})
        s.WriteInt32(v);
    for (int i = 0; i < 10; ++i)
        s.WriteUInt8(0);
}

MemoryStream Registro(const std::function<void(Stream&)>& niveles, const SeccionObjeto& seccion)
{
    MemoryStream s;
    EscribirSeccionObjeto(s, seccion);
    // An empty function is accepted and leaves the element section alone.
    if (niveles)
        niveles(s);
    // Writing left the position at the end; a reader has to start from the first byte.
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
    // As the project reader does: the elements read before this record are known by their keys.
    TGestorReferenciasPCS gestor;
    for (TObjeto* x : leidos)
        gestor.RegistrarObjeto(x->IdPersistente, x);
    TObjeto* o = LeerObjetoPorTipo(desk, s, codigo, &gestor, leidos, 0, 0);
    // Elements whose key is 0 are left out of the lookup.
    for (TObjeto* x : desk->Objetos())
        if (x->IdPersistente != 0)
            gestor.RegistrarObjeto(x->IdPersistente, x);
    // Links are resolved only after both loops have registered their elements, so a link may name
    // either a record in leidos or an element on the desk.
    gestor.ResolverReferencias();
    return o;
}

std::vector<std::uint8_t> ExpectReleidoIgual(TfrmDesk* desk, TObjeto* o)
{
    const std::vector<std::uint8_t> registro = Guardado(o);
    MemoryStream s(registro);
    TObjeto* releido = LeerRegistro(desk, s);
    // Bytes left over would mean that the reader and the writer disagree on the record's length,
    // even if the copy saved the same.
    EXPECT_EQ(s.Remaining(), 0) << "the whole record is read";
    EXPECT_EQ(Guardado(releido), registro);
    // The copy lives only for the comparison; the caller gets the original's bytes.
    delete releido;
    return registro;
}

} // namespace testsupport
