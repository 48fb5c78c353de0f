/*
 * Builds a white, frameless splash dialog with three pictures above the version and language
 * texts, centres it on the primary screen, and lets a timer started in the constructor accept it,
 * which ends the modal call that shows it.
 */
#include "shell/FrmPortada.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/Messages.h"
#include "platform/Resources.h"
#include "platform/Text.h"

using namespace platform;

TfrmPortada::TfrmPortada(QWidget* owner) : QDialog(owner, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName("frmPortada");
    setWindowTitle("V.T.A");
    setAutoFillBackground(true);
    QPalette blanco = palette();
    blanco.setColor(QPalette::Window, Qt::white);
    setPalette(blanco);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    for (int i = 0; i < 3; ++i) {
        imgPortada[i] = new QLabel(this);
        // The pictures are numbered from 1, so label 0 takes picture 1 and label 2 takes picture
        // 3.
        imgPortada[i]->setPixmap(QPixmap::fromImage(LoadSplashPicture(i + 1)));
        imgPortada[i]->setAlignment(Qt::AlignCenter);
        layout->addWidget(imgPortada[i]);
    }
    lblVersion = new QLabel(ToQ(LoadStr(51) + LoadStr(54) + "." + LoadStr(55) + "." + LoadStr(56)), this);
    lblIdioma = new QLabel(ToQ(LoadStr(52)), this);
    lblVersion->setObjectName("lblVersion");
    lblIdioma->setObjectName("lblIdioma");
    layout->addWidget(lblVersion, 0, Qt::AlignRight);
    layout->addWidget(lblIdioma, 0, Qt::AlignRight);
    adjustSize();
    // Centring uses the final size, so it has to follow adjustSize.
    if (const QScreen* pantalla = QGuiApplication::primaryScreen())
        move(pantalla->geometry().center() - rect().center());

    Timer1 = new QTimer(this);
    Timer1->setInterval(3000);
    connect(Timer1, &QTimer::timeout, this, &TfrmPortada::Timer1Timer);
    Timer1->start();
}

void TfrmPortada::Timer1Timer()
{
    // A QTimer repeats by default; stopping it keeps accept from being called again.
    Timer1->stop();
    accept();
}
