#pragma once
// The monitoring file of a run read whole, before anything is made of it: its graph windows'
// records, and the curve records of the mean and of the instantaneous set. Plain text written one
// value a line, except a curve's columns and path and its axis, colour and kind, each on a line of
// their own; the reader takes the lines as they are written, so that a blank, CR or LF that splits
// a number is refused as damage.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "viewers/FicheroGrafica.h"

// A curve record read whole; nothing is made from a part of one.
struct stRegistroMonitor {
    std::int32_t ColumnaX = 0, ColumnaY = 0, EjeY = 0, Color = 0, Tipo = 0, Ventana = 0;
    std::string NombreX, NombreY;
};

// The only kind of curve a monitoring file holds: a column pair of a solver result table.
constexpr std::int32_t kTipoCurvaMonitorizada = 1;
constexpr int kMensajeTipoMonitorizada = 32505;
// The reasons a run's curves are not saved or a file not loaded: a window caption holding a
// control character; more windows than a file may make (three pieces around their number and the limit); a
// load that would take the run past that limit (three pieces around the windows the run has, the
// windows the file adds and the limit).
constexpr int kMensajeCaptionMonitorConControl = 33601;
constexpr int kMensajeVentanasAlGuardar = 32527;
constexpr int kMensajeVentanasAlCargar = 32520;

struct stFicheroMonitorizacion {
    std::vector<stRegistroVentana> Ventanas;
    std::vector<stRegistroMonitor> Curvas[2];  // mean, instantaneous
    // Refused whole for announcing more windows than a monitoring file may make
    // (TGestorCalculo::kMaximoVentanasMonitorizacion), not for any damage.
    bool DemasiadasVentanas = false;

    // The numbers of the windows its curves name: the windows a load may add to a run (one
    // that names no curve is left out).
    std::set<std::int32_t> VentanasConCurvas() const;
};

// False, and why in motivo ("Line n: ..."), when any part of the text is damaged (a line that
// holds other values than its own, a window caption or a path holding a control character, a number that is no whole word or lies beyond what it counts:
// columns from 1, a Y axis 0 or 1, a colour within 0 to kMaximoColor, the kind 1, the number of
// one of the file's windows), it announces more windows than a monitoring file may make,
// anything but white space follows its last record, or its last line has lost the line break
// every line of the file ends with (TLectorTexto::TomarSaltoFinal).
bool LeerFicheroMonitorizacion(const std::string& texto, stFicheroMonitorizacion& fichero, std::string& motivo);
