/*
 * Gives the exhaust-gas recirculation valve its hint, its limited rows and its registration. The
 * data block is read by the base template, so both constructors only have to place the drawing
 * once the base is built.
 */
#include "model/ValvulaEGR.h"

#include "model/RegistroUnion.h"
#include "platform/Text.h"

using namespace platform;

TValvulaEGR::TValvulaEGR(TDesk* desk, std::int32_t orden, std::uint8_t ubicacion, std::uint8_t lado,
                         TDepositoBase* secundario, TDepositoBase* principal)
    : TUnionBloqueDatos(desk, orden, ubicacion, lado, secundario, principal)
{
    Recolocar();
}

TValvulaEGR::TValvulaEGR(TDesk* desk, Stream& stream, const std::vector<TObjeto*>& leidos,
                         const TGestorReferenciasPCS* gestor)
    : TUnionBloqueDatos(desk, stream, leidos, gestor)
{
    Recolocar();
}

std::string TValvulaEGR::ObtenerNombreTipo() { return "VALVULA_EGR"; }

void TValvulaEGR::ObtenerTextoAyuda()
{
    // Takes the first event alone: an end of 7380 and a start of 7200 show 180, while the default
    // angles, all 7200, show 0.
    const long double incremento = static_cast<long double>(Datos.AnguloFinal1) - Datos.AnguloInicial1;
    SetHint(LoadStr(1401) + ": " + FormatFloat("0.######", Datos.CdAbierta) + "\n" + LoadStr(1402) + ": " +
            FormatFloat("0.######", incremento) + "\n");
}

void RegistrarValvulasEGR() { RegistrarUnion<TValvulaEGR>(); }

// The data dialog: the open valve's discharge coefficient, and how far the closing comes after
// the opening.
stFilasLimitadas TValvulaEGR::FilasLimitadas()
{
    stFilasLimitadas f{13528, NumId};
    f.Fila(1401, Datos.CdAbierta, magnitud::kCoefDescarga);
    stDatosValvulaEGR& d = Datos;
    stFilaLibre& angulos =
        f.Libre(1402, "worked out from the two events' stored angles when the dialog opens: no value of its own");
    // The row has no field of its own, so it lists the four angles it comes from, the end before
    // the start for each event.
    angulos.Campos = {&d.AnguloFinal1, &d.AnguloInicial1, &d.AnguloFinal2, &d.AnguloInicial2};
    f.Libre(32207, d.Reservado, "kept as it was read, for the case file: no dialog shows it");
    return f;
}
