#include "model/Desk.h"

#include "model/Objeto.h"

bool TDesk::AplazarImagen(TObjeto* o)
{
    if (!aplazandoImagenes_)
        return false;
    imagenesAplazadas_.push_back(o);
    return true;
}

void TDesk::OlvidarImagenAplazada(const TObjeto* o)
{
    // Left as a gap, so that a drawing under way walks on safely.
    for (TObjeto*& aplazado : imagenesAplazadas_)
        if (aplazado == o)
            aplazado = nullptr;
}

void TDesk::DibujarImagenesAplazadas(bool redibujoDespues)
{
    // Pictures drawn now wait no more.
    aplazandoImagenes_ = false;
    for (std::size_t i = 0; i < imagenesAplazadas_.size(); ++i)
        if (TObjeto* o = imagenesAplazadas_[i])
            o->DibujarImagenAplazada(redibujoDespues);
    imagenesAplazadas_.clear();
}

TImagenesAplazadas::TImagenesAplazadas(TDesk& desk) : desk_(&desk)
{
    if (desk.aplazandoImagenes_)
        desk_ = nullptr;
    else
        desk.aplazandoImagenes_ = true;
}

TImagenesAplazadas::~TImagenesAplazadas()
{
    // Only when something failed past the reader's own handling; a picture left undrawn then
    // is better than an exception out of a destructor.
    try {
        Terminar();
    } catch (...) {
    }
}

void TImagenesAplazadas::Terminar() { Acabar(false); }

void TImagenesAplazadas::TerminarAntesDelRedibujo() { Acabar(true); }

void TImagenesAplazadas::Acabar(bool redibujoDespues)
{
    if (!desk_)
        return;
    TDesk* desk = desk_;
    desk_ = nullptr;
    desk->DibujarImagenesAplazadas(redibujoDespues);
}
