#pragma once
// Which of a list of element classes an element belongs to, found with dynamic_cast once per
// class of element met and remembered by its type_info: a network holds thousands of elements
// of a few dozen classes, and a pass that asks each element for several classes otherwise
// pays a failed dynamic_cast (a walk of the class hierarchy comparing type names) per question.
//
// TClasesElemento<TTubo, TNodoBase> clases;
// if (TTubo* t = clases.Como<TTubo>(objeto)) ...   // as dynamic_cast<TTubo*>(objeto)
//
// Every class listed derives from TObjeto without virtual inheritance, so the pointer the
// answer gives is the static_cast of the element's own pointer.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "model/Objeto.h"

template <class... Clases>
class TClasesElemento {
    static_assert(sizeof...(Clases) <= 32, "one bit per class in a 32-bit mask");

public:
    template <class T>
    T* Como(TObjeto* objeto)
    {
        return objeto && (Marcas(*objeto) & Bit<T>()) ? static_cast<T*>(objeto) : nullptr;
    }
    template <class T>
    const T* Como(const TObjeto* objeto)
    {
        return Como<T>(const_cast<TObjeto*>(objeto));
    }

private:
    template <class T>
    static constexpr std::uint32_t Bit()
    {
        static_assert((std::is_same_v<T, Clases> || ...), "a class the list does not hold");
        std::size_t i = 0, posicion = 0;
        ((std::is_same_v<T, Clases> ? posicion = i : 0, ++i), ...);
        return std::uint32_t(1) << posicion;
    }

    std::uint32_t Marcas(const TObjeto& objeto)
    {
        const std::type_info* clase = &typeid(objeto);
        if (clase == ultima_)
            return marcasUltima_;
        std::uint32_t marcas = 0;
        bool conocida = false;
        for (const auto& [tipo, m] : conocidas_)
            if (tipo == clase) {
                marcas = m;
                conocida = true;
                break;
            }
        if (!conocida) {
            marcas = ((dynamic_cast<const Clases*>(&objeto) ? Bit<Clases>() : 0) | ...);
            conocidas_.emplace_back(clase, marcas);
        }
        ultima_ = clase;
        marcasUltima_ = marcas;
        return marcas;
    }

    std::vector<std::pair<const std::type_info*, std::uint32_t>> conocidas_;
    const std::type_info* ultima_ = nullptr;
    std::uint32_t marcasUltima_ = 0;
};
