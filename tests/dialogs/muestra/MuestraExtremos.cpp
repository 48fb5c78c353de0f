// The program's main window with a desk of pipe-end nodes whose data dialogs exist (a reservoir
// end, a pressure pulse with a few points, a hybrid node with its noise on and waves, a static
// inlet, an injection end, a screw compressor), for a look at the dialogs on a real screen
// through the elements' pop-ups. It prints each element's centre in screen coordinates, so
// that a pointer can be sent there.
#include "Muestra.h"
#include <cstdio>

#include "model/CompresorTornillo.h"
#include "model/EntradaPresionEstatica.h"
#include "model/NodoExtremoInyeccion.h"
#include "model/NodoHibrido.h"
#include "model/NodoPulsoPresion.h"
#include "model/NodoSimple.h"
#include "shell/FrmDesk.h"

namespace {

void Poblar(TfrmDesk* desk)
{
    std::vector<std::pair<const char*, TObjeto*>> objetos;
    auto* remanso = new TNodoSimple(desk, 150, 150, 12);
    remanso->NumId = 1;
    objetos.push_back({"remanso", remanso});
    auto* pulso = new TNodoPulsoPresion(desk, 350, 150);
    pulso->NumId = 2;
    pulso->Puntos = {{0.001f, 0.05f, 1.0f}, {0.002f, -0.01f, 1.2f}, {0.003f, 0.02f, 1.0f}};
    objetos.push_back({"pulso", pulso});
    auto* hibrido = new TNodoHibrido(desk, 550, 150);
    hibrido->NumId = 3;
    hibrido->DatosHibrido.CalcularRuido = 1;
    hibrido->DatosHibrido.DistanciaRuido = 0.5f;
    hibrido->PuntosOndaIncRefl = {{0.005f, 1.2f, 0.8f}, {0.01f, 1.1f, 0.9f}};
    hibrido->PuntosMatrizTransferencia = {{0.1f, 12345.678f, -0.5f, 1, 0, 0, 1, 2.5f, -3}};
    objetos.push_back({"hibrido", hibrido});
    auto* entrada = new TEntradaPresionEstatica(desk, 150, 350);
    entrada->NumId = 4;
    entrada->Puntos = {{0.015f, 1.013f, 20}, {0.03f, 1.1f, 25.5f}};
    objetos.push_back({"entrada", entrada});
    auto* inyeccion = new TNodoExtremoInyeccion(desk, 350, 350);
    inyeccion->NumId = 5;
    inyeccion->DatosInyeccion.GastoInyectado = 0.0025f;
    objetos.push_back({"inyeccion", inyeccion});
    auto* tornillo = new TCompresorTornillo(desk, 550, 350);
    tornillo->NumId = 6;
    tornillo->Datos.E6 = 0.00012f;
    objetos.push_back({"tornillo", tornillo});
    desk->ActualizarDibujo();
    ImprimirCentros(desk, objetos);
}

} // namespace

int main(int argc, char** argv)
{
    return EjecutarMuestra(argc, argv, [](TfrmDesk* desk, const std::vector<std::string>&) { Poblar(desk); });
}
