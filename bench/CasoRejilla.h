/*
 * Appends the case to one string, block after block, and returns it. The elements are written
 * without a number of their own: nodes, pipes and sensors count from 1 in the order written, and
 * other blocks refer to them by that position. The count lines come from the same variables that
 * bound the loops, so the two must change together. The coordinates near the end follow the order
 * of the blocks: nodes, pipes, sensors, controllers.
 */
#pragma once
// The case file of a network of about n elements, as the benchmarks import it: rows of 60
// nodes, in each row 41 branches chained by 40 pipes, then 19 atmosphere ends. With controles,
// every tenth pipe has a sensor on it and a PID controller reading that sensor.
#include <algorithm>
#include <initializer_list>
#include <string>

inline std::string TextoCasoRejilla(int n, bool controles = false)
{
    // A chain of 40 pipes needs 41 nodes, so kColumnas must stay above kTubosFila. kTubosFila must
    // also stay a multiple of 10, or the sensor positions below no longer match their pipes.
    constexpr int kColumnas = 60, kTubosFila = 40;
    // 5000 gives 50 rows, so 3,000 nodes and 2,000 pipes. The remainder is dropped, so 250 gives
    // 200 elements; below 100 there is still one row. Sensors and controllers come on top of n.
    const int filas = std::max(1, n / (kColumnas + kTubosFila));
    const int nodos = filas * kColumnas, tubos = filas * kTubosFila;
    std::string t = "<VETRA>\n<BLOQUE_0 id='NUMERO VERSION'>\n1102\n</BLOQUE_0>\n";
    t += "<BLOQUE_I id='DATOS DE LA EJECUCION'>\n0 1.000000e+00 2.000000e+00 1.000000e+00 2.500000e+01 0 0\n0\n0\n"
         "</BLOQUE_I>\n<BLOQUE_II id='COMPOSICION ATMOSFERICA'>\n0.000000e+00 1.000000e+00\n</BLOQUE_II>\n"
         "<BLOQUE_III id='DATOS MOTOR'>\n</BLOQUE_III>\n";
    t += "<BLOQUE_IV id='TUBOS'>\n" + std::to_string(tubos) + "\n";
    for (int f = 0; f < filas; ++f)
        for (int c = 0; c < kTubosFila; ++c) {
            // Row 0 ends with the pipe from node 40 to 41 and row 1 starts with 61 to 62, so the
            // rows are not connected to each other.
            const int izquierdo = f * kColumnas + c + 1;
            t += "<TUBO id='x'>\n" + std::to_string(izquierdo) + " " + std::to_string(izquierdo + 1) +
                 " 0 1 0.000000e+00 2.500000e+01 2.500000e+01 1.000000e+00 0.000000e+00 \n 0 1.000000e+00 "
                 "1.000000e+00 \n0.000000e+00 1.000000e+00\n1.000000e-02 2\n0 0 1.000000e+00\n"
                 "3.000000e-02 \n</TUBO>\n\n";
        }
    t += "</BLOQUE_IV>\n<BLOQUE_V id='VALVULAS Y UNIONES'>\n0\n</BLOQUE_V>\n<BLOQUE_VI id='DEPOSITOS'>\n0\n0\n0\n0\n"
         "</BLOQUE_VI>\n<BLOQUE_VII id='TURBOCOMPRESOR'>\n0\n</BLOQUE_VII>\n<BLOQUE_VIII id='NODOS'>\n" + std::to_string(nodos) + "\n" +
         std::to_string(nodos) + "\n0\n0\n0\n0\n0\n0\n0\n0\n";
    // The test is <= because the last pipe's right end, c = 40, is a branch too.
    for (int f = 0; f < filas; ++f)
        for (int c = 0; c < kColumnas; ++c)
            t += "<NODO id='x'>\n" + std::string(c <= kTubosFila ? "12\n" : "0\n1.000000e+00\n") + "</NODO>\n";
    // No turbo group; no result requested; no external calculation.
    const int sensores = controles ? tubos / 10 : 0;
    t += "</BLOQUE_VIII>\n<BLOQUE_IX id='TURBOGRUPO'>\n0\n</BLOQUE_IX>\n<BLOQUE_S id='SENSORES'>\n" +
         std::to_string(sensores) + "\n";
    // Pipes 1, 11, 21 and 31 of the first row, then 41, the first pipe of the second.
    for (int i = 0; i < sensores; ++i)
        t += "<SENSOR id='x'>\n1 0 " + std::to_string(10 * i + 1) + " 5.000000e-01 1.000000e-03 1.000000e+00\n</SENSOR>\n";
    t += "</BLOQUE_S>\n<BLOQUE_C id='CONTROLADORES'>\n" + std::to_string(sensores) + "\n";
    for (int i = 0; i < sensores; ++i) {
        t += "<CONTROLADOR id='x'>\n1";
        for (int v = 0; v < 14; ++v)
            t += " 1.000000e+00";
        t += " 0 " + std::to_string(i + 1) + "\n</CONTROLADOR>\n";
    }
    // The results blocks and the external calculation, all empty.
    auto grupos = [&t](const char* etiqueta, std::initializer_list<const char*> ids) {
        // EN_TUBOS takes two zero lines where the other groups take one.
        for (const char* id : ids)
            t += std::string("<") + etiqueta + " id='" + id + "'>\n" + (std::string(id) == "EN_TUBOS" ? "0\n0\n" : "0\n") +
                 "</" + etiqueta + ">\n";
    };
    t += "</BLOQUE_C>\n<BLOQUE_X id='RESULTADOS MEDIOS'>\n0 \n\n";
    grupos("RESULTADOS_MEDIOS", {"EN_TUBOS", "EN_CILINDROS", "EN_MOTOR", "EN_DEPOSITOS", "EN_TURBOGRUPOS", "EN_COMPRESORES",
                                 "EN_TURBINAS", "EN_UNIONES_A_DEPOSITO", "EN_COMPRESORES_DE_TORNILLO", "EN_VENTURIS",
                                 "EN_UNIONES_ENTRE_DEPOSITOS", "EN_SENSORES", "EN_CONTROLADORES"});
    t += "</BLOQUE_X>\n<BLOQUE_XI id='RESULTADOS INSTANTANEOS'>\n";
    grupos("RESULTADOS_INSTANTANEOS",
           {"EN_CILINDROS", "EN_DEPOSITOS", "EN_TUBOS", "EN_VENTURIS", "EN_UNIONES_A_DEPOSITO", "EN_TURBOGRUPOS",
            "EN_COMPRESORES", "EN_TURBINAS", "EN_COMPRESORES_DE_TORNILLO", "EN_UNIONES_ENTRE_DEPOSITOS", "EN_WASTEGATES",
            "EN_LAMINAS", "EN_SENSORES", "EN_CONTROLADORES"});
    t += "</BLOQUE_XI>\n<BLOQUE_XII id='RESULTADOS ESPACIO-TEMPORALES'>\n0\n</BLOQUE_XII>\n"
         "<BLOQUE_XIII id='RELACION COMPRESOR - CONDICION DE CONTORNO'>\n</BLOQUE_XIII>\n"
         "<BLOQUE_XIV id='VARIABLES ACCESO A CALCULOS EXTERNOS'>\n0\n</BLOQUE_XIV>\n";
    t += "<BLOQUE_XV id='TEXTO ADICIONAL'>\n\n</BLOQUE_XV>\n<COORDENADAS>\nCOORDENADAS\n\n\n";
    // After 60 rows the drawing starts again at the top, 7 lower: row 60 lies at y = 67, between
    // row 0 at 60 and row 1 at 90.
    for (int f = 0; f < filas; ++f)
        for (int c = 0; c < kColumnas; ++c)
            t += std::to_string(100 + 38 * c) + " " + std::to_string(60 + 30 * (f % 60) + 7 * (f / 60)) + " 0 0\n";
    t += "\n";
    for (int i = 0; i < tubos; ++i)
        t += "0 0\n";
    t += "\n50 50\n";
    // Each sensor and its controller below the middle of their pipe's row.
    for (int pasada = 0; pasada < 2; ++pasada)
        for (int i = 0; i < sensores; ++i) {
            // Four sensors to a row: i = 5 gives f = 1 and c = 10, which is pipe 51, at x = 490
            // and y = 105, 15 below its row. The second pass puts the controllers 60 further
            // right.
            const int f = i / (kTubosFila / 10), c = 10 * (i % (kTubosFila / 10));
            t += std::to_string(110 + 38 * c + 60 * pasada) + " " + std::to_string(75 + 30 * (f % 60) + 7 * (f / 60)) + "\n";
        }
    t += "\nQuarix Beta version 2.0.2\n</COORDENADAS>\n</VETRA>\n";
    return t;
}
