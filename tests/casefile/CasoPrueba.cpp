#include "CasoPrueba.h"

namespace testsupport {

std::string CasoPrueba::Componer() const
{
    auto bloque = [](const std::string& id, const std::string& nombre, const std::string& cuerpo) {
        std::string b = "<" + id + " id='" + nombre + "'>\n";
        if (!cuerpo.empty())
            b += cuerpo + "\n";
        return b + "</" + id + ">\n";
    };
    std::string t = "<?xml version=\"1.0\" encoding='iso-8859-1' ?>\n<VETRA>\n";
    t += bloque("BLOQUE_0", "NUMERO VERSION", Version);
    t += bloque("BLOQUE_I", "DATOS DE LA EJECUCION", Ejecucion);
    t += bloque("BLOQUE_II", "COMPOSICION ATMOSFERICA", Atmosfera);
    t += bloque("BLOQUE_III", "DATOS MOTOR", Motor);
    t += bloque("BLOQUE_IV", "TUBOS", Tubos);
    t += bloque("BLOQUE_V", "VALVULAS Y UNIONES", Uniones);
    t += bloque("BLOQUE_VI", "DEPOSITOS", Depositos);
    t += bloque("BLOQUE_VII", "TURBOCOMPRESOR", Turbo);
    t += bloque("BLOQUE_VIII", "NODOS", Nodos);
    t += bloque("BLOQUE_IX", "TURBOGRUPO", Turbogrupos) + "\n";
    t += bloque("BLOQUE_S", "SENSORES", Sensores);
    t += bloque("BLOQUE_C", "CONTROLADORES", Controladores);
    t += bloque("BLOQUE_X", "RESULTADOS MEDIOS", Medios) + "\n";
    t += bloque("BLOQUE_XI", "RESULTADOS INSTANTANEOS", Instantaneos) + "\n";
    t += bloque("BLOQUE_XII", "RESULTADOS ESPACIO-TEMPORALES", EspacioTemporales);
    t += bloque("BLOQUE_XIII", "RELACION COMPRESOR - CONDICION DE CONTORNO", Relacion);
    t += bloque("BLOQUE_XIV", "VARIABLES ACCESO A CALCULOS EXTERNOS", CalculosExternos);
    t += bloque("BLOQUE_XV", "TEXTO ADICIONAL", Texto + "\n");
    t += "<COORDENADAS>\nCOORDENADAS\n" + Coordenadas + "\nQuarix Beta version 2.0.2\n</COORDENADAS>\n</VETRA>\n";
    if (FinLinea != "\n") {
        std::string convertido;
        for (char c : t)
            convertido += c == '\n' ? FinLinea : std::string(1, c);
        return convertido;
    }
    return t;
}

} // namespace testsupport
