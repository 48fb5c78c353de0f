/*
 * Shows an axis's settings for editing and hands the accepted ones back. The check box and the
 * grid are tied to the dialog's own copies (auto_, max_, min_, paso_), while the spin boxes hold
 * the decimals and the exponent. Accepting first brings the controls' contents into the copies,
 * then checks the range, and only then writes through the caller's pointers. DefinirEjeGrafica
 * runs the dialog once on an axis and decides afterwards which label format the axis keeps.
 */
#include "viewers/FrmDefinirEjesGrafica.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QVBoxLayout>

#include "platform/Messages.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"
#include "viewers/MarcasEje.h"
#include "widgets/AdvCheckBox.h"
#include "widgets/AdvStringGrid.h"

using namespace platform;

// The pointers are kept and written on accept, so what they point to must outlive the dialog. The
// range values are copied here so that a rejected or cancelled edit leaves the caller's values
// alone.
TfrmDefinirEjesGrafica::TfrmDefinirEjesGrafica(bool* automatico, bool* aceptado, std::string* formato,
                                               std::int32_t* exponente, float* intervalo, float* maximo,
                                               float* minimo, QWidget* parent)
    : QDialog(parent), automatico_(automatico), aceptado_(aceptado), formato_(formato), exponente_(exponente),
      intervalo_(intervalo), maximo_(maximo), minimo_(minimo), auto_(*automatico), max_(*maximo), min_(*minimo),
      paso_(*intervalo)
{
    setWindowTitle(ToQ(LoadStr(11200)));
    auto numero = [this](const char* nombre, int desde, int hasta, int valor) {
        auto* ud = new QSpinBox(this);
        ud->setObjectName(nombre);
        ud->setRange(desde, hasta);
        ud->setValue(valor);
        return ud;
    };
    lblDecimales = new QLabel(ToQ(LoadStr(11210)), this);
    // A format is "0." followed by one '#' per decimal, so its length less two is the count:
    // "0.###" has 5 characters and gives 3. The spin box brings a result outside its range to the
    // nearest end, so a bare "0", which gives -1, starts at 0.
    udDecimalesEje = numero("udDecimalesEje", 0, kMaxDecimales, static_cast<int>(formato->size()) - 2);
    lblExpMultEje = new QLabel(ToQ(LoadStr(11211)), this);
    udExpMultEje = numero("udExpMultEje", -kMaxExponenteEje, kMaxExponenteEje, *exponente);

    chkEjeAuto = new TAdvCheckBox(this);
    chkEjeAuto->setObjectName("chkEjeAuto");
    chkEjeAuto->AddData(&auto_, LoadStr(11206));
    chkEjeAuto->OnClick = [this] { chkEjeAutoClick(); };

    sgEje = new TAdvStringGrid(this);
    sgEje->setObjectName("sgEje");
    sgEje->SetColCount(2);
    sgEje->SetRowCount(4);
    sgEje->SetFixedCols(1);
    sgEje->SetFixedRows(1);
    sgEje->SetOptions(TAdvStringGrid::goEditing);
    sgEje->SetCells(0, 0, LoadStr(1100));
    sgEje->SetCells(1, 0, LoadStr(1101));
    sgEje->SetCells(0, 1, LoadStr(11203));
    sgEje->SetCells(0, 2, LoadStr(11204));
    sgEje->SetCells(0, 3, LoadStr(11205));
    // Column 1 of rows 1 to 3 is tied to the copies in the order of the labels set above: maximum,
    // minimum, interval. Changing one order without the other would put values under the wrong
    // label.
    sgEje->AddData(1, 1, &max_, "0.###", "", 1.0L);
    sgEje->AddData(1, 2, &min_, "0.###", "", 1.0L);
    sgEje->AddData(1, 3, &paso_, "0.###", "", 1.0L);
    const int ancho = 260;
    sgEje->SetColWidth(1, 100);
    sgEje->SetColWidth(0, ancho - 100 - 2);
    sgEje->setFixedSize(ancho + 2, 4 * sgEje->DefaultRowHeight() + 4);

    cmdAceptar = new QPushButton(ToQ(LoadStr(501)), this);
    cmdAceptar->setObjectName("cmdAceptar");
    cmdCancelar = new QPushButton(ToQ(LoadStr(502)), this);
    cmdCancelar->setObjectName("cmdCancelar");
    // Without this, Enter pressed in a spin box could press a button and close the dialog.
    for (QPushButton* b : {cmdAceptar, cmdCancelar})
        b->setAutoDefault(false);
    connect(cmdAceptar, &QPushButton::clicked, this, &TfrmDefinirEjesGrafica::cmdAceptarClick);
    connect(cmdCancelar, &QPushButton::clicked, this, &TfrmDefinirEjesGrafica::cmdCancelarClick);

    auto* numeros = new QGridLayout;
    numeros->addWidget(lblDecimales, 0, 0);
    numeros->addWidget(udDecimalesEje, 0, 1);
    numeros->addWidget(lblExpMultEje, 1, 0);
    numeros->addWidget(udExpMultEje, 1, 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdAceptar);
    botones->addWidget(cmdCancelar);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(numeros);
    layout->addWidget(chkEjeAuto);
    layout->addWidget(sgEje->Contenedor());
    layout->addLayout(botones);
    // No click has happened yet, so the grid's enabled state is set by hand to match the starting
    // flag.
    chkEjeAutoClick();

    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The size is fixed only once the layout is complete, and the centring below uses that final
    // size.
    setFixedSize(sizeHint());
    if (const QScreen* pantalla = QGuiApplication::primaryScreen())
        move(pantalla->availableGeometry().center() - rect().center());
}

void TfrmDefinirEjesGrafica::chkEjeAutoClick() { sgEje->setEnabled(!chkEjeAuto->isChecked()); }

// Each early return leaves the dialog open and the caller's values untouched. The format is
// rebuilt from the decimal count: 3 gives "0.###" and 0 gives "0.".
void TfrmDefinirEjesGrafica::cmdAceptarClick()
{
    // A value refused as it is taken from the open editor keeps the dialog open on its cell.
    if (!sgEje->TomarEdicion())
        return;
    // The copies must be refreshed from the controls before auto_ and the range are tested below.
    sgEje->RecoverData();
    chkEjeAuto->RecoverData();
    // The range is checked only when it is set by hand. A result of 0 means accepted; another
    // value is the number of the message to show.
    if (!auto_)
        if (const int rechazo = RangoManualRechazado(min_, max_, paso_)) {
            MessageBox(LoadStr(rechazo), LoadStr(11208), MB_ICONERROR | MB_TASKMODAL);
            return;
        }
    *automatico_ = auto_;
    *minimo_ = min_;
    *maximo_ = max_;
    *intervalo_ = paso_;
    *exponente_ = udExpMultEje->value();
    *formato_ = "0." + std::string(std::size_t(udDecimalesEje->value()), '#');
    *aceptado_ = true;
    done(mrOk);
}

void TfrmDefinirEjesGrafica::cmdCancelarClick()
{
    *aceptado_ = false;
    done(mrCancel);
}

bool DefinirEjeGrafica(stEjeGrafica& eje, const std::string& formatoMostrado)
{
    // It starts false because Escape and the title bar's close button end the dialog without
    // passing through cmdCancelarClick.
    bool aceptado = false;
    // The labels may show more decimals than the dialog offers; it starts on its most then, and
    // only decimals the user changes there become the axis's own.
    const std::string inicial = Decimales(formatoMostrado) > TfrmDefinirEjesGrafica::kMaxDecimales
                                    ? FormatoDecimales(TfrmDefinirEjesGrafica::kMaxDecimales)
                                    : formatoMostrado;
    std::string formato = inicial;
    // Apart from the format, the dialog writes straight into the axis's fields on accept. The
    // three floats go in the order interval, maximum, minimum, that is Paso, Hasta, Desde.
    TfrmDefinirEjesGrafica dialogo(&eje.Automatico, &aceptado, &formato, &eje.Exponente, &eje.Paso, &eje.Hasta,
                                   &eje.Desde);
    Ui().ShowModal(&dialogo);
    // With labels showing 12 decimals the dialog starts on 10. Accepting it at 10 counts as no
    // change, so an axis set by hand gets the 12-decimal format; choosing 4 stores "0.####" and
    // ends the automatic decimals.
    if (aceptado && formato != inicial) {
        eje.Formato = formato;
        eje.DecimalesAutomaticos = false;
    } else if (aceptado && !eje.Automatico) {
        // A range set by hand labels its ticks with its own format: the decimals the labels
        // showed, which the dialog offered.
        eje.Formato = formatoMostrado;
    }
    return aceptado;
}
