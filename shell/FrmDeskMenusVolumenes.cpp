// The pop-ups of plenums, variable-volume plenums, cylinders and engines, and their commands.
#include <QAction>
#include <QMenu>
#include <typeinfo>

#include "dialogs/desk/FrmDefinirTipoNuevaUnion.h"
#include "model/Cilindro.h"
#include "model/DepositoVolCte.h"
#include "model/DepositoVolVariable.h"
#include "model/Motor.h"
#include "model/UnionDireccional.h"
#include "model/Venturi.h"
#include "model/Turbina.h"
#include "platform/UiDriver.h"
#include "shell/FrmDesk.h"

using namespace platform;

namespace {
// What a selected member of the plenum family leaves of the plenum pop-up: the one submenu of
// its own class, and whether connections can be created on it.
struct stClaseDeposito {
    // Compared with typeid, so it matches this exact class and not those derived from it.
    const std::type_info* Clase;
    // Must be one of the names in kSubmenusDeposito, or the popup would hide all four submenus for
    // this class.
    const char* Submenu;
    // A single selected element with false here disables creation for the whole selection.
    bool CreaUniones;
};
const stClaseDeposito kClasesDeposito[] = {
    {&typeid(TDepositoVolCte), "mnuDepositoVolCte", true},
    {&typeid(TVenturi), "mnuVenturi", false},
    {&typeid(TUnionDireccional), "mnuUnionDireccional", false},
    {&typeid(TTurbina), "mnuTurbina", false},
};
// The submenus that the popup first shows again and then hides according to the selection.
const char* const kSubmenusDeposito[] = {"mnuDepositoVolCte", "mnuTurbina", "mnuVenturi", "mnuUnionDireccional"};

// The texts of a controller link's caption in the engine's and the cylinder's messages.
constexpr int kTextosControlMotor = 19157;
constexpr int kTextosControlCilindro = 24702;
} // namespace

// Starts from everything shown and enabled, then lets each selected element take away what does
// not suit it. What remains is common to the whole selection: a venturi and a turbine together
// hide each other's submenu, so none of the four is left.
void TfrmDesk::mnuDepositoVolCteBasePopup()
{
    // The actions keep their state between openings, so what an earlier selection hid has to be
    // restored first.
    for (const char* s : kSubmenusDeposito)
        Mostrar(s, true);
    Habilitar("mnuCrearUnionDepositoVolCte", true);
    Habilitar("mnuEliminarDepositoVolCteBase", true);
    const int cuenta = DeseleccionarOtrosTipos<TDepositoVolCteBase>();
    std::vector<TDepositoVolCteBase*> seleccionados;
    BuscarObjetosPorTipo<TDepositoVolCteBase>(seleccionados, true, true);
    for (const TDepositoVolCteBase* d : seleccionados)
        for (const stClaseDeposito& c : kClasesDeposito) {
            if (typeid(*d) != *c.Clase)
                continue;
            if (!c.CreaUniones)
                Habilitar("mnuCrearUnionDepositoVolCte", false);
            // Compared as std::string because comparing the two pointers would test addresses, not
            // names.
            for (const char* s : kSubmenusDeposito)
                if (std::string(s) != c.Submenu)
                    Mostrar(s, false);
        }
    // Aligning needs at least two elements, so that one can move to the position of another.
    Habilitar("mnuAlinearIzqDepositoVolCteBase", cuenta >= 2);
    Habilitar("mnuAlinearSupDepositoVolCteBase", cuenta >= 2);
}

void TfrmDesk::mnuDepositoVolCteClick()
{
    std::vector<TDepositoVolCte*> depositos;
    BuscarObjetosPorTipo<TDepositoVolCte>(depositos, true, true);
    bool conCompresor = false;
    // One selected plenum with a compressor is enough to show the entry.
    for (const TDepositoVolCte* d : depositos)
        conCompresor = conCompresor || d->Compresor;
    Mostrar("mnuDesacoplarCompresorDeDeposito", conCompresor);
}

// The venturi's own number, not its element number.
void TfrmDesk::mnuDefinirNumIdVenturiClick()
{
    auto* venturi = dynamic_cast<TVenturi*>(ObjetoMenu());
    if (venturi && venturi->AsignarNumId(-9999))
        GuardarDeshacer(LoadStr(kNumeroManual));
}

void TfrmDesk::mnuDepositoVolVariablePopup()
{
    const int cuenta = DeseleccionarOtrosTipos<TDepositoVolVariable>();
    Habilitar("mnuAlinearIzqDepositoVolVariable", cuenta >= 2);
    Habilitar("mnuAlinearSupDepositoVolVariable", cuenta >= 2);
}

void TfrmDesk::mnuCilindroPopup()
{
    // Checked before the selection is touched: if the clicked element is not a cylinder,
    // everything stays as it was.
    auto* pulsado = dynamic_cast<TCilindro*>(ObjetoMenu());
    if (!pulsado)
        return;
    DeseleccionarOtrosTipos<TCilindro>();
    std::vector<TCilindro*> otros;
    BuscarObjetosPorTipoExcepto<TCilindro>(otros, true, true, pulsado);
    bool conMotor = pulsado->ObtenerMotor() != nullptr;
    int cuenta = 0;
    for (TCilindro* c : otros) {
        // Cylinders of another kind than the clicked one leave the selection, so the commands that
        // follow act on a single kind.
        if (c->TipoObjeto != pulsado->TipoObjeto)
            c->AsignarSeleccionado(false);
        // Reads the flag again after the line above may have cleared it, so that a cylinder just
        // dropped affects neither the count nor conMotor.
        if (!c->Seleccionado)
            continue;
        ++cuenta;
        conMotor = conMotor || c->ObtenerMotor();
    }
    // Enabled as soon as the clicked cylinder or one of those still selected has an engine.
    Habilitar("mnuDesacoplarDeMotor", conMotor);
    Habilitar("mnuAlinearIzqCilindros", cuenta >= 2);
    Habilitar("mnuAlinearSupCilindros", cuenta >= 2);
    SubmenuControladores("mnuDesacoplarControladoresCilindro", pulsado, kTextosControlCilindro);
}

void TfrmDesk::mnuMotorPopup()
{
    auto* motor = dynamic_cast<TMotor*>(ObjetoMenu());
    if (!motor)
        return;
    // The engine commands work on the clicked engine alone, so any other selection is dropped
    // before it is selected.
    DeseleccionarTodo();
    motor->AsignarSeleccionado(true);
    // With fewer than two cylinders there is no order to define.
    Habilitar("mnuDefinirOrdenEncendidoMotor4T", motor->ContarCilindros() > 1);
    SubmenuControladores("mnuDesacoplarControladores", motor, kTextosControlMotor);
}

// Asks once for the kind, side, location and number of connections, then creates that many on each
// selected T. With two volumes selected and a number of 3, six connections are created under one
// undo step.
template <class T>
void TfrmDesk::CrearUnionesEnSeleccionados(std::int32_t tipoPropietario)
{
    // The dialog writes its answers through pointers to these locals. They start at false and
    // zero, so a dialog that leaves them alone creates nothing.
    bool aceptado = false;
    std::int32_t numero = 0;
    std::uint8_t ubicacion = 0, lado = 0;
    std::uint16_t tipo = 0;
    {
        // Only the kinds this program can create are offered.
        TfrmDefinirTipoNuevaUnion dialogo(
            tipoPropietario, [](std::uint16_t codigo) { return ExisteUnionADeposito(static_cast<std::int16_t>(codigo)); },
            &aceptado, &numero, &ubicacion, &lado, &tipo, this);
        // Modal, so the answers are final when it returns; the inner block then destroys the
        // dialog before the elements change.
        Ui().ShowModal(&dialogo);
    }
    // Leaves before any change, so no undo step is recorded.
    if (!aceptado)
        return;
    std::vector<T*> volumenes;
    BuscarObjetosPorTipo<T>(volumenes, true, true);
    for (T* v : volumenes)
        for (std::int32_t i = 0; i < numero; ++i)
            v->CrearUnionADeposito(static_cast<std::int16_t>(tipo), lado, ubicacion);
    GuardarDeshacer(LoadStr(360));
    ActualizarDibujo();
}

void TfrmDesk::mnuCrearUnionDepositoVolCteClick()
{
    CrearUnionesEnSeleccionados<TDepositoVolCte>(TDepositoVolCte::kTipo);
}

void TfrmDesk::mnuCrearUnionDepositoVolVariableClick()
{
    CrearUnionesEnSeleccionados<TDepositoVolVariable>(TDepositoVolVariable::kTipo);
}

void TfrmDesk::mnuCrearUnionCilindroClick()
{
    // The kind offered to the dialog comes from the clicked cylinder, since cylinders have more
    // than one TipoObjeto; the plenums pass the constant of their class.
    if (TObjeto* cilindro = ObjetoMenu())
        CrearUnionesEnSeleccionados<TCilindro>(cilindro->TipoObjeto);
}

void TfrmDesk::mnuEliminarDepositoVolCteBaseClick() { EliminarSeleccionados<TDepositoVolCteBase>(323); }
void TfrmDesk::mnuEliminarDepositoVolVariableClick() { EliminarSeleccionados<TDepositoVolVariable>(323); }
void TfrmDesk::mnuEliminarCilindroClick() { EliminarSeleccionados<TCilindro>(340); }
void TfrmDesk::mnuEliminarMotorClick() { EliminarSeleccionados<TMotor>(338); }

void TfrmDesk::mnuDesacoplarDeMotorClick()
{
    // An undo step is recorded if ParaSeleccionados reports that it found cylinders to act on.
    if (ParaSeleccionados<TCilindro>([](TCilindro* c) { c->AsignarMotor(nullptr); }))
        GuardarDeshacer(LoadStr(388));
}

void TfrmDesk::mnuNuevoCilindroClick()
{
    auto* motor = dynamic_cast<TMotor*>(ObjetoMenu());
    if (!motor)
        return;
    // The cylinder class has to match the engine's kind: a TMotor4T takes a TCilindro4T and a
    // TMotor2T a TCilindro2T. Any other kind gets a message and no cylinder.
    if (motor->TipoObjeto == TMotor4T::kTipo)
        new TCilindro4T(this, motor, 0, 0);
    else if (motor->TipoObjeto == TMotor2T::kTipo)
        new TCilindro2T(this, motor, 0, 0);
    else
        MessageBox(LoadStr(404), LoadStr(401), MB_ICONERROR | MB_TASKMODAL);
    GuardarDeshacer(LoadStr(339));
}
