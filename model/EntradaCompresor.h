#pragma once
// TEntradaCompresor: the node at which a pipe enters a compressor. It takes one pipe and is
// tied to one compressor, which knows it as its inlet and places it beside itself. No tool
// creates it: it comes from project files and imported case files.
#include <cstdint>
#include <string>
#include <vector>

#include "model/NodoBase.h"

class TCompresor;
class TGestorReferenciasPCS;

class TEntradaCompresor : public TNodoBase {
public:
    static constexpr std::int16_t kTipo = 41;
    static constexpr int kNombreClase = 7400;

    // A new inlet at (x, y) given to the compressor as its inlet, when one is given.
    TEntradaCompresor(TDesk* desk, std::int32_t x, std::int32_t y, TCompresor* compresor);
    // An inlet read from the project stream (type code already read); it joins the compressor
    // found among the elements read before it.
    TEntradaCompresor(TDesk* desk, platform::Stream& stream, const std::vector<TObjeto*>& leidos,
                      const TGestorReferenciasPCS* gestor = nullptr);
    // Leaves its compressor.
    ~TEntradaCompresor() override;

    std::string ObtenerNombreTipo() override { return "ENTRADA_COMPRESOR"; }
    // The node's drawing, with the warning badge while it has no compressor.
    void Recolocar() override;
    void ObtenerTextoAyuda() override { SetHint(""); }
    void Guardar(platform::Stream& stream) override;
    // "62" followed by the compressor's number; 0 without a compressor.
    std::int32_t ObtenerCodigoContorno() override;

    TCompresor* ObtenerCompresor() const { return compresor_; }
    // The compressor places the inlet and moves in its stead.
    TObjeto* Portador() const override;
    void ObjetosReferidos(std::vector<const TObjeto*>& referidos) const override;
    // Called by the compressor: it no longer has this inlet, or it is going away.
    void SoltarCompresor() { compresor_ = nullptr; }

private:
    // Ties the inlet to the compressor; a compressor that has another inlet refuses it
    // (message 7404) and the inlet is left without one.
    void UnirseACompresor(TCompresor* compresor);

    TCompresor* compresor_ = nullptr;
};
