#include "casefile/ContextoEscritura.h"

#include "model/Controlador.h"
#include "model/Decisor.h"
#include "model/Sensor.h"
#include "model/Tabla1D.h"
#include "platform/CFormat.h"

void stContextoEscritura::Printf(const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    Texto += platform::CFormatV(fmt, args);
    va_end(args);
}

void stContextoEscritura::IndexarControles() const
{
    if (indexado_)
        return;
    indexado_ = true;
    std::int32_t n = 0;
    auto numerar = [&](const auto& lista) {
        for (const auto* elemento : lista)
            controles_[elemento] = ++n;
    };
    numerar(R.Controladores);
    numerar(R.Tablas1D);
    numerar(R.Decisores);
    std::int32_t s = 0;
    for (const TSensor* sensor : R.Sensores)
        sensores_[sensor] = ++s;
}

std::int32_t stContextoEscritura::NumeroControl(const TObjeto* objeto) const
{
    IndexarControles();
    const auto it = controles_.find(objeto);
    return it == controles_.end() ? 0 : it->second;
}

std::int32_t stContextoEscritura::NumeroSensor(const TObjeto* objeto) const
{
    IndexarControles();
    const auto it = sensores_.find(objeto);
    return it == sensores_.end() ? 0 : it->second;
}
