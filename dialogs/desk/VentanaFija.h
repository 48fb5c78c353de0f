#pragma once
// How the small desk dialogs sit on the screen: a size the user cannot change, centred on
// the screen, and a title bar without buttons unless the window keeps its close icon.
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>

inline void FijarVentanaCentrada(QDialog* dialogo, QSize tamano, bool conCierre)
{
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (conCierre)
        flags |= Qt::WindowCloseButtonHint;
    dialogo->setWindowFlags(flags);
    dialogo->setFixedSize(tamano.expandedTo(dialogo->sizeHint()));
    if (const QScreen* pantalla = QGuiApplication::primaryScreen())
        dialogo->move(pantalla->availableGeometry().center() - dialogo->rect().center());
}
