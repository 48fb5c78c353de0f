#pragma once
// The project stream: the binary container in which a desk keeps its elements, for project
// files, undo snapshots, the copy file and library objects. A header of seven int32 values
// (record count, origin, and the extents of the written elements about the origin, all in
// zoom-independent pixels), then the element records in seven groups, so that each element
// finds among those read before it the elements it refers to.
#include <cstdint>
#include <functional>
#include <string>

class TDesk;

namespace platform {
class Stream;
}

class TFormatoProyecto {
public:
    explicit TFormatoProyecto(TDesk& desk) : desk_(desk) {}

    // Writes the desk's elements, all or only the selected ones, with the stream's origin at
    // (ox, oy); (-9999, -9999) puts it at the centre of the written elements. Every element
    // gets its persistent key first, written or not. An element whose code has no stream group
    // is an error, never left out silently.
    void Escribir(platform::Stream& stream, bool todos, std::int32_t ox, std::int32_t oy);

    struct stResultado {
        bool Completo = false;  // the stream was read whole and taken
        std::int64_t Lugar = 0; // the byte offset in the stream where it was refused
        std::string Error;      // what was expected there, when it was refused
        // The element record the refusal lies in, as the user knows the element (", in the
        // record of Duct number 3"), and where that record begins; empty and -1 outside one.
        std::string Registro;
        std::int64_t InicioRegistro = -1;
        // The refusal as a box shows it: "Byte 1250, in the record of Duct number 3 (from byte
        // 1200): " and what was expected.
        std::string Texto() const;
    };
    // Reads a stream onto the desk. A project, an undo snapshot or a copy (origin (1, 1)) is
    // placed so that its origin lands on (x, y); with pegar (a paste or a drop) the origin is
    // pulled in so that the elements fit the drawing area, and the elements lose their numbers.
    // A library object (its origin the centre of its elements) read without pegar, opened as a
    // project, keeps every element where it was stored. With seleccionar the elements read are
    // left selected (a paste), otherwise each is drawn only as it is read (an opened project or
    // an undo). Their links among one another are resolved; a copy or a library object may name
    // elements it does not hold, whose links stay empty (a pipe's missing end gets a new
    // undefined node).
    // The stream is taken whole or not at all: a header the writer does not give (an origin
    // other than (1, 1) or the centre of the elements' edges, edges out of order or too far), a
    // count, type code, key, link, place or field that the format does not allow, a record cut
    // short or bytes after the last record refuse it, and every element it added goes again, the
    // desk as it was before the read (the selection aside: a paste deselects first). progreso
    // gets the percentage read before each record.
    stResultado Leer(platform::Stream& stream, std::int32_t x, std::int32_t y, bool pegar, bool seleccionar,
                     const std::function<void(int)>& progreso);

private:
    TDesk& desk_;
};
