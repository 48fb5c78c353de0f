// The program's main window with a desk of pipes, for a look at the pipe data dialog on a real
// screen through the pipes' pop-ups: an exhaust pipe with sections, layers and FCT, an exhaust
// port (the cylinder-head box), an intake pipe (the duct-type question) and three intake pipes
// whose initial wall temperatures differ. It prints each pipe's centre in screen coordinates.
#include "Muestra.h"
#include <cstdio>

#include "model/Tubo.h"
#include "shell/FrmDesk.h"

namespace {

TTubo* Tubo(TfrmDesk* desk, int x, int y, std::int8_t tipo, std::int32_t numero)
{
    auto* t = new TTubo(desk, x, y, nullptr, nullptr);
    t->NumId = numero;
    t->DatosGenerales.TipoConducto = tipo;
    t->DatosGenerales.CalculoTempPared = 0;
    t->AsignarComposicionPorDefecto();
    return t;
}

void Poblar(TfrmDesk* desk)
{
    std::vector<std::pair<const char*, TObjeto*>> objetos;
    TTubo* escape = Tubo(desk, 200, 150, 2, 1);
    escape->Tramos = {{0.3f, 0.04f}, {0.25f, 0.045f}};
    escape->Capas = {stCapaTubo{1, 0, 0.002f, 7800, 460, 50, 0, 0}, stCapaTubo{0, 1, 0.001f, 0, 0, 0.03f, 0.3f, 0.4f}};
    escape->ModeloCalculo = {0, 1, 1, 0.866f, 2.0f};
    objetos.push_back({"escape", escape});
    objetos.push_back({"lumbrera", Tubo(desk, 450, 150, 3, 2)});
    objetos.push_back({"admision", Tubo(desk, 700, 150, 1, 3)});
    for (int i = 0; i < 3; ++i) {
        TTubo* t = Tubo(desk, 200 + 250 * i, 400, 1, 4 + i);
        t->DatosGenerales.TempInicialPared = 20.0f + 10.0f * float(i);
        objetos.push_back({"tres", t});
    }
    desk->ActualizarDibujo();
    ImprimirCentros(desk, objetos);
}

} // namespace

int main(int argc, char** argv)
{
    return EjecutarMuestra(argc, argv, [](TfrmDesk* desk, const std::vector<std::string>&) { Poblar(desk); });
}
