#include "model/Avisos.h"

#include "platform/Messages.h"
#include "platform/UiDriver.h"

using namespace platform;

namespace {
// The boxes are shown on the window's thread only: one holder at a time, the last one made.
TAvisosRetenidos* retenidos = nullptr;
} // namespace

void MostrarError(int mensaje)
{
    if (retenidos) {
        if (retenidos->primero_ == 0)
            retenidos->primero_ = mensaje;
        return;
    }
    MessageBox(LoadStr(mensaje), LoadStr(401), MB_ICONERROR | MB_TASKMODAL);
}

TAvisosRetenidos::TAvisosRetenidos() : anterior_(retenidos) { retenidos = this; }

TAvisosRetenidos::~TAvisosRetenidos() { retenidos = anterior_; }

int TAvisosRetenidos::Tomar()
{
    const int mensaje = primero_;
    primero_ = 0;
    return mensaje;
}
