// The engine dialog's injection pulses, with the controllers that drive each pulse's angle
// and mass, and its control page: the variable each controller link drives.
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "dialogs/data/FrmDefinirDatosMotor4T.h"
#include "dialogs/data/RejillaControladores.h"
#include "platform/Messages.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"

using namespace platform;

namespace {
// Bounds the list in cmdAddPulsoClick and also sets the capacity reserved in PrepararPulsos; both
// follow when this number changes.
constexpr std::size_t kMaxPulsos = 8;
constexpr int kAnchoColumna = 90;
constexpr int kAnchoRejillaPulsos = 300;
constexpr int kAltoRejillaPulsos = 200;

using Pulso = stDatosPulsoInyeccionMotor;

// The fuel's share of a pulse is shown in percent, within the engine's range.
std::vector<stColumnaPunto<Pulso>> ColumnasPulsos(const stFilasLimitadas& limites)
{
    // The factor of 100 turns a stored share of 0.25 into 25 in the cell. Only the share is given
    // a range from the engine's limits; the angle column has none.
    return {
        {19151, &Pulso::Angulo, "0.###", 1.0L, "", kAnchoColumna},
        {19152, &Pulso::FraccionMasa, "0.###", 100.0L, "", kAnchoColumna, RangoDe(limites, 19152)},
    };
}

QPushButton* BotonGlifo(QWidget* padre, QStyle::StandardPixmap glifo, const char* nombre)
{
    auto* boton = new QPushButton(padre);
    boton->setIcon(padre->style()->standardIcon(glifo));
    boton->setObjectName(nombre);
    // In a dialog Qt makes push buttons auto-default, so Enter could press one of these. Turning
    // that off keeps Enter from adding or deleting a pulse by accident.
    boton->setAutoDefault(false);
    return boton;
}

// Reads back the port that LlenarListasControladores stored as a void pointer, so the type stored
// there and the cast here must agree. An item without data gives null.
TObjeto* PuertoDe(const QComboBox* lista, int item)
{
    return static_cast<TObjeto*>(lista->itemData(item).value<void*>());
}
} // namespace

// Builds the widgets first, then the table over Pulsos, then the connections, and fills the
// controller lists last.
void TfrmDefinirDatosMotor4T::PrepararPulsos()
{
    gbPulsos = new QGroupBox(tsPulsosInyeccion);
    sgPulsos = new TAdvStringGrid(gbPulsos);
    sgPulsos->SetDefaultRowHeight(21);
    sgPulsos->setMinimumSize(kAnchoRejillaPulsos, kAltoRejillaPulsos);
    sgPulsos->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    cmdAddPulso = BotonGlifo(gbPulsos, QStyle::SP_FileDialogNewFolder, "cmdAddPulso");
    cmdEliminarPulso = BotonGlifo(gbPulsos, QStyle::SP_TrashIcon, "cmdEliminarPulso");
    auto* botones = new QVBoxLayout;
    botones->addWidget(cmdAddPulso);
    botones->addWidget(cmdEliminarPulso);
    botones->addStretch();
    auto* capasPulsos = new QHBoxLayout(gbPulsos);
    capasPulsos->addWidget(sgPulsos->Contenedor());
    capasPulsos->addLayout(botones);

    gbControlPulsos = new QGroupBox(ToQ(LoadStr(19161)), tsPulsosInyeccion);
    lblControlAngulo = new QLabel(ToQ(LoadStr(19162)), gbControlPulsos);
    lblControlMasa = new QLabel(ToQ(LoadStr(19163)), gbControlPulsos);
    cmbControlAngulo = new QComboBox(gbControlPulsos);
    cmbControlMasa = new QComboBox(gbControlPulsos);
    auto* capasControl = new QGridLayout(gbControlPulsos);
    capasControl->addWidget(lblControlAngulo, 0, 0);
    capasControl->addWidget(cmbControlAngulo, 0, 1);
    capasControl->addWidget(lblControlMasa, 1, 0);
    capasControl->addWidget(cmbControlMasa, 1, 1);
    auto* capas = new QVBoxLayout(tsPulsosInyeccion);
    capas->addWidget(gbPulsos);
    capas->addWidget(gbControlPulsos);
    capas->addStretch();

    // With room for eight pulses set aside, adding up to the limit never reallocates the vector,
    // so addresses of its pulses stay valid while it grows.
    Pulsos.reserve(kMaxPulsos);
    tablaPulsos_ = std::make_unique<TTablaPuntos>(sgPulsos, Pulsos, 19150, ColumnasPulsos(motor_->FilasLimitadas()));
    tablaPulsos_->Vincular(sgPulsos->Contenedor(), cmdEliminarPulso);
    tablaPulsos_->Construir();
    // The first column takes what the two value columns leave. At a width of 300 with a frame of 1
    // that is 300 - 2 - 180 - 3 = 115.
    sgPulsos->SetColWidth(0, sgPulsos->width() - 2 * sgPulsos->frameWidth() - 2 * kAnchoColumna - 3);

    // Set only after Construir, so building the rows does not call the handler while the
    // controller lists are still empty.
    sgPulsos->OnSelectCell = [this](TAdvStringGrid*, int col, int fila, bool& permitir) {
        sgPulsosSelectCell(col, fila, permitir);
    };
    connect(cmdAddPulso, &QPushButton::clicked, this, &TfrmDefinirDatosMotor4T::cmdAddPulsoClick);
    connect(cmdEliminarPulso, &QPushButton::clicked, this, &TfrmDefinirDatosMotor4T::cmdEliminarPulsoClick);
    // QComboBox emits activated for a user's choice and not for setCurrentIndex.
    // MostrarControladoresPulso can therefore move the lists to another pulse without writing
    // anything back; currentIndexChanged would break that.
    connect(cmbControlAngulo, &QComboBox::activated, this, &TfrmDefinirDatosMotor4T::cmbControlAnguloChange);
    connect(cmbControlMasa, &QComboBox::activated, this, &TfrmDefinirDatosMotor4T::cmbControlMasaChange);
    LlenarListasControladores();
}

void TfrmDefinirDatosMotor4T::PrepararControl()
{
    sgVariablesControladas->SetDefaultRowHeight(20);
    // The text number 19157 is the one LlenarListasControladores uses too, so a link has the same
    // name on both pages. Change them together.
    PrepararRejillaControladores(*sgVariablesControladas, motor_->ObtenerControladores(), 19157,
                                 {TMotor::ObtenerNombreVariableControlada(TMotor::kVariableRegimen),
                                  TMotor::ObtenerNombreVariableControlada(TMotor::kVariablePresionInyeccion)},
                                 19160);
}

// Each link once in both lists, named as in the control page, with its port.
void TfrmDefinirDatosMotor4T::LlenarListasControladores()
{
    for (QComboBox* lista : {cmbControlAngulo, cmbControlMasa}) {
        // Emptied first, so that a second call does not list the links twice.
        lista->clear();
        // A link with no text still gets an item, with an empty name, so its port can be found
        // when a pulse uses it.
        for (const auto& enlace : motor_->ObtenerControladores())
            lista->addItem(ToQ(TextoEnlaceControlador(*enlace, 19157).value_or("")),
                           QVariant::fromValue<void*>(enlace->Puerto));
    }
}

void TfrmDefinirDatosMotor4T::cmdAddPulsoClick()
{
    // With eight pulses the list is full: the warning is shown and neither the list nor the grid
    // is touched.
    if (Pulsos.size() >= kMaxPulsos) {
        MessageBox(LoadStr(19153), LoadStr(405), MB_ICONWARNING | MB_TASKMODAL);
        return;
    }
    tablaPulsos_->Agregar();
    // Reads the current row after the table has grown, so the lists show the pulse the grid now
    // stands on.
    MostrarControladoresPulso(sgPulsos->Row());
}

void TfrmDefinirDatosMotor4T::cmdEliminarPulsoClick()
{
    // False means that nothing was removed, so the row and the lists stay as they are.
    if (!tablaPulsos_->Eliminar())
        return;
    // The removed row may have been the last: after deleting the third of three pulses, row 3 has
    // no pulse. Row 1 exists as long as one pulse is left.
    if (!Pulsos.empty())
        sgPulsos->SetRow(1);
    // Called directly, without relying on the row change to do it. With an empty list no row
    // matches a pulse and both lists go blank.
    MostrarControladoresPulso(sgPulsos->Row());
}

// Uses the row passed in, which is the one being selected, and leaves permitir alone, so this
// handler never refuses a move.
void TfrmDefinirDatosMotor4T::sgPulsosSelectCell(int /*col*/, int fila, bool& /*permitir*/)
{
    MostrarControladoresPulso(fila);
}

void TfrmDefinirDatosMotor4T::MostrarControladoresPulso(int fila)
{
    // Row 0 is the heading and row 1 shows Pulsos[0]. With two pulses, rows 1 and 2 are valid and
    // row 3 gives no pulse.
    const bool hay = fila >= 1 && static_cast<std::size_t>(fila) <= Pulsos.size();
    const Pulso* pulso = hay ? &Pulsos[static_cast<std::size_t>(fila - 1)] : nullptr;
    const std::pair<QComboBox*, TObjeto*> listas[] = {
        {cmbControlAngulo, pulso ? pulso->ControladorAngulo : nullptr},
        {cmbControlMasa, pulso ? pulso->ControladorMasa : nullptr},
    };
    // Index -1 leaves a list blank. It comes from a pulse without a controller, and also from
    // findData when the port is not among the engine's links; the pulse keeps its pointer in that
    // case.
    for (const auto& [lista, puerto] : listas)
        lista->setCurrentIndex(puerto ? lista->findData(QVariant::fromValue<void*>(puerto)) : -1);
}

// The pointer goes into the working list, so use it at once: removing a pulse shifts the ones
// after it. Null when the current row has no pulse.
stDatosPulsoInyeccionMotor* TfrmDefinirDatosMotor4T::PulsoActual()
{
    const int fila = sgPulsos->Row();
    if (fila < 1 || static_cast<std::size_t>(fila) > Pulsos.size())
        return nullptr;
    return &Pulsos[static_cast<std::size_t>(fila - 1)];
}

void TfrmDefinirDatosMotor4T::cmbControlAnguloChange() { ElegirControlador(cmbControlAngulo, &Pulso::ControladorAngulo); }

void TfrmDefinirDatosMotor4T::cmbControlMasaChange() { ElegirControlador(cmbControlMasa, &Pulso::ControladorMasa); }

// With no pulse in the list there is no row to take the choice, and nothing changes.
void TfrmDefinirDatosMotor4T::ElegirControlador(const QComboBox* lista, TObjeto* stDatosPulsoInyeccionMotor::*campo)
{
    Pulso* pulso = PulsoActual();
    // A blank list has index -1 and is ignored, so it cannot replace the pulse's controller with
    // null.
    if (pulso && lista->currentIndex() >= 0)
        pulso->*campo = PuertoDe(lista, lista->currentIndex());
}
