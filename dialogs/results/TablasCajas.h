#pragma once
// Small builders for the tables of the check-box dialogs: the flag a box binds, given as a
// member or as a position in a record of flag bytes, and the number that follows the caption.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "dialogs/results/DialogoCajas.h"
#include "model/Objeto.h"

namespace tablascajas {

// A one-byte flag read as the boxes read it.
inline bool* Bandera(std::uint8_t* byte) { return reinterpret_cast<bool*>(byte); }
inline bool* Bandera(bool* flag) { return flag; }

template <class T>
std::function<bool*(T&)> Campo(bool T::*campo)
{
    return [campo](T& e) { return &(e.*campo); };
}

// Flag k of a record kept as an array of bytes or of bools.
template <class T, class B, std::size_t N>
std::function<bool*(T&)> Posicion(std::array<B, N> T::*registro, std::size_t k)
{
    return [registro, k](T& e) { return Bandera(&(e.*registro)[k]); };
}

// The element's number within its kind.
template <class T>
std::function<std::int32_t(const T&)> NumeroPropio(std::int32_t T::*numero)
{
    return [numero](const T& e) { return e.*numero; };
}

// The element number of the desk.
template <class T>
std::function<std::int32_t(const T&)> NumeroElemento()
{
    return [](const T& e) { return static_cast<const TObjeto&>(e).NumId; };
}

// Boxes bound to the record's flags 0, 1, 2 ... in the order given.
template <class T, class B, std::size_t N>
std::vector<stCaja<T>> EnOrden(std::array<B, N> T::*registro, std::initializer_list<std::pair<const char*, int>> cajas)
{
    std::vector<stCaja<T>> v;
    std::size_t k = 0;
    for (const auto& [nombre, etiqueta] : cajas)
        v.push_back({nombre, etiqueta, Posicion<T>(registro, k++)});
    return v;
}

} // namespace tablascajas
