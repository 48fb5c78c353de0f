#pragma once
// The exceptions that may break off a start or a judgement of a run's files, each with the words
// the run window gives for it: not memory enough, an error of the program with its message, one
// of the library with its message, and one of no known kind; and the hooks that make them come.
#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Exception.h"
#include "platform/Messages.h"
#include "runs/GestorCalculo.h"

namespace testsupport {

struct stExcepcion {
    const char* nombre;
    std::function<void()> lanzar;
    std::string porque;
};

inline std::vector<stExcepcion> Excepciones()
{
    return {
        {"memory", [] { throw std::bad_alloc(); }, platform::LoadStr(TGestorCalculo::kMensajeSinMemoria)},
        {"an error of the program", [] { throw platform::Exception("roto"); }, "roto"},
        {"an error of the library", [] { throw std::length_error("rota"); }, "rota"},
        {"no known kind", [] { throw 7; }, platform::LoadStr(TGestorCalculo::kMensajeErrorDesconocido)},
    };
}

// Clears a hook of the program's for the tests (a function it calls on its way) when it goes,
// however the test ends.
template <class TFuncion>
class TGancho {
public:
    explicit TGancho(TFuncion& gancho) : gancho_(gancho) {}
    ~TGancho() { gancho_ = nullptr; }
    TGancho(const TGancho&) = delete;
    TGancho& operator=(const TGancho&) = delete;

private:
    TFuncion& gancho_;
};

} // namespace testsupport
