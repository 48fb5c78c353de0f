/*
 * Offers a fixed table of node kinds in a combo box and hands the chosen code back through the
 * caller's pointers. The table fills the box in order, so an index in the box is also an index in
 * the table, and the change handler relies on that. The choice is held in tipoElegido_, which
 * starts as the caller's code. OK copies it out; Cancel leaves the caller's code as it was.
 */
#include "dialogs/desk/FrmDefinirTipoNodo.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/desk/VentanaFija.h"
#include "platform/Messages.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"

using namespace platform;

namespace {
struct stTipoNodo {
    std::int16_t codigo;
    int mensaje;
};

// The kinds offered, in list order.
constexpr stTipoNodo kTiposNodo[] = {
    {0, 113}, {1, 114}, {10, 115}, {12, 119}, {15, 120}, {16, 121}, {24, 125}, {40, 158},
};
constexpr int kNumTiposNodo = sizeof(kTiposNodo) / sizeof(kTiposNodo[0]);

void TipoNoReconocido()
{
    MessageBox(LoadStr(403), LoadStr(401), MB_ICONERROR | MB_TASKMODAL);
}
}

TfrmDefinirTipoNodo::TfrmDefinirTipoNodo(std::int16_t* tipo, std::int32_t numNodo, bool* aceptado,
                                         QWidget* parent)
    : QDialog(parent), tipo_(tipo), aceptado_(aceptado), tipoElegido_(*tipo)
{
    setWindowTitle(ToQ(JoinNumber(LoadStr(800), numNodo)));
    cmbTipoNodo = new QComboBox(this);
    cmbTipoNodo->setObjectName("cmbTipoNodo");
    int actual = -1;
    for (int i = 0; i < kNumTiposNodo; ++i) {
        cmbTipoNodo->addItem(ToQ(LoadStr(kTiposNodo[i].mensaje)), int(kTiposNodo[i].codigo));
        if (kTiposNodo[i].codigo == tipoElegido_)
            actual = i;
    }
    // A code that is not in the table leaves the box with nothing selected. tipoElegido_ still
    // holds that code, so OK without a new choice gives it back unchanged.
    if (actual < 0)
        TipoNoReconocido();
    cmbTipoNodo->setCurrentIndex(actual);
    // Connected after the index is set: otherwise going to -1 for an unlisted code would run the
    // handler and show the message a second time.
    connect(cmbTipoNodo, &QComboBox::currentIndexChanged, this, &TfrmDefinirTipoNodo::cmbTipoNodoChange);

    cmdAceptar = new QPushButton(ToQ(LoadStr(501)), this);
    cmdAceptar->setObjectName("cmdAceptar");
    cmdAceptar->setDefault(true);
    cmdCancelar = new QPushButton(ToQ(LoadStr(502)), this);
    cmdCancelar->setObjectName("cmdCancelar");
    connect(cmdAceptar, &QPushButton::clicked, this, &TfrmDefinirTipoNodo::cmdAceptarClick);
    connect(cmdCancelar, &QPushButton::clicked, this, &TfrmDefinirTipoNodo::cmdCancelarClick);

    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdAceptar);
    botones->addWidget(cmdCancelar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(cmbTipoNodo);
    layout->addLayout(botones);
    FijarVentanaCentrada(this, QSize(300, 90), false);
}

void TfrmDefinirTipoNodo::cmbTipoNodoChange()
{
    const int i = cmbTipoNodo->currentIndex();
    if (i < 0 || i >= kNumTiposNodo) {
        TipoNoReconocido();
        return;
    }
    // For example, index 2 gives code 10.
    tipoElegido_ = kTiposNodo[i].codigo;
}

void TfrmDefinirTipoNodo::cmdAceptarClick()
{
    *aceptado_ = true;
    *tipo_ = tipoElegido_;
    done(mrOk);
}

void TfrmDefinirTipoNodo::cmdCancelarClick()
{
    *aceptado_ = false;
    done(mrCancel);
}
