#pragma once
// Small case texts for the importer's tests, written from the layout of each block: a network
// without engine, simplified species and no fuel, whose blocks can be replaced one by one.
// Entries and result groups stand between their tags, as the writer puts them.
#include <initializer_list>
#include <map>
#include <string>

namespace testsupport {

// An entry of a block between its tags: "<TUBO id='1'>", the body, "</TUBO>", each on its line;
// with a type, "<DEPOSITO id='1' type='Turbina 1'>".
std::string Entrada(const std::string& etiqueta, int id, const std::string& cuerpo, const std::string& tipo = "");
// Entries of one tag, numbered from 1.
std::string Entradas(const std::string& etiqueta, std::initializer_list<std::string> cuerpos);

// The mean results block: the output mode line, then its thirteen groups, each between its
// tags; a group not given is empty ("0", the pipes' "0\n0").
std::string BloqueMedios(const std::map<std::string, std::string>& grupos = {}, const std::string& modo = "0 ");
// The instantaneous results block: its fourteen groups, likewise.
std::string BloqueInstantaneos(const std::map<std::string, std::string>& grupos = {});

struct CasoPrueba {
    std::string Version = "1102";
    std::string Ejecucion = "0 1.000000e+00 2.000000e+00 1.013000e+00 2.500000e+01 0 0\n0\n0";
    std::string Atmosfera = "0.000000e+00 1.000000e+00";
    std::string Motor = "";
    std::string Tubos = "0";
    std::string Uniones = "0";
    std::string Depositos = "0\n0\n0\n0";
    std::string Turbo = "0";
    std::string Nodos = "0\n0\n0\n0\n0\n0\n0\n0\n0\n0";
    std::string Turbogrupos = "0";
    std::string Sensores = "0";
    std::string Controladores = "0";
    std::string Medios = BloqueMedios();
    std::string Instantaneos = BloqueInstantaneos();
    std::string EspacioTemporales = "0";
    std::string Relacion = "";
    std::string CalculosExternos = "0\n";
    std::string Texto = "";
    // The places between the section's marker and the version line; none, the section is
    // left out.
    std::string Coordenadas = "";
    std::string FinLinea = "\n";

    std::string Componer() const;
};

} // namespace testsupport
