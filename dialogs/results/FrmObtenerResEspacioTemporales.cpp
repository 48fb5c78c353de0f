/*
 * Describes a dialog with a single box bound to the ObtenerResET flag and opens it for pipes or
 * for plenums through the shared AbrirDialogoCajas.
 */
#include "dialogs/results/FrmObtenerResEspacioTemporales.h"

#include "dialogs/results/TablasCajas.h"
#include "model/DepositoBase.h"
#include "model/Tubo.h"

using namespace tablascajas;

namespace {
// One template serves both kinds because each class has a member named ObtenerResET; a further
// element kind needs that member and its own dialog class.
template <class T>
stTablaCajas<T> Tabla()
{
    return {4600, {}, {{nullptr, {"chkObtenerResEspacioTemporales", 4601, Campo(&T::ObtenerResET)}, {}, {}}}, false};
}
const stTablaCajas<TTubo> kTubo = Tabla<TTubo>();
const stTablaCajas<TDepositoBase> kDeposito = Tabla<TDepositoBase>();
} // namespace

bool DefinirResEspacioTemporales(TTubo* tubo, const std::vector<TTubo*>& otros, QWidget* padre)
{
    return AbrirDialogoCajas<TfrmObtenerResEspacioTemporalesTubo>(kTubo, tubo, otros, padre, Elementos(tubo, otros));
}

bool DefinirResEspacioTemporales(TDepositoBase* deposito, const std::vector<TDepositoBase*>& otros, QWidget* padre)
{
    return AbrirDialogoCajas<TfrmObtenerResEspacioTemporalesDepositoBase>(kDeposito, deposito, otros, padre,
                                                                         Elementos(deposito, otros));
}
