/*
 * Asks for the solver, the cases and the output file of new runs, and judges the answer before
 * accepting it. Several cases can share one typed output name: NombresSalida derives a name per
 * case from it, and serves both the preview under the boxes and the judgement made on OK, so the
 * two agree. The solver and output paths stay in their boxes until OK, while the chosen cases go
 * at once into the caller's list, their box showing just file names.
 */
#include "runs/FrmDefinirNuevaEjecucion.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <set>

#include "platform/Messages.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"
#include "runs/SalidaEjecucion.h"
#include "widgets/CajaEleccion.h"

namespace {

// The folder of the box's path, made absolute and in the file system's encoding, for a chooser to
// start in; an empty box gives an empty string.
std::string Carpeta(const QLineEdit* caja)
{
    if (caja->text().isEmpty())
        return {};
    return QFile::encodeName(QFileInfo(caja->text()).absolutePath()).toStdString();
}

std::string Ruta(const QLineEdit* caja) { return QFile::encodeName(caja->text()).toStdString(); }

// A file name without its extension.
std::string SinExtension(const std::string& nombre)
{
    // Cuts the extension's length off the end: "caso1.dat" has 9 bytes and ".dat" 4, so the first
    // 5 stay. A name without an extension comes back whole.
    return nombre.substr(0, nombre.size() - platform::ExtractFileExt(nombre).size());
}

} // namespace

// Folders are dropped, so the text cannot be turned back into paths. With no cases it is empty.
QString NombresCasos(const std::vector<std::string>& casos)
{
    // Several names each in quotes, a blank between them, as file choosers list them.
    if (casos.size() == 1)
        return QFileInfo(platform::PathToQ(casos.front())).fileName();
    QStringList nombres;
    for (const std::string& c : casos)
        nombres << "\"" + QFileInfo(platform::PathToQ(c)).fileName() + "\"";
    return nombres.join(' ');
}

// Gives one name per case, in the order of casos. An empty name, the null device or a single case
// returns salida unchanged, and no cases give an empty list. Otherwise salida's name is joined to
// the case's by an underscore and keeps its own extension: "/tmp/res.txt" with cases "a.dat" and
// "b.dat" gives "/tmp/res_a.txt" and "/tmp/res_b.txt".
std::vector<std::string> NombresSalida(const std::string& salida, const std::vector<std::string>& casos)
{
    if (salida.empty() || casos.size() <= 1 || salidaejecucion::EsDispositivoNulo(salida))
        return std::vector<std::string>(casos.size(), salida);
    const std::string carpeta = platform::ExtractFilePath(salida);
    const std::string nombre = platform::ExtractFileName(salida);
    const std::string extension = platform::ExtractFileExt(nombre);
    const std::string base = carpeta + SinExtension(nombre) + "_";
    std::vector<std::string> nombres;
    std::set<std::string> usados;
    for (const std::string& caso : casos) {
        const std::string propio = base + SinExtension(platform::ExtractFileName(caso));
        std::string candidato = propio + extension;
        // Cases from different folders can have the same name, so a name already given gets a
        // number from 2 up. insert both tests and reserves it: cases c1, c1 and c1_2 with
        // "res.txt" give res_c1.txt, res_c1_2.txt and, that one being taken, res_c1_2_2.txt. Files
        // already on disk are not looked at.
        for (int n = 2; !usados.insert(candidato).second; ++n)
            candidato = propio + "_" + std::to_string(n) + extension;
        nombres.push_back(candidato);
    }
    return nombres;
}

// The four pointers must be non-null and outlive the dialog, which reads through them here and
// writes through them later.
TfrmDefinirNuevaEjecucion::TfrmDefinirNuevaEjecucion(std::string* exe, bool* aceptado, std::string* salida,
                                                     std::vector<std::string>* casos, QWidget* parent)
    : QDialog(parent), exe_(exe), aceptado_(aceptado), salida_(salida), casos_(casos)
{
    using platform::LoadStr;
    using platform::ToQ;
    setObjectName("TfrmDefinirNuevaEjecucion");
    setWindowTitle(ToQ(LoadStr(10900)));
    auto* rejilla = new QGridLayout(this);
    // Builds one label, box and button and stores them in the members passed by reference. It
    // fills grid rows 2r and 2r + 1, so r = 2 ends at row 5 and the preview goes in row 6.
    auto fila = [&](int r, int mensaje, QLabel*& etiqueta, QLineEdit*& caja, QPushButton*& boton, const char* nombre) {
        etiqueta = new QLabel(ToQ(LoadStr(mensaje)), this);
        caja = new QLineEdit(this);
        caja->setObjectName(QString("txt") + nombre);
        caja->setMinimumWidth(360);
        boton = new QPushButton("...", this);
        boton->setObjectName(QString("cmd") + nombre);
        boton->setAutoDefault(false);
        rejilla->addWidget(etiqueta, r * 2, 0, 1, 2);
        rejilla->addWidget(caja, r * 2 + 1, 0);
        rejilla->addWidget(boton, r * 2 + 1, 1);
    };
    fila(0, 10801, lblArchivoExe, txtArchivoExe, cmdArchivoExe, "ArchivoExe");
    fila(1, 10802, lblArchivoDatos, txtArchivoDatos, cmdArchivoDatos, "ArchivoDatos");
    fila(2, 10803, lblArchivoSalida, txtArchivoSalida, cmdArchivoSalida, "ArchivoSalida");
    // The cases come from "..." only, several at a time; nothing typed is taken.
    HacerCajaEleccion(txtArchivoDatos);
    txtNombresSalida = new QPlainTextEdit(this);
    txtNombresSalida->setObjectName("txtNombresSalida");
    txtNombresSalida->setReadOnly(true);
    txtNombresSalida->setMaximumHeight(5 * fontMetrics().lineSpacing());
    txtNombresSalida->setVisible(false);
    rejilla->addWidget(txtNombresSalida, 6, 0, 1, 2);
    cmdAceptar = new QPushButton(ToQ(LoadStr(501)), this);
    cmdCancelar = new QPushButton(ToQ(LoadStr(502)), this);
    for (QPushButton* b : {cmdAceptar, cmdCancelar})
        b->setAutoDefault(false);
    rejilla->addWidget(cmdAceptar, 7, 0, Qt::AlignRight);
    rejilla->addWidget(cmdCancelar, 7, 1);
    txtArchivoExe->setText(platform::PathToQ(*exe_));
    txtArchivoSalida->setText(platform::PathToQ(*salida_));
    connect(txtArchivoSalida, &QLineEdit::textChanged, this, &TfrmDefinirNuevaEjecucion::MostrarNombresSalida);
    connect(cmdAceptar, &QPushButton::clicked, this, &TfrmDefinirNuevaEjecucion::cmdAceptarClick);
    connect(cmdCancelar, &QPushButton::clicked, this, &TfrmDefinirNuevaEjecucion::cmdCancelarClick);
    connect(cmdArchivoExe, &QPushButton::clicked, this, &TfrmDefinirNuevaEjecucion::cmdArchivoExeClick);
    connect(cmdArchivoDatos, &QPushButton::clicked, this, &TfrmDefinirNuevaEjecucion::cmdArchivoDatosClick);
    connect(cmdArchivoSalida, &QPushButton::clicked, this, &TfrmDefinirNuevaEjecucion::cmdArchivoSalidaClick);
    MostrarNombresSalida();
}

void TfrmDefinirNuevaEjecucion::cmdArchivoExeClick()
{
    platform::FileDialogRequest r;
    r.title = platform::LoadStr(10901) + "...";
    r.filter = platform::LoadStr(10902);
    // The solver has no extension here: the chooser starts on "All files".
    r.filterIndex = 1;
    r.fileName = Ruta(txtArchivoExe);
    r.initialDir = Carpeta(txtArchivoExe);
    std::vector<std::string> f;
    if (platform::Ui().OpenFile(r, f) && !f.empty())
        txtArchivoExe->setText(platform::PathToQ(f[0]));
}

void TfrmDefinirNuevaEjecucion::cmdArchivoDatosClick()
{
    platform::FileDialogRequest r;
    r.title = platform::LoadStr(10903) + "...";
    r.filter = platform::LoadStr(10904);
    // The box shows only names: the chooser starts in the folder of the cases chosen last.
    r.initialDir = casos_->empty() ? Carpeta(txtArchivoDatos) : platform::ExtractFilePath(casos_->front());
    r.fileName = casos_->size() == 1 ? platform::ExtractFileName(casos_->front()) : std::string();
    r.multiSelect = true;
    std::vector<std::string> f;
    if (!platform::Ui().OpenFile(r, f) || f.empty())
        return;
    // Stored before the preview is refreshed, as MostrarNombresSalida counts the cases in this
    // list. Cancelling later does not put the former list back.
    casos_->assign(f.begin(), f.end());
    txtArchivoDatos->setText(NombresCasos(f));
    MostrarNombresSalida();
}

void TfrmDefinirNuevaEjecucion::MostrarNombresSalida()
{
    const std::string salida = Ruta(txtArchivoSalida);
    const bool varias = !salida.empty() && casos_->size() > 1;
    txtNombresSalida->setVisible(varias);
    QString texto;
    if (varias)
        for (const std::string& nombre : NombresSalida(salida, *casos_))
            texto += (texto.isEmpty() ? "" : "\n") + platform::PathToQ(nombre);
    txtNombresSalida->setPlainText(texto);
}

void TfrmDefinirNuevaEjecucion::cmdArchivoSalidaClick()
{
    platform::FileDialogRequest r;
    r.title = platform::LoadStr(10905) + "...";
    r.filter = platform::LoadStr(10906);
    r.fileName = Ruta(txtArchivoSalida);
    // The output file need not exist yet: a save chooser, which asks nothing about replacing.
    std::string f;
    if (platform::Ui().SaveFile(r, f) && !f.empty())
        txtArchivoSalida->setText(platform::PathToQ(f));
}

void TfrmDefinirNuevaEjecucion::cmdAceptarClick()
{
    const std::string exe = Ruta(txtArchivoExe), salida = Ruta(txtArchivoSalida);
    // A refusal keeps the dialog open with nothing taken.
    const auto rechazar = [](const std::string& motivo) {
        platform::MessageBox(motivo, platform::LoadStr(401), platform::MB_ICONERROR | platform::MB_TASKMODAL);
    };
    for (const std::string& ruta : {exe, salida})
        if (salidaejecucion::TieneSaltoLinea(ruta)) {
            rechazar(platform::LoadStr(kMensajeSaltoLinea) + platform::PathForMessage(ruta));
            return;
        }
    // Each run's outlet file, case file, solver and the files its case file names are judged
    // among every row before any run is made. A judgement broken off by an exception (a case
    // file too large for the memory at hand) refuses, saying why.
    const std::string motivo = salidaejecucion::Juzgar([&] {
        // NombresSalida gives an empty list when there are no cases, which would leave the loop
        // nothing to judge, so the output name is then judged by itself.
        const std::vector<std::string> salidas = casos_->empty() ? std::vector<std::string>{salida}
                                                                 : NombresSalida(salida, *casos_);
        // The rows and the cases' files are gathered once, so all the output names are judged
        // against the same state; the first reason found ends the loop.
        const std::vector<salidaejecucion::stFila> filas = salidaejecucion::Filas();
        const std::vector<salidaejecucion::stFicherosCaso> propios = salidaejecucion::FicherosCasos(*casos_);
        for (const std::string& s : salidas)
            if (std::string m = salidaejecucion::MotivoRechazo(s, exe, *casos_, nullptr, filas, propios); !m.empty())
                return m;
        // Has to be a std::string and not "", since both returns of the lambda must deduce the
        // same type.
        return std::string();
    });
    if (!motivo.empty()) {
        rechazar(motivo);
        return;
    }
    *exe_ = exe;
    *salida_ = salida;
    *aceptado_ = true;
    accept();
}

void TfrmDefinirNuevaEjecucion::cmdCancelarClick()
{
    *aceptado_ = false;
    reject();
}

// aceptado starts false, so closing the window without a button counts as not accepted. exe and
// salida change only when the result is true; casos may hold a new choice either way.
bool DefinirNuevaEjecucion(std::string& exe, std::string& salida, std::vector<std::string>& casos)
{
    bool aceptado = false;
    TfrmDefinirNuevaEjecucion dialogo(&exe, &aceptado, &salida, &casos);
    platform::Ui().ShowModal(&dialogo);
    return aceptado;
}
