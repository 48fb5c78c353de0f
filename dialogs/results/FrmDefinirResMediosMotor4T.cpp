/*
 * Builds and runs the engine's form, reading the flags from the model when it is constructed and
 * writing them back in EscribirDatos. One index ties everything together: entry i of kCajas
 * describes the box Variables[i], which shows and stores flag i of the record. The dialog holds
 * pointers into the engine, so the engine must outlive it.
 */
#include "dialogs/results/FrmDefinirResMediosMotor4T.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "dialogs/results/DialogoCajas.h"
#include "model/Motor.h"
#include "platform/Messages.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"

using namespace platform;

namespace {
// Object name and message number of one variable box.
struct stCajaMotor {
    const char* Nombre;
    int Etiqueta;
};
// The order is the record's, so moving an entry makes its box edit another flag: chkWNeto is entry
// 4 and edits flag 4, with message 4315. Leaving one out still compiles, but ends the array with a
// null name and message 0.
const std::array<stCajaMotor, 28> kCajas = {{
    {"chkParNeto", 4302}, {"chkMe", 4304}, {"chkMeCiclo", 4314}, {"chkParPerdidas", 4307},
    {"chkWNeto", 4315}, {"chkWBombeo", 4316}, {"chkPMneta", 4303}, {"chkPME", 4305},
    {"chkPMNCiclo", 4317}, {"chkPMECiclo", 4318}, {"chkPMICiclo", 4319}, {"chkPMBCiclo", 4320},
    {"chkPotencia", 4306}, {"chkPotenciaCiclo", 4321}, {"chkMasaAdm", 4309}, {"chkMf", 4310},
    {"chkMasaAtrapada", 4322}, {"chkRegimen", 4311}, {"chkRendVol", 4312}, {"chkRendVolAtm", 4323},
    {"chkRendEfectivo", 4324}, {"chkRendIndicado", 4325}, {"chkConsumoEspecifico", 4326},
    {"chkParResistente", 4308}, {"chkVelocidadVehiculo", 4313}, {"chkDosado", 4327}, {"chkAFR", 4328},
    {"chkSwirl", 4329},
}};
} // namespace

TfrmDefinirResMediosMotor4T::TfrmDefinirResMediosMotor4T(std::array<std::uint8_t, 28>* resMedios,
                                                         bool* obtenerResMedios, bool* aceptado, QWidget* parent)
    : TfrmDatosBase(aceptado, TVarianteAceptacion::A, parent), resMedios_(resMedios), obtener_(obtenerResMedios)
{
    setWindowTitle(ToQ(LoadStr(4300)));
    auto* contenido = new QWidget(this);
    auto* capas = new QVBoxLayout(contenido);
    capas->setContentsMargins(0, 0, 0, 0);
    chkObtenerResMedios = new QCheckBox(ToQ(LoadStr(4301)), contenido);
    chkObtenerResMedios->setObjectName("chkObtenerResMedios");
    capas->addWidget(chkObtenerResMedios);
    pnlVariables = NuevoPanel("pnlVariables", 4220, contenido);
    capas->addWidget(pnlVariables);
    auto* marco = new QGroupBox(contenido);
    marco->setObjectName("gbVariablesDisponibles");
    auto* rejilla = new QGridLayout(marco);
    // Fills two columns of 14 rows, downwards: box 13 ends the first column and box 14 starts the
    // second at row 0.
    for (std::size_t i = 0; i < kCajas.size(); ++i) {
        auto* caja = new QCheckBox(ToQ(LoadStr(kCajas[i].Etiqueta)), marco);
        caja->setObjectName(kCajas[i].Nombre);
        // A new check box is unchecked, so loading a false request emits no stateChanged; the
        // boxes must already be disabled for that case.
        caja->setEnabled(false);
        rejilla->addWidget(caja, static_cast<int>(i % 14), static_cast<int>(i / 14));
        Variables[i] = caja;
    }
    capas->addWidget(marco);
    // Connected before the request is loaded, so that checking the box enables the variables.
    connect(chkObtenerResMedios, &QCheckBox::stateChanged, this, &TfrmDefinirResMediosMotor4T::chkObtenerResMediosClick);
    chkObtenerResMedios->setChecked(*obtener_);
    for (std::size_t i = 0; i < Variables.size(); ++i)
        Variables[i]->setChecked((*resMedios_)[i] != 0);
    Disponer(contenido);
}

// Only the enabled state changes; marks stay, so unchecking and rechecking the request loses no
// selection.
void TfrmDefinirResMediosMotor4T::chkObtenerResMediosClick()
{
    for (QCheckBox* c : Variables)
        c->setEnabled(chkObtenerResMedios->isChecked());
}

void TfrmDefinirResMediosMotor4T::EscribirDatos()
{
    *obtener_ = chkObtenerResMedios->isChecked();
    for (std::size_t i = 0; i < Variables.size(); ++i)
        (*resMedios_)[i] = Variables[i]->isChecked() ? 1 : 0;
    // Has to follow the loop, as it looks at the record just written and not at the boxes.
    if (*obtener_ && std::none_of(resMedios_->begin(), resMedios_->end(), [](std::uint8_t b) { return b != 0; })) {
        MessageBox(LoadStr(4219), LoadStr(401), MB_ICONWARNING | MB_TASKMODAL);
        *obtener_ = false;
    }
}

bool DefinirResMedios(TMotor* motor, QWidget* padre)
{
    // Declared before the dialog, which keeps its address, so it is destroyed after it.
    bool aceptado = false;
    TfrmDefinirResMediosMotor4T dialogo(&motor->ResMedios, &motor->ResMediosPedidos, &aceptado, padre);
    return MostrarDialogoDatos(&dialogo, {motor}, aceptado);
}
