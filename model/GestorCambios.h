#pragma once
// Values that moved from one element class to another between versions of the project
// stream. While an old stream is read, old records deposit the moved values in named slots and
// the new owners register the fields that must receive them; after the whole stream is read
// the values are written into the registered fields. Each desk owns one manager.
#include <array>
#include <cstdint>
#include <vector>

template <typename T>
struct Cambio {
    std::vector<T> Valor;        // only the first entry counts
    std::vector<T*> Destinos;    // fields that receive the value
    std::vector<bool*> Indicadores;  // fields set true when the value is not zero

    void AnadirValor(T valor) { Valor.push_back(valor); }
    void AnadirDestino(T* destino) { Destinos.push_back(destino); }
    void AnadirIndicador(bool* indicador) { Indicadores.push_back(indicador); }

    void Aplicar()
    {
        if (Valor.empty() || Destinos.empty())
            return;
        const T valor = Valor.front();
        for (T* d : Destinos)
            *d = valor;
        if (valor != T{})
            for (bool* i : Indicadores)
                *i = true;
        Reiniciar();
    }
    void Reiniciar()
    {
        Valor.clear();
        Destinos.clear();
        Indicadores.clear();
    }
};

class TGestorCambios {
public:
    // From the run settings of versions up to 7 to the turbo groups of versions up to 3.
    Cambio<std::int32_t> CambioEntero;
    // From the turbo groups of versions up to 3 to compressors (0, 1) and turbines (2, 3).
    std::array<Cambio<bool>, 6> CambiosBool;
    // From the compressors of version 1 to the turbo groups of versions up to 3.
    Cambio<float> CambioReal1;
    Cambio<float> CambioReal2;
    Cambio<bool> CambioBool;
    // The Courant number, from the run settings of versions up to 11 to the pipes of versions
    // up to 7.
    Cambio<float> CambioReal3;

    // Applies every slot, in the order above.
    void Aplicar();
    // Empties every slot.
    void Reiniciar();
};
