#pragma once
// How the small desk dialogs sit on the screen: a size the user cannot change (unless the
// window is one the user reads at length, which can be resized from that size), centred on
// the screen, and a title bar without buttons unless the window keeps its close icon.
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>

inline void FijarVentanaCentrada(QDialog* dialogo, QSize tamano, bool conCierre, bool redimensionable = false)
{
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (conCierre)
        flags |= Qt::WindowCloseButtonHint;
    dialogo->setWindowFlags(flags);
    if (redimensionable) {
        flags |= Qt::WindowMaximizeButtonHint;
        dialogo->setWindowFlags(flags);
        dialogo->setMinimumSize(dialogo->minimumSizeHint());
        dialogo->resize(tamano.expandedTo(dialogo->sizeHint()));
        dialogo->setSizeGripEnabled(true);
    } else {
        dialogo->setFixedSize(tamano.expandedTo(dialogo->sizeHint()));
    }
    if (const QScreen* pantalla = QGuiApplication::primaryScreen())
        dialogo->move(pantalla->availableGeometry().center() - dialogo->rect().center());
}
