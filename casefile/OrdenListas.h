#pragma once
// An order of one kind's elements that keeps the order of every list given. The case file lists
// some kinds in the order of the desk it was written from (result groups, space-time lists,
// external-calculation sections, the connections block's data types), each list the desk's order
// of the elements it names; the import puts the kind on its desk in an order all of them agree
// with, so that the file written from the import lists them as the file read did.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace ordenlistas {

// The elements are 0 to n-1, numbered in the order in which they go where the lists leave a
// choice. Each list gives elements in the order they keep; an element a list gives twice stands
// where it is first given.
using TLista = std::vector<std::size_t>;

struct stProblema {
    std::size_t Elementos = 0;
    // When not empty, each element's group, from 1 (0 for none): the groups are opened in their
    // order, a group's first element standing before the first of the next group, as the
    // connections block lists each data type where the desk has its first connection.
    std::vector<std::int32_t> Grupos;
};

struct stResultado {
    // Every element, when Completo; otherwise those placed before none could stand next, and
    // GrupoSiguiente is the group that had to be opened then.
    std::vector<std::size_t> Orden;
    bool Completo = false;
    std::int32_t GrupoSiguiente = 0;
};

// The order that keeps every list, taking at each place the lowest element that may stand there.
stResultado Ordenar(const stProblema& problema, const std::vector<TLista>& listas);

// The order that keeps the firm lists, and of the others each that still holds with those kept
// before it, in their order. Not Completo when the firm lists alone do not hold.
stResultado OrdenarConPreferidas(const stProblema& problema, const std::vector<TLista>& firmes,
                                 const std::vector<TLista>& preferidas);

} // namespace ordenlistas
