#pragma once
// The new-connection dialog: which kind of connection to create on a plenum or cylinder, how
// many, on which side and, for cylinders, on the intake or exhaust side. The results are
// written back only on OK with a kind chosen.
#include <QDialog>
#include <cstdint>
#include <functional>

class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;

class TfrmDefinirTipoNuevaUnion : public QDialog {
    Q_OBJECT
public:
    // tipoPropietario: 2 constant-volume plenum, 4 variable-volume plenum, 22 or 27 the
    // cylinder's type code. Results: ubicacion 1 intake, 2 exhaust, 0 simple; lado 1 left,
    // 0 right; tipoUnion the connection's type code; numUniones 1 to 10.
    TfrmDefinirTipoNuevaUnion(std::int32_t tipoPropietario, bool* aceptado, std::int32_t* numUniones,
                              std::uint8_t* ubicacion, std::uint8_t* lado, std::uint16_t* tipoUnion,
                              QWidget* parent = nullptr);
    // The same, offering only the owner's kinds that pass ofrecer (the kinds this program
    // can create).
    TfrmDefinirTipoNuevaUnion(std::int32_t tipoPropietario, std::function<bool(std::uint16_t)> ofrecer,
                              bool* aceptado, std::int32_t* numUniones, std::uint8_t* ubicacion,
                              std::uint8_t* lado, std::uint16_t* tipoUnion, QWidget* parent = nullptr);

    // The offered kinds; each item carries its type code as Qt::UserRole data.
    QListWidget* ListView1;
    QGroupBox* gbLado;
    QRadioButton* rbIzquierda;
    QRadioButton* rbDerecha;
    QGroupBox* gbUbicacion;
    QRadioButton* rbAdmision;
    QRadioButton* rbEscape;
    QRadioButton* rbSimple;
    QSpinBox* udNumUniones;
    QLineEdit* txtNumUniones;  // the up-down's own edit box, read-only
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

    void ListView1DblClick();
    void cmdAceptarClick();
    void cmdCancelarClick();

private:
    void LlenarLista(std::int32_t tipoPropietario);

    bool* aceptado_;
    std::int32_t* numUniones_;
    std::uint8_t* ubicacion_;
    std::uint8_t* lado_;
    std::uint16_t* tipoUnion_;
    std::function<bool(std::uint16_t)> ofrecer_;
};
