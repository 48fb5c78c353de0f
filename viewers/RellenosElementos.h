#pragma once
// The pictures of cylinders and plenums in the colours of a space-time animation. An element
// laid out again with another fill colour changes only the pixels its fill covers: the frame's
// inside, the cell behind its number, what its badges leave uncovered. So each element is laid
// out twice, in two fill colours, the first time it is coloured; the pixels that took each
// colour are its fill, kept as runs of pixels. Every later colour is promised to its picture
// (written there only once the picture is needed), so that a frame does not write thousands
// of pictures. The picture is then the one laying it out with that colour gives. Whenever the element's picture or bounds have changed
// otherwise since it was last coloured (it was laid out for some other reason, renumbered,
// zoomed, or is a new element), it is laid out again and its fill learnt anew.
#include <QImage>
#include <QRect>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/Color.h"
#include "platform/GraphicControl.h"

class TObjeto;

class TRellenosElementos {
public:
    // What is known of one element's fill.
    struct stRelleno;

    // What is known of o's fill (nothing, the first time); it lasts as long as this object.
    stRelleno& Entrada(const TObjeto& o) { return rellenos_[&o]; }
    // Lays o out in color when its fill (relleno, o's entry) is not known, as Colorear would;
    // otherwise does nothing yet. Colouring o afterwards, with nothing else changing it in
    // between, does not lay it out.
    void Preparar(TObjeto& o, platform::TColor color, stRelleno& relleno);
    // Leaves o's picture as setting its fill colour to color, laying it out (Recolocar) and
    // setting the default fill colour back leaves it.
    void Colorear(TObjeto& o, platform::TColor color, stRelleno& relleno);

private:
    static void Recolocar(TObjeto& o, platform::TColor color);
    static bool Vigente(const TObjeto& o, const stRelleno& r);
    static void Aprender(TObjeto& o, platform::TColor color, stRelleno& r);

    std::unordered_map<const TObjeto*, stRelleno> rellenos_;
};

struct TRellenosElementos::stRelleno {
    qint64 clave = 0;  // the picture's key apart from its fills when it was last coloured
    QRect limites;
    platform::TColor color = 0;
    bool usable = false;
    // The fill's runs of the picture, shared with the picture's promise.
    std::shared_ptr<const std::vector<platform::GraphicControl::FillRun>> tramos;
};
