#pragma once
// TNumerador: what the numbering walk of a network carries. It hands out the next number of
// each kind (nodes, plenums, pipes, cylinders, each from 1) and keeps the nodes still to be
// visited: the frontier, visited fewest unnumbered pipes first, and the reservoir ends, which
// are visited last. The walk starts at an engine's cylinders; each family's Numerar takes its
// number and passes the walk on to its neighbours. It lives for one numbering command and
// owns none of the elements it holds.
#include <cstdint>
#include <vector>

class TNodoBase;

class TNumerador {
public:
    std::int32_t NumNodos = 0;
    std::int32_t NumDepositos = 0;
    std::int32_t NumTubos = 0;
    std::int32_t NumCilindros = 0;
    std::vector<TNodoBase*> Frontera;
    std::vector<TNodoBase*> ExtremosRemanso;
    // True while Numerar itself calls a waiting node.
    bool Drenando = false;
    // The first pass walks the exhaust side, the second the intake side.
    bool PrimeraPasada = true;

    std::int32_t SiguienteNumeroNodo() { return ++NumNodos; }
    std::int32_t SiguienteNumeroDeposito() { return ++NumDepositos; }
    std::int32_t SiguienteNumeroTubo() { return ++NumTubos; }
    std::int32_t SiguienteNumeroCilindro() { return ++NumCilindros; }
    // Gives back the plenum number just taken by a plenum that gave it up, so that plenum
    // numbers stay without gaps.
    void DevolverNumeroDeposito() { --NumDepositos; }
    // Queues a node to visit: reservoir ends in their own list, every other node in the
    // frontier; a node already in its list is not added again.
    void AnadirNodo(TNodoBase* nodo);
    // Visits the waiting nodes until both lists are empty.
    void Numerar();
};
