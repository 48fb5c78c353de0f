/*
 * Shows a list of text lines in a read-only box with an OK button. The constructor does all the
 * work: it turns the lines into one text, sets it and connects the button that closes the window.
 * The lines are used during construction only, so the caller's vector need not outlive it.
 */
#include "dialogs/desk/FrmMostrarMensaje.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QStringList>
#include <QTextEdit>
#include <QVBoxLayout>

#include "dialogs/desk/VentanaFija.h"
#include "platform/Messages.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"

using namespace platform;

TfrmMostrarMensaje::TfrmMostrarMensaje(const std::vector<std::string>& lineas, const std::string& titulo,
                                       QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(TextForDisplay(titulo));
    reMensaje = new QTextEdit(this);
    reMensaje->setObjectName("reMensaje");
    reMensaje->setReadOnly(true);
    reMensaje->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The box takes the tool-tip background from the palette, so it follows the desktop's colours
    // and looks different from an editable box.
    QPalette informacion = reMensaje->palette();
    informacion.setColor(QPalette::Base, informacion.color(QPalette::ToolTipBase));
    reMensaje->setPalette(informacion);
    QStringList texto;
    // Each entry gets a dash to show where it begins: "a" and "b" become "- a" and "- b" on two
    // lines. An empty list gives an empty box.
    for (const std::string& linea : lineas)
        texto << TextForDisplay("- " + linea);
    reMensaje->setPlainText(texto.join(u'\n'));

    cmdAceptar = new QPushButton(ToQ(LoadStr(501)), this);
    cmdAceptar->setObjectName("cmdAceptar");
    cmdAceptar->setDefault(true);
    connect(cmdAceptar, &QPushButton::clicked, this, &TfrmMostrarMensaje::cmdAceptarClick);

    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdAceptar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(reMensaje);
    layout->addLayout(botones);
    // The lists can be long: the window can be made larger.
    FijarVentanaCentrada(this, QSize(560, 360), true, true);
}

void TfrmMostrarMensaje::cmdAceptarClick() { done(mrOk); }
