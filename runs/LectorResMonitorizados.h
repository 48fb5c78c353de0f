#pragma once
// TLectorResMonitorizados: reads a run's monitored result file as the solver grows it. The file
// is taken as lines: the first holds the column names, a second line "*" closes them, and every
// further line is one row, the last one too although no line break ends it (the solver
// writes each row behind a line break). Each update reads only what the file gained since the
// last one and appends to each curve the rows it has not had yet, just as reading the whole file
// again would; the last line is read again next time, since the solver may still be writing
// it. A curve that lacks rows read before (one added late) makes that update read the file from
// its start.
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

class TCurva;

class TLectorResMonitorizados {
public:
    // The column names: the words of the file's first line. Throws platform::Exception when the
    // file cannot be read.
    static std::vector<std::string> LeerCabecera(const std::string& fichero);
    // Words separated by runs of white space; a part in double quotes may hold blanks.
    static std::vector<std::string> Palabras(std::string_view linea);
    // A value of a row in the C locale: a whole word holding a finite float. Throws
    // platform::EConvertError otherwise (a value beyond the float range among them).
    static float Numero(std::string_view palabra);

    // Appends to each curve (its X and Y columns counted from 1) the rows it lacks. Throws
    // platform::Exception when the file cannot be read, a row lacks a curve's column or a value
    // is no number; the points appended before the fault stay.
    void Actualizar(const std::string& fichero, const std::vector<TCurva*>& curvas);
    // The next update reads the file from its start (a new header, a new start of the run).
    void Reiniciar();
    // How many bytes of the file the last update read.
    std::size_t BytesLeidos() const { return bytesLeidos_; }

private:
    // Bytes and lines before the first line not yet ended by a line break.
    long long desplazamiento_ = 0;
    long long lineas_ = 0;
    // Whether the second line is "*" (known once that line has ended).
    bool estrella_ = false;
    dev_t dispositivo_ = 0;
    ino_t nodo_ = 0;
    std::size_t bytesLeidos_ = 0;
};
