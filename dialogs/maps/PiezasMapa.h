#pragma once
// Small pieces the map editors share: their glyph and text buttons, the named entries of
// their insertion menus, and cutting a grid's rows loose from what they were bound to.
#include <QStyle>
#include <initializer_list>

class QAction;
class QMenu;
class QPushButton;
class QString;
class TAdvStringGrid;

// A button that never becomes the default one, with a glyph or a text.
QPushButton* BotonMapa(const char* nombre, QStyle::StandardPixmap glifo);
QPushButton* BotonMapa(const char* nombre, const QString& texto);
// An entry of the menu with the message's text, found by its name.
QAction* EntradaMenu(QMenu* menu, const char* nombre, int mensaje);
// The grid's rows below the header lose their bindings (rows that go take them along); the
// grid gets filas rows again and the labels of column 0 from row 1 on are written anew.
void DesenlazarFilas(TAdvStringGrid& sg, int filas, std::initializer_list<int> etiquetas = {});
