#pragma once
// What tests read off an element on the desk: its centre and its hint.
#include <QPoint>
#include <string>

#include "model/Objeto.h"

namespace testsupport {

inline QPoint Centro(const TObjeto* o) { return {o->Left() + o->Width() / 2, o->Top() + o->Height() / 2}; }

// The hint the element builds when the pointer rests on it.
inline std::string Ayuda(TObjeto* o)
{
    o->ObtenerTextoAyuda();
    return o->Hint();
}

} // namespace testsupport
