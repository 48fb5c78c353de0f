#pragma once
// What every block of the case file writes through: the sorted network gathered by the check,
// the text of the whole file as it grows (Latin-1 bytes, lines ended by LF), the warnings that
// arise while writing and the sensors-order report.
#include <cstdarg>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "casefile/RecogidaCaso.h"

class TDesk;
class TObjeto;

struct stContextoEscritura {
    stContextoEscritura(TDesk& desk, const stRecogidaCaso& recogida, std::string path)
        : Desk(desk), R(recogida), Path(std::move(path)) {}

    TDesk& Desk;
    const stRecogidaCaso& R;
    std::string Path;  // the file system's bytes

    // The file's text, built whole before anything touches the disk.
    std::string Texto;
    // Warnings raised while writing (mean and instantaneous result points outside their
    // element), shown once the coordinates are written.
    std::vector<std::string> Errores;
    // The sensors-order report, one entry per line, shown to the user as UTF-8 text.
    std::vector<std::string> InformeSensores;

    // Appends text as it is; Printf formats with the C locale whatever the user's locale.
    void Escribir(const std::string& texto) { Texto += texto; }
    void Linea(const std::string& texto)
    {
        Texto += texto;
        Texto += '\n';
    }
    void Printf(const char* fmt, ...) __attribute__((format(printf, 2, 3)));

    // Reals of the elements are floats written widened with "%e".
    void Real(float valor) { Printf("%e", static_cast<double>(valor)); }

    // The numbers that refer to a control element, a sensor or a turbo group in the file: its
    // 1-based position in the list the file writes (controllers, then 1-D tables, then
    // decisors, numbered on from one another; sensors on their own). 0 for an element that is
    // not in those lists.
    std::int32_t NumeroControl(const TObjeto* objeto) const;
    std::int32_t NumeroSensor(const TObjeto* objeto) const;

private:
    void IndexarControles() const;
    mutable std::unordered_map<const TObjeto*, std::int32_t> controles_, sensores_;
    mutable bool indexado_ = false;
};
