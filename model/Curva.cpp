/*
 * Stores a curve's X and Y values, finds their extremes, tells whether X is ordered, and keeps the
 * list entry's picture in step with the run that feeds the curve. AnadirPunto leaves the learnt
 * order alone, BorrarPuntos resets it, and XEnOrden extends it on demand.
 */
#include "model/Curva.h"

namespace {

// The extremes start from ±1e30 and take each value strictly beyond; no values give 0.
float Minimo(const std::vector<float>& v)
{
    if (v.empty())
        return 0;
    float m = 1e30f;
    for (float x : v)
        if (x < m)
            m = x;
    return m;
}

float Maximo(const std::vector<float>& v)
{
    if (v.empty())
        return 0;
    float m = -1e30f;
    for (float x : v)
        if (x > m)
            m = x;
    return m;
}

} // namespace

TCurva::TCurva(std::vector<float> x, std::vector<float> y) : X(std::move(x)), Y(std::move(y)) {}

// The order counters are left out and start at 0, so the copy learns its order afresh. A new data
// member must be added to this list by hand.
TCurva::TCurva(const TCurva& otra)
    : Fichero(otra.Fichero), NombreX(otra.NombreX), NombreY(otra.NombreY), ColumnaX(otra.ColumnaX),
      ColumnaY(otra.ColumnaY), Color(otra.Color), EjeY(otra.EjeY), TipoFichero(otra.TipoFichero), X(otra.X),
      Y(otra.Y)
{
}

TCurva::~TCurva()
{
    if (gestorCalculo_)
        gestorCalculo_->BorrarCurvaMonitorizada(this);
}

void TCurva::AnadirPunto(float x, float y)
{
    X.push_back(x);
    Y.push_back(y);
}

void TCurva::BorrarPuntos()
{
    X.clear();
    Y.clear();
    // The counters describe the removed values and would otherwise vouch for the order of new
    // ones.
    xVistas_ = xSuben_ = xBajan_ = 0;
}

bool TCurva::XEnOrden(std::size_t n) const
{
    n = std::min(n, X.size());
    if (n > xVistas_) {
        // Points are only ever added at the end (or all removed), so what was learnt of the
        // first values holds; an order that broke stays broken.
        std::size_t k = xVistas_;
        // One value alone both rises and falls, and starting at 1 keeps X[k - 1] valid.
        if (k == 0)
            xSuben_ = xBajan_ = k = 1;
        // Each count grows only while it equals k, so it stops at the first break. For X = 1, 2,
        // 2, 1 xSuben_ ends at 3 and xBajan_ at 1: three values are in order, four are not.
        for (; k < n && (xSuben_ == k || xBajan_ == k); ++k) {
            if (xSuben_ == k && X[k - 1] <= X[k])
                xSuben_ = k + 1;
            if (xBajan_ == k && X[k - 1] >= X[k])
                xBajan_ = k + 1;
        }
        xVistas_ = n;
    }
    return n <= std::max(xSuben_, xBajan_);
}

float TCurva::ObtenerMinimoX() const { return Minimo(X); }
float TCurva::ObtenerMinimoY() const { return Minimo(Y); }
float TCurva::ObtenerMaximoX() const { return Maximo(X); }
float TCurva::ObtenerMaximoY() const { return Maximo(Y); }

void TCurva::AsignarItemLista(TItemCurva* item)
{
    itemLista_ = item;
    if (item)
        item->AsignarIndiceImagen(gestorCalculo_ ? kImagenMonitorizada : kImagenNormal);
}

void TCurva::AsignarGestorCalculo(TMonitorCurvas* gestor)
{
    gestorCalculo_ = gestor;
    // Both setters choose the picture, so the run and the list entry may be assigned in either
    // order.
    if (itemLista_)
        itemLista_->AsignarIndiceImagen(gestor ? kImagenMonitorizada : kImagenNormal);
}
