#pragma once
// The elements a data dialog edits, the first one and then the others selected with it.
#include <vector>

class TObjeto;

template <class T>
std::vector<TObjeto*> ElementosEditados(T* primero, const std::vector<T*>& otros)
{
    std::vector<TObjeto*> editados;
    editados.reserve(otros.size() + 1);
    editados.push_back(primero);
    editados.insert(editados.end(), otros.begin(), otros.end());
    return editados;
}
