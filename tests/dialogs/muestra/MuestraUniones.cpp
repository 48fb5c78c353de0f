// The program's main window with a desk of connections to volumes whose data dialogs exist: a
// cam valve with a five-row flow-coefficient table and a lift law, a waste-gate valve with its
// control pipes, and a second plenum to drop a connection on. It prints each element's centre
// in screen coordinates, so that a pointer can be sent there.
#include "Muestra.h"
#include <cmath>
#include <cstdio>

#include "model/Controlador.h"
#include "model/DepositoVolCte.h"
#include "model/Puerto.h"
#include "model/NodoADeposito.h"
#include "model/Tubo.h"
#include "model/Valvula.h"
#include "model/ValvulaWasteGate.h"
#include "shell/FrmDesk.h"

namespace {

void Poblar(TfrmDesk* desk)
{
    auto* plenum = new TDepositoVolCte(desk, 300, 250);
    plenum->NumId = 1;
    auto* otro = new TDepositoVolCte(desk, 650, 250);
    otro->NumId = 2;
    auto* valvula = static_cast<TValvula*>(plenum->CrearUnionADeposito(TValvula::kTipo, 1, 0));
    valvula->NumId = 3;
    valvula->Datos.Diametro = 0.035f;
    valvula->Datos.DiametroReferencia = 0.03f;
    valvula->Datos.PasoAngulo = 10;
    valvula->Datos.IntervaloLevantamiento = 1;
    for (int i = 0; i < 5; ++i)
        valvula->CoefFlujo.push_back({0.1f * float(i + 1), 0.09f * float(i + 1), 0.02f * float(i)});
    for (int i = 0; i <= 24; ++i)
        valvula->Levantamientos.push_back(9.0f * float(std::sin(3.14159265 * i / 24.0)));
    auto* pid = new TControlador(desk, 300, 120);
    valvula->AnadirControlador(TValvula::kVariableLevantamiento, pid->ObtenerPuertoSalida());
    auto* wasteGate = static_cast<TValvulaWasteGate*>(plenum->CrearUnionADeposito(TValvulaWasteGate::kTipo, 0, 0));
    wasteGate->NumId = 4;
    auto* conexion = static_cast<TNodoADeposito*>(plenum->CrearUnionADeposito(TNodoADeposito::kTipo, 1, 0));
    conexion->NumId = 5;
    for (int i = 0; i < 2; ++i) {
        auto* t = new TTubo(desk, 300 + 200 * i, 550, nullptr, nullptr);
        t->NumId = 4 + 3 * i;
        if (i == 1)
            wasteGate->Datos.IdTuboControl = t->IdTubo;
    }
    desk->ActualizarDibujo();
    const TObjetosMuestra objetos = {
        {"valvula", valvula}, {"wastegate", wasteGate}, {"conexion", conexion}, {"plenum2", otro}};
    ImprimirCentros(desk, objetos);
}

} // namespace

int main(int argc, char** argv)
{
    return EjecutarMuestra(argc, argv, [](TfrmDesk* desk, const std::vector<std::string>&) { Poblar(desk); });
}
