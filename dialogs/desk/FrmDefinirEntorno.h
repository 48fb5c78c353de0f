#pragma once
// The environment dialog: the desks' grid (on or off, interval) and their background and grid
// colours. The results go back through the pointers only when the user presses OK.
#include <QDialog>
#include <cstdint>

#include "platform/Color.h"

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QSpinBox;

class TfrmDefinirEntorno : public QDialog {
    Q_OBJECT
public:
    // The grid interval the up-down control allows.
    static constexpr int kDistanciaMinima = 10;
    static constexpr int kDistanciaMaxima = 200;

    TfrmDefinirEntorno(bool* gridActivo, bool* aceptado, std::int32_t* distanciaGrid, platform::TColor* colorGrid,
                       platform::TColor* colorFondo, QWidget* parent = nullptr);

    QCheckBox* chkGridActivo;
    QLabel* lblDistGrid;
    QSpinBox* udDistGrid;  // the up-down control and its edit txtDistGrid in one
    QPushButton *cmdColorFondo, *cmdColorGrid;
    QFrame *shpColorFondo, *shpColorGrid;
    QPushButton *cmdAceptar, *cmdCancelar;

    void cmdColorFondoClick();
    void cmdColorGridClick();
    void chkGridActivoClick();
    void cmdAceptarClick();
    void cmdCancelarClick();

private:
    bool* gridActivo_;
    bool* aceptado_;
    std::int32_t* distanciaGrid_;
    platform::TColor* colorGrid_;
    platform::TColor* colorFondo_;
    platform::TColor fondo_;
    platform::TColor grid_;

    static void Pintar(QFrame* muestra, platform::TColor color);
};
