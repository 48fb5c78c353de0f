#pragma once
// The blocks of the case file, in the order the file holds them. The frame writes each
// block's opening and closing tag lines; each function here writes what lies between them.
#include "casefile/ContextoEscritura.h"

namespace bloquescaso {

// An element's float as the file writes it with "%e".
inline double D(float v) { return static_cast<double>(v); }

void Bloque0Version(stContextoEscritura& c);                  // <BLOQUE_0 id='NUMERO VERSION'>
void BloqueIEjecucion(stContextoEscritura& c);                // <BLOQUE_I id='DATOS DE LA EJECUCION'>
void BloqueIIAtmosfera(stContextoEscritura& c);               // <BLOQUE_II id='COMPOSICION ATMOSFERICA'>
void BloqueIIIMotor(stContextoEscritura& c);                  // <BLOQUE_III id='DATOS MOTOR'>
void BloqueIVTubos(stContextoEscritura& c);                   // <BLOQUE_IV id='TUBOS'>
void BloqueVValvulasUniones(stContextoEscritura& c);          // <BLOQUE_V id='VALVULAS Y UNIONES'>
void BloqueVIDepositos(stContextoEscritura& c);               // <BLOQUE_VI id='DEPOSITOS'>
void BloqueVIITurbocompresor(stContextoEscritura& c);         // <BLOQUE_VII id='TURBOCOMPRESOR'>
void BloqueVIIINodos(stContextoEscritura& c);                 // <BLOQUE_VIII id='NODOS'>
void BloqueIXTurboGrupo(stContextoEscritura& c);              // <BLOQUE_IX id='TURBOGRUPO'>
void BloqueSSensores(stContextoEscritura& c);                 // <BLOQUE_S id='SENSORES'>
void BloqueCControladores(stContextoEscritura& c);            // <BLOQUE_C id='CONTROLADORES'>
void BloqueXResultadosMedios(stContextoEscritura& c);         // <BLOQUE_X id='RESULTADOS MEDIOS'>
void BloqueXIResultadosInstantaneos(stContextoEscritura& c);  // <BLOQUE_XI id='RESULTADOS INSTANTANEOS'>
void BloqueXIIResultadosET(stContextoEscritura& c);           // <BLOQUE_XII id='RESULTADOS ESPACIO-TEMPORALES'>
void BloqueXIIIRelacionCompresor(stContextoEscritura& c);     // <BLOQUE_XIII id='RELACION COMPRESOR - ...'>
void BloqueXIVCalculosExternos(stContextoEscritura& c);       // <BLOQUE_XIV id='VARIABLES ACCESO A ...'>
void BloqueXVTextoAdicional(stContextoEscritura& c);          // <BLOQUE_XV id='TEXTO ADICIONAL'>
// Inside <COORDENADAS>: the marker word, the points and the version line; the frame then shows
// the write-time warnings and writes the end lines.
void Coordenadas(stContextoEscritura& c);

// The sensors-order report: the header and the actuator lines, added after block C and
// before block X (the sensor lines are added by block XIV).
void InformeActuadores(stContextoEscritura& c);
// After block XIV, when the run allows external calculation: asks whether to save the report
// and saves it (UTF-8) where the user chooses.
void OfrecerInformeSensores(stContextoEscritura& c);

} // namespace bloquescaso
