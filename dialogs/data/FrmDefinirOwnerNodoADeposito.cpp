/*
 * Asks what to do with a connection dropped on a volume: make that volume its main one or its
 * secondary one. The constructor builds the two choices and enables the second only where it can
 * apply. OK changes the model directly, then compares the connection's volumes before and after to
 * set the caller's flag. DefinirDuenoUnion runs the dialog modally and returns that flag, so an
 * accepted change is already in the model when it returns.
 */
#include "dialogs/data/FrmDefinirOwnerNodoADeposito.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "dialogs/desk/VentanaFija.h"
#include "model/Cilindro.h"
#include "model/DepositoBase.h"
#include "model/UnionADepositoBase.h"
#include "platform/Messages.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"

using namespace platform;

// The three pointers are kept as given and used later without a null test, so the connection, the
// destination and the flag must all stay valid until the dialog closes.
TfrmDefinirOwnerNodoADeposito::TfrmDefinirOwnerNodoADeposito(TUnionADepositoBase* unionDeposito, bool* aceptado,
                                                             TDepositoBase* destino, QWidget* parent)
    : QDialog(parent), union_(unionDeposito), destino_(destino), aceptado_(aceptado)
{
    setWindowTitle(ToQ(JoinNumber(LoadStr(14000), unionDeposito->NumId)));
    GroupBox1 = new QGroupBox(this);
    rbCambiarMainOwner = new QRadioButton(ToQ(LoadStr(14001)), GroupBox1);
    rbCambiarMainOwner->setObjectName("rbCambiarMainOwner");
    // The default is the choice that stays enabled in every case, so OK has a usable answer even
    // when the secondary option is greyed out below.
    rbCambiarMainOwner->setChecked(true);
    rbDefinirOwnerSec = new QRadioButton(ToQ(LoadStr(14002)), GroupBox1);
    rbDefinirOwnerSec->setObjectName("rbDefinirOwnerSec");
    // A cylinder takes no connection between two volumes, and a volume is not twice the
    // secondary one.
    rbDefinirOwnerSec->setEnabled(!dynamic_cast<TCilindro*>(destino) &&
                                  unionDeposito->ObtenerDepositoSecundario() != destino);
    auto* opciones = new QVBoxLayout(GroupBox1);
    opciones->addWidget(rbCambiarMainOwner);
    opciones->addWidget(rbDefinirOwnerSec);

    cmdAceptar = new QPushButton(ToQ(LoadStr(501)), this);
    cmdAceptar->setObjectName("cmdAceptar");
    cmdCancelar = new QPushButton(ToQ(LoadStr(502)), this);
    cmdCancelar->setObjectName("cmdCancelar");
    connect(cmdAceptar, &QPushButton::clicked, this, &TfrmDefinirOwnerNodoADeposito::cmdAceptarClick);
    connect(cmdCancelar, &QPushButton::clicked, this, &TfrmDefinirOwnerNodoADeposito::cmdCancelarClick);

    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdAceptar);
    botones->addWidget(cmdCancelar);
    auto* capas = new QVBoxLayout(this);
    capas->addWidget(GroupBox1);
    capas->addLayout(botones);
    FijarVentanaCentrada(this, QSize(440, 130), false);
}

void TfrmDefinirOwnerNodoADeposito::cmdAceptarClick()
{
    // Both volumes are read before anything changes: the calls below can replace them, and the
    // final comparison needs the old pair.
    TDepositoBase* const principal = union_->ObtenerDepositoPrincipal();
    TDepositoBase* const secundario = union_->ObtenerDepositoSecundario();
    if (rbCambiarMainOwner->isChecked()) {
        // A volume is not both: the connection leaves the secondary link first, and takes a
        // pipe again.
        if (secundario == destino_)
            union_->AsignarDepositoSecundario(nullptr);
        destino_->AgregarUnion(union_);
    } else {
        destino_->AgregarUnionSecundaria(union_);
    }
    // A cylinder's location question, when cancelled, leaves the connection where it was.
    *aceptado_ = union_->ObtenerDepositoPrincipal() != principal || union_->ObtenerDepositoSecundario() != secundario;
    // The dialog closes with mrOk even when the volumes ended as they were; only the flag tells
    // the caller whether something changed.
    done(mrOk);
}

// Goes through reject() so that the button clears the flag on the same path as Esc.
void TfrmDefinirOwnerNodoADeposito::cmdCancelarClick() { reject(); }

void TfrmDefinirOwnerNodoADeposito::reject()
{
    *aceptado_ = false;
    done(mrCancel);
}

bool DefinirDuenoUnion(TUnionADepositoBase* unionDeposito, TDepositoBase* destino, QWidget* padre)
{
    bool aceptado = false;
    TfrmDefinirOwnerNodoADeposito dialogo(unionDeposito, &aceptado, destino, padre);
    Ui().ShowModal(&dialogo);
    return aceptado;
}
