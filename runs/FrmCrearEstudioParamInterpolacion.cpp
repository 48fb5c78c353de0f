// The study window's interpolation assistant: the table file, and the values of the selected
// rows taken from the table at the points the two axis variables give case by case.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

#include "model/FicheroMapa.h"
#include "model/VarEstParametrico.h"
#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"
#include "runs/FrmCrearEstudioParam.h"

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
    std::optional<TLectorNumeros> lector;
    try {
        lector.emplace(fichero);
    } catch (const Exception&) {
        MessageBox(LoadStr(10013) + PathForMessage(fichero), LoadStr(10113), MB_ICONERROR | MB_TASKMODAL);
        return;
    }
    cmdAplicarFichInterpolado->setEnabled(false);
    txtFichInterpolacion->clear();
    if (!TablaInterpolacion.Leer(*lector)) {
        MessageBox(LoadStr(10016), "", MB_ICONERROR | MB_TASKMODAL);
        MessageBox(LoadStr(10015), "", MB_ICONERROR | MB_TASKMODAL);
        return;
    }
    cmdAplicarFichInterpolado->setEnabled(true);
    txtFichInterpolacion->setText(PathToQ(fichero));
}

void TfrmCrearEstudioParam::cmbEjeXChange() { QApplication::beep(); }

std::string TfrmCrearEstudioParam::Interpolar(const std::string& x, const std::string& y)
{
    try {
        const float fx = static_cast<float>(StrToFloat(x));
        const float fy = static_cast<float>(StrToFloat(y));
        return FloatToStr(TablaInterpolacion.Interpolar(fx, fy));
    } catch (const std::exception& e) {
        MessageBox(LoadStr(16027) + "\n\n" + e.what() + "\n\n" + LoadStr(16028), LoadStr(401),
                   MB_ICONERROR | MB_TASKMODAL);
        return "0";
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
    AplicarAsistente(false, [&](stVarEstParametricoBase*, int k) {
        return Interpolar(x->ObtenerTextoValor(k), y->ObtenerTextoValor(k));
    });
}
