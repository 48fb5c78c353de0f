/*
 * Keeps the list of ports of a control block and everything that depends on it: width, drawing,
 * selection and destruction. Ports enter the list through AgregarPuerto, which creates them, or
 * AnadirPuerto, which adopts one already built, and leave it through QuitarPuerto. Recolocar
 * derives the block's width from the slots in use and then has each port place itself. A block
 * read from the stream passes first through the base constructor here, then through
 * LeerSeccionBloque for its own section, which ends with the layout.
 */
#include "model/ControlQuarix.h"

#include <algorithm>

#include "model/Desk.h"
#include "model/Puerto.h"
#include "model/ServiciosControl.h"
#include "platform/Canvas.h"
#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/Stream.h"
#include "platform/Text.h"
#include "platform/Zoom.h"

using namespace platform;

namespace {
constexpr std::int32_t kVersionControl = 1;
}

TControlQuarix::TControlQuarix(TDesk* desk, std::int32_t x, std::int32_t y, std::int16_t tipo)
    : TObjeto(desk, x, y, tipo)
{
    FinalizarConstruccion();
}

TControlQuarix::TControlQuarix(TDesk* desk, Stream& stream, std::int16_t tipo)
    : TObjeto(desk, stream, tipo)
{
    FinalizarConstruccion();
    try {
        // The value isn't used, but it must be consumed: Guardar writes it here, and the derived
        // block's section starts right after it.
        stream.ReadInt32();
    } catch (const Exception& e) {
        RaiseWithTrail(e, kNombreClase);
    }
    // The block's own constructor lays it out once its class is complete.
}

TControlQuarix::~TControlQuarix()
{
    while (!Puertos.empty()) {
        TPuerto* puerto = Puertos.back();
        delete puerto;  // it leaves the list itself
        // Drops the entry if the port is still listed, so the list shrinks on each turn and the
        // loop ends.
        if (!Puertos.empty() && Puertos.back() == puerto)
            Puertos.pop_back();
    }
}

// Doesn't lay the block out, unlike AnadirPuerto: after adding its ports the caller needs a
// Recolocar for the width to follow.
TPuerto* TControlQuarix::AgregarPuerto(int tipo, std::uint8_t posicion)
{
    TPuerto* puerto = nullptr;
    switch (tipo) {
    case TipoPuerto::EntradaObjetos: puerto = new TPuertoEntradaObjetos(Desk, this, posicion); break;
    case TipoPuerto::EntradaSensor: puerto = new TPuertoEntradaSensor(Desk, this, posicion); break;
    case TipoPuerto::EntradaControlador: puerto = new TPuertoEntradaControlador(Desk, this, posicion); break;
    case TipoPuerto::SalidaControlador: puerto = new TPuertoSalidaControlador(Desk, this, posicion); break;
    case TipoPuerto::SalidaObjetos: puerto = new TPuertoSalidaObjetos(Desk, this, posicion); break;
    case TipoPuerto::SalidaSensor: puerto = new TPuertoSalidaSensor(Desk, this, posicion); break;
    case TipoPuerto::SalidaTabla1D: puerto = new TPuertoSalidaTabla1D(Desk, this, posicion); break;
    case TipoPuerto::SalidaDecisor: puerto = new TPuertoSalidaDecisor(Desk, this, posicion); break;
    default: return nullptr;
    }
    Puertos.push_back(puerto);
    return puerto;
}

void TControlQuarix::AnadirPuerto(TPuerto* puerto)
{
    // A port created with this block as owner is already listed; adding it again would have it
    // placed twice and destroyed twice.
    if (puerto->Propietario == this)
        return;
    puerto->Propietario = this;
    Puertos.push_back(puerto);
    Recolocar();
}

// Neither destroys the port nor lays the block out; a port that isn't listed changes nothing.
void TControlQuarix::QuitarPuerto(TPuerto* puerto) { std::erase(Puertos, puerto); }

TPuerto* TControlQuarix::ObtenerPuerto(std::uint8_t posicion) const
{
    for (auto it = Puertos.rbegin(); it != Puertos.rend(); ++it)
        if ((*it)->Posicion == posicion)
            return *it;
    return nullptr;
}

std::vector<stParTextos> TControlQuarix::ObtenerObjetosControlados() const
{
    // With no port at the output slot, nullptr is what gets passed on.
    return ::ObtenerObjetosControlados(*Desk, ObtenerPuerto(kPosicionSalida));
}

void TControlQuarix::CalcularTamano()
{
    const int lado = ZoomSize(60, Zoom());
    SetBounds(Left(), Top(), lado, lado);
}

void TControlQuarix::CrearMenuContextual()
{
    // Each block takes the desk's pop-up of its kind; the code is known from the first level on.
    switch (TipoObjeto) {
    case 45: PopupMenu = Desk->MenuContextual(TMenuDesk::Sensor); break;
    case 46: PopupMenu = Desk->MenuContextual(TMenuDesk::Controlador); break;
    case 47: PopupMenu = Desk->MenuContextual(TMenuDesk::Tabla1D); break;
    case 48: PopupMenu = Desk->MenuContextual(TMenuDesk::Decisor); break;
    default: PopupMenu = nullptr; break;
    }
}

void TControlQuarix::Recolocar()
{
    int arriba = 0, abajo = 0;
    for (const TPuerto* p : Puertos) {
        // Slots 6 to 8 lie on the top edge and 9 to 11 on the bottom one; ports at other slots
        // don't affect the width.
        arriba += p->Posicion >= 6 && p->Posicion <= 8;
        abajo += p->Posicion >= 9 && p->Posicion <= 11;
    }
    const int n = std::max(arriba, abajo);
    const int h = Height();
    // The fuller edge decides. With h = 60, two ports give 70 + 30 = 100; one gives 35 + 30 = 65,
    // made 66 below; none gives 30, so the block stays 60 wide.
    int ancho = std::max(h, n * h * 35 / 60 + h / 2);
    if (ancho % 2 != 0)
        ++ancho;
    // Half the growth goes to each side: from 60 to 100 wide, Left moves back 20. Even widths make
    // the halving exact, so repeated layouts don't shift the block.
    SetBounds(Left() - (ancho - Width()) / 2, Top(), ancho, h);
    DibujarMarco();
    for (auto it = Puertos.rbegin(); it != Puertos.rend(); ++it)
        (*it)->Recolocar();
    if (Seleccionado)
        DibujarSeleccion();
}

void TControlQuarix::LeerSeccionBloque(Stream& stream, int nombreClase, std::int32_t ultima,
                                       const std::function<void(std::int32_t)>& leer)
{
    try {
        const std::int32_t version = stream.ReadInt32();
        if (version < 1 || version > ultima)
            throw Exception(LoadStr(6604));
        // The derived block reads its own fields in leer, in the order it saved them, before
        // Recolocar draws with them.
        leer(version);
    } catch (const Exception& e) {
        RaiseWithTrail(e, nombreClase);
    }
    Recolocar();
}

void TControlQuarix::DibujarEtiquetas(bool conIndice, const std::string& etiqueta)
{
    Canvas& canvas = Lienzo();
    // Set before measuring, since the text heights depend on the font.
    canvas.Font.Name = "Garamond";
    if (conIndice) {
        const std::string indice = IntToStr(ObtenerIndiceGlobalControlador(*Desk, this));
        if (canvas.TextHeight(indice) < Width())
            canvas.TextOut(3, 2, indice);
    }
    const int alto = canvas.TextHeight(etiqueta);
    if (alto < Width())
        canvas.TextOut(3, Height() - alto - 4, etiqueta);
    Invalidate();
}

void TControlQuarix::Guardar(Stream& stream)
{
    // The base section goes first, matching the constructors' reading order; the ports aren't
    // written here.
    TObjeto::Guardar(stream);
    stream.WriteInt32(kVersionControl);
}

void TControlQuarix::AsignarSeleccionado(bool seleccionado)
{
    TObjeto::AsignarSeleccionado(seleccionado);
    for (auto it = Puertos.rbegin(); it != Puertos.rend(); ++it)
        (*it)->AsignarSeleccionado(seleccionado);
}

void TControlQuarix::ObjetosReferidos(std::vector<const TObjeto*>& referidos) const
{
    referidos.insert(referidos.end(), Puertos.begin(), Puertos.end());
}
