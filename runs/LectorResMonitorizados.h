#pragma once
// TLectorResMonitorizados: reads a run's monitored result file as the solver grows it. The file
// is taken as lines: the first holds the column names, a second line "*" closes them, and every
// further line is one row, the last one too although no line break ends it (the solver
// writes each row behind a line break). Each update reads only what the file gained since the
// last one and appends to each curve the rows it has not had yet, just as reading the whole file
// again would; the last line is read again next time, since the solver may still be writing
// it. A curve that lacks rows read before (one added late) makes that update read the file from
// its start.
// Before it reads on, an update checks that the file still holds what was read: the same file,
// no shorter, with the same first and last bytes of what was read (up to kBloqueComprobado
// each). A file written again in place, shorter or longer, is so read again from its start, as
// a whole reading would read it. Only a regular file is read, without waiting on it, and one
// update reads at most kMaxLectura bytes: the rest waits for the next (QuedaPorLeer).
#include <cstddef>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

class TCurva;

class TLectorResMonitorizados {
public:
    // How many bytes of what was read are checked at its start and at its end.
    static constexpr std::size_t kBloqueComprobado = 4096;
    // How many bytes one update (or the header) reads at most.
    static constexpr std::size_t kMaxLectura = std::size_t(16) << 20;
    // How much of a word an error quotes.
    static constexpr std::size_t kMaxCita = 40;

    // The column names: the words of the file's first line. Throws platform::Exception when the
    // file cannot be read, is no regular file or its first line is longer than kMaxLectura.
    static std::vector<std::string> LeerCabecera(const std::string& fichero);
    // Words separated by runs of white space; a part in double quotes may hold blanks.
    static std::vector<std::string> Palabras(std::string_view linea);
    // A value of a row in the C locale: a whole word holding a finite float. Throws
    // platform::EConvertError otherwise (a value beyond the float range among them), quoting at
    // most kMaxCita bytes of the word.
    static float Numero(std::string_view palabra);
    // A piece of a text for an error: at most kMaxCita bytes, "..." after a cut.
    static std::string Cita(std::string_view texto);

    // Appends to each curve (its X and Y columns counted from 1) the rows it lacks. Throws
    // platform::Exception, naming the file (and the line of a row at fault), when the file
    // cannot be read or is no regular file, a row lacks a curve's column, a value is no number
    // or a line is longer than kMaxLectura; the points appended before the fault stay.
    void Actualizar(const std::string& fichero, const std::vector<TCurva*>& curvas);
    // The next update reads the file from its start (a new header, a new start of the run).
    void Reiniciar();
    // How many bytes of the file the last update read (the check's bytes apart).
    std::size_t BytesLeidos() const { return bytesLeidos_; }
    // The last update stopped at kMaxLectura with more of the file to read.
    bool QuedaPorLeer() const { return quedaPorLeer_; }

private:
    // Bytes and lines before the first line not yet ended by a line break.
    long long desplazamiento_ = 0;
    long long lineas_ = 0;
    // Whether the second line is "*" (known once that line has ended).
    bool estrella_ = false;
    dev_t dispositivo_ = 0;
    ino_t nodo_ = 0;
    // The first and the last bytes (at most kBloqueComprobado each) before desplazamiento_.
    std::string inicio_, final_;
    std::size_t bytesLeidos_ = 0;
    bool quedaPorLeer_ = false;
};
