#pragma once
// The node-type dialog: chooses the kind of a simple node among the eight that the user can
// give it. The chosen code is written back only on OK.
#include <QDialog>
#include <cstdint>

class QComboBox;
class QPushButton;

class TfrmDefinirTipoNodo : public QDialog {
    Q_OBJECT
public:
    TfrmDefinirTipoNodo(std::int16_t* tipo, std::int32_t numNodo, bool* aceptado, QWidget* parent = nullptr);

    QComboBox* cmbTipoNodo;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

    void cmbTipoNodoChange();
    void cmdAceptarClick();
    void cmdCancelarClick();

private:
    std::int16_t* tipo_;
    bool* aceptado_;
    std::int16_t tipoElegido_;
};
