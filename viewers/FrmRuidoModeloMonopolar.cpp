/*
 * Turns a complex spectrum and an outlet diameter into sound levels, using two values typed into a
 * grid. The constructor fixes the area, empties the caller's vector and ties the grid rows to
 * densidad_ and distancia_; cmdCalcularClick takes the open edit, checks the values and works out
 * the levels in a local vector. Only a complete result is moved into the caller's vector, which is
 * therefore either empty or whole when the dialog closes. That vector is held by reference and
 * must outlive the dialog.
 */
#include "viewers/FrmRuidoModeloMonopolar.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <cmath>

#include "model/RangoValido.h"
#include "platform/Messages.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"
#include "viewers/RejillaParametros.h"
#include "widgets/AdvStringGrid.h"

using platform::LoadStr;
using platform::ToQ;

namespace {
// Pi as the single-precision value the outlet area has always been computed with.
constexpr float kPiSimple = 3.1415925f;
constexpr float kPresionReferencia = 2e-5f;
constexpr int kAnchoCliente = 368;

void Error(int mensaje)
{
    platform::Ui().MessageBox(LoadStr(mensaje), LoadStr(401), platform::MB_ICONERROR | platform::MB_TASKMODAL);
}
} // namespace

TfrmRuidoModeloMonopolar::TfrmRuidoModeloMonopolar(std::vector<float>& resultado, std::vector<float> parteImaginaria,
                                                   std::vector<float> parteReal, std::vector<float> frecuencia,
                                                   float diametro, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      resultado_(resultado), frecuencia_(std::move(frecuencia)), parteReal_(std::move(parteReal)),
      parteImaginaria_(std::move(parteImaginaria))
{
    setObjectName("frmRuidoModeloMonopolar");
    setWindowTitle(ToQ(LoadStr(31307)));
    // Circle area from the diameter, pi d² / 4: 0.1 m gives about 0.00785 m².
    area_ = float(std::pow(double(diametro), 2.0) * kPiSimple * 0.25);
    resultado_.clear();

    sgDatos = new TAdvStringGrid(this);
    sgDatos->setObjectName("sgDatos");
    sgDatos->SetWithMemo(true);
    PrepararRejillaParametros(*sgDatos, kAnchoCliente - 16,
                              {{13301, &densidad_, "0.###", 1.0L, LoadStr(13303)},
                               {13302, &distancia_, "0.###", 1000.0L, LoadStr(13304)}});
    // A density or a distance at or below 0 has no level: refused where it is typed.
    sgDatos->AsignarRango(1, 1, magnitud::kPositiva);
    sgDatos->AsignarRango(1, 2, magnitud::kPositiva);
    sgDatos->SetRow(2);

    cmdCalcular = new QPushButton(style()->standardIcon(QStyle::SP_DialogApplyButton), ToQ(LoadStr(13305)), this);
    cmdCalcular->setObjectName("cmdCalcular");
    cmdCancelar = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), ToQ(LoadStr(502)), this);
    cmdCancelar->setObjectName("cmdCancelar");
    // Enter in a dialog presses an auto-default button; switching that off keeps Enter in the grid
    // from calculating or cancelling.
    for (QPushButton* b : {cmdCalcular, cmdCancelar})
        b->setAutoDefault(false);
    connect(cmdCalcular, &QPushButton::clicked, this, &TfrmRuidoModeloMonopolar::cmdCalcularClick);
    connect(cmdCancelar, &QPushButton::clicked, this, &TfrmRuidoModeloMonopolar::cmdCancelarClick);

    auto* capas = new QVBoxLayout(this);
    capas->addWidget(sgDatos->Contenedor());
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdCalcular);
    botones->addWidget(cmdCancelar);
    capas->addLayout(botones);
    setMinimumSize(kAnchoCliente, 189);
    resize(kAnchoCliente, 189);
    raise();
}

void TfrmRuidoModeloMonopolar::cmdCalcularClick()
{
    // A value refused as it is taken from the open editor keeps the dialog open on its cell.
    if (!sgDatos->TomarEdicion())
        return;
    sgDatos->RecoverData();
    // Written as a negation so that a NaN is refused too. The distance starts at 0, so Calculate
    // is refused until one is entered, and the division below never meets a zero.
    if (!(distancia_ > 0.0f)) {
        Error(13306);
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::vector<float> niveles;
    niveles.reserve(frecuencia_.size());
    // A negative density has no level (the logarithm of a negative pressure), and a value that
    // is not finite none either: the calculation fails as a whole.
    bool bien = densidad_ >= 0.0f && std::isfinite(densidad_);
    for (std::size_t i = 0; bien && i < frecuencia_.size(); ++i) {
        // A real or imaginary part shorter than the frequency list counts as 0 from its end on.
        const double re = i < parteReal_.size() ? parteReal_[i] : 0.0;
        const double im = i < parteImaginaria_.size() ? parteImaginaria_[i] : 0.0;
        const float modulo = float(std::pow(std::pow(re, 2.0) + std::pow(im, 2.0), 0.5));
        // The product is formed in long double and rounded to float once. With f = 1000, re = 3,
        // im = 4 (modulus 5), area 0.00785, density 1.12 and distance 1, p is about 11.0 and the
        // level about 114.8 dB.
        const float p = float((long double)frecuencia_[i] * modulo * area_ * densidad_ * 0.25L / distancia_);
        // A zero pressure gets level 0 directly, since its logarithm would be minus infinity and
        // fail the whole calculation.
        const float nivel = p == 0.0f ? 0.0f : float(20.0 * std::log10(double(p) / double(kPresionReferencia)));
        bien = std::isfinite(nivel) && p >= 0.0f;
        niveles.push_back(nivel);
    }
    QApplication::restoreOverrideCursor();
    if (!bien) {
        resultado_.clear();
        Error(13307);
        return;
    }
    // An empty frequency list also gets here and closes with OK and an empty result.
    resultado_ = std::move(niveles);
    done(platform::mrOk);
}

void TfrmRuidoModeloMonopolar::cmdCancelarClick()
{
    resultado_.clear();
    done(platform::mrCancel);
}
