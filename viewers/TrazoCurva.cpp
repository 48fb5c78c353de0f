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

bool TEscalaPixel::Valores(int pixel, float& desde, float& hasta) const
{
    // Truncation toward zero gives the pixel for positions in [p, p + 1) when p > 0, (−1, 1)
    // when p = 0 and (p − 1, p] when p < 0.
    const double bajo = pixel > 0 ? pixel : pixel - 1.0, alto = pixel < 0 ? pixel : pixel + 1.0;
    auto valor = [&](double posicion) { return (posicion - base_) / k_ + (esX_ ? double(minimo_) : 0.0); };
    const double a = valor(bajo), b = valor(alto);
    const float inf = std::numeric_limits<float>::infinity();
    return Borde(float(std::min(a, b)), pixel, -inf, desde) && Borde(float(std::max(a, b)), pixel, inf, hasta) &&
           desde <= hasta;
}

// The last value on pixel from v on toward hacia, v being a few values from it on either side.
bool TEscalaPixel::Borde(float v, int pixel, float hacia, float& borde) const
{
    auto en = [&](float w) {
        int p;
        return Pixel(w, p) && p == pixel;
    };
    bool dentro = en(v);
    for (int paso = 0; paso < 16; ++paso) {
        if (dentro) {
            const float siguiente = std::nextafter(v, hacia);
            if (!en(siguiente)) {
                borde = v;
                return true;
            }
            v = siguiente;
        } else {
            v = std::nextafter(v, -hacia);
            dentro = en(v);
        }
    }
    return false;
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
    if (hasta - k >= 16) {
        // Four sets of lanes side by side, so that no step waits for the one before it.
        __m128 mn0 = _mm_loadu_ps(v + k), mn1 = _mm_loadu_ps(v + k + 4), mn2 = _mm_loadu_ps(v + k + 8),
               mn3 = _mm_loadu_ps(v + k + 12);
        __m128 mx0 = mn0, mx1 = mn1, mx2 = mn2, mx3 = mn3;
        __m128 nan0 = _mm_or_ps(_mm_cmpunord_ps(mn0, mn1), _mm_cmpunord_ps(mn2, mn3)), nan1 = nan0;
        for (k += 16; k + 16 <= hasta; k += 16) {
            const __m128 a = _mm_loadu_ps(v + k), b = _mm_loadu_ps(v + k + 4), c = _mm_loadu_ps(v + k + 8),
                         d = _mm_loadu_ps(v + k + 12);
            mn0 = _mm_min_ps(mn0, a);
            mx0 = _mm_max_ps(mx0, a);
            mn1 = _mm_min_ps(mn1, b);
            mx1 = _mm_max_ps(mx1, b);
            mn2 = _mm_min_ps(mn2, c);
            mx2 = _mm_max_ps(mx2, c);
            mn3 = _mm_min_ps(mn3, d);
            mx3 = _mm_max_ps(mx3, d);
            nan0 = _mm_or_ps(nan0, _mm_cmpunord_ps(a, b));
            nan1 = _mm_or_ps(nan1, _mm_cmpunord_ps(c, d));
        }
        const __m128 vmn = _mm_min_ps(_mm_min_ps(mn0, mn1), _mm_min_ps(mn2, mn3));
        const __m128 vmx = _mm_max_ps(_mm_max_ps(mx0, mx1), _mm_max_ps(mx2, mx3));
        alignas(16) float a[4], b[4];
        _mm_store_ps(a, vmn);
        _mm_store_ps(b, vmx);
        nan = _mm_movemask_ps(_mm_or_ps(nan0, nan1)) != 0;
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
// each column's run is found by searching X, and its Y values are looked at only for their
// extremes, whose pixels are the extreme pixels (a position follows its value the same way).
void PorColumnas(const float* xs, const float* ys, std::size_t n, const TEscalaPixel& ex, const TEscalaPixel& ey,
                 TTrazos& trazos)
{
    // The first index after i at which pred no longer holds, pred holding at i and then on a
    // stretch. The search starts from a guess of the stretch's length, the last column's, as
    // columns of evenly spaced points are alike: doubling steps from there, forward or back,
    // then halving.
    auto finDeTramo = [n](std::size_t i, std::size_t estimado, auto pred) {
        std::size_t bueno = i, malo = n;  // pred holds at bueno; malo is past it or the end
        const std::size_t prueba = estimado > 0 && estimado < n - i ? i + estimado : 0;
        if (prueba == 0 || pred(prueba)) {
            if (prueba != 0)
                bueno = prueba;
            std::size_t paso = 1;
            while (paso < n - bueno && pred(bueno + paso)) {
                bueno += paso;
                paso *= 2;
            }
            malo = std::min(n, bueno + paso);
        } else {
            malo = prueba;
            std::size_t paso = 1;
            while (paso < malo - i && !pred(malo - paso)) {
                malo -= paso;
                paso *= 2;
            }
            bueno = std::max(i, malo - std::min(paso, malo - i));
        }
        while (malo - bueno > 1) {
            const std::size_t medio = bueno + (malo - bueno) / 2;
            if (pred(medio))
                bueno = medio;
            else
                malo = medio;
        }
        return malo;
    };
    std::size_t i = 0, largo = 0;
    while (i < n) {
        int columna;
        if (!ex.Pixel(xs[i], columna)) {
            // The values without a pixel lie beyond one end or the other: the search keeps to
            // this end's, and does not leap over the points with a pixel to the other end's.
            trazos.Corte();
            const bool debajo = xs[i] < ex.Minimo();
            int p;
            i = finDeTramo(i, 0, [&](std::size_t k) { return !ex.Pixel(xs[k], p) && (xs[k] < ex.Minimo()) == debajo; });
            continue;
        }
        const std::size_t j = finDeTramo(i, largo, [&](std::size_t k) {
            int p;
            return ex.Pixel(xs[k], p) && p == columna;
        });
        largo = j - i;
        int primero, ultimo;
        if (!ey.Pixel(ys[i], primero) || !ey.Pixel(ys[j - 1], ultimo)) {
            // A value without a pixel breaks the run there.
            PuntoAPunto(xs, ys, i, j, ex, ey, trazos);
            i = j;
            continue;
        }
        // The points before the trailing ones on the last point's pixel. A value between two
        // values on one pixel is on it too: the stretch is walked with comparisons, and a pixel
        // worked out only for a value outside the values seen on it. After a few of those, all
        // the values on the pixel are learnt at once, and the rest of the stretch is compared.
        std::size_t antes = j - 1;
        int calculados = 0;
        for (float bajo = ys[j - 1], alto = ys[j - 1]; antes > i; --antes) {
            const float v = ys[antes - 1];
            if (bajo <= v && v <= alto)
                continue;
            float desde, hasta;
            if (++calculados == 4 && ey.Valores(ultimo, desde, hasta)) {
                while (antes > i && desde <= ys[antes - 1] && ys[antes - 1] <= hasta)
                    --antes;
                break;
            }
            int p;
            if (!ey.Pixel(v, p) || p != ultimo)
                break;
            bajo = std::min(bajo, v);
            alto = std::max(alto, v);
        }
        // Their lowest and highest pixels (none when every point is on the last one's pixel:
        // a flat stretch of the curve), from their extreme values when these have a pixel:
        // the values with a pixel make one stretch, so then every value between has one.
        int menor = 1, mayor = 0;
        if (antes > i) {
            float menorValor, mayorValor;
            int pMenor, pMayor;
            if (!Extremos(ys, i, antes, menorValor, mayorValor) || !ey.Pixel(menorValor, pMenor) ||
                !ey.Pixel(mayorValor, pMayor)) {
                PuntoAPunto(xs, ys, i, j, ex, ey, trazos);
                i = j;
                continue;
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
                 const TEscalaPixel& ey, bool reducir, const std::function<void(const std::vector<QPoint>&)>& dibujar,
                 std::optional<bool> xEnOrden)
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
    if (xEnOrden ? *xEnOrden : Monotona(xs.first(n)))
        PorColumnas(xs.data(), ys.data(), n, ex, ey, trazos);
    else
        PuntoAPunto(xs.data(), ys.data(), 0, n, ex, ey, trazos);
    trazos.Corte();
}
