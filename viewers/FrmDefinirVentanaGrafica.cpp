/*
 * Lets the user pick a graph window from a list and stores the choice in the caller's pointer. The
 * constructor fills the list, with the new-window entry first and then one row per open graph, and
 * keeps the matching pointers in ventanas_, so row k stands for ventanas_[k - 1]. Accepting turns
 * the current row into a window, creating one for row 0. DefinirVentanaGrafica runs the dialog
 * modally and reads its result.
 */
#include "viewers/FrmDefinirVentanaGrafica.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QShortcut>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/Messages.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"
#include "platform/WindowTitle.h"
#include "viewers/FrmGrafVectorResults.h"
#include "model/LectorTexto.h"

using namespace platform;

// ventana_ is a reference to the caller's own pointer, so accepting changes that variable directly
// and it must outlive the dialog. Here it is only read, to choose the starting row.
TfrmDefinirVentanaGrafica::TfrmDefinirVentanaGrafica(TfrmGrafVectorResults*& ventana, QMdiArea* area,
                                                     QWidget* parent)
    : QDialog(parent), ventana_(ventana), area_(area)
{
    setWindowTitle(ToQ(LoadStr(10700)));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint |
                   Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    ListView1 = new QTreeWidget(this);
    ListView1->setObjectName("ListView1");
    ListView1->setColumnCount(1);
    ListView1->setHeaderHidden(true);
    ListView1->setRootIsDecorated(false);
    lblNombreVentana = new QLabel(ToQ(LoadStr(10702)), this);
    txtNombreVentana = new QLineEdit(this);
    txtNombreVentana->setObjectName("txtNombreVentana");
    cmdAceptar = new QPushButton(ToQ(LoadStr(501)), this);
    cmdAceptar->setObjectName("cmdAceptar");
    cmdCancelar = new QPushButton(ToQ(LoadStr(502)), this);
    cmdCancelar->setObjectName("cmdCancelar");
    cmdAceptar->setAutoDefault(false);
    cmdCancelar->setAutoDefault(false);
    lblNombreVentana->setEnabled(false);
    txtNombreVentana->setEnabled(false);

    // This row must be added first: the other methods take index 0 to mean a new window.
    auto* nueva = new QTreeWidgetItem(ListView1, {ToQ(LoadStr(10701))});
    // Starting from 0 makes the first proposal number 1, and the -1 of a caption without the word
    // never lowers it. Graphs numbered 2 and 5 lead to 6. The wide type leaves room for adding one
    // to the largest 32-bit number.
    long long n = 0;
    if (area)
        for (QMdiSubWindow* sub : area->subWindowList()) {
            auto* grafica = qobject_cast<TfrmGrafVectorResults*>(sub);
            if (!grafica)
                continue;
            // The pointer and its row are added in the same pass, after other kinds of subwindow
            // have been skipped, which keeps the two lists in step.
            ventanas_.push_back(grafica);
            auto* fila = new QTreeWidgetItem(ListView1, {grafica->windowTitle()});
            if (grafica == ventana)
                ListView1->setCurrentItem(fila);
            n = std::max(n, NumeroDeVentana(grafica->Caption()));
        }
    // This covers both a null pointer and a window that is not among the area's graphs.
    if (!ListView1->currentItem())
        ListView1->setCurrentItem(nueva);
    txtNombreVentana->setText(ToQ(PalabraVentana() + std::to_string(n + 1)));

    connect(cmdAceptar, &QPushButton::clicked, this, &TfrmDefinirVentanaGrafica::cmdAceptarClick);
    connect(cmdCancelar, &QPushButton::clicked, this, &TfrmDefinirVentanaGrafica::cmdCancelarClick);
    connect(ListView1, &QTreeWidget::itemDoubleClicked, this, &TfrmDefinirVentanaGrafica::ListView1DblClick);
    connect(ListView1, &QTreeWidget::currentItemChanged, this, &TfrmDefinirVentanaGrafica::ListView1Change);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &TfrmDefinirVentanaGrafica::cmdCancelarClick);
    // The starting row was selected before the signal was connected, so the name box is brought
    // into line by hand.
    ListView1Change();

    auto* botones = new QHBoxLayout;
    botones->addWidget(cmdAceptar);
    botones->addWidget(cmdCancelar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ListView1, 1);
    layout->addWidget(lblNombreVentana);
    layout->addWidget(txtNombreVentana);
    layout->addLayout(botones);
    // The form's 209 pixels, or wider when the title would be cut.
    setFixedSize(std::max(209, platform::WholeTitleWidth(*this)), 250);
    raise();
}

std::string TfrmDefinirVentanaGrafica::PalabraVentana() { return TLectorTexto::Recortar(LoadStr(10200)); }

// "Graphic7" gives 7 and "Graphic7b" gives 0, while "MyGraphic7" gives -1 because its word follows
// a letter.
long long TfrmDefinirVentanaGrafica::NumeroDeVentana(const std::string& caption)
{
    // An empty word would be found at position 0 of every caption, so it is turned away first.
    const std::string palabra = PalabraVentana();
    if (palabra.empty())
        return -1;
    // The word where the caption starts or after a blank, as the chooser proposes it and as
    // captions of older files hold it.
    std::size_t p = caption.find(palabra);
    // Each rejected match moves the search on by one character, so the loop ends. In "MonoGraphic
    // Graphic4" the match at 4 follows an 'o' and is passed over; the one at 12 follows a blank
    // and leaves "4". The p > 0 test keeps the read of the previous character inside the string.
    while (p != std::string::npos && p > 0 && caption[p - 1] != ' ')
        p = caption.find(palabra, p + 1);
    if (p == std::string::npos)
        return -1;
    std::int32_t valor = 0;
    return TryStrToInt(caption.substr(p + palabra.size()), valor) ? valor : 0;
}

void TfrmDefinirVentanaGrafica::ListView1Change()
{
    const QTreeWidgetItem* fila = ListView1->currentItem();
    if (!fila)
        return;
    // The cast is needed only because the Qt call takes a non-const pointer. The name can be
    // edited just for a new window, as accepting ignores the text for an existing one.
    const bool nueva = ListView1->indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(fila)) == 0;
    txtNombreVentana->setEnabled(nueva);
    lblNombreVentana->setEnabled(nueva);
}

void TfrmDefinirVentanaGrafica::ListView1DblClick()
{
    if (ListView1->currentItem())
        cmdAceptarClick();
}

void TfrmDefinirVentanaGrafica::cmdAceptarClick()
{
    const QTreeWidgetItem* fila = ListView1->currentItem();
    const int indice = fila ? ListView1->indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(fila)) : -1;
    // With no current row the caller's pointer becomes null, and DefinirVentanaGrafica then
    // returns false although the dialog ended with mrOk.
    if (indice < 0) {
        ventana_ = nullptr;
    } else if (indice == 0) {
        // The window is created only at this point, so cancelling leaves no empty graph in the
        // area.
        ventana_ = new TfrmGrafVectorResults(area_);
        ventana_->SetCaption(FromQ(txtNombreVentana->text()));
    } else {
        // Row 0 has no entry in ventanas_, hence the shift: row 3 is ventanas_[2].
        ventana_ = ventanas_[std::size_t(indice - 1)];
    }
    done(mrOk);
}

void TfrmDefinirVentanaGrafica::cmdCancelarClick() { done(mrCancel); }

bool DefinirVentanaGrafica(TfrmGrafVectorResults*& ventana, QMdiArea* area, QWidget* parent)
{
    TfrmDefinirVentanaGrafica dialogo(ventana, area, parent);
    Ui().ShowModal(&dialogo);
    // Both tests are needed: the pointer may hold an earlier window after a cancel, and may be
    // null after an accept.
    return dialogo.result() == mrOk && ventana;
}
