#pragma once
// TNodoPerdidaPresion: joins two pipes through a concentrated pressure loss given by one
// coefficient, laminar (type code 17) or turbulent (18). The coefficient is a study variable.
#include <cstdint>
#include <string>
#include <vector>

#include "model/NodoBase.h"
#include "model/VarEstParametrico.h"

class TNodoPerdidaPresion : public TNodoBase {
public:
    static constexpr std::int16_t kTipoLaminar = 17;
    static constexpr std::int16_t kTipoTurbulenta = 18;
    static constexpr int kNombreClase = 7300;

    TNodoPerdidaPresion(TDesk* desk, std::int32_t x, std::int32_t y, std::int16_t tipo);
    TNodoPerdidaPresion(TDesk* desk, platform::Stream& stream, std::int16_t tipo);

    float CoefPerdida = 0;  // multiplier of the pressure jump across the node
    stVarEstParametrico<float> VarCoefPerdida;

    std::string ObtenerNombreTipo() override;
    void ObtenerTextoAyuda() override;
    void Guardar(platform::Stream& stream) override;
    void ObtenerVariablesParametricas(std::vector<stVarEstParametricoBase*>& variables) override;
    // Its coefficient: the pressure jump it multiplies is never turned around.
    stFilasLimitadas FilasLimitadas() override;
    // "7" followed by the ordinal among the laminar nodes, or by the ordinal plus 5 among the
    // turbulent ones. Another type code reports message 7301 and gives 0.
    std::int32_t ObtenerCodigoContorno() override;
    // The same code for a node of that type code at that ordinal, for a pass that counts the
    // ordinals itself.
    static std::int32_t CodigoContorno(std::int16_t tipo, std::int32_t ordinal);

private:
    void VincularVariable();
};

void RegistrarNodosPerdidaPresion();
