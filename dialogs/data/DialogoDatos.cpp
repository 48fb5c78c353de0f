#include "dialogs/data/DialogoDatos.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/Objeto.h"
#include "platform/Messages.h"
#include "platform/Text.h"

using namespace platform;

TfrmDatosBase::TfrmDatosBase(bool* aceptado, TVarianteAceptacion variante, QWidget* parent)
    : QDialog(parent), cmdAceptar(new QPushButton(ToQ(LoadStr(501)), this)),
      cmdCancelar(new QPushButton(ToQ(LoadStr(502)), this)), aceptado_(aceptado), variante_(variante)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    // No default button: Enter in a grid never presses OK.
    for (QPushButton* b : {cmdAceptar, cmdCancelar}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    cmdAceptar->setObjectName("cmdAceptar");
    cmdCancelar->setObjectName("cmdCancelar");
    connect(cmdAceptar, &QPushButton::clicked, this, &TfrmDatosBase::cmdAceptarClick);
    connect(cmdCancelar, &QPushButton::clicked, this, &TfrmDatosBase::cmdCancelarClick);
}

void TfrmDatosBase::PonerTitulo(int mensaje, std::int32_t numero)
{
    setWindowTitle(ToQ(LoadStr(mensaje) + IntToStr(numero)));
}

void TfrmDatosBase::FilaInicial(TAdvStringGrid* sg, bool hayOtros)
{
    if (hayOtros)
        return;
    if (sg->RowCount() > 2) {
        sg->SetRow(2);
    } else {
        // A single data row is current already: the selection step runs through the header.
        sg->SetRow(0);
        sg->SetRow(1);
    }
}

void TfrmDatosBase::Disponer(QWidget* contenido)
{
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdAceptar);
    botones->addWidget(cmdCancelar);
    auto* capas = new QVBoxLayout(this);
    capas->addWidget(contenido);
    capas->addLayout(botones);
    capas->setSizeConstraint(QLayout::SetFixedSize);
}

void TfrmDatosBase::VigilarElementos(std::vector<TObjeto*> elementos)
{
    vigilados_ = std::move(elementos);
    registrosAntes_ = Registros();
}

std::vector<std::uint8_t> TfrmDatosBase::Registros() const
{
    MemoryStream registros;
    for (TObjeto* o : vigilados_)
        o->Guardar(registros);
    return registros.TakeBytes();
}

void TfrmDatosBase::cmdAceptarClick()
{
    if (!PuedeAceptar())
        return;
    bool modificado = false;
    for (TAdvStringGrid* sg : rejillas_) {
        sg->RecoverData();
        modificado = modificado || sg->Modificado;
    }
    for (TAdvCheckBox* caja : cajas_) {
        caja->RecoverAllData();
        modificado = modificado || caja->Modificado;
    }
    EscribirDatos();
    if (variante_ == TVarianteAceptacion::A)
        *aceptado_ = true;
    else
        *aceptado_ = *aceptado_ || modificado || Registros() != registrosAntes_;
    done(Accepted);
}

void TfrmDatosBase::cmdCancelarClick() { reject(); }

void TfrmDatosBase::reject()
{
    *aceptado_ = false;
    QDialog::reject();
}

// Rows ------------------------------------------------------------------------------------

std::string TextoMensaje(int mensaje) { return LoadStr(mensaje); }

void EtiquetarFila(TAdvStringGrid* sg, int fila, int mensaje) { sg->SetCells(0, fila, LoadStr(mensaje)); }

namespace {
std::vector<std::string> Textos(const std::vector<int>& mensajes)
{
    std::vector<std::string> textos;
    for (int m : mensajes)
        textos.push_back(LoadStr(m));
    return textos;
}
} // namespace

void EnlazarCelda(TAdvStringGrid* sg, int col, int fila, TPunteroDato dato, const std::string& nota,
                  const char* formato, long double factor, const std::vector<int>& items)
{
    if (auto p = std::get_if<float*>(&dato)) {
        sg->AddData(col, fila, *p, formato, nota, factor);
    } else if (auto p = std::get_if<std::string*>(&dato)) {
        sg->AddData(col, fila, *p, nota);
    } else if (auto p = std::get_if<bool*>(&dato)) {
        if (items.size() == 2)
            sg->AddData(col, fila, *p, nota, LoadStr(items[0]), LoadStr(items[1]));
        else
            sg->AddCombo(col, fila, *p, **p ? 1 : 0, nota, Textos(items));
    } else if (auto p = std::get_if<std::uint8_t*>(&dato)) {
        sg->AddCombo(col, fila, *p, **p, nota, Textos(items));
    } else if (auto p = std::get_if<std::int32_t*>(&dato)) {
        if (items.empty())
            sg->AddData(col, fila, *p, nota);
        else
            sg->AddCombo(col, fila, *p, **p, nota, Textos(items));
    }
}

void AgregarACelda(TAdvStringGrid* sg, int col, int fila, TPunteroDato dato, const char* formato, long double factor,
                   bool lista)
{
    if (auto p = std::get_if<float*>(&dato)) {
        sg->AddSubData(col, fila, *p, formato, "", factor);
    } else if (auto p = std::get_if<std::string*>(&dato)) {
        sg->AddSubData(col, fila, *p, "");
    } else if (auto p = std::get_if<bool*>(&dato)) {
        if (sg->Info(col, fila)->Tipo == tcLista)
            sg->AddSubDataCombo(col, fila, *p);
        else
            sg->AddSubData(col, fila, *p, "", "", "");
    } else if (auto p = std::get_if<std::uint8_t*>(&dato)) {
        sg->AddSubDataCombo(col, fila, *p);
    } else if (auto p = std::get_if<std::int32_t*>(&dato)) {
        if (lista)
            sg->AddSubDataCombo(col, fila, *p);
        else
            sg->AddSubData(col, fila, *p, "");
    }
}
