/*
 * Lets the user set whether the grid is active, its spacing and two colours, and returns the
 * result through the caller's pointers. The colours are edited in copies held by the dialog, each
 * shown in a small frame, while the check box and the spin box hold the other two values
 * themselves. OK writes all four settings and the accepted flag; Cancel writes only the flag. The
 * pointers are read during construction and written on closing, so they must be non-null and
 * outlive the dialog.
 */
#include "dialogs/desk/FrmDefinirEntorno.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "dialogs/desk/VentanaFija.h"
#include "platform/Messages.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"

using namespace platform;

TfrmDefinirEntorno::TfrmDefinirEntorno(bool* gridActivo, bool* aceptado, std::int32_t* distanciaGrid,
                                       TColor* colorGrid, TColor* colorFondo, QWidget* parent)
    : QDialog(parent), gridActivo_(gridActivo), aceptado_(aceptado), distanciaGrid_(distanciaGrid),
      colorGrid_(colorGrid), colorFondo_(colorFondo), fondo_(*colorFondo), grid_(*colorGrid)
{
    setWindowTitle(ToQ(LoadStr(11300)));
    auto boton = [this](int mensaje, const char* nombre) {
        auto* b = new QPushButton(ToQ(LoadStr(mensaje)), this);
        b->setObjectName(nombre);
        return b;
    };
    auto muestra = [this](const char* nombre, TColor color) {
        auto* m = new QFrame(this);
        m->setObjectName(nombre);
        m->setFrameShape(QFrame::Box);
        m->setFixedSize(40, 22);
        // A frame does not fill its background by itself as a child widget; without this the
        // colour set by Pintar would not show.
        m->setAutoFillBackground(true);
        Pintar(m, color);
        return m;
    };
    chkGridActivo = new QCheckBox(ToQ(LoadStr(11301)), this);
    chkGridActivo->setObjectName("chkGridActivo");
    chkGridActivo->setChecked(*gridActivo);
    lblDistGrid = new QLabel(ToQ(LoadStr(11304)), this);
    udDistGrid = new QSpinBox(this);
    udDistGrid->setObjectName("udDistGrid");
    // A stored interval outside the range (only by editing the settings) is shown clamped.
    udDistGrid->setRange(kDistanciaMinima, kDistanciaMaxima);
    // Set after the range, because a spin box clamps to the range it has at that moment, by
    // default 0 to 99.
    udDistGrid->setValue(*distanciaGrid);
    cmdColorFondo = boton(11302, "cmdColorFondo");
    cmdColorGrid = boton(11303, "cmdColorGrid");
    shpColorFondo = muestra("shpColorFondo", fondo_);
    shpColorGrid = muestra("shpColorGrid", grid_);
    cmdAceptar = boton(501, "cmdAceptar");
    cmdCancelar = boton(502, "cmdCancelar");

    // The clicked signal comes from the user's action only, not from setChecked, so the initial
    // state needs the direct call at the end of the constructor.
    connect(chkGridActivo, &QCheckBox::clicked, this, &TfrmDefinirEntorno::chkGridActivoClick);
    connect(cmdColorFondo, &QPushButton::clicked, this, &TfrmDefinirEntorno::cmdColorFondoClick);
    connect(cmdColorGrid, &QPushButton::clicked, this, &TfrmDefinirEntorno::cmdColorGridClick);
    connect(cmdAceptar, &QPushButton::clicked, this, &TfrmDefinirEntorno::cmdAceptarClick);
    connect(cmdCancelar, &QPushButton::clicked, this, &TfrmDefinirEntorno::cmdCancelarClick);

    auto* rejilla = new QGridLayout;
    rejilla->addWidget(chkGridActivo, 0, 0, 1, 2);
    rejilla->addWidget(lblDistGrid, 1, 0);
    rejilla->addWidget(udDistGrid, 1, 1);
    rejilla->addWidget(cmdColorFondo, 2, 0);
    rejilla->addWidget(shpColorFondo, 2, 1);
    rejilla->addWidget(cmdColorGrid, 3, 0);
    rejilla->addWidget(shpColorGrid, 3, 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdAceptar);
    botones->addWidget(cmdCancelar);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(rejilla);
    layout->addLayout(botones);
    // Brings the spacing box in line with the stored switch before the dialog is first shown.
    chkGridActivoClick();
    FijarVentanaCentrada(this, QSize(380, 190), true);
}

// Changes only the window colour in a copy of the frame's palette and sets it back, so the frame
// keeps its other colours.
void TfrmDefinirEntorno::Pintar(QFrame* muestra, TColor color)
{
    QPalette paleta = muestra->palette();
    paleta.setColor(QPalette::Window, ToQColor(color));
    muestra->setPalette(paleta);
}

void TfrmDefinirEntorno::cmdColorFondoClick()
{
    // The chooser starts from the dialog's copy and changes that, not the caller's colour; the
    // sample is repainted only when a choice is reported.
    if (Ui().ChooseColor(fondo_))
        Pintar(shpColorFondo, fondo_);
}

void TfrmDefinirEntorno::cmdColorGridClick()
{
    if (Ui().ChooseColor(grid_))
        Pintar(shpColorGrid, grid_);
}

// An inactive grid only greys the spacing; its value stays in the box and is still written on OK.
void TfrmDefinirEntorno::chkGridActivoClick()
{
    udDistGrid->setEnabled(chkGridActivo->isChecked());
}

// Writes all the settings, changed or not. The spacing comes from the box, so a stored value above
// kDistanciaMaxima goes back as kDistanciaMaxima even if the user never touched it.
void TfrmDefinirEntorno::cmdAceptarClick()
{
    *gridActivo_ = chkGridActivo->isChecked();
    *colorFondo_ = fondo_;
    *colorGrid_ = grid_;
    *distanciaGrid_ = udDistGrid->value();
    *aceptado_ = true;
    done(mrOk);
}

// The colours chosen so far lived only in the dialog's copies, so dropping them needs no undoing.
void TfrmDefinirEntorno::cmdCancelarClick()
{
    *aceptado_ = false;
    done(mrCancel);
}
