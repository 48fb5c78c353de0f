/*
 * Asks for one of two placements with a pair of radio buttons and ends with OK or Cancel. The
 * constructor builds the controls and connects the two buttons to their handlers. The OK handler
 * turns the checked button into a number for the caller, while Cancel writes just the accepted
 * flag.
 */
#include "dialogs/desk/FrmDefinirUbicacionNodo.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "dialogs/desk/VentanaFija.h"
#include "platform/Messages.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"

using namespace platform;

TfrmDefinirUbicacionNodo::TfrmDefinirUbicacionNodo(std::uint8_t* ubicacion, bool* aceptado, QWidget* parent)
    : QDialog(parent), ubicacion_(ubicacion), aceptado_(aceptado)
{
    setWindowTitle(QString());
    rbAdmision = new QRadioButton(ToQ(LoadStr(901)), this);
    rbAdmision->setObjectName("rbAdmision");
    // One button is checked from the start, so OK has an answer even if the user touches nothing.
    // The value that the caller's variable holds on entry is not read.
    rbAdmision->setChecked(true);
    rbEscape = new QRadioButton(ToQ(LoadStr(902)), this);
    rbEscape->setObjectName("rbEscape");

    cmdAceptar = new QPushButton(ToQ(LoadStr(501)), this);
    cmdAceptar->setObjectName("cmdAceptar");
    cmdAceptar->setDefault(true);
    cmdCancelar = new QPushButton(ToQ(LoadStr(502)), this);
    cmdCancelar->setObjectName("cmdCancelar");
    connect(cmdAceptar, &QPushButton::clicked, this, &TfrmDefinirUbicacionNodo::cmdAceptarClick);
    connect(cmdCancelar, &QPushButton::clicked, this, &TfrmDefinirUbicacionNodo::cmdCancelarClick);

    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdAceptar);
    botones->addWidget(cmdCancelar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(rbAdmision);
    layout->addWidget(rbEscape);
    layout->addLayout(botones);
    FijarVentanaCentrada(this, QSize(220, 110), false);
}

// With two exclusive buttons, not intake means exhaust, so the result is 1 or 2 and not 0.
void TfrmDefinirUbicacionNodo::cmdAceptarClick()
{
    *aceptado_ = true;
    *ubicacion_ = rbAdmision->isChecked() ? 1 : 2;
    done(mrOk);
}

void TfrmDefinirUbicacionNodo::cmdCancelarClick()
{
    *aceptado_ = false;
    done(mrCancel);
}
