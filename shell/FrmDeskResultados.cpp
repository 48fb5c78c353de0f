// The desk's result-request commands: mean, instantaneous and space-time results and sensors of
// the clicked element and the other selected elements of its class, and the run's result
// settings. An accepted dialog is one undo step.
#include "dialogs/results/FrmDefinirResEjecucion.h"
#include "dialogs/results/FrmDefinirResEspacioTemporales.h"
#include "dialogs/results/FrmDefinirResInstant.h"
#include "dialogs/results/FrmDefinirResMedios.h"
#include "dialogs/results/FrmDefinirResMediosMotor4T.h"
#include "dialogs/results/FrmDefinirResTubo.h"
#include "dialogs/results/FrmDefinirSensores.h"
#include "dialogs/results/FrmDefinirSensoresTubo.h"
#include "dialogs/results/FrmObtenerResEspacioTemporales.h"
#include "model/Cilindro.h"
#include "model/Compresor.h"
#include "model/CompresorTornillo.h"
#include "model/Controlador.h"
#include "model/Decisor.h"
#include "model/DepositoVolCte.h"
#include "model/DepositoVolVariable.h"
#include "model/Ejecucion.h"
#include "model/Motor.h"
#include "model/NodoADeposito.h"
#include "model/Sensor.h"
#include "model/Tabla1D.h"
#include "model/Tubo.h"
#include "model/TurboGrupo.h"
#include "model/Turbina.h"
#include "model/UnionADepositoBase.h"
#include "model/Venturi.h"
#include "platform/Messages.h"
#include "shell/FrmDesk.h"

namespace {

// Tells Pedir when to redraw the desk once the dialog has closed: No leaves the drawing alone,
// TrasAceptar redraws only if the dialog was accepted, Siempre redraws on Cancel as well.
enum class TRedibujo { No, TrasAceptar, Siempre };

// Opens abrir(clicked, others, window) on the clicked T and the other selected Ts, both taken
// as V; saves the undo snapshot when accepted and redraws the desk as asked.
template <class T, class V = T, class Abrir>
void Pedir(TfrmDesk& desk, int descripcion, Abrir abrir, TRedibujo redibujo = TRedibujo::No)
{
    // A menu object that is missing or not a T makes the cast null, so the command ends with no
    // dialog, no undo step and no redraw, even under TRedibujo::Siempre.
    auto* pulsado = dynamic_cast<T*>(desk.ObjetoMenu());
    if (!pulsado)
        return;
    // The list is typed V because that is what the dialog function takes, but the search filters
    // by T. With T = TDepositoVolCteBase and V = TDepositoBase, it holds base pointers to members
    // of the constant-volume family only. The clicked element is excluded because it goes to the
    // dialog as its own argument.
    std::vector<V*> otros;
    desk.BuscarObjetosPorTipoExcepto<T>(otros, true, true, pulsado);
    // V has to be T itself or a base of it. Its choice also picks the overload abrir calls, since
    // both the element and the list reach the dialog function as V.
    const bool aceptado = abrir(static_cast<V*>(pulsado), otros, desk.VentanaDialogos());
    if (aceptado)
        desk.GuardarDeshacer(platform::LoadStr(descripcion));
    // For the pipe commands this works out as follows: cancelling the mean results (Siempre) saves
    // no step but still redraws, while cancelling the space-time results (TrasAceptar) does
    // neither.
    if (redibujo == TRedibujo::Siempre || (redibujo == TRedibujo::TrasAceptar && aceptado))
        desk.ActualizarDibujo();
}

// An overloaded function name cannot be passed where a template deduces its parameter type, so
// each dialog function is wrapped in a generic lambda. The overload is then resolved inside, once
// the types of the element and the list are known.
const auto kMedios = [](auto* e, const auto& otros, QWidget* v) { return DefinirResMedios(e, otros, v); };
const auto kInstant = [](auto* e, const auto& otros, QWidget* v) { return DefinirResInstant(e, otros, v); };
const auto kEspacioTemporales = [](auto* e, const auto& otros, QWidget* v) {
    return DefinirResEspacioTemporales(e, otros, v);
};
// A class works with one of these wrappers only if its dialog header declares an overload for V
// and a list of V; otherwise the command that uses it fails to compile.
const auto kSensores = [](auto* e, const auto& otros, QWidget* v) { return DefinirSensores(e, otros, v); };

// The engine and the run settings edit the clicked element alone.
template <class T, class Abrir>
void PedirSolo(TfrmDesk& desk, int descripcion, Abrir abrir)
{
    // The && operators fix the order: the dialog opens only on an element of class T, and the step
    // is saved only if the dialog returns true. Other selected elements are ignored and nothing is
    // redrawn here.
    if (auto* pulsado = dynamic_cast<T*>(desk.ObjetoMenu()); pulsado && abrir(pulsado, desk.VentanaDialogos()))
        desk.GuardarDeshacer(platform::LoadStr(descripcion));
}

} // namespace

// Pipes: the mean and instantaneous commands redraw the desk also after Cancel.
void TfrmDesk::mnuDefinirSensoresTuboClick() { Pedir<TTubo>(*this, 329, kSensores); }
void TfrmDesk::mnuResMediosTuboClick() { Pedir<TTubo>(*this, 331, kMedios, TRedibujo::Siempre); }
void TfrmDesk::mnuResInstantTuboClick() { Pedir<TTubo>(*this, 332, kInstant, TRedibujo::Siempre); }
void TfrmDesk::mnuResEspacioTemporalesTuboClick()
{
    // Unlike the two pipe commands above, this one redraws only after the dialog is accepted.
    Pedir<TTubo>(*this, 333, kEspacioTemporales, TRedibujo::TrasAceptar);
}

// The constant-volume plenum family, whatever the clicked member's class.
void TfrmDesk::mnuDefinirSensoresDepositoVolCteBaseClick()
{
    // Sensors and space-time results go through the TDepositoBase overload, shared with the
    // variable-volume plenums. The mean and instantaneous commands leave V at its default and so
    // use the overload for TDepositoVolCteBase.
    Pedir<TDepositoVolCteBase, TDepositoBase>(*this, 361, kSensores);
}
void TfrmDesk::mnuResMediosDepositoVolCteBaseClick() { Pedir<TDepositoVolCteBase>(*this, 395, kMedios); }
void TfrmDesk::mnuResInstantDepositoVolCteBaseClick() { Pedir<TDepositoVolCteBase>(*this, 321, kInstant); }
void TfrmDesk::mnuResEspacioTemporalesDepositoVolCteBaseClick()
{
    Pedir<TDepositoVolCteBase, TDepositoBase>(*this, 322, kEspacioTemporales);
}

void TfrmDesk::mnuDefinirSensoresTurbinaClick() { Pedir<TTurbina>(*this, 22300, kSensores); }
void TfrmDesk::mnuResMediosTurbinaClick() { Pedir<TTurbina>(*this, 392, kMedios); }
void TfrmDesk::mnuResInstantTurbinaClick() { Pedir<TTurbina>(*this, 348, kInstant); }

void TfrmDesk::mnuDefinirSensoresVenturiClick() { Pedir<TVenturi>(*this, 337, kSensores); }
void TfrmDesk::mnuResMediosVenturiClick() { Pedir<TVenturi>(*this, 372, kMedios); }
void TfrmDesk::mnuResultadosInstantaneosVenturiClick() { Pedir<TVenturi>(*this, 334, kInstant); }

void TfrmDesk::mnuDefinirSensoresDepositoVolVariableClick()
{
    // Same base overload and same message, 361, as the constant-volume command; only the class
    // that filters the clicked and selected elements differs.
    Pedir<TDepositoVolVariable, TDepositoBase>(*this, 361, kSensores);
}
void TfrmDesk::mnuResMediosDepositoVolVariableClick() { Pedir<TDepositoVolVariable>(*this, 395, kMedios); }
void TfrmDesk::mnuResInstantDepositoVolVariableClick() { Pedir<TDepositoVolVariable>(*this, 321, kInstant); }
void TfrmDesk::mnuResEspacioTemporalesDepositoVolVariableClick()
{
    Pedir<TDepositoVolVariable, TDepositoBase>(*this, 322, kEspacioTemporales);
}

void TfrmDesk::mnuDefinirSensoresCilindroClick() { Pedir<TCilindro>(*this, 362, kSensores); }
void TfrmDesk::mnuResMediosCilindroClick() { Pedir<TCilindro>(*this, 342, kMedios); }
void TfrmDesk::mnuResInstantCilindroClick() { Pedir<TCilindro>(*this, 341, kInstant); }
void TfrmDesk::mnuResEspacioTemporalesCilindroClick()
{
    // Cylinders share the plenums' space-time overload through TDepositoBase, but the undo step is
    // described by message 343 instead of 322.
    Pedir<TCilindro, TDepositoBase>(*this, 343, kEspacioTemporales);
}

void TfrmDesk::mnuDefinirSensoresMotorClick()
{
    // PedirSolo calls abrir with two arguments, the element and the window, so the wrappers above,
    // which also expect a list, cannot be used here.
    PedirSolo<TMotor>(*this, 358, [](TMotor* m, QWidget* v) { return DefinirSensores(m, v); });
}
void TfrmDesk::mnuResMediosMotorClick()
{
    PedirSolo<TMotor>(*this, 344, [](TMotor* m, QWidget* v) { return DefinirResMedios(m, v); });
}

void TfrmDesk::mnuDefinirSensoresTurboGrupoClick() { Pedir<TTurboGrupo>(*this, 382, kSensores); }
void TfrmDesk::mnuResMediosTurboGrupoClick() { Pedir<TTurboGrupo>(*this, 349, kMedios); }
void TfrmDesk::mnuResInstantTurboGrupoClick() { Pedir<TTurboGrupo>(*this, 394, kInstant); }

void TfrmDesk::mnuDefinirResultadosEjecucionClick()
{
    PedirSolo<TEjecucion>(*this, 374, [](TEjecucion* e, QWidget* v) { return DefinirResultados(e, v); });
}
void TfrmDesk::mnuDefinirResEspacioTemporalesClick()
{
    // This is the two-argument overload for the run settings, not the one with a list that
    // kEspacioTemporales calls for pipes, plenums and cylinders.
    PedirSolo<TEjecucion>(*this, 373, [](TEjecucion* e, QWidget* v) { return DefinirResEspacioTemporales(e, v); });
}

// Connections to plenums; the sensors are those of a node-to-plenum connection only.
void TfrmDesk::mnuDefinirSensoresUnionADepositoBaseClick() { Pedir<TNodoADeposito>(*this, 22301, kSensores); }
// The mean and instantaneous commands accept a connection of any class derived from
// TUnionADepositoBase. On one that is not a TNodoADeposito, the sensors command above returns
// without a dialog.
void TfrmDesk::mnuResMediosUnionADepositoBaseClick() { Pedir<TUnionADepositoBase>(*this, 369, kMedios); }
void TfrmDesk::mnuResInstantUnionADepositoBaseClick() { Pedir<TUnionADepositoBase>(*this, 370, kInstant); }
void TfrmDesk::mnuResMediosUnionEntreDepositosClick()
{
    // The elements are filtered by the same class as in mnuResMediosUnionADepositoBaseClick, so
    // the type alone cannot select this dialog; the lambda names its function explicitly.
    Pedir<TUnionADepositoBase>(*this, 22302, [](auto* u, const auto& otros, QWidget* v) {
        return DefinirResMediosUnionEntreDepositos(u, otros, v);
    });
}
void TfrmDesk::mnuResInstantUnionEntreDepositosClick()
{
    Pedir<TUnionADepositoBase>(*this, 22303, [](auto* u, const auto& otros, QWidget* v) {
        return DefinirResInstantUnionEntreDepositos(u, otros, v);
    });
}

void TfrmDesk::mnuResMediosCompresorTornilloClick() { Pedir<TCompresorTornillo>(*this, 384, kMedios); }
void TfrmDesk::mnuResInstantCompresorTornilloClick() { Pedir<TCompresorTornillo>(*this, 383, kInstant); }
void TfrmDesk::mnuResultadosMediosCompresorClick() { Pedir<TCompresor>(*this, 393, kMedios); }
void TfrmDesk::mnuResultadosInstantaneosCompresorClick() { Pedir<TCompresor>(*this, 346, kInstant); }

// From here on, each command has its own message number for the undo description, so the steps of
// different classes stay distinguishable in the text.
void TfrmDesk::mnuResMediosSensorClick() { Pedir<TSensor>(*this, 22319, kMedios); }
void TfrmDesk::mnuResInstantSensorClick() { Pedir<TSensor>(*this, 22318, kInstant); }
void TfrmDesk::mnuResMediosControladorClick() { Pedir<TControlador>(*this, 22320, kMedios); }
void TfrmDesk::mnuResInstantControladorClick() { Pedir<TControlador>(*this, 22315, kInstant); }
void TfrmDesk::mnuResMediosTabla1DClick() { Pedir<TTabla1D>(*this, 22321, kMedios); }
void TfrmDesk::mnuResInstantTabla1DClick() { Pedir<TTabla1D>(*this, 22316, kInstant); }
void TfrmDesk::mnuResMediosDecisorClick() { Pedir<TDecisor>(*this, 22322, kMedios); }
void TfrmDesk::mnuResInstantDecisorClick() { Pedir<TDecisor>(*this, 22317, kInstant); }
