/*
 * Steps the owner's zoom factor by 0.1 from two buttons and keeps no factor of its own, so each
 * click starts from whatever the owner holds at that moment. The owner must therefore outlive the
 * tool, which it does as the tool's parent. The position comes from the owner's frame and is not
 * followed automatically: Colocar has to be called after each move.
 */
#include "dialogs/maps/FrmToolsImageMapa.h"

#include <QPushButton>

#include "dialogs/maps/FrmDefinirMapaCompDeImagen.h"

TfrmToolsImageMapa::TfrmToolsImageMapa(TfrmDefinirMapaCompDeImagen* owner)
    : QWidget(owner, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint),
      owner_(owner)
{
    setObjectName("frmToolsImageMapa");
    setFixedSize(114, 46);
    cmdZoomMas = new QPushButton("+", this);
    cmdZoomMas->setObjectName("cmdZoomMas");
    cmdZoomMas->setGeometry(0, 1, 57, 44);
    cmdZoomMenos = new QPushButton("-", this);
    cmdZoomMenos->setObjectName("cmdZoomMenos");
    cmdZoomMenos->setGeometry(57, 1, 57, 44);
    connect(cmdZoomMas, &QPushButton::clicked, this, &TfrmToolsImageMapa::cmdZoomMasClick);
    connect(cmdZoomMenos, &QPushButton::clicked, this, &TfrmToolsImageMapa::cmdZoomMenosClick);
    Colocar();
}

QPoint TfrmToolsImageMapa::Posicion(const QRect& dueno, const QSize& herramienta)
{
    // For an owner at left 100, top 50 and 801 wide and a tool of 114 by 46, this gives x = 100 +
    // 400 - 57 = 443 and y = 50 - 23 = 27.
    return {dueno.left() + dueno.width() / 2 - herramienta.width() / 2, dueno.top() - herramienta.height() / 2};
}

void TfrmToolsImageMapa::Colocar() { move(Posicion(owner_->frameGeometry(), frameGeometry().size())); }

// Each step is computed from the factor the owner holds, in the program's double arithmetic,
// and handed over as a float.
void TfrmToolsImageMapa::cmdZoomMasClick() { owner_->AsignarZoom(static_cast<float>(owner_->Zoom + 0.1)); }

void TfrmToolsImageMapa::cmdZoomMenosClick()
{
    // At 1.0 or less the click does nothing. From 1.1 the step gives 1.0, where it stops.
    if (owner_->Zoom > 1.0f)
        owner_->AsignarZoom(static_cast<float>(owner_->Zoom - 0.1));
}
