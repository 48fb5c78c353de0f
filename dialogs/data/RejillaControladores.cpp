/*
 * Fills a property grid with one row per controller link, pairing the text of the driving block
 * with a list of variables.
 */
#include "dialogs/data/RejillaControladores.h"

#include "dialogs/data/RejillaPropiedades.h"
#include "platform/Messages.h"
#include "widgets/AdvStringGrid.h"

using namespace platform;

namespace {
constexpr int kAnchoValor = 136;
} // namespace

void PrepararRejillaControladores(TAdvStringGrid& sg, const std::vector<std::unique_ptr<stEnlaceControlador>>& enlaces,
                                  int primerTexto, const std::vector<std::string>& variables, int nota)
{
    PrepararRejillaPropiedades(sg, static_cast<int>(enlaces.size()), kAnchoValor);
    sg.SetWithMemo(true);
    const std::string textoNota = LoadStr(nota);
    int fila = 1;
    for (const auto& enlace : enlaces) {
        sg.SetCells(0, fila, TextoEnlaceControlador(*enlace, primerTexto).value_or(""));
        // The bound address lies inside the link, not in the vector of pointers, so it holds for
        // as long as the link itself lives.
        sg.AddCombo(1, fila, &enlace->Variable, enlace->Variable, textoNota, variables);
        ++fila;
    }
    AjustarAltoRejilla(sg);
}
