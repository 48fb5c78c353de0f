#pragma once
// A small element class for tests of the element base: a square symbol of constant K that
// keeps its centre when it relays out, and counts its redraws.
#include <string>

#include "model/Objeto.h"
#include "platform/Text.h"
#include "platform/Zoom.h"

namespace testsupport {

class TObjetoPrueba : public TObjeto {
public:
    TObjetoPrueba(TDesk* desk, int x, int y, int k = 35, std::string clave = "SIN_ICONO")
        : TObjeto(desk, x, y, 0), k_(k), clave_(std::move(clave))
    {
        FinalizarConstruccion();
    }
    TObjetoPrueba(TDesk* desk, platform::Stream& stream, int k = 35)
        : TObjeto(desk, stream, 0), k_(k), clave_("SIN_ICONO")
    {
        FinalizarConstruccion();
    }

    void CalcularTamano() override
    {
        const int w = platform::ZoomSize(k_, Zoom());
        SetBounds(Left(), Top(), w, w);
    }
    void CrearMenuContextual() override {}
    std::string ObtenerNombreTipo() override { return clave_; }
    void Recolocar() override
    {
        ++redibujos;
        const int cx = Left() + Width() / 2, cy = Top() + Height() / 2;
        CalcularTamano();
        CentrarEnPunto(cx, cy);
        DibujarMarco();
        if (Seleccionado)
            DibujarSeleccion();
        DibujarNumero();
    }
    void ObtenerTextoAyuda() override { SetHint("Prueba " + platform::IntToStr(NumId)); }

    int redibujos = 0;

private:
    int k_;
    std::string clave_;
};

} // namespace testsupport
