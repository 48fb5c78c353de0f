/*
 * Edits two values per EGR valve: the discharge coefficient, bound straight to its field, and an
 * angle increase that is worked out for the dialog. The increase lives in incrementos_ while the
 * grid edits it, and EscribirDatos turns it back into end angles.
 */
#include "dialogs/data/FrmDefinirDatosValvulaEGR.h"

#include "model/ValvulaEGR.h"

TfrmDefinirDatosValvulaEGR::TfrmDefinirDatosValvulaEGR(TValvulaEGR* valvula, bool* aceptado,
                                                       const std::vector<TValvulaEGR*>& otras, QWidget* parent)
    : TfrmDatosUnion(aceptado, parent)
{
    using V = TValvulaEGR;
    PrepararRejilla(1400, valvula->NumId, 2, 120, 355);
    EnlazarFilas<V>(sgDatos, *valvula, otras,
                    {
                        {1401, 1403, [](V& v) -> TPunteroDato { return &v.Datos.CdAbierta; }, "0.######"},
                        {1402, 1404, [this](V& v) -> TPunteroDato { return Incremento(v); }, "0.######"},
                    });
    TerminarRejilla(4, Editados(valvula, otras), !otras.empty());
}

// Angle 1 less angle 2: the first event's end less its start.
float* TfrmDefinirDatosValvulaEGR::Incremento(TValvulaEGR& v)
{
    // Only the first event is read: a start of 10 and an end of 50 give 40. On writing, a second
    // event starting at 200 then ends at 240, whatever its end was.
    incrementos_.emplace_back(&v, v.Datos.AnguloFinal1 - v.Datos.AnguloInicial1);
    return &incrementos_.back().second;
}

void TfrmDefinirDatosValvulaEGR::EscribirDatos()
{
    for (const auto& [v, incremento] : incrementos_) {
        v->Datos.AnguloFinal1 = v->Datos.AnguloInicial1 + incremento;
        v->Datos.AnguloFinal2 = v->Datos.AnguloInicial2 + incremento;
    }
}

bool DefinirDatos(TValvulaEGR* valvula, const std::vector<TValvulaEGR*>& otras, QWidget* padre)
{
    return AbrirDialogoUnion<TfrmDefinirDatosValvulaEGR>(valvula, otras, padre);
}
