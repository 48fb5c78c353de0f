#pragma once
// What a parametric study asks of the desk whose model it varies: writing the case file and
// the project file under names of its own (the desk's names and saved state stay), a fresh
// data-type id that no element holds, marking the project changed, and the open project's own
// files, which no case may write over.
#include <cstdint>
#include <string>
#include <vector>

class TDestinoEstudio {
public:
    virtual ~TDestinoEstudio() = default;
    // 0 once the case file is written, 1 when the case writer refused or failed.
    virtual std::int32_t GuardarFicheroDatos(const std::string& fichero) = 0;
    // Whether the project file was written.
    virtual bool GuardarFicheroPCS(const std::string& fichero) = 0;
    virtual std::int32_t ObtenerNuevoIdTipo() = 0;
    virtual void MarcarCambiado() = 0;
    // The open project's project file and case file.
    virtual std::vector<std::string> FicherosProyecto() = 0;
};
