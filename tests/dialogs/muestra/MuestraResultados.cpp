// Result-request dialogs on a real screen, over the program's main window:
//   resultados_muestra venturi    the venturi's mean results, its three groups;
//   resultados_muestra cilindro   the cylinder's instantaneous results, thirty boxes;
//   resultados_muestra sensores   a pipe's sensor positions, two of them, the second shown;
//   resultados_muestra deposito   every result-request entry of a plenum's pop-up,
//   resultados_muestra valvula    of a cylinder's inlet valve's,
//   resultados_muestra tubo       of a pipe's, one dialog after the other as each is closed.
// The last three print each entry's name as its dialog opens.
#include "Muestra.h"

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <cstdio>

#include "dialogs/results/FrmDefinirResInstant.h"
#include "dialogs/results/FrmDefinirResMedios.h"
#include "dialogs/results/FrmDefinirSensoresTubo.h"
#include "model/Cilindro.h"
#include "model/DepositoVolCte.h"
#include "model/NodoSimple.h"
#include "model/Tubo.h"
#include "model/Valvula.h"
#include "model/Venturi.h"
#include "platform/ControlPanel.h"
#include "shell/FrmDesk.h"

namespace {
void Avisar(const char* nombre)
{
    QTimer::singleShot(1500, [nombre] {
        std::printf("%s\n", nombre);
        std::fflush(stdout);
    });
}

// Chooses, one after the other, the entries of the element's pop-up that request results or
// sensors, as a right click on the element would.
void EntradasDeResultados(TfrmDesk* desk, TObjeto* o, std::initializer_list<const char*> entradas)
{
    for (const char* entrada : entradas) {
        desk->pnlFondo->SetPopupComponent(o);
        Avisar(entrada);
        desk->Entrada(entrada)->trigger();
    }
}
} // namespace

int main(int argc, char** argv)
{
    return EjecutarMuestra(argc, argv, [](TfrmDesk* desk, const std::vector<std::string>& argumentos) {
        const std::string escena = argumentos.empty() ? "venturi" : argumentos[0];
        if (escena == "cilindro") {
            auto* c = new TCilindro4T(desk, nullptr, 400, 300);
            c->ObtenerResInstant = true;
            c->ResInstant[0] = c->ResInstant[17] = 1;
            Avisar("cilindro");
            DefinirResInstant(c, {}, desk);
        } else if (escena == "sensores") {
            auto* t = new TTubo(desk, 0, 0, new TNodoSimple(desk, 200, 300, 1), new TNodoSimple(desk, 350, 300, 1));
            stSensoresTubo p{};
            for (stSensorTubo& s : p.Sensores)
                s.Ganancia = 1.0f;
            p.Distancia = 0.1f;
            p.Sensores[0].Activado = true;
            t->Sensores.push_back(p);
            p.Distancia = 0.25f;
            p.Sensores[2].Activado = true;
            p.Sensores[2].ConstanteTiempo = 0.002f;
            t->Sensores.push_back(p);
            Avisar("sensores");
            DefinirSensores(t, {}, desk);
        } else if (escena == "deposito") {
            auto* d = new TDepositoVolCte(desk, 400, 300);
            EntradasDeResultados(desk, d,
                                 {"mnuResMediosDepositoVolCteBase", "mnuResInstantDepositoVolCteBase",
                                  "mnuDefinirSensoresDepositoVolCteBase", "mnuResEspacioTemporalesDepositoVolCteBase"});
        } else if (escena == "valvula") {
            auto* c = new TCilindro4T(desk, nullptr, 400, 300);
            TUnionADepositoBase* v = c->CrearUnionADeposito(TValvula::kTipo, TUnionADepositoBase::kLadoDerecho,
                                                            TUnionADepositoBase::kUbicacionAdmision);
            EntradasDeResultados(desk, v,
                                 {"mnuResMediosUnionADepositoBase", "mnuResInstantUnionADepositoBase",
                                  "mnuResMediosUnionEntreDepositos", "mnuResInstantUnionEntreDepositos"});
        } else if (escena == "tubo") {
            auto* t = new TTubo(desk, 0, 0, new TNodoSimple(desk, 200, 300, 1), new TNodoSimple(desk, 350, 300, 1));
            EntradasDeResultados(desk, t,
                                 {"mnuResMediosTubo", "mnuResInstantTubo", "mnuDefinirSensoresTubo",
                                  "mnuResEspacioTemporalesTubo"});
        } else {
            auto* v = new TVenturi(desk, 400, 300);
            v->ObtenerResMedios = true;
            v->ResMedios[0] = v->ResMedios[7] = 1;
            Avisar("venturi");
            DefinirResMedios(v, {}, desk);
        }
    });
}
