/*
 * Shows an engine's cylinders in firing order and lets the user exchange two of them by dragging,
 * and give each its own phase or choose a constant one. The working state is the list's items,
 * which hold the cylinder pointers, and Desfases, whose entry i belongs to the item in row i; the
 * two must change together. Nothing reaches the cylinders until cmdAceptarClick writes order,
 * phases and mode back. DefinirOrdenEncendido turns the engine's ids into pointers for the dialog
 * and back into ids afterwards.
 */
#include "dialogs/data/FrmDefinirOrdenEncendido.h"

#include <QDragMoveEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <functional>

#include "model/Cilindro.h"
#include "model/Motor.h"
#include "platform/Exception.h"
#include "platform/GuardedApplication.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"

using namespace platform;

namespace {

constexpr int kLado = 32;

// The cylinder list: a drop of one of its own items on another is handed to the dialog, which
// exchanges the two; the items themselves never move.
class TListaCilindros : public QListWidget {
public:
    explicit TListaCilindros(QWidget* parent) : QListWidget(parent) {}
    std::function<void(QListWidgetItem* arrastrado, QListWidgetItem* destino)> AlSoltar;

protected:
    void dragEnterEvent(QDragEnterEvent* e) override { Aceptar(e); }
    void dragMoveEvent(QDragMoveEvent* e) override { Aceptar(e); }
    // The base handler is not called, so Qt inserts no copy of the item. The copy action matters
    // as well: after a move, the view that started the drag would delete the source item.
    void dropEvent(QDropEvent* e) override
    {
        if (e->source() != this) {
            e->ignore();
            return;
        }
        e->setDropAction(Qt::CopyAction);
        e->accept();
        // Pressing an item to drag it makes it current, so currentItem is the one dragged. A drop
        // on blank space gives a null target, which ListView1DragDrop ignores.
        if (AlSoltar)
            AlSoltar(currentItem(), itemAt(e->position().toPoint()));
    }

private:
    void Aceptar(QDragMoveEvent* e)
    {
        if (e->source() == this) {
            e->setDropAction(Qt::CopyAction);
            e->accept();
        } else {
            e->ignore();
        }
    }
};

// The cylinder's picture on white, as every item shows it.
QIcon IconoCilindro()
{
    QPixmap lienzo(kLado, kLado);
    lienzo.fill(Qt::white);
    QPainter pintor(&lienzo);
    const QPixmap cilindro = MakeGlyph(LoadBitmapResource("CILINDRO4T"));
    // Centres the picture whatever its size: one 24 pixels wide starts at x = (32 - 24) / 2 = 4.
    pintor.drawPixmap((kLado - cilindro.width()) / 2, (kLado - cilindro.height()) / 2, cilindro);
    return QIcon(lienzo);
}

} // namespace

TfrmDefinirOrdenEncendido::TfrmDefinirOrdenEncendido(std::vector<TCilindro*>* cilindros, bool* desfaseConstante,
                                                     bool* aceptado, QWidget* parent)
    : QDialog(parent), cilindros_(cilindros), desfaseConstante_(desfaseConstante), aceptado_(aceptado)
{
    // These flags leave a title bar without a close button, so the dialog ends through its two
    // buttons or Esc.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(ToQ(LoadStr(1000)));
    auto* lista = new TListaCilindros(this);
    ListView1 = lista;
    ListView1->setObjectName("ListView1");
    // Small icons, each with its two-line caption at its right.
    ListView1->setViewMode(QListView::ListMode);
    ListView1->setMovement(QListView::Static);
    ListView1->setIconSize(QSize(kLado, kLado));
    ListView1->setSpacing(2);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1->setDragEnabled(true);
    ListView1->setAcceptDrops(true);
    ListView1->setDragDropMode(QAbstractItemView::DragDrop);
    ListView1->setDefaultDropAction(Qt::CopyAction);
    ListView1->setFixedSize(188, 251);
    ListView1->setContextMenuPolicy(Qt::CustomContextMenu);
    lista->AlSoltar = [this](QListWidgetItem* a, QListWidgetItem* b) { ListView1DragDrop(a, b); };

    gbDesfase = new QGroupBox(ToQ(LoadStr(1001)), this);
    rbDesfaseConstante = new QRadioButton(ToQ(LoadStr(1002)), gbDesfase);
    rbDesfaseDefinido = new QRadioButton(ToQ(LoadStr(1003)), gbDesfase);
    auto* capasGrupo = new QVBoxLayout(gbDesfase);
    capasGrupo->addWidget(rbDesfaseConstante);
    capasGrupo->addWidget(rbDesfaseDefinido);

    cmdAceptar = new QPushButton(ToQ(LoadStr(501)), this);
    cmdCancelar = new QPushButton(ToQ(LoadStr(502)), this);
    for (QPushButton* b : {cmdAceptar, cmdCancelar})
        b->setAutoDefault(false);
    mnuDesfase = new QMenu(this);
    mnuDesfase->setObjectName("mnuDesfase");
    mnuDefinirDesfase = mnuDesfase->addAction(ToQ(LoadStr(1007)));
    mnuDefinirDesfase->setObjectName("mnuDefinirDesfase");

    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdAceptar);
    botones->addWidget(cmdCancelar);
    auto* capas = new QVBoxLayout(this);
    capas->addWidget(ListView1);
    capas->addWidget(gbDesfase);
    capas->addLayout(botones);
    capas->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdAceptar, &QPushButton::clicked, this, &TfrmDefinirOrdenEncendido::cmdAceptarClick);
    connect(cmdCancelar, &QPushButton::clicked, this, &TfrmDefinirOrdenEncendido::cmdCancelarClick);
    // Changing the choice toggles both radio buttons; reacting to the one that becomes ticked
    // refreshes the captions once.
    connect(rbDesfaseConstante, &QRadioButton::toggled, this, [this](bool marcado) {
        if (marcado)
            rbDesfaseConstanteClick();
    });
    connect(rbDesfaseDefinido, &QRadioButton::toggled, this, [this](bool marcado) {
        if (marcado)
            rbDesfaseDefinidoClick();
    });
    // The command's state is worked out just before the menu opens, as it depends on the selection
    // and mode of that moment. The position comes in viewport coordinates, hence the mapping
    // through the viewport.
    connect(ListView1, &QListWidget::customContextMenuRequested, this, [this](const QPoint& donde) {
        mnuDesfasePopup();
        Ui().PopupMenu(mnuDesfase, ListView1->viewport()->mapToGlobal(donde));
    });
    connect(mnuDefinirDesfase, &QAction::triggered, this, &TfrmDefinirOrdenEncendido::mnuDefinirDesfaseClick);

    const QIcon icono = IconoCilindro();
    Desfases.reserve(cilindros_->size());
    // One phase and one item are added per cylinder, in the same order, which sets up the
    // row-to-index match. The list borrows the cylinders and does not own them.
    for (TCilindro* c : *cilindros_) {
        Desfases.push_back(c->Desfase);
        auto* item = new QListWidgetItem(icono, {}, ListView1);
        item->setData(Qt::UserRole, QVariant::fromValue<void*>(c));
    }
    // Needs both the items and Desfases complete. Ticking a radio button below calls it again, now
    // with the mode known.
    ActualizarTextos();
    if (*desfaseConstante_)
        rbDesfaseConstante->setChecked(true);
    else
        rbDesfaseDefinido->setChecked(true);
}

TCilindro* TfrmDefinirOrdenEncendido::CilindroEn(int posicion) const
{
    const QListWidgetItem* item = ListView1->item(posicion);
    return item ? static_cast<TCilindro*>(item->data(Qt::UserRole).value<void*>()) : nullptr;
}

// In constant mode the individual phases are hidden but stay in Desfases, so switching back shows
// them again.
void TfrmDefinirOrdenEncendido::ActualizarTextos()
{
    const bool definido = rbDesfaseDefinido->isChecked();
    for (int i = 0; i < ListView1->count(); ++i) {
        std::string texto = LoadStr(1004) + IntToStr(CilindroEn(i)->NumId) + "\n ";
        if (definido)
            texto += LoadStr(1005) + FormatFloat("0.###", Desfases[static_cast<std::size_t>(i)]);
        else
            texto += LoadStr(1006);
        ListView1->item(i)->setText(ToQ(texto));
    }
}

void TfrmDefinirOrdenEncendido::rbDesfaseConstanteClick() { ActualizarTextos(); }
void TfrmDefinirOrdenEncendido::rbDesfaseDefinidoClick() { ActualizarTextos(); }

void TfrmDefinirOrdenEncendido::ListView1DragDrop(QListWidgetItem* arrastrado, QListWidgetItem* destino)
{
    if (!arrastrado || !destino || arrastrado == destino)
        return;
    Intercambiar(ListView1->row(arrastrado), ListView1->row(destino));
}

// The items stay in place and trade their cylinders, and the phases are swapped too, so a phase
// follows its cylinder. Cylinders 1 and 2 with phases 0 and 180 become 2 and 1 with 180 and 0.
void TfrmDefinirOrdenEncendido::Intercambiar(int a, int b)
{
    QListWidgetItem* itemA = ListView1->item(a);
    QListWidgetItem* itemB = ListView1->item(b);
    if (!itemA || !itemB || a == b)
        return;
    const QVariant cilindro = itemA->data(Qt::UserRole);
    itemA->setData(Qt::UserRole, itemB->data(Qt::UserRole));
    itemB->setData(Qt::UserRole, cilindro);
    std::swap(Desfases[static_cast<std::size_t>(a)], Desfases[static_cast<std::size_t>(b)]);
    ActualizarTextos();
}

// Without a selected cylinder the command would have no phase to define.
void TfrmDefinirOrdenEncendido::mnuDesfasePopup()
{
    mnuDefinirDesfase->setEnabled(rbDesfaseDefinido->isChecked() && !ListView1->selectedItems().isEmpty());
}

void TfrmDefinirOrdenEncendido::mnuDefinirDesfaseClick()
{
    const QList<QListWidgetItem*> elegidos = ListView1->selectedItems();
    if (elegidos.isEmpty())
        return;
    const auto i = static_cast<std::size_t>(ListView1->row(elegidos.front()));
    std::string texto = FormatFloat("0.###", Desfases[i]);
    if (Ui().InputQuery(LoadStr(1007), LoadStr(1008), texto)) {
        // A text that is not a number is told to the user here, and the phase stays.
        try {
            // StrToFloat throws before the assignment is made, which is why a bad text leaves the
            // old value.
            Desfases[i] = static_cast<float>(StrToFloat(texto));
        } catch (const EConvertError&) {
            ShowCurrentException();
        }
    }
    ActualizarTextos();
}

void TfrmDefinirOrdenEncendido::cmdAceptarClick()
{
    // Emptying the caller's vector loses no cylinder, because the items hold their own copies of
    // the pointers. The phases are stored in both modes, also when the constant one is chosen.
    cilindros_->clear();
    for (int i = 0; i < ListView1->count(); ++i) {
        TCilindro* c = CilindroEn(i);
        c->Desfase = Desfases[static_cast<std::size_t>(i)];
        cilindros_->push_back(c);
    }
    *desfaseConstante_ = rbDesfaseConstante->isChecked();
    *aceptado_ = true;
    // Ends the dialog without passing through reject, which would set the accepted flag back to
    // false.
    done(Accepted);
}

void TfrmDefinirOrdenEncendido::cmdCancelarClick() { reject(); }

// Cancel and Esc both arrive here, so the flag is cleared in one place.
void TfrmDefinirOrdenEncendido::reject()
{
    *aceptado_ = false;
    QDialog::reject();
}

bool DefinirOrdenEncendido(TMotor* motor, QWidget* padre)
{
    motor->PurgarOrdenEncendido();
    std::vector<TCilindro*> cilindros;
    // Looks up each id in firing order and takes the first cylinder that has it. An id without a
    // cylinder is left out, and a cylinder whose id is not in the order does not appear in the
    // dialog.
    for (std::int32_t id : motor->OrdenEncendido)
        for (TCilindro* c : motor->Cilindros())
            if (c->IdCilindro == id) {
                cilindros.push_back(c);
                break;
            }
    bool aceptado = false;
    {
        TfrmDefinirOrdenEncendido dialogo(&cilindros, &motor->DesfaseConstante, &aceptado, padre);
        Ui().ShowModal(&dialogo);
    }
    // Runs after a cancel too: the dialog then left the vector as it was, so the same sequence is
    // written again. After dragging 3 onto 2 in 1, 3, 4, 2 and accepting, the order becomes 1, 2,
    // 4, 3.
    motor->OrdenEncendido.clear();
    for (const TCilindro* c : cilindros)
        motor->OrdenEncendido.push_back(c->IdCilindro);
    return aceptado;
}
