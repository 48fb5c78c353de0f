// The desk's parametric-study commands: the "Parametric study variables..." entries of the
// element pop-ups, and the study itself, whose run group files open in run-control windows.
#include <set>

#include "model/DepositoVolCte.h"
#include "model/Ejecucion.h"
#include "model/Motor.h"
#include "model/NodoBase.h"
#include "model/Tubo.h"
#include "model/Turbina.h"
#include "model/TurboGrupo.h"
#include "model/UnionADepositoBase.h"
#include "model/Venturi.h"
#include "platform/UiDriver.h"
#include "runs/FrmControlEjecuciones.h"
#include "runs/FrmCrearEstudioParam.h"
#include "runs/FrmSelVarEstudioParam.h"
#include "shell/DestinoDesk.h"
#include "shell/FrmDesk.h"
#include "shell/FrmPrincipal.h"

namespace {

constexpr int kDescripcion = 399;

// The clicked element of class T with the other selected elements of its class.
template <class T>
auto ConOtros()
{
    return [](T* pulsado, const std::vector<T*>& otros, QWidget* ventana) {
        const std::vector<TObjeto*> objetos(otros.begin(), otros.end());
        return DefinirVariablesEstudio(pulsado, &objetos, ventana);
    };
}

// The clicked element alone, whatever else is selected.
template <class T>
auto Solo()
{
    return [](T* pulsado, const std::vector<T*>&, QWidget* ventana) {
        return DefinirVariablesEstudio(pulsado, nullptr, ventana);
    };
}

} // namespace

void TfrmDesk::mnuDefinirVariablesEstParametricoNodoBaseClick()
{
    DefinirDatosDe<TNodoBase>(kDescripcion, ConOtros<TNodoBase>());
}

void TfrmDesk::mnuDefinirVariablesEstParametricoTuboClick()
{
    DefinirDatosDe<TTubo>(kDescripcion, ConOtros<TTubo>());
}

void TfrmDesk::mnuDefinirVariablesEstParametricoDepositoVolCteClick()
{
    DefinirDatosDe<TDepositoVolCte>(kDescripcion, ConOtros<TDepositoVolCte>());
}

void TfrmDesk::mnuDefinirVariablesEstParametricoTurbinaClick()
{
    DefinirDatosDe<TTurbina>(kDescripcion, ConOtros<TTurbina>());
}

void TfrmDesk::mnuDefinirVariablesEstParametricoVenturiClick()
{
    DefinirDatosDe<TVenturi>(kDescripcion, ConOtros<TVenturi>());
}

void TfrmDesk::mnuDefinirVariablesEstParametricoUnionADepositoBaseClick()
{
    DefinirDatosDe<TUnionADepositoBase>(kDescripcion, ConOtros<TUnionADepositoBase>());
}

void TfrmDesk::mnuDefinirVariablesEstParametricoTurboGrupoClick()
{
    DefinirDatosDe<TTurboGrupo>(kDescripcion, Solo<TTurboGrupo>());
}

void TfrmDesk::mnuDefinirVariablesEstParametricoEjecucionClick()
{
    DefinirDatosDe<TEjecucion>(kDescripcion, Solo<TEjecucion>());
}

void TfrmDesk::mnuDefinirVariablesEstParametricoMotorClick()
{
    DefinirDatosDe<TMotor>(kDescripcion, Solo<TMotor>());
}

// A study writes over none of these: another open project's files are as much the user's own as
// this one's.
std::vector<std::string> TDestinoDesk::FicherosProyecto()
{
    std::vector<std::string> ficheros = {desk_.NombreFicheroPCS, desk_.NombreFicheroDatos};
    if (TfrmPrincipal* principal = desk_.Principal())
        for (TfrmDesk* otro : principal->Desks())
            if (otro != &desk_) {
                ficheros.push_back(otro->NombreFicheroPCS);
                ficheros.push_back(otro->NombreFicheroDatos);
            }
    return ficheros;
}

void TfrmDesk::CrearEstudioParametrico(const std::string& ficheroExe)
{
    (void)ficheroExe;  // the run-control windows take the main window's executable setting
    const std::vector<TObjeto*> objetos = BuscarObjetosPorTipo<TObjeto>();
    std::set<std::string> ficherosGrupo;
    TDestinoDesk destino(*this);
    {
        TfrmCrearEstudioParam ventana(VentanaDialogos(), destino, NombreFicheroDatos, ficherosGrupo, objetos);
        platform::Ui().ShowModal(&ventana);
    }
    // The study's variables and values the window changed are one step.
    GuardarDeshacerSiCambiado(platform::LoadStr(kDescripcion));
    for (const std::string& fichero : ficherosGrupo) {
        TfrmControlEjecuciones* control = principal_->NuevoControlEjecuciones();
        control->showNormal();
        control->CargarFicheroGrupo(fichero);
    }
}
