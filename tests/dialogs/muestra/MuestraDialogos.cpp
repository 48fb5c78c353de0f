// The program's main window with a desk holding the elements whose data dialogs exist, for a
// look at the dialogs on a real screen through the elements' pop-ups. It prints each element's
// centre in screen coordinates, so that a pointer can be sent there.
#include "Muestra.h"
#include <cstdio>

#include "model/NodoPerdidaPresion.h"
#include "model/Turbina.h"
#include "model/TurboGrupo.h"
#include "model/UnionDireccional.h"
#include "shell/FrmDesk.h"

namespace {

void Poblar(TfrmDesk* desk)
{
    std::vector<std::pair<const char*, TObjeto*>> objetos;
    for (int i = 0; i < 3; ++i) {
        auto* u = new TUnionDireccional(desk, 150 + 150 * i, 150);
        u->NumId = i + 1;
        u->Datos.VelocidadFin2 = 10.0f * float(i + 1);
        objetos.push_back({"union", u});
    }
    auto* nodo = new TNodoPerdidaPresion(desk, 150, 350, TNodoPerdidaPresion::kTipoLaminar);
    nodo->NumId = 3;
    objetos.push_back({"perdida", nodo});
    auto* grupo = new TTurboGrupo(desk, 350, 350);
    grupo->NumId = 12;
    objetos.push_back({"turbogrupo", grupo});
    auto* turbina = new TTurbina(desk, nullptr, 550, 350, 0);
    turbina->NumId = 4;
    objetos.push_back({"turbina", turbina});
    desk->ActualizarDibujo();
    ImprimirCentros(desk, objetos);
}

} // namespace

int main(int argc, char** argv)
{
    return EjecutarMuestra(argc, argv, [](TfrmDesk* desk, const std::vector<std::string>&) { Poblar(desk); });
}
