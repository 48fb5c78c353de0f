#pragma once
// TObjeto: the base of every network element. An element is a graphic control on its desk's
// background panel that draws its own picture: a frame, the kind's icon, badges, its number
// and, when selected, eight handles. Its position is kept in the project stream independent
// of the zoom: the centre divided by the zoom factor.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/GraphicControl.h"

namespace platform {
class Stream;
class Canvas;
}

class TDesk;
struct stVarEstParametricoBase;

class TObjeto : public platform::GraphicControl {
public:
    // A new element of type code tipo centred at the desk point (x, y).
    TObjeto(TDesk* desk, std::int32_t x, std::int32_t y, std::int16_t tipo);
    // An element read from the project stream; the caller has read the record's type code.
    TObjeto(TDesk* desk, platform::Stream& stream, std::int16_t tipo);
    ~TObjeto() override;

    std::int32_t NumId = 0;
    std::int32_t IdPersistente = 0;
    std::int16_t TipoObjeto = 0;
    TDesk* Desk = nullptr;
    platform::TColor ColorRelleno = kColorRellenoDefecto;
    bool Seleccionado = false;

    static constexpr platform::TColor kColorRellenoDefecto = platform::MakeColor(255, 255, 220);
    // Display-name message of this class level in the stream trail.
    static constexpr int kNombreClase = 6603;

    // Sets Width and Height from the desk's zoom.
    virtual void CalcularTamano() = 0;
    // Sets the element's pop-up menu to the desk's menu of its kind, or none.
    virtual void CrearMenuContextual() = 0;
    // The type keyword: the name of the icon bitmap and of the tool cursor.
    virtual std::string ObtenerNombreTipo() = 0;
    // Recomputes size and position and redraws the picture.
    virtual void Recolocar() = 0;
    // Builds the hint text and stores it as the control's hint.
    virtual void ObtenerTextoAyuda() = 0;
    // Sets the number, or with -9999 opens the number dialog; redraws when accepted.
    virtual bool AsignarNumero(std::int32_t numero);
    // Writes the element's record; each class level writes its base first.
    virtual void Guardar(platform::Stream& stream);
    virtual void ObtenerVariablesParametricas(std::vector<stVarEstParametricoBase*>& variables);
    virtual void AsignarSeleccionado(bool seleccionado);

    TDesk* ObtenerDesk() const { return Desk; }
    int Zoom() const;
    void CentrarEnPunto(std::int32_t x, std::int32_t y);
    void SeleccionarPorRectangulo(std::int32_t izquierda, std::int32_t arriba, std::int32_t derecha,
                                  std::int32_t abajo);

    // Drawing on the element's own picture.
    void ReiniciarImagen();
    void DibujarMarco();
    void DibujarIcono();
    void DibujarSeleccion();
    void DibujarIconoResultados();
    void DibujarIconoAviso();
    void DibujarIconoControlado();
    void DibujarNumero();
    // Paints the picture onto the desk's background image, centred on the element.
    void DibujarSobreFondo();
    // The canvas of the element's picture. Like the class library's, it keeps its pen, brush
    // and font between drawing operations until the picture is replaced.
    platform::Canvas& Lienzo();

protected:
    // The rest of construction, which needs the class's own size and menu: the first class
    // level that defines CalcularTamano and CrearMenuContextual calls this first thing in each
    // of its constructors (C++ reaches a class's overrides only once its own constructor runs).
    void FinalizarConstruccion();

private:
    std::int32_t centroX_ = 0, centroY_ = 0;  // the centre to place at once the size is known
    bool construido_ = false;
    std::unique_ptr<platform::Canvas> lienzo_;
};
