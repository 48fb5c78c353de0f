// The main window's tools: the element palette built from the type-code table, the zoom
// buttons and the current tool of the active desk.
#include <QHBoxLayout>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

#include "model/TiposObjeto.h"
#include "platform/ControlPanel.h"
#include "platform/Resources.h"
#include "platform/Screen.h"
#include "shell/FrmDesk.h"
#include "shell/FrmPrincipal.h"
#include "shell/Paleta.h"

using namespace platform;

// Builds the palette from two tables and keeps one current tool in step across the palette, the
// two zoom buttons and the active desk. A click passes through cmdHerramientaClick, which turns
// the button's checked state into a tool code, and SeleccionarHerramienta then sets buttons,
// cursor and desk. BotonesHerramienta links codes to buttons, so the palette must be built before
// one of its tools is selected.
void TfrmPrincipal::CrearPaleta()
{
    std::vector<QToolBar*> barras;
    for (const stPaginaPaleta& p : PaginasPaleta()) {
        auto* pagina = new QWidget;
        pagina->setObjectName(p.nombre);
        auto* barra = new QToolBar(pagina);
        barra->setIconSize(QSize(30, 30));
        auto* layout = new QHBoxLayout(pagina);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(barra);
        layout->addStretch();
        pcTools->addTab(pagina, p.mensaje ? Texto(p.mensaje) : QString(p.titulo));
        barras.push_back(barra);
    }
    for (const stBotonPaleta& b : BotonesPaleta()) {
        // The page number is a position in PaginasPaleta, counted from 0, and must be below the
        // number of pages.
        QToolBar* barra = barras[std::size_t(b.pagina)];
        if (b.separadorAntes)
            barra->addSeparator();
        auto* boton = new QToolButton(barra);
        boton->setObjectName(b.nombre);
        boton->setFixedSize(38, 38);
        boton->setIconSize(QSize(30, 30));
        boton->setIcon(QIcon(MakeGlyph(LoadBitmapResource(b.clave))));
        boton->setToolTip(Texto(b.mensajeHint));
        boton->setCheckable(true);
        boton->setAutoRaise(true);
        // A tool joins the palette when its element kind can be created on a desk.
        boton->setEnabled(ClaseDisponible(b.codigo));
        const std::int16_t codigo = b.codigo;
        connect(boton, &QToolButton::clicked, this, [this, codigo] { cmdHerramientaClick(codigo); });
        barra->addWidget(boton);
        BotonesHerramienta[codigo] = boton;
    }
    // Connected only after the tabs exist, because adding the first tab already emits
    // currentChanged and would run pcToolsChange during the building.
    connect(pcTools, &QTabWidget::currentChanged, this, &TfrmPrincipal::pcToolsChange);
}

void TfrmPrincipal::cmdHerramientaClick(std::int16_t codigo)
{
    auto it = BotonesHerramienta.find(codigo);
    QToolButton* boton = codigo == CodigoTipo::ZoomMas    ? cmdZoomMas
                         : codigo == CodigoTipo::ZoomMenos ? cmdZoomMenos
                         : it != BotonesHerramienta.end()  ? it->second
                                                           : nullptr;
    // A checkable button has already toggled when clicked arrives. Clicking an unchecked tool
    // therefore selects its code, while clicking the current tool finds it unchecked and goes back
    // to Seleccion.
    SeleccionarHerramienta(boton && boton->isChecked() ? codigo : CodigoTipo::Seleccion);
}

void TfrmPrincipal::cmdZoomMasClick() { cmdHerramientaClick(CodigoTipo::ZoomMas); }
void TfrmPrincipal::cmdZoomMenosClick() { cmdHerramientaClick(CodigoTipo::ZoomMenos); }

void TfrmPrincipal::pcToolsChange() { SeleccionarHerramienta(CodigoTipo::Seleccion); }

void TfrmPrincipal::SeleccionarHerramienta(std::int16_t codigo)
{
    // Everything is cleared first, so at most one button is checked afterwards.
    for (auto& [c, boton] : BotonesHerramienta)
        boton->setChecked(false);
    cmdZoomMas->setChecked(false);
    cmdZoomMenos->setChecked(false);

    if (codigo == CodigoTipo::ZoomMas || codigo == CodigoTipo::ZoomMenos) {
        // Cursor slot 5 is shared by all tools: each selection replaces its image, and the desk
        // reads it back below.
        SetScreenCursor(5, LoadCursorResource(codigo == CodigoTipo::ZoomMas ? "ZOOMMAS" : "ZOOMMENOS"));
        (codigo == CodigoTipo::ZoomMas ? cmdZoomMas : cmdZoomMenos)->setChecked(true);
    } else if (const stBotonPaleta* b = BuscarBotonPaleta(codigo)) {
        SetScreenCursor(5, LoadCursorResource(b->clave));
        BotonesHerramienta[codigo]->setChecked(true);
        // Without the blocker, a change of page here would call pcToolsChange, which selects
        // Seleccion and unchecks the button just set.
        const QSignalBlocker bloqueo(pcTools);
        pcTools->setCurrentIndex(b->pagina);
    } else if (codigo != CodigoTipo::Seleccion) {
        return;
    }
    // Only the active desk receives the tool; Seleccion uses the plain arrow and leaves slot 5
    // alone.
    if (TfrmDesk* desk = DeskActivo()) {
        desk->HerramientaActual = codigo;
        desk->pnlFondo->SetBackgroundCursor(codigo == CodigoTipo::Seleccion ? QCursor(Qt::ArrowCursor)
                                                                             : ScreenCursor(5));
    }
}
