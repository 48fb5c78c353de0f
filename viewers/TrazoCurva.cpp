#include "viewers/TrazoCurva.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "viewers/PixelGrafica.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

TEscalaPixel TEscalaPixel::X(float minimo, float maximo, float L, float R)
{
    TEscalaPixel e;
    e.esX_ = true;
    e.minimo_ = minimo;
    e.maximo_ = maximo;
    e.a_ = L;
    e.b_ = R;
    e.k_ = (double(R) - double(L)) / (double(maximo) - double(minimo));
    e.base_ = L;
    e.cota_ = Abs(L);
    return e;
}

TEscalaPixel TEscalaPixel::Y(float minimo, float maximo, float T, float B)
{
    TEscalaPixel e;
    e.esX_ = false;
    e.minimo_ = minimo;
    e.maximo_ = maximo;
    e.a_ = T;
    e.b_ = B;
    // B × max and T × min are exact in double (whole numbers of pixels times floats).
    const double rango = double(maximo) - double(minimo);
    const double bMax = double(B) * double(maximo), tMin = double(T) * double(minimo);
    e.k_ = (double(T) - double(B)) / rango;
    e.base_ = (bMax - tMin) / rango;
    e.cota_ = (Abs(bMax) + Abs(tMin)) / Abs(rango) + Abs(e.base_);
    return e;
}

bool TEscalaPixel::Exacto(float v, int& pixel) const
{
    const long double p = esX_ ? PosicionX(v, minimo_, maximo_, a_, b_) : PosicionY(v, minimo_, maximo_, a_, b_);
    return TruncarPixel(p, 0, pixel);
}

namespace {

// Whether the values never go down, or never go up, from first to last (none NaN).
bool Monotona(std::span<const float> v)
{
    if (v.size() < 2)
        return true;
    const std::size_t n = v.size() - 1;  // the pairs (v[k], v[k + 1])
    std::size_t k = 0;
    bool sube = true, baja = true;
#if defined(__SSE2__)
    // Four pairs a step, in blocks without a branch, so the loop runs at the speed of the
    // memory.
    __m128 todasSuben = _mm_castsi128_ps(_mm_set1_epi32(-1)), todasBajan = todasSuben;
    while (k + 4 <= n && (sube || baja)) {
        const std::size_t fin = std::min(n, k + 1024);
        for (; k + 4 <= fin; k += 4) {
            const __m128 a = _mm_loadu_ps(v.data() + k), b = _mm_loadu_ps(v.data() + k + 1);
            todasSuben = _mm_and_ps(todasSuben, _mm_cmple_ps(a, b));
            todasBajan = _mm_and_ps(todasBajan, _mm_cmpge_ps(a, b));
        }
        sube = _mm_movemask_ps(todasSuben) == 0xF;
        baja = _mm_movemask_ps(todasBajan) == 0xF;
    }
#endif
    for (; k < n && (sube || baja); ++k) {
        sube &= v[k] <= v[k + 1];
        baja &= v[k] >= v[k + 1];
    }
    return sube || baja;
}

// The smallest and largest of v[desde, hasta), which is not empty; false when one is NaN.
bool Extremos(const float* v, std::size_t desde, std::size_t hasta, float& menor, float& mayor)
{
    std::size_t k = desde;
    float mn = v[k], mx = v[k];
    bool nan = mn != mn;
#if defined(__SSE2__)
    if (hasta - k >= 8) {
        __m128 vmn = _mm_loadu_ps(v + k), vmx = vmn, vnan = _mm_cmpunord_ps(vmn, vmn);
        for (k += 4; k + 4 <= hasta; k += 4) {
            const __m128 x = _mm_loadu_ps(v + k);
            vmn = _mm_min_ps(vmn, x);
            vmx = _mm_max_ps(vmx, x);
            vnan = _mm_or_ps(vnan, _mm_cmpunord_ps(x, x));
        }
        alignas(16) float a[4], b[4];
        _mm_store_ps(a, vmn);
        _mm_store_ps(b, vmx);
        nan = _mm_movemask_ps(vnan) != 0;
        mn = std::min({a[0], a[1], a[2], a[3]});
        mx = std::max({b[0], b[1], b[2], b[3]});
    }
#endif
    for (; k < hasta; ++k) {
        const float x = v[k];
        nan |= x != x;
        mn = x < mn ? x : mn;
        mx = x > mx ? x : mx;
    }
    menor = mn;
    mayor = mx;
    return !nan;
}

// Builds the polylines: points are added one by one, or a column's run at once, and each
// polyline goes to dibujar when a point without a pixel, or the end, breaks it.
class TTrazos {
public:
    explicit TTrazos(const std::function<void(const std::vector<QPoint>&)>& dibujar) : dibujar_(dibujar) {}

    // One point of the curve, as it comes.
    void Punto(int x, int y)
    {
        if (!enColumna_) {
            AbrirColumna(x, y);
            return;
        }
        if (x == columna_ && y == ultimo_)
            return;  // a repeated neighbour
        if (x != columna_) {
            CerrarColumna();
            AbrirColumna(x, y);
            return;
        }
        // The last point so far becomes one of those before the last.
        menor_ = std::min(menor_, ultimo_);
        mayor_ = std::max(mayor_, ultimo_);
        ultimo_ = y;
        ++puntos_;
    }
    // A column's whole run: its first point, the lowest and highest pixel of the points before
    // the trailing ones on the last point's pixel (menor > mayor when there are none), the last.
    void Columna(int x, int primero, int menor, int mayor, int ultimo)
    {
        CerrarColumna();
        enColumna_ = true;
        columna_ = x;
        primero_ = primero;
        ultimo_ = ultimo;
        if (menor <= mayor) {
            menor_ = menor;
            mayor_ = mayor;
            puntos_ = 2;
        } else {
            AbrirColumna(x, ultimo);
        }
    }
    // A point without a pixel: the polyline so far ends.
    void Corte()
    {
        CerrarColumna();
        if (!trazo_.empty())
            dibujar_(trazo_);
        trazo_.clear();
    }

private:
    void AbrirColumna(int x, int y)
    {
        enColumna_ = true;
        columna_ = x;
        primero_ = ultimo_ = y;
        menor_ = std::numeric_limits<int>::max();
        mayor_ = std::numeric_limits<int>::min();
        puntos_ = 1;
    }
    void Anadir(int y)
    {
        const QPoint p(columna_, y);
        if (trazo_.empty() || trazo_.back() != p)
            trazo_.push_back(p);
    }
    // The run's M4 points. The extremes come in the order that leaves the last point's pixel
    // set when it was passed before: the second extreme is never the last point.
    void CerrarColumna()
    {
        if (!enColumna_)
            return;
        enColumna_ = false;
        Anadir(primero_);
        if (puntos_ > 1) {
            if (menor_ <= mayor_) {
                const bool altoAlFinal = ultimo_ != mayor_;
                Anadir(altoAlFinal ? menor_ : mayor_);
                Anadir(altoAlFinal ? mayor_ : menor_);
            }
            Anadir(ultimo_);
        }
    }

    const std::function<void(const std::vector<QPoint>&)>& dibujar_;
    std::vector<QPoint> trazo_;
    bool enColumna_ = false;
    int columna_ = 0, primero_ = 0, ultimo_ = 0, menor_ = 0, mayor_ = 0;
    long long puntos_ = 0;
};

// Every point one by one, each with its pixels worked out.
void PuntoAPunto(const float* xs, const float* ys, std::size_t desde, std::size_t hasta, const TEscalaPixel& ex,
                 const TEscalaPixel& ey, TTrazos& trazos)
{
    for (std::size_t k = desde; k < hasta; ++k) {
        int px, py;
        if (ex.Pixel(xs[k], px) && ey.Pixel(ys[k], py))
            trazos.Punto(px, py);
        else
            trazos.Corte();
    }
}

// With X values in order, the pixel columns follow each other along the curve (a position
// never goes back as its value goes on), and the values with a pixel make one stretch of it:
// each column's run is found by halving, and its Y values are looked at only for their
// extremes, whose pixels are the extreme pixels (a position follows its value the same way).
void PorColumnas(const float* xs, const float* ys, std::size_t n, const TEscalaPixel& ex, const TEscalaPixel& ey,
                 TTrazos& trazos)
{
    // The first index after i at which pred no longer holds, pred holding at i and then on a
    // stretch: doubling steps, then halving.
    auto finDeTramo = [n](std::size_t i, auto pred) {
        std::size_t paso = 1, bueno = i;
        while (paso < n - i && pred(i + paso)) {
            bueno = i + paso;
            paso *= 2;
        }
        std::size_t malo = std::min(n, i + paso);
        while (malo - bueno > 1) {
            const std::size_t medio = bueno + (malo - bueno) / 2;
            if (pred(medio))
                bueno = medio;
            else
                malo = medio;
        }
        return malo;
    };
    std::size_t i = 0;
    while (i < n) {
        int columna;
        if (!ex.Pixel(xs[i], columna)) {
            trazos.Corte();
            int p;
            i = finDeTramo(i, [&](std::size_t k) { return !ex.Pixel(xs[k], p); });
            continue;
        }
        const std::size_t j = finDeTramo(i, [&](std::size_t k) {
            int p;
            return ex.Pixel(xs[k], p) && p == columna;
        });
        // The values of the points before the last one, with a pixel each when their extremes
        // have one, and the last one's.
        float menorValor = 0, mayorValor = 0;
        int primero, ultimo, pMenor = 0, pMayor = 0;
        const bool limpia = (j - 1 == i || (Extremos(ys, i, j - 1, menorValor, mayorValor) &&
                                             ey.Pixel(menorValor, pMenor) && ey.Pixel(mayorValor, pMayor))) &&
                            ey.Pixel(ys[i], primero) && ey.Pixel(ys[j - 1], ultimo);
        if (!limpia) {
            // Some value has no pixel: the run breaks there.
            PuntoAPunto(xs, ys, i, j, ex, ey, trazos);
            i = j;
            continue;
        }
        // The points before the trailing ones on the last point's pixel (none when every
        // point is on it: a flat stretch of the curve).
        std::size_t antes = j - 1;
        if (j - 1 > i && pMenor == ultimo && pMayor == ultimo)
            antes = i;
        // A value between two values on one pixel is on it too: the stretch is walked with
        // comparisons, and a pixel worked out only for a value outside the values seen on it.
        for (float bajo = ys[j - 1], alto = ys[j - 1]; antes > i; --antes) {
            const float v = ys[antes - 1];
            if (bajo <= v && v <= alto)
                continue;
            int p;
            if (!ey.Pixel(v, p) || p != ultimo)
                break;
            bajo = std::min(bajo, v);
            alto = std::max(alto, v);
        }
        int menor = 1, mayor = 0;
        if (antes > i) {
            if (antes < j - 1) {
                Extremos(ys, i, antes, menorValor, mayorValor);
                ey.Pixel(menorValor, pMenor);
                ey.Pixel(mayorValor, pMayor);
            }
            menor = std::min(pMenor, pMayor);
            mayor = std::max(pMenor, pMayor);
        }
        trazos.Columna(columna, primero, menor, mayor, ultimo);
        i = j;
    }
}

} // namespace

void TrazarCurva(std::span<const float> xs, std::span<const float> ys, const TEscalaPixel& ex,
                 const TEscalaPixel& ey, bool reducir, const std::function<void(const std::vector<QPoint>&)>& dibujar)
{
    const std::size_t n = std::min(xs.size(), ys.size());
    if (!reducir) {
        // Every point, repeated neighbours left out.
        std::vector<QPoint> trazo;
        trazo.reserve(n);
        auto cerrar = [&] {
            if (!trazo.empty())
                dibujar(trazo);
            trazo.clear();
        };
        for (std::size_t k = 0; k < n; ++k) {
            int px, py;
            if (!ex.Pixel(xs[k], px) || !ey.Pixel(ys[k], py)) {
                cerrar();
                continue;
            }
            if (trazo.empty() || trazo.back() != QPoint(px, py))
                trazo.emplace_back(px, py);
        }
        cerrar();
        return;
    }
    TTrazos trazos(dibujar);
    if (Monotona(xs.first(n)))
        PorColumnas(xs.data(), ys.data(), n, ex, ey, trazos);
    else
        PuntoAPunto(xs.data(), ys.data(), 0, n, ex, ey, trazos);
    trazos.Corte();
}
