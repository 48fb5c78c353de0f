// The program's main window with a desk of plenums and their connections: a plenum with a reed
// valve (a three-point inlet list) and a rotary disc, a throttle valve with four lift rows, a
// variable-volume plenum and a venturi. It prints each element's centre in screen
// coordinates, so that a pointer can be sent there.
#include "Muestra.h"

#include "model/DepositoVolCte.h"
#include "model/DepositoVolVariable.h"
#include "model/DiscoRotativo.h"
#include "model/Lamina.h"
#include "model/TiposObjeto.h"
#include "model/ValvulaMariposa.h"
#include "model/Venturi.h"
#include "shell/FrmDesk.h"

namespace {

void Poblar(TfrmDesk* desk)
{
    auto* plenum = new TDepositoVolCte(desk, 300, 250);
    plenum->NumId = 1;
    auto* lamina = static_cast<TLamina*>(plenum->CrearUnionADeposito(TLamina::kTipo, 1, 0));
    lamina->NumId = 2;
    lamina->CdEntrantes = {0.55f, 0.62f, 0.7f};
    lamina->CdSalientes = {0.5f};
    auto* mariposa = static_cast<TValvulaMariposa*>(CrearObjetoPorTipo(desk, TValvulaMariposa::kTipo, 450, 450));
    mariposa->NumId = 3;
    mariposa->DiametroReferencia = 0.05f;
    for (int i = 0; i < 4; ++i)
        mariposa->Levantamientos.push_back({float(i) * 0.25f, 0.2f * float(i + 1), 0.18f * float(i + 1)});
    auto* disco = static_cast<TDiscoRotativo*>(plenum->CrearUnionADeposito(TDiscoRotativo::kTipo, 1, 0));
    disco->NumId = 4;
    auto* variable = new TDepositoVolVariable(desk, 650, 250);
    variable->NumId = 5;
    variable->Datos.Carrera = 0.086f;
    auto* venturi = new TVenturi(desk, 650, 500);
    venturi->NumId = 6;
    desk->ActualizarDibujo();
    const TObjetosMuestra objetos = {{"plenum", plenum},     {"lamina", lamina},     {"mariposa", mariposa},
                                     {"disco", disco},       {"variable", variable}, {"venturi", venturi}};
    ImprimirCentros(desk, objetos);
}

} // namespace

int main(int argc, char** argv)
{
    return EjecutarMuestra(argc, argv, [](TfrmDesk* desk, const std::vector<std::string>&) { Poblar(desk); });
}
