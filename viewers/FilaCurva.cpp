#include "viewers/FilaCurva.h"

#include <QPainter>
#include <QPixmap>

#include "platform/Text.h"

namespace {

// Row images: a plain curve is a grey line, a curve fed by a run a green one with a dot.
QIcon Imagen(int indice)
{
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter painter(&p);
    const bool monitorizada = indice == TCurva::kImagenMonitorizada;
    painter.setPen(QPen(monitorizada ? QColor(0, 160, 0) : QColor(96, 96, 96), 2));
    painter.drawLine(2, 12, 6, 6);
    painter.drawLine(6, 6, 10, 10);
    painter.drawLine(10, 10, 14, 3);
    if (monitorizada) {
        painter.setBrush(QColor(0, 200, 0));
        painter.drawEllipse(QPoint(12, 12), 3, 3);
    }
    return QIcon(p);
}

} // namespace

TFilaCurva::TFilaCurva(TCurva* curva) : curva_(curva)
{
    setText(0, platform::ToQ(curva->NombreX));
    setText(1, platform::ToQ(curva->NombreY));
    setText(2, platform::PathToQ(curva->Fichero));
}

TFilaCurva::~TFilaCurva()
{
    curva_->AsignarItemLista(nullptr);
    delete curva_;
}

void TFilaCurva::AsignarIndiceImagen(int indice)
{
    imagen_ = indice;
    setIcon(0, Imagen(indice));
}
