#pragma once
// Folder and file names written in several scripts, as the file system's bytes (UTF-8): a path
// must reach the same file whatever script its folders are named in.
#include <string>
#include <vector>

namespace testsupport {

struct NombreRuta {
    std::string carpeta;  // may hold a '/': a folder inside another
    std::string fichero;  // without extension
};

inline const std::vector<NombreRuta>& NombresRuta()
{
    static const std::vector<NombreRuta> nombres = {
        {"con espacio", "mi motor"},
        {"caf\xC3\xA9", "a\xC3\xB1o"},  // café, año
        {"\xD0\x94\xD0\xB2\xD0\xB8\xD0\xB3\xD0\xB0\xD1\x82\xD0\xB5\xD0\xBB\xD1\x8C/\xD0\xBC\xD0\xBE\xD1\x82\xD0\xBE\xD1\x80",
         "\xD0\xBC\xD0\xBE\xD1\x82\xD0\xBE\xD1\x80"},  // Двигатель/мотор, мотор
        {"\xE5\x8F\x91\xE5\x8A\xA8\xE6\x9C\xBA", "\xE5\xBC\x95\xE6\x93\x8E"},  // 发动机, 引擎
    };
    return nombres;
}

} // namespace testsupport
