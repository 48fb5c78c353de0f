// The engine's dialogs on a real screen: a desk with a four-cylinder engine driven by two
// control blocks, and one dialog shown on it, chosen by the first argument:
//   motor [page]  the engine's data with the ACT model and variable speed, on that page
//   orden         the firing order under "User defined "
//   leyes         the burn laws, two laws of three functions, a Wiebe node selected
//   nuevo         no dialog: a new engine alone, as the palette makes it, its centre printed, for
//                 its pop-up to be opened by hand
#include "Muestra.h"
#include <QApplication>
#include <QListWidget>
#include <QRadioButton>
#include <QTreeWidget>
#include <string>

#include "dialogs/data/FrmDefinirDatosMotor4T.h"
#include "dialogs/data/FrmDefinirLeyesQuemado.h"
#include "dialogs/data/FrmDefinirOrdenEncendido.h"
#include "model/Controlador.h"
#include "model/Decisor.h"
#include "model/Puerto.h"
#include "model/TiposObjeto.h"
#include "model/Tubo.h"
#include "shell/FrmDesk.h"

namespace {

TMotor* Poblar(TfrmDesk* desk)
{
    for (int numero : {3, 1, 12}) {
        auto* t = new TTubo(desk, 0, 0, nullptr, nullptr);
        t->NumId = numero;
    }
    auto* motor = new TMotor4T(desk, 300, 150);
    motor->Datos.ModeloCombustion = 1;
    motor->Datos.CondicionFuncionamiento = 2;
    motor->Datos.LongitudBiela = 0.145f;
    motor->Datos.SeccionBlowBy = 1.2e-6f;
    motor->PerdidasVehiculo.K1 = 0.05f;
    auto* pid = new TControlador(desk, 600, 100);
    pid->NumControlador = 1;
    auto* decisor = new TDecisor(desk, 800, 100);
    decisor->NumDecisor = 2;
    motor->AnadirControlador(TMotor::kVariableRegimen, pid->ObtenerPuertoSalida());
    motor->AnadirControlador(TMotor::kVariablePresionInyeccion, decisor->ObtenerPuertoSalida());
    motor->PulsosInyeccion = {{-10, 0.25f, pid->ObtenerPuertoSalida(), decisor->ObtenerPuertoSalida()},
                              {5, 0.75f, nullptr, nullptr}};
    const float fases[] = {0, 540, 180, 360};
    for (int i = 0; i < 4; ++i) {
        auto* c = new TCilindro4T(desk, motor, 0, 0);
        c->NumId = i + 1;
        c->Desfase = fases[i];
    }
    motor->LeyesQuemado.assign(3, stLeyQuemado{});
    motor->DatosLeyesQuemadoTrans = {{0.0125f, 0.000035f, 2000}, {0.015f, 0.00004f, 3000}};
    motor->LeyesQuemadoTrans = {{{2, 6.9f, 0.1f, 10, -10}, {2, 6.9f, 0.8f, 60, -5}, {1.5f, 6.9f, 0.1f, 40, 30}},
                                {{2, 6.9f, 0.2f, 10, -12}, {2, 6.9f, 0.7f, 55, -4}, {1.5f, 6.9f, 0.1f, 45, 28}}};
    desk->ActualizarDibujo();
    return motor;
}

void Mostrar(TfrmDesk* desk, const std::string& que, int pagina)
{
    if (que == "nuevo") {
        TObjeto* motor = CrearObjetoPorTipo(desk, TMotor4T::kTipo, 300, 150);
        desk->ActualizarDibujo();
        ImprimirCentros(desk, {{"motor", motor}});
        return;
    }
    TMotor* motor = Poblar(desk);
    bool aceptado = false;
    if (que == "orden") {
        std::vector<TCilindro*> cilindros(motor->Cilindros());
        TfrmDefinirOrdenEncendido d(&cilindros, &motor->DesfaseConstante, &aceptado, desk);
        d.rbDesfaseDefinido->setChecked(true);
        d.ListView1->setCurrentRow(1);
        d.exec();
    } else if (que == "leyes") {
        TfrmDefinirLeyesQuemado d(motor, &aceptado, desk);
        d.tvLeyesQuemadoTrans->setCurrentItem(d.tvLeyesQuemadoTrans->topLevelItem(0)->child(1));
        d.exec();
    } else {
        TfrmDefinirDatosMotor4T d(motor, &motor->Datos, &motor->PerdidasVehiculo, &motor->CompInicial,
                                  &motor->SistemaInyeccion, &aceptado, desk);
        d.PageControl1->SetActivePage(pagina);
        d.exec();
    }
    QApplication::quit();
}

} // namespace

int main(int argc, char** argv)
{
    return EjecutarMuestra(argc, argv, [](TfrmDesk* desk, const std::vector<std::string>& argumentos) {
        const std::string que = argumentos.empty() ? "motor" : argumentos[0];
        const int pagina = argumentos.size() > 1 ? std::atoi(argumentos[1].c_str()) : 0;
        Mostrar(desk, que, pagina);
    });
}
