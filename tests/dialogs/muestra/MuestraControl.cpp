// The control blocks' and run settings' data dialogs on a real screen, each over the program's
// main window with a desk holding the elements it needs, driven step by step by timers so that
// every step can be captured:
//   control_muestra ejecucion  the numerical-method page, Lax Wendroff, then FCT;
//   control_muestra sensor     a pipe sensor set to "Speed" and OK: the refusal box;
//   control_muestra tabla      a 1-D table with four rows driving two elements, its
//                                       three pages in turn.
// Each step prints its name when it is on the screen.
#include "Muestra.h"
#include <QTimer>
#include <QApplication>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

#include "dialogs/data/FrmDefinirDatosEjecucion.h"
#include "dialogs/data/FrmDefinirDatosSensor.h"
#include "dialogs/data/FrmDefinirDatosTabla1D.h"
#include "model/Cilindro.h"
#include "model/Ejecucion.h"
#include "model/Motor.h"
#include "model/NodoSimple.h"
#include "model/Puerto.h"
#include "model/Sensor.h"
#include "model/Tabla1D.h"
#include "model/Tubo.h"
#include "shell/FrmDesk.h"

namespace {

using TPaso = std::pair<const char*, std::function<void(QWidget*)>>;

// Runs the steps on the modal dialog, four seconds apart, printing each step's name.
void Pasos(std::vector<TPaso> pasos)
{
    int espera = 1500;
    for (const TPaso& paso : pasos) {
        QTimer::singleShot(espera, [paso] {
            paso.second(QApplication::activeModalWidget());
            std::printf("%s\n", paso.first);
            std::fflush(stdout);
        });
        espera += 4000;
    }
}

TTubo* Tubo(TfrmDesk* desk, int x, int y)
{
    return new TTubo(desk, 0, 0, new TNodoSimple(desk, x, y, 1), new TNodoSimple(desk, x + 150, y, 1));
}

void Ejecucion(TfrmDesk* desk)
{
    std::vector<TTubo*> tubos{Tubo(desk, 200, 300), Tubo(desk, 200, 400)};
    Pasos({{"lax-wendroff",
            [](QWidget* w) {
                auto* d = static_cast<TfrmDefinirDatosEjecucion*>(w);
                d->PageControl1->SetActivePage(d->tsModeloCalculoTubos);
            }},
           {"fct", [](QWidget* w) {
                auto* d = static_cast<TfrmDefinirDatosEjecucion*>(w);
                d->sgSubModelo1->SeleccionarCelda(1, 1);
                d->sgSubModelo1->ElegirEnLista(1, 1, 1);
            }}});
    DefinirDatos(desk->BuscarObjetosPorTipo<TEjecucion>().front(), tubos, desk);
}

void Sensor(TfrmDesk* desk)
{
    auto* sensor = new TSensor(desk, 200, 150);
    sensor->NumSensor = 3;
    static_cast<TPuertoEntrada*>(sensor->ObtenerPuertoEntrada())->AsignarPuertoSalida(Tubo(desk, 200, 300));
    desk->ActualizarDibujo();
    Pasos({{"rechazo", [](QWidget* w) {
                auto* d = static_cast<TfrmDefinirDatosSensor*>(w);
                d->sgDatos->SeleccionarCelda(1, 1);
                d->sgDatos->ElegirEnLista(1, 1, 6);
                d->cmdAceptarClick();
            }}});
    DefinirDatos(sensor, {}, desk);
}

void Tabla(TfrmDesk* desk)
{
    auto* tabla = new TTabla1D(desk, 200, 150);
    tabla->NumTabla = 1;
    tabla->Periodo = 0.02f;
    tabla->Filas = {{0, 1}, {0.5f, 1.5f}, {1, 2.5f}, {1.5f, 4}};
    auto* motor = new TMotor4T(desk, 500, 300);
    auto* cilindro = new TCilindro4T(desk, nullptr, 700, 300);
    motor->AnadirControlador(TMotor::kVariableRegimen, tabla->ObtenerPuertoSalida());
    cilindro->AnadirControlador(TCilindro::kVariableMasaCombustible, tabla->ObtenerPuertoSalida());
    desk->ActualizarDibujo();
    auto pagina = [](int i) {
        return [i](QWidget* w) { static_cast<TfrmDefinirDatosTabla1D*>(w)->PageControl1->SetActivePage(i); };
    };
    Pasos({{"datos", pagina(0)}, {"tabla", pagina(1)}, {"controlados", pagina(2)}});
    DefinirDatos(tabla, {}, desk);
}

} // namespace

int main(int argc, char** argv)
{
    return EjecutarMuestra(argc, argv, [](TfrmDesk* desk, const std::vector<std::string>& argumentos) {
        const std::string escena = argumentos.empty() ? "ejecucion" : argumentos[0];
        if (escena == "sensor")
            Sensor(desk);
        else if (escena == "tabla")
            Tabla(desk);
        else
            Ejecucion(desk);
    });
}
