/*
 * Numbers the elements of codes 46, 47 and 48 in one common sequence, runs their relayout in that
 * same order, and collects the texts of what an output port drives. The functions keep no state of
 * their own: each asks the desk for its objects and sorts them by repeated passes, one pass per
 * code or rank, so desk order survives within each kind.
 */
#include "model/ServiciosControl.h"

#include "model/Desk.h"
#include "model/EnlacesControlador.h"
#include "model/Objeto.h"

namespace {

// The codes that share the common numbering, in its order.
constexpr std::int16_t kCodigosNumerados[] = {46, 47, 48};

} // namespace

std::int32_t ObtenerIndiceGlobalControlador(const TDesk& desk, const TObjeto* elemento)
{
    // While the desk keeps its ordinals counted, the index is the element's ordinal after the
    // counts of the codes before its own.
    if (desk.OrdinalesFijados()) {
        std::int32_t antes = 0;
        for (std::int16_t codigo : kCodigosNumerados) {
            if (elemento->TipoObjeto == codigo)
                return antes + desk.ObtenerOrdinalObjeto(elemento);
            // With two elements of code 46, the second of code 47 gets 2 + 2 = 4.
            antes += desk.ContarObjetosDeTipo(codigo);
        }
        return -1;
    }
    const std::vector<TObjeto*> objetos = desk.Objetos();
    std::int32_t indice = 0;
    for (std::int16_t codigo : kCodigosNumerados)
        for (const TObjeto* o : objetos)
            if (o->TipoObjeto == codigo) {
                ++indice;
                if (o == elemento)
                    return indice;
            }
    return -1;
}

void RecolocarControles(TDesk& desk)
{
    const std::vector<TObjeto*> objetos = desk.Objetos();
    for (std::int16_t codigo : kCodigosNumerados)
        for (TObjeto* o : objetos)
            if (o->TipoObjeto == codigo)
                o->Recolocar();
}

std::vector<stParTextos> ObtenerObjetosControlados(const TDesk& desk, const TObjeto* salida)
{
    std::vector<stParTextos> textos;
    if (!salida)
        return textos;
    const std::vector<TObjeto*> objetos = desk.Objetos();
    // Elements whose rank lies outside 1 to Ultimo are skipped.
    for (int orden = 1; orden <= OrdenControlado::Ultimo; ++orden)
        for (const TObjeto* o : objetos)
            if (o->OrdenControlado() == orden)
                o->AnadirTextosControlados(salida, textos);
    return textos;
}
