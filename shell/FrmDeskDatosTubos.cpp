// The desk's data commands of pipes.
#include "dialogs/data/FrmDefinirDatosTubo.h"
#include "model/Tubo.h"
#include "shell/FrmDesk.h"

void TfrmDesk::mnuDefinirTuboClick()
{
    DefinirDatosDe<TTubo>(328, [](auto* t, const auto& otros, QWidget* v) { return DefinirDatos(t, otros, v); });
}
