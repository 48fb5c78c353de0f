#pragma once
// The lines of a curve on a plot: each point's pixel, exactly as PosicionX, PosicionY and
// TruncarPixel give it, worked out in double precision and checked against the error of both
// ways of working it out; and the polylines that join the points, broken where a point has no
// pixel.
//
// A width-1 solid line from a pixel to another sets the pixels it passes, without its end
// pixel. Points in one pixel column next to each other along the curve are joined by vertical
// lines, whose pixels together are the column's span from their lowest to their highest point,
// and the column's last point only when it is not an end or is passed before. So, per run of
// points in one column, the first point, the lowest and the highest pixel of the points before
// the last one and the last point set the same pixels as all of the run's points (the M4
// aggregation): for such a pen a curve of a million points is drawn as a few points per
// column. Wide pens, whose strokes the painter builds from every point at once, and styled
// pens, whose pattern runs on along the line, take every point.
#include <QPoint>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <vector>

// The pixel of a value on one axis of a plot with a range that can be drawn (both ends finite
// and apart).
class TEscalaPixel {
public:
    // x = L + (v − min) × (R − L) / (max − min), truncated.
    static TEscalaPixel X(float minimo, float maximo, float L, float R);
    // y = ((T − B) × v + B × max − T × min) / (max − min), truncated.
    static TEscalaPixel Y(float minimo, float maximo, float T, float B);

    // False when v has no pixel (not finite, or beyond the int range).
    bool Pixel(float v, int& pixel) const
    {
        const double v64 = v;
        const double parte = esX_ ? (v64 - minimo_) * k_ : k_ * v64;
        const double p = parte + base_;
        const double margen = (Abs(parte) + Abs(p) + cota_) * kError;
        // Truncation never goes down as its argument goes up: when it gives one pixel at both
        // ends of the margin, it gives that pixel for every position inside.
        if (Abs(p) < 1073741824.0 &&
            static_cast<long long>(p - margen) == static_cast<long long>(p + margen)) {
            pixel = static_cast<int>(p);
            return true;
        }
        return Exacto(v, pixel);
    }

    // The range's first end. Its position is the plot's end, so it has a pixel: a value
    // without one lies below it or above it.
    float Minimo() const { return minimo_; }

    // The smallest and largest values whose pixel is pixel, found from the inverse of the
    // mapping and checked value by value at both ends (the pixel holds there and not on the
    // next value out); false when a few steps do not find them.
    bool Valores(int pixel, float& desde, float& hasta) const;

private:
    // Far more than the rounding errors of both ways of working a position out (a few units in
    // the last place of a double and of an extended value), relative to the sizes of the terms.
    static constexpr double kError = 1.0 / 1099511627776.0;  // 2^-40

    static double Abs(double v) { return v < 0 ? -v : v; }
    bool Exacto(float v, int& pixel) const;
    bool Borde(float desde, int pixel, float hacia, float& borde) const;

    bool esX_ = true;
    float minimo_ = 0, maximo_ = 0, a_ = 0, b_ = 0;  // the range and the plot's ends
    double k_ = 0, base_ = 0, cota_ = 0;
};

// Feeds dibujar each polyline of the curve (xs[k], ys[k]), k < the shorter length, in order:
// the runs of points that have a pixel, with repeated neighbours left out; a run of one point
// is fed too. With reducir, each column's run of points is given as its M4 points, which set
// the same pixels with a width-1 solid pen. xEnOrden, when given, tells whether those X values
// never go down or never go up (the curve keeps that known); without it they are looked at.
void TrazarCurva(std::span<const float> xs, std::span<const float> ys, const TEscalaPixel& ex,
                 const TEscalaPixel& ey, bool reducir, const std::function<void(const std::vector<QPoint>&)>& dibujar,
                 std::optional<bool> xEnOrden = std::nullopt);
