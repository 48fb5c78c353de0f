#pragma once
// What a file's first bytes show it is, so that a run's outlet never replaces a file that is
// plainly no console.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace salidaejecucion {

// What the first bytes of a file show it is: a project or library object (the project stream),
// a case file, a run group file that holds runs, or anything else. Recognised conservatively, so
// that no console is taken for one of them: an empty group file ("0") is none. muestra: the
// file's first bytes (at least kMuestra of them when it is longer), tamano: its whole size;
// leerTodo reads the whole file, asked only of a small file that begins as a group file does.
enum class TContenido { Otro, Proyecto, Caso, Grupo };
constexpr std::size_t kMuestra = 65536;
constexpr std::uint64_t kMaximoGrupo = std::uint64_t(16) << 20;
TContenido ContenidoFichero(std::string_view muestra, std::uint64_t tamano,
                            const std::function<bool(std::string&)>& leerTodo);

} // namespace salidaejecucion
