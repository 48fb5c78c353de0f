#pragma once
// The names the space-time viewer gives the values of a space-time result file, in its choices
// and in the curves it makes: the angle, a cylinder or plenum by its element number, a pipe by
// its number and a section of it by its index. A graph file keeps a curve's names, and finds
// the curve's values again by them when the file's elements have moved.
#include <cstdint>
#include <string>

#include "viewers/CabeceraEspacioTiempo.h"

std::string NombreCilindroEspacioTiempo(std::int32_t numero);
std::string NombreDepositoEspacioTiempo(std::int32_t numero);
std::string NombreTuboEspacioTiempo(std::int32_t numero);
std::string NombreParticionEspacioTiempo(std::int32_t seccion);
// A pipe's section: the pipe's name, a blank and the section's.
std::string NombreSeccionEspacioTiempo(std::int32_t numeroTubo, std::int32_t seccion);

// The 1-based column of a row (column 1 the angle, then cylinders, plenums and each pipe's
// sections) whose name is nombre, compared without the blanks and control characters at either
// end (as a graph file keeps names): the column guardada when its name is that one, otherwise
// the first such column; 0 when none is. Only the header's elements are walked, never its
// section counts, so a header promising more sections than the file holds costs nothing.
std::int64_t BuscarColumnaEspacioTiempo(const stCabeceraEspacioTiempo& cabecera, std::int64_t guardada,
                                        const std::string& nombre);
// The index of the pipe whose name is nombre, compared likewise: guardado when its name is that
// one, otherwise the first such pipe; -1 when none is.
std::int32_t BuscarTuboEspacioTiempo(const stCabeceraEspacioTiempo& cabecera, std::int32_t guardado,
                                     const std::string& nombre);
