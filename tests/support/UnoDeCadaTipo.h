#pragma once
// An element of every registered kind on one desk, made as the user makes it, for the tests that
// walk the kinds' limited rows (TObjeto::FilasLimitadas). The kinds whose rows need more to be in
// use and to hold a value get it: a pipe with a point of each request and a wall layer, a
// compressor between two pipes, a sensor on the pipe, a static-pressure inlet with one point,
// the valves' tables, the engine's pulses and a pressure pulse's points with a row each. A
// compressor inlet comes with a compressor of its own; ports come with their control elements (a
// kind of port that no element owns is not made).
// Every element has its own number; they stand apart, so that a click on one reaches it.
#include <cstdint>
#include <vector>

#include "ScriptedUiDriver.h"
#include "shell/FrmDesk.h"

namespace testsupport {

// The type codes whose class has joined the type-code table.
std::vector<std::int16_t> CodigosRegistrados();

struct stUnoDeCadaTipo {
    TTubo* Tubo = nullptr;
    // The first element of the code on the desk, or null.
    TObjeto* PorCodigo(std::int16_t codigo) const;
    // The first element of each registered code that the desk holds, in the codes' order.
    std::vector<TObjeto*> UnoPorCodigo() const;
    TfrmDesk* Desk = nullptr;
};

// Makes them on the desk (a new turbo group's question is answered No).
stUnoDeCadaTipo UnoDeCadaTipo(TfrmDesk* desk, ScriptedUiDriver& ui);

// Joins the node-to-plenum connection to the constant-volume plenum and, as its second plenum,
// the variable-volume one: a connection between two plenums has sensors.
void UnionEntreDepositos(const stUnoDeCadaTipo& red);

} // namespace testsupport
