#pragma once
// TfrmSelVarEstudioParam: which properties of an element take part in parametric studies, and
// the case label of each. One row per study variable of the clicked element; the same rows of
// the other selected elements of its class (matched by position) are written with it.
#include <QDialog>
#include <vector>

class QPushButton;
class TAdvStringGrid;
class TObjeto;

class TfrmSelVarEstudioParam : public QDialog {
    Q_OBJECT
public:
    enum { kColPropiedad, kColIncluir, kColEtiqueta };

    TfrmSelVarEstudioParam(QWidget* propietario, const std::vector<TObjeto*>* otros, TObjeto* objeto, bool& aceptado);

    TAdvStringGrid* sgSeleccion;
    QPushButton *cmdAceptar, *cmdCancelar;

    void cmdAceptarClick();
    void cmdCancelarClick();
    void sgSeleccionExitCell();

private:
    bool& aceptado_;
};

// Opens the dialog modally over propietario on the element and the other selected elements of
// its class (or none); true when OK wrote the choices.
bool DefinirVariablesEstudio(TObjeto* objeto, const std::vector<TObjeto*>* otros, QWidget* propietario);
