#include "Entorno.h"
#include "Entradas.h"
#include "model/FormatoProyecto.h"
#include "model/GestorReferencias.h"
#include "model/Objeto.h"
#include "model/TiposObjeto.h"
#include "platform/Exception.h"
#include "platform/Stream.h"
#include "shell/FrmDesk.h"

using namespace platform;

namespace fuzz {

int Registro(const std::uint8_t* datos, std::size_t tamano)
{
    EntornoDesk entorno;
    TfrmDesk* desk = entorno.Desk();
    MemoryStream entrada(std::vector<std::uint8_t>(datos, datos + tamano));
    try {
        const std::int16_t codigo = entrada.ReadInt16();
        TGestorReferenciasPCS gestor;
        std::vector<TObjeto*> leidos;
        TObjeto* o = LeerObjetoPorTipo(desk, entrada, codigo, &gestor, leidos, 0, 0);
        if (o)
            gestor.RegistrarObjeto(o->IdPersistente, o);
        gestor.ResolverReferencias();
    } catch (const Exception&) {
        // A refused record is an answer too; what was made of it stays on the desk.
    }
    // Save -> open -> save.
    try {
        MemoryStream primero;
        TFormatoProyecto(*desk).Escribir(primero, true, 1, 1);
        entorno.Vaciar();
        primero.Seek(0, SeekOrigin::Begin);
        desk->LeerDatosPCS(primero, 1, 1, false);
        MemoryStream segundo;
        TFormatoProyecto(*desk).Escribir(segundo, true, 1, 1);
    } catch (const Exception&) {
        // Writing reports an element that has no place in a file; that is no fault.
    }
    return 0;
}

} // namespace fuzz
