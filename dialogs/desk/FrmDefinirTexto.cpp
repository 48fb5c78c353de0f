#include "dialogs/desk/FrmDefinirTexto.h"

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

namespace {
bool EsSalto(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
}

// One line per paragraph of the box, so OK without changes gives back the lines it was
// given (an empty box is no lines). CR LF counts as one break.
std::vector<std::string> PartirLineas(const QString& texto)
{
    std::vector<std::string> lineas;
    if (texto.isEmpty())
        return lineas;
    qsizetype inicio = 0;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        if (!EsSalto(texto[i]))
            continue;
        lineas.push_back(FromQ(texto.mid(inicio, i - inicio)));
        if (texto[i] == u'\r' && i + 1 < texto.size() && texto[i + 1] == u'\n')
            ++i;
        inicio = i + 1;
    }
    lineas.push_back(FromQ(texto.mid(inicio)));
    return lineas;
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
    *lineas_ = PartirLineas(reTexto->document()->toRawText());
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
