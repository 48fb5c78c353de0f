#pragma once
// Small case texts for the importer's tests, written from the layout of each block: a network
// without engine, simplified species and no fuel, whose blocks can be replaced one by one.
#include <map>
#include <string>

namespace testsupport {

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
    // Mean results: output mode, then the pipes' points (pipe count and point total), then
    // the cylinders, the engine and ten more groups, all empty.
    std::string Medios = "0 \n\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0";
    // Instantaneous results: cylinders, plenums, the pipes' points, eleven more groups.
    std::string Instantaneos = "0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0";
    std::string EspacioTemporales = "0";
    std::string Relacion = "";
    std::string CalculosExternos = "0\n";
    std::string Texto = "";
    std::string Coordenadas = "\n\n\n50 50\n";
    std::string FinLinea = "\n";

    std::string Componer() const;
};

} // namespace testsupport
