#pragma once
// The axis dialog of a graph window: automatic range or a hand-set maximum, minimum and
// interval, the number of decimal digits of the tick labels and their scale exponent. It
// writes back through the pointers only when the user accepts consistent values.
#include <QDialog>
#include <cstdint>
#include <string>

#include "viewers/EjesGrafica.h"

class QLabel;
class QPushButton;
class QSpinBox;
class TAdvCheckBox;
class TAdvStringGrid;

class TfrmDefinirEjesGrafica : public QDialog {
    Q_OBJECT
public:
    // The most decimals the user may give the labels.
    static constexpr int kMaxDecimales = 10;

    TfrmDefinirEjesGrafica(bool* automatico, bool* aceptado, std::string* formato, std::int32_t* exponente,
                           float* intervalo, float* maximo, float* minimo, QWidget* parent = nullptr);

    TAdvCheckBox* chkEjeAuto;
    TAdvStringGrid* sgEje;
    QLabel *lblDecimales, *lblExpMultEje;
    QSpinBox *udDecimalesEje, *udExpMultEje;
    QPushButton *cmdAceptar, *cmdCancelar;

    void chkEjeAutoClick();
    void cmdAceptarClick();
    void cmdCancelarClick();

private:
    bool* automatico_;
    bool* aceptado_;
    std::string* formato_;
    std::int32_t* exponente_;
    float* intervalo_;
    float* maximo_;
    float* minimo_;
    bool auto_;
    float max_, min_, paso_;
};

// Opens the dialog on one axis (automatic flag, format, exponent, step, tick-to, tick-from);
// true when the user accepted, and then the axis holds the new values. The dialog starts on the
// decimals the labels show (formatoMostrado); decimals the user changes become the axis's own,
// and an axis left with a range set by hand otherwise keeps the decimals its labels showed.
bool DefinirEjeGrafica(stEjeGrafica& eje, const std::string& formatoMostrado);
