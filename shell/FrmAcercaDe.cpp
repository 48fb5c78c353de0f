/*
 * Shows the program's name, version and a read-only notice in a dialog that asks to stay above
 * other windows. The constructor builds the widgets, which the dialog owns as their Qt parent, and
 * the OK button ends it. The captions and version numbers come from the message table, while the
 * notice is a literal here.
 */
#include "shell/FrmAcercaDe.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/Messages.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"

using namespace platform;

namespace {
const char* const kAviso =
    "Quarix prepares the networks of unsteady engine gas dynamics models for the 1-D solver "
    "and shows its results.\n\n"
    "This program is provided as is, without warranty of any kind, express or implied. "
    "The results of a model are only as good as its data: check them before relying on them.\n\n"
    "Quarix is built on the Qt toolkit (LGPL v3).";
}

// Messages 54, 55 and 56 joined by dots: texts 1, 2 and 3 would give 1.2.3.
std::string TfrmAcercaDe::Version() { return LoadStr(54) + "." + LoadStr(55) + "." + LoadStr(56); }

TfrmAcercaDe::TfrmAcercaDe(QWidget* owner) : QDialog(owner)
{
    setWindowTitle(ToQ(LoadStr(24600)));
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    lblVersion = new QLabel(ToQ(LoadStr(24601)), this);
    lblCodigoVersion = new QLabel(ToQ(Version()), this);
    lblCodigoVersion->setObjectName("lblCodigoVersion");
    memAviso = new QPlainTextEdit(QString::fromLatin1(kAviso), this);
    memAviso->setReadOnly(true);
    memAviso->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    BitBtn1 = new QPushButton("OK", this);
    BitBtn1->setObjectName("BitBtn1");
    connect(BitBtn1, &QPushButton::clicked, this, &TfrmAcercaDe::BitBtn1Click);

    auto* version = new QHBoxLayout;
    version->addWidget(lblVersion);
    version->addWidget(lblCodigoVersion);
    version->addStretch();
    auto* boton = new QHBoxLayout;
    boton->addStretch();
    boton->addWidget(BitBtn1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("Quarix", this));
    layout->addLayout(version);
    // The stretch of 1 gives the notice the height left over when the window grows.
    layout->addWidget(memAviso, 1);
    layout->addLayout(boton);
    resize(420, 300);
}

// done() hides the dialog and makes mrOk the result that exec() returns.
void TfrmAcercaDe::BitBtn1Click() { done(mrOk); }
