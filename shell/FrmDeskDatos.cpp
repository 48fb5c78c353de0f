// The desk's data commands: where an element's pop-up entry meets its data dialog.
#include "dialogs/data/FrmDefinirCoefsAjusteRendTurbina.h"
#include "dialogs/data/FrmDefinirDatosTurboGrupo.h"
#include "dialogs/data/FrmDefinirDatosUnionDireccional.h"
#include "dialogs/data/FrmDefinirPerdidaPresion.h"
#include "dialogs/data/FrmDefinirRendTurbinaFija.h"
#include "model/NodoPerdidaPresion.h"
#include "model/Turbina.h"
#include "model/TurboGrupo.h"
#include "model/UnionDireccional.h"
#include "shell/FrmDesk.h"

// Laminar and turbulent loss nodes are one class: they are edited together.
void TfrmDesk::mnuNodoConPerdidaPresionClick()
{
    // DefinirDatos is an overloaded name, so it goes in through a generic lambda: the overload is
    // picked inside it, from the type of n.
    DefinirDatosDe<TNodoPerdidaPresion>(327, [](auto* n, const auto& otros, QWidget* v) {
        return DefinirDatos(n, otros, v);
    });
}

void TfrmDesk::mnuDatosUnionDireccionalClick()
{
    DefinirDatosDe<TUnionDireccional>(397, [](auto* u, const auto& otras, QWidget* v) {
        return DefinirDatos(u, otras, v);
    });
}

// This command and the next both work on TTurbina, so the element's class cannot tell their
// dialogs apart; the opener's name does, DefinirRendFijo here with 345.
void TfrmDesk::mnuRendTurbinaClick()
{
    DefinirDatosDe<TTurbina>(345, [](auto* t, const auto& otras, QWidget* v) { return DefinirRendFijo(t, otras, v); });
}

void TfrmDesk::mnuCoefsAjusteRendTurbinaClick()
{
    // Same class as above, but with 365 and its own opener: change number and opener together.
    DefinirDatosDe<TTurbina>(365, [](auto* t, const auto& otras, QWidget* v) {
        return DefinirCoefsAjusteRend(t, otras, v);
    });
}

void TfrmDesk::mnuDefinirDatosTurboGrupoClick()
{
    // Back to the shared DefinirDatos name, resolved by the type of g.
    DefinirDatosDe<TTurboGrupo>(391, [](auto* g, const auto& otros, QWidget* v) { return DefinirDatos(g, otros, v); });
}
