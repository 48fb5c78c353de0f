#pragma once
// TMapaTurbina: the map of a variable-geometry turbine, one curve (TCurvaRegTurbina) per rack
// position, each with its angle and its measured points. The turbine stores the map in its
// record and the map reads and writes its own text file.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Stream;
}

struct stPtoLinRendTurbina {
    float Regimen = 0;       // turbocharger speed, rps/sqrt(K)
    float RelExpansion = 0;  // expansion ratio, total to static
    float Gasto = 0;         // corrected mass flow, kg/s sqrt(K)/MPa
    float Rendimiento = 0;
};

class TCurvaRegTurbina {
public:
    // Whether the record, which keeps the rack position as a float and reads it back as an
    // integer, gives this position back unchanged.
    static bool RackGuardable(std::int32_t posicion);

    std::int32_t Reservado = 0;  // kept by the turbine's record only
    std::int32_t PosicionRack = 0;
    float Angulo = 0;
    std::vector<stPtoLinRendTurbina> Puntos;

    std::int32_t ContarPuntos() const { return static_cast<std::int32_t>(Puntos.size()); }
};

class TMapaTurbina {
public:
    TMapaTurbina() = default;
    TMapaTurbina(const TMapaTurbina& otro);
    TMapaTurbina& operator=(const TMapaTurbina& otro);
    TMapaTurbina(TMapaTurbina&&) noexcept = default;
    TMapaTurbina& operator=(TMapaTurbina&&) noexcept = default;
    ~TMapaTurbina();

    std::vector<std::unique_ptr<TCurvaRegTurbina>> Curvas;

    // Replaces the curves by n new empty ones (none for n <= 0); returns n.
    std::int32_t CrearCurvas(std::int32_t n);
    bool TieneCurvas() const { return !Curvas.empty(); }
    std::int32_t ContarCurvas() const { return static_cast<std::int32_t>(Curvas.size()); }
    // The curve at that 0-based position; null outside the map.
    TCurvaRegTurbina* ObtenerCurva(std::int32_t indice) const;
    // Every curve's points by speed, then expansion ratio; points equal in both keep their order.
    void OrdenarCurvas();

    // The map's form in the turbine's record: int32 curve count; per curve int32 reserved,
    // the rack position as a float, the angle, int32 point count and the points of 16 bytes.
    // Leer sorts the points and replaces the map only once the whole form was read; a count
    // that cannot fit in what is left, or a rack position that is not a finite 32-bit value,
    // raises EReadError and leaves the map as it was.
    void Leer(platform::Stream& stream);
    void Escribir(platform::Stream& stream) const;

    // The map file, taken whole or refused: a refused read shows message 9106 with the file,
    // the line and why, and leaves the map as it was. A map whose file its reading would refuse
    // is not written (message 9107 with why); a failed write shows message 9107 and leaves the
    // old file.
    bool LeerFichero(const std::string& fichero);
    // The file's text, read as LeerFichero reads it; motivo (when given) says why it was refused.
    bool LeerTexto(const std::string& texto, std::string* motivo = nullptr);
    bool EscribirFichero(const std::string& fichero) const;
    std::string TextoFichero() const;
};
