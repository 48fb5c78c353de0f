// The parametric study on a real screen. A desk with two pipes whose inlet diameters vary over
// four cases, and by the argument:
//   ventana  the study window with the interpolation tool bar shown;
//   ajustes  the output settings dialog after the template case_#000 was applied;
//   control  the study generated (with a run group file in the folder given as the second
//            argument) and the run-control window that the desk opens on it.
#include <QDialog>
#include <QToolButton>
#include <set>

#include "../../dialogs/muestra/Muestra.h"
#include "model/NodoSimple.h"
#include "model/Tubo.h"
#include "platform/UiDriver.h"
#include "runs/FrmCrearEstudioParam.h"
#include "runs/FrmDefinirInfoEstudioParam.h"
#include "shell/DestinoDesk.h"
#include "shell/FrmDesk.h"
#include "shell/FrmPrincipal.h"
#include "widgets/AdvCheckBox.h"
#include <QLineEdit>

namespace {

// Answers the study's own windows and boxes for the "control" run, then hands back.
class DriverEstudio : public platform::UiDriver {
public:
    DriverEstudio(platform::UiDriver& real, std::string carpeta) : real_(real), carpeta_(std::move(carpeta)) {}
    // Yes to every question, so the run goes on without a user.
    int MessageBox(const std::string&, const std::string&, int) override { return platform::IDYES; }
    void ShowMessage(const std::string&) override {}
    bool InputQuery(const std::string&, const std::string&, std::string&) override { return false; }
    bool OpenFile(const platform::FileDialogRequest&, std::vector<std::string>&) override { return false; }
    // Only the save request gets an answer, a fixed name in the given folder; the other pickers
    // and the input box return false, as if cancelled.
    bool SaveFile(const platform::FileDialogRequest&, std::string& f) override
    {
        f = carpeta_ + "/study.gro";
        return true;
    }
    bool SelectDirectory(const std::string&, std::string&) override { return false; }
    bool ChooseColor(int&) override { return false; }
    // No dialog is executed here: the cast finds which one was asked for, its handlers are called
    // directly, and any other dialog counts as cancelled.
    int ShowModal(QDialog* d) override
    {
        if (auto* v = qobject_cast<TfrmCrearEstudioParam*>(d)) {
            v->cmdCrearArchivoVETRAClick();
            // Comes after the click, which needs the window still open; control then falls through
            // to mrCancel below.
            v->reject();
        } else if (auto* a = qobject_cast<TfrmDefinirInfoEstudioParam*>(d)) {
            // The fields must be filled before cmdAceptarClick runs, as nobody types into them.
            a->txtArchivoExe->setText("/opt/vetra/solver");
            a->txtDirTrabajo->setText(QString::fromStdString(carpeta_));
            a->cmdAceptarClick();
            return platform::mrOk;
        }
        return platform::mrCancel;
    }
    void PopupMenu(QMenu*, const QPoint&) override {}

private:
    platform::UiDriver& real_;
    std::string carpeta_;
};

void Poblar(TfrmDesk* desk, const std::vector<std::string>& argumentos)
{
    // No argument means "ventana"; any word other than "ventana" and "ajustes" ends in the last
    // branch, the generated study.
    const std::string etapa = argumentos.empty() ? "ventana" : argumentos[0];
    const std::string carpeta = argumentos.size() > 1 ? argumentos[1] : std::string();
    std::int32_t nodos = 0;
    // One row per pipe, one column per case: the third case pairs 0.050 with 0.034.
    const float diametros[2][4] = {{0.040f, 0.045f, 0.050f, 0.055f}, {0.030f, 0.032f, 0.034f, 0.036f}};
    for (int i = 0; i < 2; ++i) {
        auto* a = new TNodoSimple(desk, 150, 150 + 120 * i, 10);
        auto* b = new TNodoSimple(desk, 450, 150 + 120 * i, 10);
        // The counter runs on across both passes, so pipe 1 joins nodes 1 and 2, and pipe 2 joins
        // nodes 3 and 4.
        a->NumId = ++nodos;
        b->NumId = ++nodos;
        auto* t = new TTubo(desk, 0, 0, a, b);
        t->NumId = i + 1;
        t->Tramos = {{1.0f, 0.05f}};
        t->DatosGenerales.DiametroEntrada = 0.05f;
        t->DatosGenerales.MallaEspacial = 0.01f;
        t->DatosGenerales.TipoConducto = 1;
        t->DatosGenerales.CalculoTempPared = 2;
        t->VarDiametroEntrada.Parametrico = true;
        t->VarDiametroEntrada.Texto = i == 0 ? "intake" : "";
        // Copies the row's four values, since the array is local to this function.
        t->VarDiametroEntrada.Valores.assign(diametros[i], diametros[i] + 4);
    }
    desk->ActualizarDibujo();
    desk->NombreFicheroDatos = (carpeta.empty() ? std::string("/home/u/m") : carpeta) + "/engine.VETRA";
    // These are static because windows shown below stay open after Poblar returns.
    static TDestinoDesk destino(*desk);
    static std::set<std::string> grupos;
    static std::vector<TObjeto*> objetos;
    objetos = desk->Objetos();
    if (etapa == "ventana") {
        auto* v = new TfrmCrearEstudioParam(desk, destino, desk->NombreFicheroDatos, grupos, objetos);
        // setChecked does not emit clicked, so the handler is called explicitly on the next line.
        v->cmdAsistenteFichInterpolacion->setChecked(true);
        v->cmdAsistenteValorCteClick();
        v->show();
    } else if (etapa == "ajustes") {
        // This window is never shown; it supplies the VariablesEstudio that the settings dialog is
        // built on.
        static auto* v = new TfrmCrearEstudioParam(desk, destino, desk->NombreFicheroDatos, grupos, objetos);
        // Four names and four output slots, one for each diameter case.
        static std::vector<std::string> nombres = {"engine_1", "engine_2", "engine_3", "engine_4"},
                                        salidas(4);
        static std::string dir = "/home/u/m/", exe;
        static bool aceptado = false, sub = false, pcs = false;
        auto* a = new TfrmDefinirInfoEstudioParam(desk, v->VariablesEstudio, aceptado, sub, pcs, dir, salidas,
                                                  nombres, exe);
        // The template and the check box are set before the template is applied, so that the click
        // finds both.
        a->txtPlantilla->setText("case_#000");
        a->chkArchivoSalida->setChecked(true);
        a->cmdAplicarPlantillaClick();
        a->show();
    } else {
        // The current driver is kept before the swap and put back once the menu click returns, so
        // only dialogs raised during that click get the scripted answers.
        platform::UiDriver& real = platform::Ui();
        static DriverEstudio driver(real, carpeta);
        platform::SetUiDriver(&driver);
        desk->Principal()->mnuCrearEstudioParametricoClick();
        platform::SetUiDriver(&real);
    }
}

} // namespace

int main(int argc, char** argv) { return EjecutarMuestra(argc, argv, Poblar); }
