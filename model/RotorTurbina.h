#pragma once
// TRotorTurbina: a turbine connection, the rotor: the outlet through which a pipe leaves a turbine's volume.
#include "model/UnionTurbina.h"

class TRotorTurbina : public TUnionTurbina {
public:
    static constexpr std::int16_t kTipo = 35;
    static constexpr int kNombreClase = 8600;

    // A new connection; see TUnionADepositoBase for the arguments.
    TRotorTurbina(TDesk* desk, std::int32_t orden, std::uint8_t ubicacion, std::uint8_t lado,
                 TDepositoBase* secundario, TDepositoBase* principal);
    // A connection read from the project stream (type code already read), versions 1 to 4.
    TRotorTurbina(TDesk* desk, platform::Stream& stream, const std::vector<TObjeto*>& leidos,
                 const TGestorReferenciasPCS* gestor = nullptr);

    // Datos and IdTipo from another rotor of a turbine; nothing from any other element.
    void CopiarDatos(TObjeto* objeto) override;
};

// Makes the connection available to the desk's tool 35, to the project reader and to the
// volumes that create connections on themselves.
void RegistrarRotorTurbina();
