#include "dialogs/desk/FrmDefinirTexto.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QStringList>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>

#include "casefile/TextoCaso.h"
#include "dialogs/desk/VentanaFija.h"
#include "platform/Messages.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"

using namespace platform;

namespace {
constexpr int kLinea = 33412;        // "Line "
constexpr int kFinDeBloque = 33413;  // " of the additional text is the end tag of its block: ..."
constexpr int kCaracter = 33415;     // "The character "
constexpr int kEnLinea = 33416;      // " in line "
constexpr int kNoLatin1 = 33417;     // " of the additional text cannot be written in the case file, ..."

bool EsSalto(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
}

// One line per paragraph of the box, each with where it starts in the text, so OK without
// changes gives back the lines it was given (an empty box is no lines). CR LF counts as one
// break.
struct stLinea {
    QString Texto;
    qsizetype Inicio;
};

std::vector<stLinea> PartirLineas(const QString& texto)
{
    std::vector<stLinea> lineas;
    if (texto.isEmpty())
        return lineas;
    qsizetype inicio = 0;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        if (!EsSalto(texto[i]))
            continue;
        lineas.push_back({texto.mid(inicio, i - inicio), inicio});
        if (texto[i] == u'\r' && i + 1 < texto.size() && texto[i + 1] == u'\n')
            ++i;
        inicio = i + 1;
    }
    lineas.push_back({texto.mid(inicio), inicio});
    return lineas;
}

// The first character of the line that the case file's Latin-1 cannot hold: its place in the
// line, -1 for none.
qsizetype FueraDeLatin1(const QString& linea)
{
    for (qsizetype i = 0; i < linea.size(); ++i)
        if (linea[i].unicode() > 0xFF)
            return i;
    return -1;
}

// "U+03A9": the character named by its code point, which any message can show.
std::string NombreCaracter(const QString& linea, qsizetype i)
{
    const char32_t c = linea[i].isHighSurrogate() && i + 1 < linea.size() && linea[i + 1].isLowSurrogate()
                           ? QChar::surrogateToUcs4(linea[i], linea[i + 1])
                           : linea[i].unicode();
    return QStringLiteral("U+%1").arg(static_cast<uint>(c), 4, 16, QLatin1Char('0')).toUpper().toStdString();
}
}

TfrmDefinirTexto::TfrmDefinirTexto(std::vector<std::string>* lineas, bool* aceptado, QWidget* parent)
    : QDialog(parent), lineas_(lineas), aceptado_(aceptado)
{
    setWindowTitle(ToQ(LoadStr(18000)));
    reTexto = new QTextEdit(this);
    reTexto->setObjectName("reTexto");
    reTexto->setAcceptRichText(false);
    reTexto->setLineWrapMode(QTextEdit::NoWrap);
    reTexto->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette blanco = reTexto->palette();
    blanco.setColor(QPalette::Base, Qt::white);
    reTexto->setPalette(blanco);
    QStringList texto;
    for (const std::string& linea : *lineas)
        texto << ToQ(linea);
    reTexto->setPlainText(texto.join(u'\n'));

    cmdAceptar = new QPushButton(ToQ(LoadStr(501)), this);
    cmdAceptar->setObjectName("cmdAceptar");
    cmdCancelar = new QPushButton(ToQ(LoadStr(502)), this);
    cmdCancelar->setObjectName("cmdCancelar");
    connect(cmdAceptar, &QPushButton::clicked, this, &TfrmDefinirTexto::cmdAceptarClick);
    connect(cmdCancelar, &QPushButton::clicked, this, &TfrmDefinirTexto::cmdCancelarClick);

    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdAceptar);
    botones->addWidget(cmdCancelar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(reTexto);
    layout->addLayout(botones);
    FijarVentanaCentrada(this, QSize(560, 400), false);
}

void TfrmDefinirTexto::cmdAceptarClick()
{
    // The raw text keeps no-break spaces, which the plain-text view turns into blanks.
    const QString texto = reTexto->document()->toRawText();
    const std::vector<stLinea> lineas = PartirLineas(texto);
    // The case file carries the text line by line, as typed: a character its Latin-1 cannot
    // hold, or a line it would take for the end of the text, is refused here, naming it, and
    // the box stays open with the cursor on it.
    for (std::size_t n = 0; n < lineas.size(); ++n) {
        const stLinea& l = lineas[n];
        const qsizetype fuera = FueraDeLatin1(l.Texto);
        std::string motivo;
        if (fuera >= 0)
            motivo = JoinNumber(LoadStr(kCaracter) + NombreCaracter(l.Texto, fuera) + LoadStr(kEnLinea),
                                static_cast<long long>(n) + 1, LoadStr(kNoLatin1));
        else if (ComprobarLineaLibre(FromQ(l.Texto)) != TLineaLibre::Legible)
            motivo = JoinNumber(LoadStr(kLinea), static_cast<long long>(n) + 1, LoadStr(kFinDeBloque));
        if (motivo.empty())
            continue;
        QTextCursor cursor(reTexto->document());
        cursor.setPosition(static_cast<int>(l.Inicio + std::max<qsizetype>(fuera, 0)));
        reTexto->setTextCursor(cursor);
        MessageBox(motivo, LoadStr(401), MB_ICONERROR | MB_TASKMODAL);
        return;
    }
    lineas_->clear();
    for (const stLinea& l : lineas)
        lineas_->push_back(FromQ(l.Texto));
    *aceptado_ = true;
    done(mrOk);
}

void TfrmDefinirTexto::cmdCancelarClick()
{
    *aceptado_ = false;
    done(mrCancel);
}

bool DefinirTexto(std::vector<std::string>* lineas, QWidget* padre)
{
    bool aceptado = false;
    TfrmDefinirTexto dialogo(lineas, &aceptado, padre);
    Ui().ShowModal(&dialogo);
    return aceptado;
}
