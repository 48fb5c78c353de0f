#pragma once
// A solver result table of about 100 MB in 20 columns, as the solver writes it, and the
// yardstick for reading it: the file's bytes read in one go, then every value parsed with
// std::from_chars, summed and not kept.
#include <charconv>
#include <cstdio>
#include <memory>
#include <string>
#include <sys/stat.h>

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

// The values after the "*" of the text, parsed one after the other.
inline float SumarConFromChars(const char* p, const char* fin)
{
    while (p < fin && *p != '*')
        ++p;
    if (p < fin)
        ++p;
    float suma = 0;
    for (;;) {
        while (p < fin && (*p == ' ' || *p == '\n' || *p == '\t' || *p == '\r'))
            ++p;
        float v = 0;
        const auto [siguiente, error] = std::from_chars(p, fin, v);
        if (error != std::errc())
            break;
        suma += v;
        p = siguiente;
    }
    return suma;
}

// The yardstick: the file read into memory, then its values parsed. False when the file cannot
// be read.
inline bool LeerYConvertir(const std::string& ruta, float& suma)
{
    std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(ruta.c_str(), "rb"), &std::fclose);
    struct stat estado;
    if (!f || fstat(fileno(f.get()), &estado) != 0)
        return false;
    const std::size_t n = std::size_t(estado.st_size);
    const auto bytes = std::make_unique_for_overwrite<char[]>(n);
    if (std::fread(bytes.get(), 1, n, f.get()) != n)
        return false;
    suma = SumarConFromChars(bytes.get(), bytes.get() + n);
    return true;
}
