#pragma once
// TDesk: what an element may ask of the desk it lives on. The desk window implements it; the
// elements know their desk only through it, so that the model never depends on the windows.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

class QMenu;
class QWidget;
class TGestorCambios;
class TDepositoBase;
class TObjeto;
class TUnionADepositoBase;

namespace platform {
class Canvas;
class ControlPanel;
}

// The desk's pop-up menus: one per element family, and the background's.
enum class TMenuDesk {
    NodoBase,
    Tubo,
    DepositoVolCteBase,
    DepositoVolVariable,
    Cilindro,
    Motor,
    TurboGrupo,
    Ejecucion,
    UnionADepositoBase,
    Sensor,
    Controlador,
    Tabla1D,
    Decisor,
    Puerto,
    Vacio,
    Fondo,
};

class TDesk {
public:
    // The panel the elements are graphic controls of, and the window their dialogs belong to.
    virtual platform::ControlPanel* PanelElementos() = 0;
    virtual QWidget* VentanaDialogos() = 0;
    // The zoom percentage (100, 80, 40 or 20).
    virtual int ZoomActual() const = 0;
    // The drawing area at the current zoom.
    virtual int RangoHorizontal() const = 0;
    virtual int RangoVertical() const = 0;
    // Whether the desk shows space-time results instead of the network.
    virtual bool EnModoResultadosET() const = 0;
    // Switches the space-time display on or off: the elements are hidden (shown again) and
    // the network is redrawn.
    virtual void AsignarModoResultadosET(bool modo) = 0;
    // False while the desk is torn down or emptied for an undo: nothing is redrawn then and a
    // node destroyed takes its pipes with it.
    virtual bool EdicionEnCurso() const = 0;
    // The background picture's canvas, where pipes and links are drawn.
    virtual platform::Canvas& LienzoFondo() = 0;
    // Values that moved between element classes in older files, while a stream is read.
    virtual TGestorCambios& Cambios() = 0;
    virtual QMenu* MenuContextual(TMenuDesk menu) const = 0;

    // The elements in panel order.
    virtual std::vector<TObjeto*> Objetos() const = 0;
    // A fresh random id that no element of the desk holds as its own link id. The desk keeps
    // the ids its elements hold: those drawn here, and those of elements read from a stream,
    // which the reader reports through AnotarIdsEnlace.
    virtual std::int32_t ObtenerNuevoIdTipo() const = 0;
    virtual void AnotarIdsEnlace(const TObjeto* objeto) = 0;
    // The number of the desk's pipe whose link id (IdTubo) is idTubo, or -1 when none has it.
    virtual std::int32_t ObtenerNumeroTubo(std::int32_t idTubo) const = 0;
    // The element's 1-based position among the desk's elements of its type code.
    virtual std::int32_t ObtenerOrdinalObjeto(const TObjeto* objeto) const = 0;
    // While fijar holds, the desk counts the ordinals of all its elements once and answers
    // from that count, counting on from where it stopped for the elements added since (a
    // removal or a change of panel order counts again from the start): for a pass that asks
    // many of them while elements are only added, or nothing changes, and no element changes
    // its type code (TOrdinalesFijos below). Each ordinal otherwise walks the whole desk.
    virtual void FijarOrdinales(bool fijar) const = 0;
    // The number of the desk's elements of the type code; from the count while the ordinals
    // are fixed, by a walk of the desk otherwise.
    virtual std::int32_t ContarObjetosDeTipo(std::int16_t tipo) const = 0;
    virtual bool OrdinalesFijados() const = 0;
    // Makes the other elements drop their references to an element being destroyed, then
    // redraws the network without it (once at the end, when the desk deletes a selection).
    virtual void BorrarReferenciasObjeto(TObjeto* objeto) = 0;
    // Binds the element's mouse and drag events to the desk's handlers.
    virtual void EnlazarEventosObjeto(TObjeto* objeto) = 0;
    virtual void ActualizarDibujo() = 0;
    // Destroys every element of the desk that is not among antes (what a refused stream
    // added), pipes going with their nodes, without redrawing: the desk is left holding antes.
    virtual void DescartarObjetosNuevos(const std::vector<TObjeto*>& antes) = 0;
    // Records an editing step for undo and marks the project changed.
    virtual void GuardarDeshacer(const std::string& descripcion) = 0;
    // Marks the project changed by something a command does on the way (the case writer
    // sorting a map, a parametric study): the command that ran it records the undo step when
    // it ends, so that undo takes back that command and nothing before it.
    virtual void MarcarCambiado() = 0;

    // The small dialogs an element asks the user through, each shown modally by the desk.
    // The element-number dialog on numero: true when the user accepted it (numero then holds
    // what was typed), false when cancelled (numero is left as it was).
    virtual bool PedirNumero(std::int32_t& numero) = 0;
    // The node-type dialog on tipo, captioned with the node's number numNodo: the dialog's
    // modal result, mrOk when accepted (tipo then holds the chosen type code).
    virtual std::int32_t PedirTipoNodo(std::int16_t& tipo, std::int32_t numNodo) = 0;
    // The intake-or-exhaust dialog on ubicacion, which the caller presets: true when accepted
    // (ubicacion then holds 1, intake, or 2, exhaust), false when cancelled.
    virtual bool PedirUbicacion(std::uint8_t& ubicacion) = 0;
    // The owner dialog of a connection that belongs to another volume and was dropped on
    // destino: the user moves it to destino or makes destino its secondary volume. True when
    // the dialog was accepted and the connection's main or secondary volume changed.
    virtual bool PedirDuenoUnion(TUnionADepositoBase* unionDeposito, TDepositoBase* destino) = 0;

    // While a stream is read (TImagenesAplazadas below), an element whose kind allows it draws
    // its picture once, when the reading is over, instead of at each step of its making (a
    // volume would be drawn again for every connection it takes). True when o's picture waits;
    // o is then drawn once by the end of the deferral.
    bool AplazarImagen(TObjeto* o);
    // An element destroyed while its picture waits.
    void OlvidarImagenAplazada(const TObjeto* o);

protected:
    ~TDesk() = default;

private:
    friend class TImagenesAplazadas;
    // Draws the pictures that wait, in the order they began to wait; when a network redraw
    // follows, the pictures it draws are left to it.
    void DibujarImagenesAplazadas(bool redibujoDespues);

    bool aplazandoImagenes_ = false;
    std::vector<TObjeto*> imagenesAplazadas_;
};

// Defers the pictures of the elements made on the desk for its lifetime, or until Terminar;
// then each waiting picture is drawn once. Deferrals do not nest: an inner one does nothing.
class TImagenesAplazadas {
public:
    explicit TImagenesAplazadas(TDesk& desk);
    ~TImagenesAplazadas();
    void Terminar();
    // Ends the deferral right before a network redraw: the pictures that the redraw draws
    // again are left to it.
    void TerminarAntesDelRedibujo();
    TImagenesAplazadas(const TImagenesAplazadas&) = delete;
    TImagenesAplazadas& operator=(const TImagenesAplazadas&) = delete;

private:
    void Acabar(bool redibujoDespues);
    TDesk* desk_;
};

// Keeps the desk's ordinals counted once for the lifetime of the object. Passes may nest: an
// inner one leaves the count to the outer one, which keeps it until it ends.
class TOrdinalesFijos {
public:
    explicit TOrdinalesFijos(const TDesk& desk) : desk_(desk), fija_(!desk.OrdinalesFijados())
    {
        if (fija_)
            desk_.FijarOrdinales(true);
    }
    ~TOrdinalesFijos()
    {
        if (fija_)
            desk_.FijarOrdinales(false);
    }
    TOrdinalesFijos(const TOrdinalesFijos&) = delete;
    TOrdinalesFijos& operator=(const TOrdinalesFijos&) = delete;

private:
    const TDesk& desk_;
    const bool fija_;
};
