#include "model/Avisos.h"

#include "platform/Messages.h"
#include "platform/UiDriver.h"

using namespace platform;

void MostrarError(int mensaje) { MessageBox(LoadStr(mensaje), LoadStr(401), MB_ICONERROR | MB_TASKMODAL); }
