/*
 * Lets the user request space-time results for the run and choose their variables in a modal
 * dialog. One table, kCajas, ties each variable box to its label and its flag in the record; the
 * constructor reads the flags through it and EscribirDatos writes them back through it. The record
 * and the request flag are edited in place through pointers, so both must outlive the dialog.
 */
#include "dialogs/results/FrmDefinirResEspacioTemporales.h"

#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "dialogs/results/DialogoCajas.h"
#include "platform/Messages.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"

using namespace platform;

namespace {
using E = stResETEjecucion;
// Campo is a pointer to member, so one table serves for reading and writing whichever record the
// dialog is given.
struct stCajaET {
    const char* Nombre;
    int Etiqueta;
    bool E::*Campo;
};
// The position here is also the position in Variables, so both arrays need the same length and
// order. Object names do not always follow the fields: chkFlujoMasico binds Gasto, while
// chkGastoMasico binds GastoEspecies.
const std::array<stCajaET, 6> kCajas = {{
    {"chkPresion", 5302, &E::Presion},
    {"chkTemperatura", 5303, &E::Temperatura},
    {"chkVelocidad", 5309, &E::Velocidad},
    {"chkFlujoMasico", 5306, &E::Gasto},
    {"chkFraccionMasica", 5310, &E::FraccionMasicaEspecies},
    {"chkGastoMasico", 5311, &E::GastoEspecies},
}};
} // namespace

TfrmDefinirResEspacioTemporales::TfrmDefinirResEspacioTemporales(stResETEjecucion* resEspacioTemporales,
                                                                 bool* obtenerResEspacioTemporales, bool* aceptado,
                                                                 QWidget* parent)
    : TfrmDatosBase(aceptado, TVarianteAceptacion::A, parent), res_(resEspacioTemporales),
      obtener_(obtenerResEspacioTemporales)
{
    setWindowTitle(ToQ(LoadStr(5300)));
    auto* contenido = new QWidget(this);
    auto* capas = new QVBoxLayout(contenido);
    capas->setContentsMargins(0, 0, 0, 0);
    chkObtenerResEspacioTemporales = new QCheckBox(ToQ(LoadStr(5301)), contenido);
    chkObtenerResEspacioTemporales->setObjectName("chkObtenerResEspacioTemporales");
    capas->addWidget(chkObtenerResEspacioTemporales);
    pnlVariables = NuevoPanel("pnlVariables", 4220, contenido);
    capas->addWidget(pnlVariables);
    for (std::size_t i = 0; i < kCajas.size(); ++i) {
        auto* caja = new QCheckBox(ToQ(LoadStr(kCajas[i].Etiqueta)), contenido);
        caja->setObjectName(kCajas[i].Nombre);
        caja->setEnabled(false);
        caja->setChecked(res_->*kCajas[i].Campo);
        capas->addWidget(caja);
        Variables[i] = caja;
    }
    // Connected before the stored request is loaded below. Loading true changes the state and so
    // enables the variable boxes; loading false changes nothing, and they stay disabled as
    // created.
    connect(chkObtenerResEspacioTemporales, &QCheckBox::stateChanged, this,
            &TfrmDefinirResEspacioTemporales::chkObtenerResEspacioTemporalesClick);
    chkObtenerResEspacioTemporales->setChecked(*obtener_);
    Disponer(contenido);
}

void TfrmDefinirResEspacioTemporales::chkObtenerResEspacioTemporalesClick()
{
    for (QCheckBox* c : Variables)
        c->setEnabled(chkObtenerResEspacioTemporales->isChecked());
}

void TfrmDefinirResEspacioTemporales::EscribirDatos()
{
    *obtener_ = chkObtenerResEspacioTemporales->isChecked();
    bool alguna = false;
    for (std::size_t i = 0; i < Variables.size(); ++i) {
        // Disabled boxes are stored too, so the choice of variables survives while the request is
        // off.
        res_->*kCajas[i].Campo = Variables[i]->isChecked();
        alguna = alguna || Variables[i]->isChecked();
    }
    // A request that is already off raises no message. With the request checked and all six boxes
    // clear, the user is warned and the flag ends as false, though the dialog was accepted.
    if (*obtener_ && !alguna) {
        MessageBox(LoadStr(4219), LoadStr(401), MB_ICONWARNING | MB_TASKMODAL);
        *obtener_ = false;
    }
}

bool DefinirResEspacioTemporales(TEjecucion* ejecucion, QWidget* padre)
{
    bool aceptado = false;
    TfrmDefinirResEspacioTemporales dialogo(&ejecucion->ResET, &ejecucion->ObtenerResET, &aceptado, padre);
    Ui().ShowModal(&dialogo);
    return aceptado;
}
