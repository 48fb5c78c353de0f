/*
 * Opens a file of space-time results and steps through its instants over the desk. Abrir reads the
 * file before a window exists; the constructor then builds the controls, takes the limits, fills
 * the lists and puts the desk in its results mode. The timer and the stop and step buttons all
 * move through IrAInstante, which keeps instante_, the angle box and the progress bar together.
 * The means check box selects which of two pairs of limits is shown and edited. Closing stops the
 * timer and takes the desk out of the mode.
 */
#include "viewers/FrmGestorResET.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include "model/Desk.h"
#include "model/Tubo.h"
#include "platform/Messages.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"
#include "viewers/ColocacionVisor.h"
#include "model/LectorTexto.h"
#include "model/MensajeFichero.h"
#include "viewers/NombresEspacioTiempo.h"

using namespace platform;

namespace {

QString Formato(float valor) { return ToQ(FormatFloat("0.###", valor)); }

// This helper and the two after it make a child widget at a fixed place; the parent owns it and
// deletes it.
QPushButton* Boton(QWidget* padre, const char* nombre, const QString& texto, QRect donde)
{
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(nombre);
    b->setAutoDefault(false);
    b->setGeometry(donde);
    return b;
}

QComboBox* Lista(QWidget* padre, const char* nombre, QRect donde)
{
    auto* c = new QComboBox(padre);
    c->setObjectName(nombre);
    c->setGeometry(donde);
    return c;
}

QLineEdit* Caja(QWidget* padre, const char* nombre, QRect donde)
{
    auto* c = new QLineEdit(padre);
    c->setObjectName(nombre);
    c->setGeometry(donde);
    return c;
}

} // namespace

// Returns null once the user has been told why the file could not be opened. Otherwise the window
// deletes itself when closed, so the pointer must not be used after that. As reading comes first,
// a refused file never changes the desk's mode.
TfrmGestorResET* TfrmGestorResET::Abrir(const std::string& fichero, TDesk& desk)
{
    std::string texto;
    if (!TLectorTexto::LeerFichero(fichero, texto)) {
        MessageBox(LoadStr(10013) + PathForMessage(fichero), LoadStr(10113), MB_ICONERROR | MB_TASKMODAL);
        return nullptr;
    }
    TResultadosEspacioTiempo resultados;
    // Only a damaged file is refused here. One that reads well but holds no cylinders, tanks or
    // pipes still opens, and TomarResultados reports it.
    if (resultados.Leer(texto) == LecturaEspacioTiempo::Danada) {
        MessageBox(MensajeFichero(fichero, LoadStr(10015) + "\n" + resultados.Motivo()), LoadStr(10113),
                   MB_ICONERROR | MB_TASKMODAL);
        return nullptr;
    }
    return new TfrmGestorResET(fichero, desk, std::move(resultados));
}

TfrmGestorResET::TfrmGestorResET(const std::string& fichero, TDesk& desk, TResultadosEspacioTiempo resultados)
    : QWidget(desk.VentanaDialogos(), Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      fichero_(fichero), desk_(desk), resultados_(std::move(resultados))
{
    setObjectName("frmGestorResET");
    setAttribute(Qt::WA_DeleteOnClose);
    CrearControles();
    // The file's name is the file system's bytes: it shows decoded, whatever its script.
    const std::string nombre = ExtractFileName(fichero);
    setWindowTitle(TextForDisplay(LoadStr(10100) + PathForMessage(nombre)));
    lblNomFichero->setText(PathToQ(nombre));

    // The cursor override is a stack in Qt, so this call needs the matching restore at the end of
    // the constructor; a return added in between would leave the wait cursor on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ColocarJuntoAActiva(this);
    show();
    DibujarEscala();
    // The order matters: this call sets the limits that MostrarLimites shows and decides whether
    // the animation buttons are enabled.
    TomarResultados();
    MostrarLimites();
    LlenarListas();
    desk_.AsignarModoResultadosET(true);
    // Records that the mode is on, so that FormClose takes it off just once.
    modoPuesto_ = true;
    // The desk holds objects of several kinds; the cast picks out the pipes and the rest are
    // passed over. They are drawn before the first instant is shown.
    for (TObjeto* o : desk_.Objetos())
        if (auto* tubo = dynamic_cast<TTubo*>(o))
            tubo->DibujarTramo(clBlack, 1, 1);
    if (resultados_.Instantes() > 0)
        IrAInstante(0);
    QApplication::restoreOverrideCursor();
}

// Destroyed with its desk, the viewer leaves the desk alone: it is being torn down.
TfrmGestorResET::~TfrmGestorResET()
{
    // A limit box that has the keyboard loses it as the base class hides the window, after this
    // window's own part is gone: it must not reach it then.
    disconnect(txtMaximo, nullptr, this, nullptr);
    disconnect(txtMinimo, nullptr, this, nullptr);
}

// Positions are in pixels within a window of fixed size. Those of the lists and buttons inside a
// group box are relative to that box, not to the window.
void TfrmGestorResET::CrearControles()
{
    setFixedSize(372, 430);
    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName("ProgressBar");
    ProgressBar->setRange(0, 100);
    ProgressBar->setValue(0);
    ProgressBar->setTextVisible(false);
    ProgressBar->setGeometry(8, 8, 356, 14);

    imgEscala = new QLabel(this);
    imgEscala->setObjectName("imgEscala");
    imgEscala->setGeometry(8, 30, 24, 200);
    txtMaximo = Caja(this, "txtMaximo", QRect(38, 30, 80, 22));
    txtMinimo = Caja(this, "txtMinimo", QRect(38, 208, 80, 22));
    // The signal comes both on Enter and when the box loses the keyboard, so a typed limit is
    // taken in either case.
    connect(txtMaximo, &QLineEdit::editingFinished, this, &TfrmGestorResET::txtMaximoExit);
    connect(txtMinimo, &QLineEdit::editingFinished, this, &TfrmGestorResET::txtMinimoExit);

    lblNomFichero = new QLabel(this);
    lblNomFichero->setObjectName("lblNomFichero");
    lblNomFichero->setGeometry(130, 30, 234, 20);
    lblAngulo = new QLabel(ToQ(LoadStr(10110)), this);
    lblAngulo->setObjectName("lblAngulo");
    lblAngulo->setGeometry(130, 60, 100, 20);
    txtAngulo = Caja(this, "txtAngulo", QRect(234, 58, 80, 22));
    txtAngulo->setReadOnly(true);

    // Five buttons of 44 pixels stand side by side from x = 130: the last starts at 306 and ends
    // at 350, within the window's 372.
    const int y = 92, w = 44;
    cmdStop = Boton(this, "cmdStop", QString::fromUtf8("\u25A0"), QRect(130, y, w, 26));
    cmdPause = Boton(this, "cmdPause", QString::fromUtf8("\u2759\u2759"), QRect(130 + w, y, w, 26));
    cmdPasoAtras = Boton(this, "cmdPasoAtras", QString::fromUtf8("\u25C0\u2759"), QRect(130 + 2 * w, y, w, 26));
    cmdPlay = Boton(this, "cmdPlay", QString::fromUtf8("\u25B6"), QRect(130 + 3 * w, y, w, 26));
    cmdPasoAdelante = Boton(this, "cmdPasoAdelante", QString::fromUtf8("\u2759\u25B6"), QRect(130 + 4 * w, y, w, 26));
    connect(cmdStop, &QPushButton::clicked, this, &TfrmGestorResET::cmdStopClick);
    connect(cmdPause, &QPushButton::clicked, this, &TfrmGestorResET::cmdPauseClick);
    connect(cmdPasoAtras, &QPushButton::clicked, this, &TfrmGestorResET::cmdPasoAtrasClick);
    connect(cmdPlay, &QPushButton::clicked, this, &TfrmGestorResET::cmdPlayClick);
    connect(cmdPasoAdelante, &QPushButton::clicked, this, &TfrmGestorResET::cmdPasoAdelanteClick);

    chkResMedios = new QCheckBox(ToQ(LoadStr(10114)), this);
    chkResMedios->setObjectName("chkResMedios");
    chkResMedios->setGeometry(130, 128, 200, 22);
    // The clicked signal comes from the user's action, not from setChecked, so code that changes
    // the box must call the handler itself.
    connect(chkResMedios, &QCheckBox::clicked, this, &TfrmGestorResET::chkResMediosClick);

    auto grupo = [this](const char* nombre, int mensaje, QRect donde) {
        auto* g = new QGroupBox(ToQ(LoadStr(mensaje)), this);
        g->setObjectName(nombre);
        g->setGeometry(donde);
        return g;
    };
    gbCilindros = grupo("gbCilindros", 10101, QRect(8, 240, 176, 60));
    cmbCilindros = Lista(gbCilindros, "cmbCilindros", QRect(8, 24, 120, 24));
    cmdCilindros = Boton(gbCilindros, "cmdCilindros", "~", QRect(134, 24, 34, 24));
    gbDepositos = grupo("gbDepositos", 10102, QRect(188, 240, 176, 60));
    cmbDepositos = Lista(gbDepositos, "cmbDepositos", QRect(8, 24, 120, 24));
    cmdDepositos = Boton(gbDepositos, "cmdDepositos", "~", QRect(134, 24, 34, 24));
    gbTubos = grupo("gbTubos", 10103, QRect(8, 306, 356, 116));
    cmbTubos = Lista(gbTubos, "cmbTubos", QRect(8, 24, 160, 24));
    cmdTubos2 = Boton(gbTubos, "cmdTubos2", "~", QRect(174, 24, 34, 24));
    cmbParticiones = Lista(gbTubos, "cmbParticiones", QRect(8, 60, 160, 24));
    cmdTubos = Boton(gbTubos, "cmdTubos", "~", QRect(174, 60, 34, 24));
    // This signal is sent only when the user chooses an entry. Setting the index in code does not
    // send it, which is why LlenarListas calls cmbTubosChange directly.
    connect(cmbTubos, &QComboBox::activated, this, &TfrmGestorResET::cmbTubosChange);
    connect(cmdCilindros, &QPushButton::clicked, this, &TfrmGestorResET::cmdCilindrosClick);
    connect(cmdDepositos, &QPushButton::clicked, this, &TfrmGestorResET::cmdDepositosClick);
    connect(cmdTubos, &QPushButton::clicked, this, &TfrmGestorResET::cmdTubosClick);
    connect(cmdTubos2, &QPushButton::clicked, this, &TfrmGestorResET::cmdTubos2Click);

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    // One instant every 10 ms at the fastest: a cycle of 720 instants takes at least 7.2 seconds.
    // The timer does not run until Play is pressed.
    Timer1->setInterval(10);
    connect(Timer1, &QTimer::timeout, this, &TfrmGestorResET::Timer1Timer);
}

// The message about a file with no elements does not close the window; it stays open with its
// lists empty and disabled.
void TfrmGestorResET::TomarResultados()
{
    if (resultados_.Cilindros() == 0 && resultados_.Depositos() == 0 && resultados_.Tubos() == 0)
        MessageBox(MensajeFichero(fichero_, LoadStr(10112)), LoadStr(10113), MB_ICONERROR | MB_TASKMODAL);
    // The limits are copied because the user can edit them; the values in resultados_ stay as
    // read.
    maximoInstantes_ = resultados_.MaximoInstantes;
    minimoInstantes_ = resultados_.MinimoInstantes;
    maximoMedias_ = resultados_.MaximoMedias;
    minimoMedias_ = resultados_.MinimoMedias;
    // Without instants there is nothing to animate nor any mean to show.
    const bool instantes = resultados_.Instantes() > 0;
    HabilitarAnimacion(instantes);
    chkResMedios->setEnabled(instantes);
    ProgressBar->setValue(0);
}

void TfrmGestorResET::LlenarListas()
{
    const TResultadosEspacioTiempo& r = resultados_;
    // Entries are added in index order, so an entry's position in a list is the element's index in
    // resultados_, while its text comes from the element's own number. An empty list is disabled
    // and has no current entry.
    auto llenar = [](QComboBox* lista, std::int32_t cuantos, auto nombre) {
        lista->clear();
        for (std::int32_t i = 0; i < cuantos; ++i)
            lista->addItem(ToQ(nombre(i)));
        lista->setEnabled(cuantos > 0);
        if (cuantos > 0)
            lista->setCurrentIndex(0);
    };
    llenar(cmbCilindros, r.Cilindros(),
           [&r](std::int32_t i) { return NombreCilindroEspacioTiempo(r.NumeroCilindro(i)); });
    llenar(cmbDepositos, r.Depositos(),
           [&r](std::int32_t i) { return NombreDepositoEspacioTiempo(r.NumeroDeposito(i)); });
    llenar(cmbTubos, r.Tubos(), [&r](std::int32_t i) { return NombreTuboEspacioTiempo(r.NumeroTubo(i)); });
    // It stays disabled when there are no pipes; otherwise cmbTubosChange decides from the first
    // pipe's sections.
    cmbParticiones->setEnabled(false);
    if (r.Tubos() > 0)
        cmbTubosChange();
}

void TfrmGestorResET::cmbTubosChange()
{
    cmbParticiones->clear();
    const int p = cmbTubos->currentIndex();
    // The current index is -1 when the list is empty. That counts as no sections, so the section
    // list ends up empty and disabled.
    const std::int32_t secciones = p < 0 ? 0 : resultados_.Secciones(p);
    for (std::int32_t s = 0; s < secciones; ++s)
        cmbParticiones->addItem(ToQ(NombreParticionEspacioTiempo(s)));
    if (secciones > 0)
        cmbParticiones->setCurrentIndex(0);
    cmbParticiones->setEnabled(secciones > 0);
}

void TfrmGestorResET::HabilitarAnimacion(bool habilitar)
{
    for (QPushButton* b : {cmdStop, cmdPause, cmdPasoAtras, cmdPlay, cmdPasoAdelante})
        b->setEnabled(habilitar);
}

// Returning a reference lets LeerLimite write into whichever pair is in use. The check box is read
// at each call, so the same box edits the means' limit or the instants' limit according to its
// state.
float& TfrmGestorResET::Maximo() { return chkResMedios->isChecked() ? maximoMedias_ : maximoInstantes_; }
float& TfrmGestorResET::Minimo() { return chkResMedios->isChecked() ? minimoMedias_ : minimoInstantes_; }

// To be called whenever the limits are replaced or the check box changes, as the boxes do not
// follow the values by themselves.
void TfrmGestorResET::MostrarLimites()
{
    txtMaximo->setText(Formato(Maximo()));
    txtMinimo->setText(Formato(Minimo()));
}

// The limit changes only when the text is a number that is still finite as a float. "1e39" fits a
// long double but becomes infinite as a float, so it is refused. After a refusal the message is
// shown and the box goes back to the limit still in force.
void TfrmGestorResET::LeerLimite(QLineEdit* caja, float& limite, int mensaje)
{
    long double valor = 0;
    if (TryStrToFloat(caja->text().toLatin1().toStdString(), valor) && std::isfinite(float(valor))) {
        limite = float(valor);
        return;
    }
    MessageBox(LoadStr(mensaje), LoadStr(401), MB_ICONERROR | MB_TASKMODAL);
    caja->setText(Formato(limite));
}

void TfrmGestorResET::txtMaximoExit() { LeerLimite(txtMaximo, Maximo(), 10108); }
void TfrmGestorResET::txtMinimoExit() { LeerLimite(txtMinimo, Minimo(), 10109); }

// The caller must pass an index from 0 to the number of instants less one; only the case of no
// instants is checked here.
void TfrmGestorResET::IrAInstante(std::int32_t instante)
{
    const std::int32_t n = resultados_.Instantes();
    if (n == 0)
        return;
    instante_ = instante;
    txtAngulo->setText(Formato(resultados_.Angulo(instante_)));
    // The division is done in double because an integer one would give 0 for every instant. With
    // 720 instants, number 180 shows 25 and the last, 719, shows 99, so the bar never reaches 100.
    ProgressBar->setValue(int(double(instante_) / n * 100));
    DibujarInstante();
}

void TfrmGestorResET::Timer1Timer()
{
    const std::int32_t n = resultados_.Instantes();
    // The remainder takes the last instant back to the first: with 4 instants, 3 is followed by 0.
    // The test on n also avoids a division by zero.
    if (n > 0)
        IrAInstante((instante_ + 1) % n);
}

// Play goes on from the current instant, so it resumes after a pause and starts from the beginning
// after a stop.
void TfrmGestorResET::cmdPlayClick()
{
    if (resultados_.Instantes() > 0)
        Timer1->start();
}

void TfrmGestorResET::cmdPauseClick() { Timer1->stop(); }

// Unlike Pause, this also goes back to the first instant. IrAInstante does nothing when there are
// none.
void TfrmGestorResET::cmdStopClick()
{
    Timer1->stop();
    IrAInstante(0);
}

void TfrmGestorResET::cmdPasoAdelanteClick()
{
    Timer1->stop();
    // A forward step is one timer tick made by hand, with the same return to the first instant
    // after the last.
    Timer1Timer();
}

void TfrmGestorResET::cmdPasoAtrasClick()
{
    Timer1->stop();
    const std::int32_t n = resultados_.Instantes();
    // Going back from the first instant leads to the last. It needs its own case because in C++
    // the remainder of -1 is negative and would not be a valid index.
    if (n > 0)
        IrAInstante(instante_ == 0 ? n - 1 : instante_ - 1);
}

void TfrmGestorResET::chkResMediosClick()
{
    // The means do not vary with the instant, so playback stops and its buttons are disabled while
    // they are shown. Clearing the box enables the buttons but does not resume playback; instante_
    // is kept, so the view returns to the same instant.
    Timer1->stop();
    HabilitarAnimacion(!chkResMedios->isChecked());
    MostrarLimites();
    if (resultados_.Instantes() > 0)
        DibujarInstante();
}

// The timer stops before the desk leaves the mode, so no later tick draws on it. modoPuesto_ makes
// a second call leave the desk as it is.
void TfrmGestorResET::FormClose()
{
    Timer1->stop();
    if (modoPuesto_)
        desk_.AsignarModoResultadosET(false);
    modoPuesto_ = false;
}

// Once the event is accepted the window is hidden and, by its delete-on-close attribute,
// destroyed. Destruction together with the parent window does not pass through here.
void TfrmGestorResET::closeEvent(QCloseEvent* evento)
{
    FormClose();
    evento->accept();
}
