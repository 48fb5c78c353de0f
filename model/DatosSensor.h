#pragma once
// One sensor signal that control elements can read from an element: whether it is on, its
// gain and its time constant. Stored as 12 bytes: the flag, 3 filler bytes (written as
// zeros), two float32.
#include <cstddef>

#include "model/FilasLimitadas.h"
#include "model/RangoValido.h"

namespace platform {
class Stream;
}

struct stSensor {
    bool Activado = false;
    float Ganancia = 1.0f;
    float ConstanteTiempo = 0.0f;  // s to reach 63 % of the final value
};

stSensor LeerSensor(platform::Stream& stream);
void EscribirSensor(platform::Stream& stream, const stSensor& sensor);

// The labels of a sensor dialog's gain and time-constant columns.
constexpr int kEtiquetaGananciaSensor = 4710;
constexpr int kEtiquetaConstanteSensor = 4711;

// The time constants of an element's sensors, as their dialog's column shows them: a delay, never
// negative; and their gains, named free: a gain may turn the measure's sign. The caller adds
// each sensor to both.
struct stFilasSensores {
    stFilaLimitada& Constantes;
    stFilaLibre& Ganancias;
};
inline stFilasSensores FilasSensores(stFilasLimitadas& f)
{
    stFilaLibre& ganancias = f.Libre(kEtiquetaGananciaSensor, "a gain may turn the measure's sign");
    return {f.Columna(kEtiquetaConstanteSensor, magnitud::kTiempo), ganancias};
}
template <class S>
void AnadirSensores(const stFilasSensores& filas, S* primero, std::size_t cuantos)
{
    for (std::size_t i = 0; i < cuantos; ++i) {
        filas.Constantes.Campos.push_back(&primero[i].ConstanteTiempo);
        filas.Ganancias.Campos.push_back(&primero[i].Ganancia);
    }
}
