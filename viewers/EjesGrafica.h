#pragma once
// The three axes of a graph window (X, left Y, right Y): shown range, tick range, step, number
// format, scale exponent and automatic flag; the automatic range rule; and the axis block of
// the graph, axis and monitoring files.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/LectorTexto.h"

struct stEjeGrafica {
    float Minimo = 0;  // shown range
    float Maximo = 0;
    float Desde = 0;   // tick range: the first tick and the value ticks run up to
    float Hasta = 0;
    float Paso = 0;
    std::string Formato = "0.###";
    std::int32_t Exponente = 0;
    bool Automatico = true;
    // The decimals of the labels are the program's, not the user's: with an automatic range
    // the labels then take as many more decimals as neighbouring ticks need to differ.
    bool DecimalesAutomaticos = true;

    // The shown range becomes the tick range (drops a zoom).
    void MostrarRangoMarcas()
    {
        Minimo = Desde;
        Maximo = Hasta;
    }
};

enum EjeGrafica { kEjeX = 0, kEjeY1 = 1, kEjeY2 = 2 };
using EjesGrafica = std::array<stEjeGrafica, 3>;

// The number format each axis of a new window starts with (X, left Y, right Y).
inline const char* const kFormatoInicial[3] = {"0.#", "0.###", "0.###"};

// The extremes of values for an automatic range: the first finite value given sets both, and
// each later one widens them; non-finite values are left out. (Starting from fixed seeds would
// put every range of values beyond the seeds, pressures in Pa above one bar among them, far
// from its curves.)
class TExtremos {
public:
    void Anadir(float v)
    {
        if (!(v - v == 0))  // neither infinite nor NaN
            return;
        if (Vacio || v < Desde)
            Desde = v;
        if (Vacio || v > Hasta)
            Hasta = v;
        Vacio = false;
    }
    // The smallest and largest finite value of v; a list without values counts as the value 0.
    void AnadirLista(const std::vector<float>& v);
    // No finite value given yet (Desde and Hasta are then 0).
    bool Vacio = true;
    float Desde = 0;
    float Hasta = 0;
};

// The automatic tick range and step of an axis from the extremes of its curves' values
// (sinCurvas: 0 to 1; curves without a finite value count as the value 0). Equal ends widen
// (by a twentieth on each side, or 0 to 10 at 0).
void AsignarRangoAutomatico(stEjeGrafica& eje, const TExtremos& extremos, bool sinCurvas);
// Widens a range with equal ends as the automatic rule does, the smaller end first whatever the
// value's sign. The ends stay finite floats and apart: near the float's largest magnitude the
// range moves inward, keeping its width, and a value too small to widen by a twentieth takes its
// neighbouring floats as ends.
void EnsancharRangoNulo(float& desde, float& hasta);

// The most decimals the program gives a label of its own.
constexpr int kMaxDecimalesEtiqueta = 15;
// What an axis set by hand may hold, as its dialog takes it: at most this many steps between its
// ends, and a scale exponent within plus or minus this.
constexpr long double kMaxIntervalosEje = 50;
constexpr int kMaxExponenteEje = 10;

// Whether a range set by hand is one the axis dialog accepts: 0 when it is, 11207 when its ends
// are equal or crossed or its step is not above 0, 11209 when its ends lie more than
// kMaxIntervalosEje steps apart (the messages the dialog shows).
int RangoManualRechazado(float desde, float hasta, float paso);
// Whether the axis holds what the axis dialog would accept (its range checked when it is set by
// hand) and a format the program gives labels: "0." followed by at most kMaxDecimalesEtiqueta "#".
bool EjeAdmisible(const stEjeGrafica& eje);

// The six lines of the axis block, each real the shortest text that reads back as the same float.
std::string TextoBloqueEjes(const EjesGrafica& ejes);
// Reads the axis block into ejes whole, line by line (TLectorTexto::PorLineas): false, and ejes
// unchanged, when the text ends or holds something unreadable before the block is complete, a
// line holds other values than its own, or an axis the axis dialog would refuse
// (EjeAdmisible); with alFinal, also when anything but white space follows the block or the
// block's last line has lost its line break (TLectorTexto::TomarSaltoFinal). Numbers
// are whole words a float or a 32-bit integer holds (TLectorTexto::RealPalabra, EnteroPalabra).
// A format read other than the axis's starting one counts as the user's own decimals. The
// reader's Motivo says on which line and why a block is refused (an axis refused: the block's
// first line).
constexpr int kMensajeEjeRechazado = 31856;
constexpr int kMensajeTrasUltimo = 31857;
bool LeerBloqueEjes(TLectorTexto& lector, EjesGrafica& ejes, bool alFinal = false);
