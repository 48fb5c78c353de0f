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
