#pragma once
// What a parametric study asks of its desk, answered by the desk itself: the study's case and
// project files are written under names of its own, so the desk's names stay as they are.
#include "runs/DestinoEstudio.h"
#include "shell/FrmDesk.h"

class TDestinoDesk : public TDestinoEstudio {
public:
    explicit TDestinoDesk(TfrmDesk& desk) : desk_(desk) {}
    std::int32_t GuardarFicheroDatos(const std::string& fichero) override { return desk_.GuardarFicheroDatos(fichero); }
    bool GuardarFicheroPCS(const std::string& fichero) override { return desk_.GuardarFicheroPCS(fichero); }
    std::int32_t ObtenerNuevoIdTipo() override { return desk_.ObtenerNuevoIdTipo(); }
    void MarcarCambiado() override { desk_.MarcarCambiado(); }
    // The project and case files of every open project, this desk's first.
    std::vector<std::string> FicherosProyecto() override;

private:
    TfrmDesk& desk_;
};
