/*
 * Keeps curves in a tree whose rows own them, and gives them up in one go. Anadir wraps each curve
 * in a row that deletes it on destruction, and the selection methods work on row numbers from
 * Seleccionadas, counted from 0 in ascending order. Entregar detaches the curves from their rows
 * before clearing, so that the caller becomes their owner.
 */
#include "viewers/ListaCurvasPropias.h"

#include <QMenu>

#include "model/Curva.h"
#include "platform/Messages.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"

namespace {

class TFilaCurvaPropia : public QTreeWidgetItem {
public:
    explicit TFilaCurvaPropia(TCurva* curva) : Curva(curva) {}
    ~TFilaCurvaPropia() override { delete Curva; }
    TCurva* Curva;
};

} // namespace

TListaCurvasPropias::TListaCurvasPropias(QWidget* parent) : QTreeWidget(parent)
{
    using platform::LoadStr;
    using platform::ToQ;
    setObjectName("ListView1");
    setRootIsDecorated(false);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setHeaderLabels({ToQ(LoadStr(10008)), ToQ(LoadStr(10009)), ToQ(LoadStr(10007))});
    setContextMenuPolicy(Qt::CustomContextMenu);
}

void TListaCurvasPropias::Anadir(TCurva* curva)
{
    auto* fila = new TFilaCurvaPropia(curva);
    fila->setText(0, platform::ToQ(curva->NombreX));
    fila->setText(1, platform::ToQ(curva->NombreY));
    fila->setText(2, platform::PathToQ(curva->Fichero));
    addTopLevelItem(fila);
}

TCurva* TListaCurvasPropias::Curva(int fila) const
{
    // The cast holds because Anadir adds only TFilaCurvaPropia rows; no other type of top-level
    // row may be put in. A row number out of range gives null.
    auto* item = static_cast<TFilaCurvaPropia*>(topLevelItem(fila));
    return item ? item->Curva : nullptr;
}

std::vector<int> TListaCurvasPropias::Seleccionadas() const
{
    std::vector<int> filas;
    for (int k = 0; k < topLevelItemCount(); ++k)
        if (topLevelItem(k)->isSelected())
            filas.push_back(k);
    return filas;
}

void TListaCurvasPropias::EliminarSeleccionadas()
{
    const std::vector<int> filas = Seleccionadas();
    // From the last row up, since taking a row renumbers those after it: with 1 and 3 selected,
    // removing 1 first would make 3 mean the old row 4.
    for (auto k = filas.rbegin(); k != filas.rend(); ++k)
        delete takeTopLevelItem(*k);
}

void TListaCurvasPropias::ColorearSeleccionadas()
{
    const std::vector<int> filas = Seleccionadas();
    if (filas.empty())
        return;
    int color = int(Curva(filas.front())->Color);
    if (!platform::Ui().ChooseColor(color))
        return;
    for (int k : filas)
        Curva(k)->Color = platform::TColor(color);
}

void TListaCurvasPropias::HabilitarSegunSeleccion(QMenu* menu) const
{
    const bool seleccion = !Seleccionadas().empty();
    for (QAction* entrada : menu->actions())
        entrada->setEnabled(seleccion);
}

std::vector<TCurva*> TListaCurvasPropias::Entregar()
{
    std::vector<TCurva*> curvas;
    for (int k = 0; k < topLevelItemCount(); ++k) {
        auto* fila = static_cast<TFilaCurvaPropia*>(topLevelItem(k));
        curvas.push_back(fila->Curva);
        // Must come before clear(), which destroys the rows: a curve still held would be deleted
        // while the caller has its pointer.
        fila->Curva = nullptr;
    }
    clear();
    return curvas;
}
