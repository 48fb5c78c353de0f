#include "dialogs/data/FrmDefinirNumId.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"

using namespace platform;

TfrmDefinirNumId::TfrmDefinirNumId(std::int32_t* numero, bool* aceptado, QWidget* parent)
    : QDialog(parent), numero_(numero), aceptado_(aceptado)
{
    setWindowTitle(ToQ(LoadStr(10600) + " " + IntToStr(*numero)));
    sgDatos = new QTableWidget(1, 2, this);
    sgDatos->setHorizontalHeaderLabels({ToQ(LoadStr(1100)), ToQ(LoadStr(1101))});
    sgDatos->verticalHeader()->hide();
    sgDatos->horizontalHeader()->setStretchLastSection(true);
    auto* titulo = new QTableWidgetItem(ToQ(LoadStr(10601)));
    titulo->setFlags(Qt::ItemIsEnabled);
    sgDatos->setItem(0, 0, titulo);
    sgDatos->setItem(0, 1, new QTableWidgetItem(ToQ(IntToStr(*numero))));
    cmdAceptar = new QPushButton(ToQ(LoadStr(501)), this);
    cmdCancelar = new QPushButton(ToQ(LoadStr(502)), this);
    cmdAceptar->setDefault(true);
    connect(cmdAceptar, &QPushButton::clicked, this, &TfrmDefinirNumId::cmdAceptarClick);
    connect(cmdCancelar, &QPushButton::clicked, this, &TfrmDefinirNumId::cmdCancelarClick);

    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdAceptar);
    botones->addWidget(cmdCancelar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(sgDatos);
    layout->addLayout(botones);
    resize(320, 130);
}

void TfrmDefinirNumId::cmdAceptarClick()
{
    const std::string texto = FromQ(sgDatos->item(0, 1)->text());
    try {
        *numero_ = StrToInt(Trim(texto));
    } catch (const EConvertError& e) {
        ShowMessage(e.Message());
        return;
    }
    *aceptado_ = true;
    done(mrOk);
}

void TfrmDefinirNumId::cmdCancelarClick()
{
    *aceptado_ = false;
    done(mrCancel);
}

bool AsignarNumero(std::int32_t* numero, QWidget* padre)
{
    bool aceptado = false;
    TfrmDefinirNumId dialogo(numero, &aceptado, padre);
    Ui().ShowModal(&dialogo);
    return aceptado;
}
