#pragma once
// A path box that its "..." button fills and nothing typed would be taken from: read-only, and
// in the window's colour as read-only boxes are, so that it does not look like a place to type.
#include <QLineEdit>
#include <QPalette>

inline void HacerCajaEleccion(QLineEdit* caja)
{
    caja->setReadOnly(true);
    QPalette soloLectura = caja->palette();
    soloLectura.setColor(QPalette::Base, soloLectura.color(QPalette::Window));
    caja->setPalette(soloLectura);
}
