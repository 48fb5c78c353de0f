#pragma once
// TNodoSimple: one class for the nine simple node kinds, told apart by the type code, which
// can change after creation: union of two pipes (0), branch (1), atmosphere end (10),
// reservoir end (12), anechoic end (15), closed end (16), undefined node (24),
// external-calculation end (40) and external connection (58).
#include <cstdint>
#include <string>

#include "model/Composicion.h"
#include "model/NodoBase.h"

using stCompInicialNodoSimple = stComposicion;

struct stDatosNodoSimple {
    float CoefPerdidas;     // 0 closed, 1 completely open
    float Presion;          // bar
    float Temperatura;      // degrees C
    std::int32_t ModeloEscape;  // 0 no, 1 yes
    float EspesorPared;     // mm
    float Conductancia;     // W/m/K
};
static_assert(sizeof(stDatosNodoSimple) == 24, "stored as 24 bytes");

class TNodoSimple : public TNodoBase {
public:
    // A new node, drawn with the number given (a builder that knows the number draws it once).
    TNodoSimple(TDesk* desk, std::int32_t x, std::int32_t y, std::int16_t tipo, std::int32_t numId = 0);
    TNodoSimple(TDesk* desk, platform::Stream& stream, std::int16_t tipo);

    stCompInicialNodoSimple CompInicial{};
    stDatosNodoSimple Datos{};
    std::int32_t NumConexionExterna = 0;

    static constexpr int kNombreClase = 7100;

    std::string ObtenerNombreTipo() override;
    void Recolocar() override;
    // Recolocar draws only its own picture, from its frame up: it may wait while a stream is read.
    bool ImagenAplazable() const override { return true; }
    void ObtenerTextoAyuda() override;
    // The rows of its data dialogs that limit their values.
    stFilasLimitadas FilasLimitadas() override;
    void Guardar(platform::Stream& stream) override;
    // Reports message 7101 for kinds without a code, then fails with the conversion error.
    std::int32_t ObtenerCodigoContorno() override;
    bool VisibleEnModoResultadosET() const override { return false; }
    // An external-calculation connection's own number.
    stNumeroPropio NumeroPropio() override;

    // MaxTubos from the type code; pipes beyond the new maximum are destroyed.
    void AsignarMaxTubos();
    // Opens the node-type dialog on a copy of the type code; when accepted the node takes the
    // chosen kind. Returns the dialog's modal result.
    std::int32_t DefinirTipo();
    // Takes the other node's kind; nothing with nullptr.
    void CopiarTipo(TNodoSimple* otro);
    bool ComprobarFraccionMasica(bool especiesDetalladas, bool conCombustible) const;
};

// Makes the simple node kinds available to the desk's tools and to the project reader.
void RegistrarNodosSimples();
