#pragma once
// What every block of the case file writes through: the sorted network gathered by the check,
// the text of the whole file as it grows (Latin-1 bytes, lines ended by LF), the warnings that
// arise while writing and the sensors-order report.
#include <cstdarg>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "casefile/RecogidaCaso.h"
#include "model/Composicion.h"
#include "model/EnlacesControlador.h"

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
    void Escribir(std::string_view texto) { Texto += texto; }
    void Linea(std::string_view texto)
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
    // The control number of the element that owns a control output port; 0 for no port or a
    // port of anything else.
    std::int32_t NumeroControlPuerto(const TObjeto* puerto) const;
    // The number of the pipe with that link id; -1 when no pipe has it.
    std::int32_t NumeroTubo(std::int32_t idTubo) const;

    // The run settings' species model: extended species (1), fuel species considered (not 0).
    bool EspeciesExtendidas() const;
    bool ConCombustible() const;

    // Line forms shared by several blocks.
    // The initial mass fractions in the form the run settings choose.
    void Composicion(const stComposicion& composicion);
    // Values as "%e ", a line break after every tenth, then a line break.
    template <class Fila, class Campo>
    void ListaValores(const std::vector<Fila>& filas, Campo campo)
    {
        std::size_t n = 0;
        for (const Fila& fila : filas) {
            Real(campo(fila));
            Texto += ' ';
            if (++n % 10 == 0)
                Texto += '\n';
        }
        Texto += '\n';
    }
    void ListaValores(const std::vector<float>& valores)
    {
        ListaValores(valores, [](float v) { return v; });
    }
    // The count of the links whose driving element is a controller, 1-D table or decisor, then
    // per such link its driven variable and the driver's control number. Links without one
    // are left out of the count and the lines alike.
    void ListaControladores(const std::vector<std::unique_ptr<stEnlaceControlador>>& enlaces);
    // How many of the links ListaControladores writes.
    std::int32_t ContarControladores(const std::vector<std::unique_ptr<stEnlaceControlador>>& enlaces) const;

private:
    void IndexarControles() const;
    mutable std::unordered_map<const TObjeto*, std::int32_t> controles_, sensores_;
    mutable std::unordered_map<std::int32_t, std::int32_t> numerosTubo_;  // link id -> number
    mutable bool indexado_ = false;
};
