/*
 * Creates named buttons and menu entries, so they can be found by object name, and resets grid
 * rows for the map pages.
 */
#include "dialogs/maps/PiezasMapa.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>

#include "platform/Messages.h"
#include "platform/Text.h"
#include "widgets/AdvStringGrid.h"

using namespace platform;

QPushButton* BotonMapa(const char* nombre, QStyle::StandardPixmap glifo)
{
    auto* b = BotonMapa(nombre, QString());
    b->setIcon(QApplication::style()->standardIcon(glifo));
    return b;
}

QPushButton* BotonMapa(const char* nombre, const QString& texto)
{
    auto* b = new QPushButton(texto);
    b->setObjectName(nombre);
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

QAction* EntradaMenu(QMenu* menu, const char* nombre, int mensaje)
{
    auto* a = new QAction(ToQ(LoadStr(mensaje)), menu);
    a->setObjectName(nombre);
    menu->addAction(a);
    return a;
}

void DesenlazarFilas(TAdvStringGrid& sg, int filas, std::initializer_list<int> etiquetas)
{
    // Going down to the header first is what drops the old bindings: setting the final count
    // directly would keep the rows common to both sizes, still bound to their old variables.
    sg.SetRowCount(1);
    sg.SetRowCount(filas);
    int fila = 1;
    for (int mensaje : etiquetas)
        sg.SetCells(0, fila++, LoadStr(mensaje));
}
