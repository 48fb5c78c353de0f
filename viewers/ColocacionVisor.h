#pragma once
// Where a results viewer opens: beside the window the user works in, so that it covers neither
// that window's menus and tool bars nor the graphs it is about to fill.
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// The top-left corner of a window whose frame is marco big: right of the active window's frame
// when the screen's free area has room there, else left of it; without room on either side, in
// the top right corner of the active window's work area (for the main window, its document
// area, under its menus and tool bars). Always within the screen's free area as far as it fits.
QPoint PosicionJunto(const QRect& pantalla, const QRect& activa, const QRect& trabajo, const QSize& marco);

// Moves the viewer, not yet shown, beside the active window of the program (the window of its
// owner when none is active).
void ColocarJuntoAActiva(QWidget* visor);
