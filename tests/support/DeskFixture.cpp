#include "DeskFixture.h"

#include "platform/Registry.h"

namespace testsupport {

void BorrarConfiguracion()
{
    platform::Registry registro;
    registro.DeleteKey(TfrmPrincipal::kClaveRegistro);
}

void DeskFixture::SetUp()
{
    ui = std::make_unique<ScriptedUiDriver>();
    principal = new TfrmPrincipal;
}

void DeskFixture::TearDown()
{
    delete principal;
    principal = nullptr;
    ui.reset();
}

TfrmDesk* DeskFixture::NuevoDesk()
{
    auto* desk = new TfrmDesk(principal);
    principal->MostrarDesk(desk);
    return desk;
}

} // namespace testsupport
