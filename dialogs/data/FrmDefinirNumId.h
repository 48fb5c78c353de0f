#pragma once
// The element-number dialog: one grid row bound to an element's number.
#include <QDialog>
#include <cstdint>

class QPushButton;
class QTableWidget;

class TfrmDefinirNumId : public QDialog {
    Q_OBJECT
public:
    TfrmDefinirNumId(std::int32_t* numero, bool* aceptado, QWidget* parent = nullptr);

    QTableWidget* sgDatos;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

    void cmdAceptarClick();
    void cmdCancelarClick();

private:
    std::int32_t* numero_;
    bool* aceptado_;
};

// The element-number dialog on a number field, modal over padre: true when the user accepted
// (the field then holds what was typed), false when cancelled (the field is unchanged).
bool AsignarNumero(std::int32_t* numero, QWidget* padre = nullptr);
