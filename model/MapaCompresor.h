#pragma once
// TMapaCompresor: the curve form of a compressor map. A reference state, a speed range with a
// step and a corrected mass-flow range with an interval make a regular grid: one speed line
// (TCurvaRegCompresor) per speed, each holding one compression ratio per mass-flow point, its
// surge point, its mass flow at compression ratio 1 and a list of efficiency points. Mass flows
// are in kg/s, speeds in rpm. The compressor stores the map in its record and the map reads and
// writes its own text file.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Stream;
}

struct stPtoMapaCompresor {
    float Gasto = 0;
    float RelCompresion = 0;
};

struct stPtoLinRendCompresor {
    float Gasto = 0;
    float Rendimiento = 0;
};

// What the reading of a map file or a case file makes of an efficiency pair: a point of the
// speed line (its mass flow above 0), the zero pair that pads a shorter line up to the map's
// longest, or a point the reading rule would drop (a mass flow below 0, or 0 with an
// efficiency), which a reader refuses instead of losing it.
enum class TParRendimiento { Punto, Relleno, Perdido };
TParRendimiento ClasificarParRendimiento(const stPtoLinRendCompresor& par);
// Why a lost pair is refused: "an efficiency point of mass flow -1 would be dropped: ...".
std::string MotivoParRendimientoPerdido(const stPtoLinRendCompresor& par);

class TCurvaRegCompresor {
public:
    // A line at the given speed with puntos grid points, mass flow i = primero + intervalo × i
    // and compression ratio 0; no efficiency points.
    TCurvaRegCompresor(std::int32_t puntos, float intervalo, float primero, float regimen);

    float GastoRc1 = 0;
    float Regimen = 0;
    float GastoBombeo = 0;
    float RelCompresionBombeo = 0;
    std::vector<stPtoMapaCompresor> Puntos;
    std::vector<stPtoLinRendCompresor> PuntosRendimiento;

    std::int32_t ContarPuntosRend() const { return static_cast<std::int32_t>(PuntosRendimiento.size()); }
    // By mass flow, ascending; points of equal mass flow keep their order.
    void OrdenarPuntosRend();
    // The line's compression ratio at mass flow x, linear between the measured grid points
    // and the point (GastoRc1, 1); 0 outside them.
    float InterpolarOrdenada(float x) const;
};

class TMapaCompresor {
public:
    TMapaCompresor() = default;
    TMapaCompresor(const TMapaCompresor& otro);
    TMapaCompresor& operator=(const TMapaCompresor& otro);
    TMapaCompresor(TMapaCompresor&&) noexcept = default;
    TMapaCompresor& operator=(TMapaCompresor&&) noexcept = default;
    ~TMapaCompresor();

    std::int32_t PuntosPorCurva = 0;
    float PresionReferencia = 0;     // bar
    float TemperaturaReferencia = 0; // °C
    float RegimenMinimo = 0;
    float RegimenMaximo = 0;
    float SaltoRegimen = 0;
    float GastoMinimo = 0;
    float GastoMaximo = 0;
    float IntervaloGasto = 0;
    std::vector<std::unique_ptr<TCurvaRegCompresor>> Curvas;  // by increasing speed

    // Stores the header and builds the grid anew: every old line is dropped.
    void IniciarMapa(float presionReferencia, float temperaturaReferencia, float regimenMinimo,
                     float regimenMaximo, float saltoRegimen, float gastoMinimo, float gastoMaximo,
                     float intervaloGasto);

    std::int32_t ContarCurvas() const { return static_cast<std::int32_t>(Curvas.size()); }
    // The line at that 0-based position; null outside the map.
    TCurvaRegCompresor* ObtenerCurva(std::int32_t indice) const;
    // Speed range, step, largest mass flow and interval all above 0 (the smallest mass flow may be 0).
    bool EsValido() const;
    std::int32_t ContarPuntosRendimientoMax() const;
    // Sorts every line's efficiency points; returns the number of lines.
    std::int32_t OrdenarCurvas();
    // The surge compression ratio at a speed, linear between the two lines around it (the
    // first such pair); 0 when no pair of lines holds the speed.
    float InterpolarRelCompresionBombeo(float regimen) const;

    // Whether the lines are the grid the header gives: as many lines as its speeds give, each
    // with as many grid points as its mass flows give. The compressor's record and the case file
    // hold the header and then the lines, and are read by those counts; a header changed apart
    // from its lines breaks this until IniciarMapa builds them again.
    bool CurvasSegunCabecera() const;
    // Why the lines are not that grid, in the user's words ("The speed and mass-flow ranges of
    // its curve map give 3 speed lines of 4 points, while the map holds 2 ...").
    std::string MotivoCurvasApartadas() const;

    // The map's form in the compressor's record. Leer replaces the map only once the whole
    // form was read; a damaged form (a header whose grid cannot fit in what is left, a range
    // or step that is not finite) raises EReadError and leaves the map as it was. Escribir
    // writes nothing of a map whose lines are not its header's grid (it would not read back)
    // and raises EWriteError saying why.
    void Leer(platform::Stream& stream);
    void Escribir(platform::Stream& stream) const;

    // The map file, taken whole or refused: a refused read shows message 7402 with the file,
    // the line and why, and leaves the map as it was. A map whose file its reading would refuse
    // is not written (message 7403 with why); a failed write shows message 7403 and leaves the
    // old file. Both return whether they succeeded.
    bool LeerFichero(const std::string& fichero);
    // The file's text, read as LeerFichero reads it; motivo (when given) says why it was refused.
    bool LeerTexto(const std::string& texto, std::string* motivo = nullptr);
    bool EscribirFichero(const std::string& fichero) const;
    // The file's text, as EscribirFichero writes it.
    std::string TextoFichero() const;

    // The number of lines and of points per line that IniciarMapa makes of a header, clamped
    // to the 32-bit range.
    static std::int64_t LineasDeRango(float regimenMinimo, float regimenMaximo, float saltoRegimen);
    static std::int64_t PuntosDeRango(float gastoMinimo, float gastoMaximo, float intervaloGasto);
};
