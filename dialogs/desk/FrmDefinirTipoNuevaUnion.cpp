/*
 * Shows the kinds of connection that an owner accepts and collects the kind, the number, the side
 * and the intake, exhaust or simple placement. Two tables drive it: one gives the kinds with their
 * captions and order, the other says what each owner accepts. LlenarLista crosses them, together
 * with the caller's optional filter, to fill the list and to set which placements can be chosen.
 * The choices stay in the controls until cmdAceptarClick reads them and writes them through the
 * caller's pointers, which must therefore outlive the dialog.
 */
#include "dialogs/desk/FrmDefinirTipoNuevaUnion.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <vector>

#include "dialogs/desk/VentanaFija.h"
#include "model/TiposObjeto.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"

using namespace platform;

namespace {
struct stTipoUnion {
    std::uint16_t codigo;
    int mensaje;
};

// Every connection kind, in list order.
constexpr stTipoUnion kTiposUnion[] = {
    {20, 906}, {3, 907}, {29, 908}, {31, 909}, {30, 910}, {33, 913}, {34, 914}, {35, 915}, {38, 916},
};

// What each owner offers, and whether the connection goes on a cylinder's intake or exhaust
// side (plenum connections are always simple).
struct stPropietario {
    std::int32_t tipo;
    // The order here has no effect on the screen, because the list follows the order of
    // kTiposUnion.
    std::vector<std::uint16_t> uniones;
    bool cilindro;
};

// Codes 34 and 35 are in no owner's row, so they are offered only when the owner is not in this
// table.
const stPropietario kPropietarios[] = {
    {2, {20, 3, 31, 30, 33, 38}, false},
    {4, {20, 3, 31, 30, 38}, false},
    {22, {20, 3, 38}, true},
    {27, {20, 3, 29, 31, 30, 38}, true},
};

// Returns null for an owner without a row; Ofrece takes that as no restriction, and LlenarLista as
// not a cylinder.
const stPropietario* BuscarPropietario(std::int32_t tipo)
{
    for (const auto& p : kPropietarios)
        if (p.tipo == tipo)
            return &p;
    return nullptr;
}

bool Ofrece(const stPropietario* propietario, std::uint16_t codigo)
{
    if (!propietario)
        return true;
    for (std::uint16_t c : propietario->uniones)
        if (c == codigo)
            return true;
    return false;
}

// The icon comes from the object-type table by the same code. A code without a row there gets an
// empty icon, and the item still shows its caption.
QIcon IconoTipo(std::uint16_t codigo)
{
    const stTipoObjeto* fila = BuscarTipoObjeto(static_cast<std::int16_t>(codigo));
    if (!fila)
        return {};
    // Drawn with its transparent colour, as the palette draws it.
    return QIcon(MakeGlyph(LoadBitmapResource(fila->Clave)));
}

QRadioButton* Opcion(int mensaje, const char* nombre, QWidget* grupo)
{
    auto* rb = new QRadioButton(ToQ(LoadStr(mensaje)), grupo);
    rb->setObjectName(nombre);
    return rb;
}
}

// The null filter becomes an empty std::function, which LlenarLista tests before calling, so the
// owner's kinds are all offered.
TfrmDefinirTipoNuevaUnion::TfrmDefinirTipoNuevaUnion(std::int32_t tipoPropietario, bool* aceptado,
                                                     std::int32_t* numUniones, std::uint8_t* ubicacion,
                                                     std::uint8_t* lado, std::uint16_t* tipoUnion, QWidget* parent)
    : TfrmDefinirTipoNuevaUnion(tipoPropietario, nullptr, aceptado, numUniones, ubicacion, lado, tipoUnion, parent)
{
}

TfrmDefinirTipoNuevaUnion::TfrmDefinirTipoNuevaUnion(std::int32_t tipoPropietario,
                                                     std::function<bool(std::uint16_t)> ofrecer, bool* aceptado,
                                                     std::int32_t* numUniones, std::uint8_t* ubicacion,
                                                     std::uint8_t* lado, std::uint16_t* tipoUnion, QWidget* parent)
    : QDialog(parent), aceptado_(aceptado), numUniones_(numUniones), ubicacion_(ubicacion), lado_(lado),
      tipoUnion_(tipoUnion), ofrecer_(std::move(ofrecer))
{
    setWindowTitle(ToQ(LoadStr(900)));

    ListView1 = new QListWidget(this);
    ListView1->setObjectName("ListView1");
    ListView1->setViewMode(QListView::IconMode);
    ListView1->setIconSize(QSize(30, 30));
    ListView1->setGridSize(QSize(96, 64));
    ListView1->setMovement(QListView::Static);
    ListView1->setResizeMode(QListView::Adjust);
    ListView1->setWordWrap(true);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QPalette blanco = ListView1->palette();
    blanco.setColor(QPalette::Base, Qt::white);
    ListView1->setPalette(blanco);
    connect(ListView1, &QListWidget::itemDoubleClicked, this, [this] { ListView1DblClick(); });

    gbLado = new QGroupBox(this);
    gbLado->setObjectName("gbLado");
    // Radio buttons exclude each other within one parent, so a group box of its own keeps the side
    // choice independent of the placement choice.
    rbIzquierda = Opcion(904, "rbIzquierda", gbLado);
    rbDerecha = Opcion(905, "rbDerecha", gbLado);
    rbIzquierda->setChecked(true);
    auto* lados = new QVBoxLayout(gbLado);
    lados->addWidget(rbIzquierda);
    lados->addWidget(rbDerecha);

    gbUbicacion = new QGroupBox(this);
    gbUbicacion->setObjectName("gbUbicacion");
    rbAdmision = Opcion(901, "rbAdmision", gbUbicacion);
    rbEscape = Opcion(902, "rbEscape", gbUbicacion);
    rbSimple = Opcion(903, "rbSimple", gbUbicacion);
    auto* ubicaciones = new QVBoxLayout(gbUbicacion);
    ubicaciones->addWidget(rbAdmision);
    ubicaciones->addWidget(rbEscape);
    ubicaciones->addWidget(rbSimple);

    udNumUniones = new QSpinBox(this);
    udNumUniones->setObjectName("udNumUniones");
    udNumUniones->setRange(1, 10);
    udNumUniones->setValue(1);
    // This is the edit inside the spin box. Making just the edit read-only stops typing but leaves
    // the arrows working, so the value moves by steps within 1 to 10.
    txtNumUniones = udNumUniones->findChild<QLineEdit*>();
    txtNumUniones->setObjectName("txtNumUniones");
    txtNumUniones->setReadOnly(true);

    // Runs after the placement buttons are created, because it enables and checks them as well as
    // filling the list.
    LlenarLista(tipoPropietario);

    cmdAceptar = new QPushButton(ToQ(LoadStr(501)), this);
    cmdAceptar->setObjectName("cmdAceptar");
    cmdAceptar->setDefault(true);
    cmdCancelar = new QPushButton(ToQ(LoadStr(502)), this);
    cmdCancelar->setObjectName("cmdCancelar");
    connect(cmdAceptar, &QPushButton::clicked, this, &TfrmDefinirTipoNuevaUnion::cmdAceptarClick);
    connect(cmdCancelar, &QPushButton::clicked, this, &TfrmDefinirTipoNuevaUnion::cmdCancelarClick);

    auto* opciones = new QHBoxLayout;
    opciones->addWidget(gbLado);
    opciones->addWidget(gbUbicacion);
    opciones->addWidget(udNumUniones, 0, Qt::AlignTop);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdAceptar);
    botones->addWidget(cmdCancelar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ListView1);
    layout->addLayout(opciones);
    layout->addLayout(botones);
    // No kind shows as chosen until the user chooses one; OK waits for that choice.
    // The list would make its first item current (drawn as chosen) when it takes the focus
    // on showing, so the focus starts on Cancel.
    ListView1->setCurrentRow(-1);
    ListView1->clearSelection();
    cmdCancelar->setFocus();
    cmdAceptar->setEnabled(false);
    // Keeps OK in step with the selection from here on: it is enabled when a kind is selected and
    // disabled again if the selection is cleared.
    connect(ListView1, &QListWidget::itemSelectionChanged, this,
            [this] { cmdAceptar->setEnabled(!ListView1->selectedItems().isEmpty()); });
    // Called once the layout is complete, since the fixed size is this one enlarged, where needed,
    // to the layout's size hint.
    FijarVentanaCentrada(this, QSize(420, 340), false);
}

void TfrmDefinirTipoNuevaUnion::LlenarLista(std::int32_t tipoPropietario)
{
    const stPropietario* propietario = BuscarPropietario(tipoPropietario);
    for (const auto& tipo : kTiposUnion) {
        // A kind must pass both tests. For example, owner 22 without a filter gets the three kinds
        // 20, 3 and 38, in that order.
        if (!Ofrece(propietario, tipo.codigo) || (ofrecer_ && !ofrecer_(tipo.codigo)))
            continue;
        auto* item = new QListWidgetItem(IconoTipo(tipo.codigo), ToQ(LoadStr(tipo.mensaje)), ListView1);
        // The code travels with the item, so OK does not depend on the row, which differs from the
        // table index once a kind has been skipped.
        item->setData(Qt::UserRole, int(tipo.codigo));
    }
    const bool cilindro = propietario && propietario->cilindro;
    // A cylinder must take intake or exhaust, starting on intake; other owners, including one
    // without a row, are held to simple. The checked button is thus one of the enabled ones.
    rbAdmision->setEnabled(cilindro);
    rbEscape->setEnabled(cilindro);
    rbSimple->setEnabled(!cilindro);
    (cilindro ? rbAdmision : rbSimple)->setChecked(true);
}

void TfrmDefinirTipoNuevaUnion::ListView1DblClick()
{
    // A double click on a kind is the same as choosing it and pressing OK.
    if (!ListView1->selectedItems().isEmpty())
        cmdAceptarClick();
}

void TfrmDefinirTipoNuevaUnion::cmdAceptarClick()
{
    // For example, kind 29 with the left side, exhaust and a count of 3 writes tipoUnion 29, lado
    // 1, ubicacion 2 and numUniones 3.
    const QList<QListWidgetItem*> elegidos = ListView1->selectedItems();
    // Without a selection this ends as a cancel, and the four result values keep what the caller
    // had in them.
    if (elegidos.isEmpty()) {
        *aceptado_ = false;
        done(mrCancel);
        return;
    }
    *tipoUnion_ = static_cast<std::uint16_t>(elegidos.front()->data(Qt::UserRole).toInt());
    *lado_ = rbIzquierda->isChecked() ? 1 : 0;
    *ubicacion_ = rbAdmision->isChecked() ? 1 : rbEscape->isChecked() ? 2 : 0;
    *numUniones_ = udNumUniones->value();
    *aceptado_ = true;
    done(mrOk);
}

void TfrmDefinirTipoNuevaUnion::cmdCancelarClick()
{
    *aceptado_ = false;
    done(mrCancel);
}
