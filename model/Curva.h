#pragma once
// TCurva: one plotted curve, points taken from two columns of a result file, with what a graph
// window needs to draw it, and links to the window and list entry that show it and to the run
// that feeds it while the solver works.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Color.h"

class QWidget;
class TCurva;

// A run that appends points to the curves it monitors; a curve destroyed first tells it to
// forget the curve.
class TMonitorCurvas {
public:
    virtual void BorrarCurvaMonitorizada(TCurva* curva) = 0;

protected:
    ~TMonitorCurvas() = default;
};

// A graph window's list entry of a curve: its picture shows whether a run feeds the curve.
class TItemCurva {
public:
    virtual void AsignarIndiceImagen(int indice) = 0;

protected:
    ~TItemCurva() = default;
};

class TCurva {
public:
    // The list entry's picture of a monitored and of a plain curve.
    static constexpr int kImagenMonitorizada = 2;
    static constexpr int kImagenNormal = 0;

    TCurva() = default;
    TCurva(std::vector<float> x, std::vector<float> y);
    // Copies the data and the drawing settings; the copy belongs to no run, list or window.
    TCurva(const TCurva& otra);
    TCurva& operator=(const TCurva&) = delete;
    ~TCurva();

    std::string Fichero;
    std::string NombreX;
    std::string NombreY;
    std::int32_t ColumnaX = 0;
    std::int32_t ColumnaY = 0;
    platform::TColor Color = platform::MakeColor(255, 255, 0);
    std::uint8_t EjeY = 0;
    std::uint8_t TipoFichero = 0;

    std::vector<float> ObtenerX() const { return X; }
    std::vector<float> ObtenerY() const { return Y; }
    // The values themselves, for drawing without copying them.
    const std::vector<float>& ValoresX() const { return X; }
    const std::vector<float>& ValoresY() const { return Y; }
    // Points made from X and Y of different lengths: the shorter counts.
    std::int32_t ContarPuntos() const { return std::int32_t(std::min(X.size(), Y.size())); }
    // Whether the first n X values (at most all of them) never go down, or never go up (none
    // NaN). What was learnt is kept while the values are unchanged, and points added later are
    // looked at only once, so a redraw does not read every X value again.
    bool XEnOrden(std::size_t n) const;
    void AnadirPunto(float x, float y);
    void BorrarPuntos();
    float ObtenerMinimoX() const;
    float ObtenerMinimoY() const;
    float ObtenerMaximoX() const;
    float ObtenerMaximoY() const;

    void AsignarItemLista(TItemCurva* item);
    void AsignarGestorCalculo(TMonitorCurvas* gestor);
    TItemCurva* ItemLista() const { return itemLista_; }
    TMonitorCurvas* GestorCalculo() const { return gestorCalculo_; }
    QWidget* Ventana = nullptr;

private:
    std::vector<float> X;
    std::vector<float> Y;
    // The order of X learnt so far: the first xVistas values were looked at, and the first
    // xSuben never go down and the first xBajan never go up.
    mutable std::size_t xVistas_ = 0, xSuben_ = 0, xBajan_ = 0;
    TMonitorCurvas* gestorCalculo_ = nullptr;
    TItemCurva* itemLista_ = nullptr;
};
