/*
 * Puts a point table in a group box and wires four buttons to it. The header's constructor calls
 * Montar once, which creates the buttons, lays them out under the grid, builds the rows and sizes
 * the number column. After that each button calls its method, which leaves the work on the list to
 * tabla_; adding, deleting and reading also report to the dialog through Avisar.
 */
#include "dialogs/data/GrupoPuntos.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "platform/Messages.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"
#include "widgets/AdvStringGrid.h"

using namespace platform;

namespace {

constexpr int kLadoGlifo = 16;

// A plus or a minus drawn in the button's text colour: the add and delete glyphs.
QIcon Signo(bool mas)
{
    QPixmap glifo(kLadoGlifo, kLadoGlifo);
    glifo.fill(Qt::transparent);
    QPainter p(&glifo);
    p.setPen(QPen(QApplication::palette().color(QPalette::ButtonText), 2));
    p.drawLine(3, kLadoGlifo / 2, kLadoGlifo - 3, kLadoGlifo / 2);
    if (mas)
        p.drawLine(kLadoGlifo / 2, 3, kLadoGlifo / 2, kLadoGlifo - 3);
    return QIcon(glifo);
}

QPushButton* Boton(const QIcon& glifo, const char* nombre)
{
    auto* b = new QPushButton(glifo, QString());
    b->setObjectName(nombre);
    // Without this, a push button inside a QDialog is an auto-default one, and Enter could press
    // it while the user is typing values.
    b->setAutoDefault(false);
    return b;
}

} // namespace

TAdvStringGrid* TGrupoPuntos::NuevaRejilla() { return new TAdvStringGrid; }

void TGrupoPuntos::Montar(int anchoRejilla, int margenNumero, int titulo)
{
    Grupo = new QGroupBox(titulo ? ToQ(LoadStr(titulo)) : QString());
    QStyle* estilo = QApplication::style();
    cmdAgregar = Boton(Signo(true), "cmdAgregar");
    cmdEliminar = Boton(Signo(false), "cmdEliminar");
    cmdLeer = Boton(estilo->standardIcon(QStyle::SP_DialogOpenButton), "cmdLeer");
    cmdSalvar = Boton(estilo->standardIcon(QStyle::SP_DialogSaveButton), "cmdSalvar");
    // Grupo as context ends these connections when the group box is destroyed. The lambdas hold
    // this object's address, so it must live as long as the buttons can be clicked.
    QObject::connect(cmdAgregar, &QPushButton::clicked, Grupo, [this] { Agregar(); });
    QObject::connect(cmdEliminar, &QPushButton::clicked, Grupo, [this] { Eliminar(); });
    QObject::connect(cmdLeer, &QPushButton::clicked, Grupo, [this] { Leer(); });
    QObject::connect(cmdSalvar, &QPushButton::clicked, Grupo, [this] { Salvar(); });

    auto* botones = new QHBoxLayout;
    botones->addWidget(cmdLeer);
    botones->addWidget(cmdSalvar);
    botones->addStretch();
    botones->addWidget(cmdEliminar);
    botones->addWidget(cmdAgregar);
    auto* capas = new QVBoxLayout(Grupo);
    capas->addWidget(Rejilla->Contenedor(), 1);
    capas->addLayout(botones);

    // The widths are set before the rows are built: a row grows to its wrapped texts.
    Rejilla->setMinimumWidth(anchoRejilla);
    tabla_.Vincular(Rejilla, cmdEliminar);
    tabla_.Construir();
    // A negative margin leaves column 0 as it is; otherwise it takes what the value columns leave.
    // For a grid of 300 with a frame of 1, a margin of 20 and two value columns of 100, it gets
    // 300 - 2 - 20 - 200 = 78. A negative remainder becomes 0.
    if (margenNumero >= 0) {
        int ancho = anchoRejilla - 2 * Rejilla->frameWidth() - margenNumero;
        for (int c = 1; c < Rejilla->ColCount(); ++c)
            ancho -= Rejilla->ColWidth(c);
        Rejilla->SetColWidth(0, std::max(ancho, 0));
    }
}

void TGrupoPuntos::Avisar()
{
    // Cambiado is optional, and calling an empty std::function would throw.
    if (Cambiado)
        Cambiado();
}

void TGrupoPuntos::Agregar()
{
    tabla_.Agregar();
    Avisar();
}

void TGrupoPuntos::Eliminar()
{
    // Reports only when the table says a deletion took place.
    if (tabla_.Eliminar())
        Avisar();
}

void TGrupoPuntos::Leer()
{
    FileDialogRequest peticion;
    peticion.title = LoadStr(dialogos_.TituloAbrir);
    peticion.filter = LoadStr(dialogos_.Filtro);
    std::vector<std::string> ficheros;
    if (OpenFileDialog(peticion, ficheros) && !ficheros.empty()) {
        // A file that cannot be read leaves the list and the grid as they were.
        if (!tabla_.LeerFichero(ficheros.front()))
            return;
    } else {
        tabla_.Reconstruir();
    }
    // Reached after a file was taken and also after a cancelled dialog, whose rebuild may have
    // dropped typed values; only a refused file returns earlier.
    Avisar();
}

void TGrupoPuntos::Salvar()
{
    FileDialogRequest peticion;
    peticion.title = LoadStr(dialogos_.TituloSalvar);
    peticion.filter = LoadStr(dialogos_.Filtro);
    tabla_.SalvarConDialogo(peticion);
}
