/*
 * Lets the user choose the path of an executable with a file dialog and returns it on OK. The work
 * is done on fichero_, a copy of the caller's string: cmdArchivoExeClick replaces the copy and
 * refreshes the box, and cmdAceptarClick writes it back. Cancel drops the copy, leaving the
 * caller's path untouched.
 */
#include "dialogs/desk/FrmDefinirVariablesEntorno.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/desk/VentanaFija.h"
#include "platform/Messages.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"
#include "widgets/CajaEleccion.h"

using namespace platform;

TfrmDefinirVariablesEntorno::TfrmDefinirVariablesEntorno(std::string* ficheroExe, bool* aceptado, QWidget* parent)
    : QDialog(parent), ficheroExe_(ficheroExe), aceptado_(aceptado), fichero_(*ficheroExe)
{
    setWindowTitle(ToQ(LoadStr(24800)));
    lblArchivoExe = new QLabel(ToQ(LoadStr(24801)), this);
    // The box holds a display form of the path and is not read back. OK returns fichero_ itself,
    // so the conversion for display cannot alter the path.
    txtArchivoExe = new QLineEdit(PathToQ(fichero_), this);
    txtArchivoExe->setObjectName("txtArchivoExe");
    // The path is chosen with "...", not typed.
    HacerCajaEleccion(txtArchivoExe);
    cmdArchivoExe = new QPushButton("...", this);
    cmdArchivoExe->setObjectName("cmdArchivoExe");
    cmdAceptar = new QPushButton(ToQ(LoadStr(501)), this);
    cmdAceptar->setObjectName("cmdAceptar");
    cmdCancelar = new QPushButton(ToQ(LoadStr(502)), this);
    cmdCancelar->setObjectName("cmdCancelar");
    connect(cmdArchivoExe, &QPushButton::clicked, this, &TfrmDefinirVariablesEntorno::cmdArchivoExeClick);
    connect(cmdAceptar, &QPushButton::clicked, this, &TfrmDefinirVariablesEntorno::cmdAceptarClick);
    connect(cmdCancelar, &QPushButton::clicked, this, &TfrmDefinirVariablesEntorno::cmdCancelarClick);

    auto* fila = new QHBoxLayout;
    fila->addWidget(txtArchivoExe, 1);
    fila->addWidget(cmdArchivoExe);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdAceptar);
    botones->addWidget(cmdCancelar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblArchivoExe);
    layout->addLayout(fila);
    layout->addLayout(botones);
    // This dialog keeps its close icon. Closing with it does not run cmdCancelarClick, so the
    // accepted flag must already be false when the dialog opens.
    FijarVentanaCentrada(this, QSize(460, 120), true);
}

void TfrmDefinirVariablesEntorno::cmdArchivoExeClick()
{
    FileDialogRequest peticion;
    peticion.title = LoadStr(10901) + "...";
    peticion.filter = LoadStr(10902);
    // Solver programs here carry no extension: start on "All files".
    peticion.filterIndex = 1;
    // The file dialog starts at the current choice, including one made earlier in this dialog but
    // not yet accepted.
    peticion.fileName = fichero_;
    peticion.initialDir = ExtractFilePath(fichero_);
    std::vector<std::string> elegidos;
    // Cancelling the file dialog, or getting no name from it, keeps the previous path and the text
    // in the box.
    if (!Ui().OpenFile(peticion, elegidos) || elegidos.empty())
        return;
    fichero_ = elegidos.front();
    txtArchivoExe->setText(PathToQ(fichero_));
}

void TfrmDefinirVariablesEntorno::cmdAceptarClick()
{
    *ficheroExe_ = fichero_;
    *aceptado_ = true;
    done(mrOk);
}

void TfrmDefinirVariablesEntorno::cmdCancelarClick()
{
    *aceptado_ = false;
    done(mrCancel);
}
