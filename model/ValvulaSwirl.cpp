#include "model/ValvulaSwirl.h"

#include "model/RegistroUnion.h"
#include "platform/Text.h"

using namespace platform;

TValvulaSwirl::TValvulaSwirl(TDesk* desk, std::int32_t orden, std::uint8_t ubicacion, std::uint8_t lado,
                             TDepositoBase* secundario, TDepositoBase* principal)
    : TUnionBloqueDatos(desk, orden, ubicacion, lado, secundario, principal)
{
    Recolocar();
}

TValvulaSwirl::TValvulaSwirl(TDesk* desk, Stream& stream, const std::vector<TObjeto*>& leidos,
                             const TGestorReferenciasPCS* gestor)
    : TUnionBloqueDatos(desk, stream, leidos, gestor)
{
    Recolocar();
}

std::string TValvulaSwirl::ObtenerNombreTipo() { return "VALVULA_SWIRL"; }

void TValvulaSwirl::ObtenerTextoAyuda()
{
    constexpr long double kMiligramos = 1e6L;  // kg to mg
    auto linea = [](int mensaje, long double valor) {
        return LoadStr(mensaje) + ": " + FormatFloat("0.#####", valor) + "\n";
    };
    SetHint(linea(3801, Datos.CdAbierta) + linea(3802, Datos.CombustibleMinimoApertura * kMiligramos) +
            linea(3803, Datos.CombustibleMaximoCierre * kMiligramos));
}

void RegistrarValvulasSwirl() { RegistrarUnion<TValvulaSwirl>(); }

// The fuel masses are kept in kg per stroke and shown in mg.
stFilasLimitadas TValvulaSwirl::FilasLimitadas()
{
    stFilasLimitadas f{13517, NumId};
    f.Fila(3801, Datos.CdAbierta, magnitud::kCoefDescarga);
    // The case file writes each fuel mass twice: the copy the dialog keeps equal to it as well.
    f.Fila(3802, Datos.CombustibleMinimoApertura, magnitud::kMasa, 1.0e6L)
        .Campos.push_back(&Datos.CombustibleMinimoAperturaCopia);
    f.Fila(3803, Datos.CombustibleMaximoCierre, magnitud::kMasa, 1.0e6L).Campos.push_back(&Datos.CombustibleMaximoCierreCopia);
    f.Libre(32207, Datos.Reservado, "kept as it was read, for the case file: no dialog shows it");
    return f;
}
