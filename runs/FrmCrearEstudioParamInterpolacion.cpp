// The study window's interpolation assistant: the table file, and the values of the selected
// rows taken from the table at the points the two axis variables give case by case.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <optional>

#include "model/LectorTexto.h"
#include "model/MensajeFichero.h"
#include "model/VarEstParametrico.h"
#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"
#include "runs/FrmCrearEstudioParam.h"
#include "runs/FrmDefinirInfoEstudioParam.h"

using namespace platform;

void TfrmCrearEstudioParam::cmdSelecFichInterpolacionClick()
{
    FileDialogRequest peticion;
    peticion.title = LoadStr(10010) + "...";
    peticion.filter = LoadStr(203);
    std::vector<std::string> ficheros;
    if (OpenFileDialog(peticion, ficheros) && !ficheros.empty())
        LeerFicheroInterpolacion(ficheros[0]);
}

void TfrmCrearEstudioParam::LeerFicheroInterpolacion(const std::string& fichero)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    struct Restaurar {
        ~Restaurar() { QApplication::restoreOverrideCursor(); }
    } restaurar;
    std::string texto;
    if (!TLectorTexto::LeerFichero(fichero, texto)) {
        MessageBox(LoadStr(10013) + PathForMessage(fichero), LoadStr(10113), MB_ICONERROR | MB_TASKMODAL);
        return;
    }
    // A file refused changes nothing: the table, its file's name and the apply button stay as
    // they were, and the box names the file, the line and why.
    std::string motivo;
    if (!TablaInterpolacion.LeerTexto(texto, &motivo)) {
        MessageBox(MensajeFichero(fichero, LoadStr(10015) + "\n" + motivo), "", MB_ICONERROR | MB_TASKMODAL);
        return;
    }
    cmdAplicarFichInterpolado->setEnabled(true);
    txtFichInterpolacion->setText(PathToQ(fichero));
}

void TfrmCrearEstudioParam::cmbEjeXChange() { QApplication::beep(); }

std::optional<std::string> TfrmCrearEstudioParam::Interpolar(const std::string& x, const std::string& y,
                                                              std::string& error)
{
    try {
        const float fx = static_cast<float>(StrToFloat(x));
        const float fy = static_cast<float>(StrToFloat(y));
        return FloatToStr(TablaInterpolacion.Interpolar(fx, fy));
    } catch (const std::exception& e) {
        error = e.what();
        return std::nullopt;
    }
}

void TfrmCrearEstudioParam::cmdAplicarFichInterpoladoClick()
{
    const int ix = cmbEjeX->currentIndex(), iy = cmbEjeY->currentIndex();
    if (ix < 0 || iy < 0 || ix >= static_cast<int>(VariablesEstudio.size()) ||
        iy >= static_cast<int>(VariablesEstudio.size()))
        return;
    stVarEstParametricoBase* x = VariablesEstudio[std::size_t(ix)];
    stVarEstParametricoBase* y = VariablesEstudio[std::size_t(iy)];
    const std::vector<stValorRechazado> rechazados =
        AplicarAsistente(false, [&](stVarEstParametricoBase* v, int k, std::string& error) {
            const std::optional<std::string> valor = Interpolar(x->ObtenerTextoValor(k), y->ObtenerTextoValor(k), error);
            if (valor)
                v->AsignarTextoValor(k, *valor);
            return valor.has_value();
        });
    if (rechazados.empty())
        return;
    // One box for all the values the table could not give: each different reason once, then
    // the cases that kept their value.
    constexpr std::size_t kMaxCasos = 20;
    std::vector<std::string> motivos;
    std::string casos;
    for (std::size_t i = 0; i < rechazados.size(); ++i) {
        const stValorRechazado& r = rechazados[i];
        if (std::find(motivos.begin(), motivos.end(), r.Motivo) == motivos.end())
            motivos.push_back(r.Motivo);
        if (i < kMaxCasos)
            casos += "\n" + NombreVariableEstudio(r.Variable) + ": " + LoadStr(16004) + IntToStr(r.Indice + 1);
    }
    if (rechazados.size() > kMaxCasos)
        casos += "\n...";
    std::string texto = LoadStr(16027) + "\n";
    for (const std::string& m : motivos)
        texto += "\n" + m;
    MessageBox(texto + "\n\n" + LoadStr(16028) + "\n\n" + LoadStr(kMensajeValoresConservados) + casos, LoadStr(401),
               MB_ICONERROR | MB_TASKMODAL);
}
