#pragma once
// A solver result table of about 100 MB in 20 columns, as the solver writes it, and the
// yardstick for reading it: the file's bytes read in one go, then every value parsed with
// std::from_chars, summed and not kept.
#include <algorithm>
#include <charconv>
#include <cstring>
#include <cstdio>
#include <memory>
#include <string>

#include "platform/CFormat.h"

constexpr int kColumnasTablaGrande = 20;

// Names, "*", then rows of "%f" values.
inline const std::string& TextoTablaGrande()
{
    static const std::string texto = [] {
        constexpr std::size_t bytes = 100u * 1000u * 1000u;
        std::string t;
        t.reserve(bytes + 4096);
        for (int k = 0; k < kColumnasTablaGrande; ++k)
            t += "VAR" + std::to_string(k) + "  ";
        t += "\n*";
        for (long fila = 0; t.size() < bytes; ++fila) {
            t += '\n';
            for (int k = 0; k < kColumnasTablaGrande; ++k) {
                if (k)
                    t += "  ";
                t += platform::CFormat("%f", double(fila) * 0.001 + double(k) * 1013.25 - 5000.0);
            }
        }
        return t;
    }();
    return texto;
}

// Writes the table to ruta; false when that fails.
inline bool EscribirTablaGrande(const std::string& ruta)
{
    std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(ruta.c_str(), "wb"), &std::fclose);
    const std::string& t = TextoTablaGrande();
    return f && std::fwrite(t.data(), 1, t.size(), f.get()) == t.size();
}

// The values of text, parsed one after the other, from p on; where parsing stopped.
inline const char* SumarConFromChars(const char* p, const char* fin, float& suma)
{
    for (;;) {
        while (p < fin && (*p == ' ' || *p == '\n' || *p == '\t' || *p == '\r'))
            ++p;
        float v = 0;
        const auto [siguiente, error] = std::from_chars(p, fin, v);
        if (error != std::errc())
            return p;
        suma += v;
        p = siguiente;
    }
}

// The yardstick: the file read in blocks of a megabyte into one buffer, and the values after
// its "*" parsed as each block comes (a value cut by a block's end is parsed with the next).
// False when the file cannot be read.
inline bool LeerYConvertir(const std::string& ruta, float& suma)
{
    std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(ruta.c_str(), "rb"), &std::fclose);
    if (!f)
        return false;
    constexpr std::size_t kBloque = std::size_t(1) << 20;
    const auto bytes = std::make_unique_for_overwrite<char[]>(2 * kBloque);
    std::size_t guardados = 0;  // the start of a value cut by the last block
    bool cabecera = true;
    suma = 0;
    for (;;) {
        const std::size_t leidos = std::fread(bytes.get() + guardados, 1, kBloque, f.get());
        const bool ultimo = leidos < kBloque;
        const char* p = bytes.get();
        const char* fin = p + guardados + leidos;
        if (cabecera) {
            while (p < fin && *p != '*')
                ++p;
            if (p == fin && !ultimo) {
                guardados = 0;
                continue;
            }
            cabecera = false;
            p = std::min(p + 1, fin);
        }
        // Up to the last white space of the block, unless it is the last one.
        const char* hasta = fin;
        if (!ultimo)
            while (hasta > p && hasta[-1] != ' ' && hasta[-1] != '\n' && hasta[-1] != '\t' && hasta[-1] != '\r')
                --hasta;
        p = SumarConFromChars(p, hasta, suma);
        if (ultimo)
            return std::ferror(f.get()) == 0;
        guardados = std::size_t(fin - p);
        std::memmove(bytes.get(), p, guardados);
    }
}
