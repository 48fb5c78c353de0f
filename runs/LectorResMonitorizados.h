#pragma once
// TLectorResMonitorizados: reads a run's monitored result file as the solver grows it. The file
// is taken as lines: the first holds the column names, a second line "*" closes them, and every
// further line is one row. The solver writes each row behind a line break, through a buffered
// stream: while it runs, the file may end anywhere inside a row. So only lines that a line
// break ends are read while the file is being written; the last line, without one, waits for
// the next update. Once no one writes the file any more (cerrado), its last line counts too.
// Each update reads only what the file gained since the last one and appends to each curve the
// rows it has not had yet, just as reading the whole file again would. A curve that lacks rows
// read before (one added late) makes that update read the file from its start.
// Before it reads on, an update checks that the file still holds what was read: the same file
// (not another one put in its place), no shorter, with the same first and last bytes of what
// was read (up to kBloqueComprobado each). A file written again in place, shorter or longer, is
// so read again from its start, as a whole reading would read it. Only a regular file is read,
// without waiting on it.
// A file no one writes any more may end in half a row, left by a solver stopped while it wrote
// (killed, or stopped in an earlier session): its last line, without a line break, that does
// not hold a whole row (FilaCortada) is left out, as a live run leaves it.
// Every curve takes the rows it lacks before any point is appended: a row at fault (another
// number of values than the header names, a value that is no number) ends every curve's points at the row before it, so all
// the curves of an update hold the same whole rows.
// One update is one turn of bounded work: it reads at most a number of bytes and appends at
// most a number of points (AsignarLimites); what is left waits for the next turn
// (QuedaPorLeer), so a file that grew a lot at once never holds the window long. A single line
// is read whole however long it is, up to kMaxLectura bytes.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

class TCurva;

class TLectorResMonitorizados {
public:
    // How many bytes of what was read are checked at its start and at its end.
    static constexpr std::size_t kBloqueComprobado = 4096;
    // The longest line (the header's included): one that goes on beyond this is refused.
    static constexpr std::size_t kMaxLectura = std::size_t(16) << 20;
    // What one turn reads at most by default: bytes, and points appended to all curves
    // together. Each comes to some tens of milliseconds of work at most.
    static constexpr std::size_t kBytesPorTurno = std::size_t(512) << 10;
    static constexpr std::size_t kPuntosPorTurno = 100000;
    // How much of a word an error quotes.
    static constexpr std::size_t kMaxCita = 40;

    // The column names: the words of the file's first line; none while that line has no line
    // break yet and the file is not cerrado. Throws platform::Exception when the file cannot be
    // read, is no regular file or its first line is longer than kMaxLectura.
    static std::optional<std::vector<std::string>> LeerCabecera(const std::string& fichero, bool cerrado);
    // Words separated by runs of white space; a part in double quotes may hold blanks.
    static std::vector<std::string> Palabras(std::string_view linea);
    // A value of a row in the C locale: a whole word holding a finite float. Throws
    // platform::EConvertError otherwise (a value beyond the float range among them), quoting at
    // most kMaxCita bytes of the word.
    static float Numero(std::string_view palabra);
    // A piece of a text for an error: at most kMaxCita bytes, "..." after a cut.
    static std::string Cita(std::string_view texto);
    // Whether the last line of a file is half a row: it holds fewer values than the header has
    // names (columnas), or none, or its last value is no number but the start of one ("2.5e",
    // "-", "1e+"): a number cut inside.
    static bool FilaCortada(std::string_view linea, std::size_t columnas);
    // Whether a word is a decimal number or the start of one: sign, digits, point, digits,
    // exponent letter, sign, digits, each optional in that order.
    static bool ComienzoDeNumero(std::string_view palabra);

    // One turn: appends to each curve (its X and Y columns counted from 1) the rows it lacks,
    // within the turn's bounds. cerrado: no one writes the file any more, so its last line
    // counts without a line break, unless it is half a row. Throws platform::Exception, naming
    // the file (and the line of a row at fault), when the file cannot be read or is no regular
    // file, a row holds another number of values than the header names or lacks a curve's
    // column, a value is no number or a line is longer than
    // kMaxLectura; every curve then holds the rows before the fault.
    void Actualizar(const std::string& fichero, const std::vector<TCurva*>& curvas, bool cerrado);
    // The next update reads the file from its start (a new header, a new start of the run).
    void Reiniciar();
    // The bounds of one turn (at least one line is read whatever they are).
    void AsignarLimites(std::size_t bytes, std::size_t puntos);
    // How many bytes of the file the last update read (the check's bytes apart).
    std::size_t BytesLeidos() const { return bytesLeidos_; }
    // The last update stopped at its bounds with more of the file to read.
    bool QuedaPorLeer() const { return quedaPorLeer_; }

private:
    // Appends to each curve the rows of lineas (the first being line lineaBase, counted from 0;
    // rows begin at line primera) it lacks, all curves up to the same row.
    void AnadirFilas(const std::string& fichero, const std::vector<TCurva*>& curvas,
                     const std::vector<std::string_view>& lineas, long long lineaBase, long long primera);

    // Bytes and lines before the first line not yet ended by a line break.
    long long desplazamiento_ = 0;
    long long lineas_ = 0;
    // Whether the second line is "*" (known once that line has ended).
    bool estrella_ = false;
    // How many names the header holds (known once its line has been read).
    std::size_t columnasCabecera_ = 0;
    dev_t dispositivo_ = 0;
    ino_t nodo_ = 0;
    // The first and the last bytes (at most kBloqueComprobado each) before desplazamiento_.
    std::string inicio_, final_;
    std::size_t bytesPorTurno_ = kBytesPorTurno;
    std::size_t puntosPorTurno_ = kPuntosPorTurno;
    std::size_t bytesLeidos_ = 0;
    bool quedaPorLeer_ = false;
};
