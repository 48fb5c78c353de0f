#pragma once
// The intake-or-exhaust dialog: on which side of a cylinder a new connection goes.
#include <QDialog>
#include <cstdint>

class QPushButton;
class QRadioButton;

class TfrmDefinirUbicacionNodo : public QDialog {
    Q_OBJECT
public:
    // ubicacion receives 1 (intake) or 2 (exhaust) on OK.
    TfrmDefinirUbicacionNodo(std::uint8_t* ubicacion, bool* aceptado, QWidget* parent = nullptr);

    QRadioButton* rbAdmision;
    QRadioButton* rbEscape;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

    void cmdAceptarClick();
    void cmdCancelarClick();

private:
    std::uint8_t* ubicacion_;
    bool* aceptado_;
};
