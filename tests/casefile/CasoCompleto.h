#pragma once
// A network that holds every element kind a case file can describe, built in code as a user
// builds it, for the tests that need one file reaching every block, every kind of line and
// every list of the format: a four-stroke engine with two cylinders and their cam valves;
// pipes of each duct type, with wall layers; every simple node kind, pressure-pulse and
// static-pressure inlets, both pressure losses and two screw compressors; constant- and
// variable-volume plenums with node-to-plenum connections, throttle, waste-gate and reed
// valves, a rotary disc, an external-calculation node and two connections between plenums; two
// venturis and a directional union; three turbo groups whose compressors use both map forms
// and all three bounds (a plenum, two plenums, two pipes) and whose turbines are of all three
// types, one of them twin-entry; sensors on a pipe, a plenum, the engine and the run settings;
// two PID controllers, a 1-D table of rows and one read from a file, a decisor, and controller
// links on the engine, a cylinder, a cam valve, the throttle valve, a turbine and a turbo group.
// Every mean and instantaneous result group, the space-time lists, the sensors section and
// every external-calculation section request something, for two elements or more each with
// several codes where the kind has them. The desk is one a user makes over time: every kind
// stands in another order than its numbers, so that each list the case file writes in the
// desk's order names its elements out of number order; some elements are renumbered, a sensor
// is pasted in place of the one it copies, a PID controller is deleted.
#include <string>

#include "ScriptedUiDriver.h"
#include "shell/FrmDesk.h"

namespace testsupport {

// Builds the network on the desk, a new-project desk that holds its run settings and nothing
// else. The network passes the case check without an error.
void CasoCompleto(TfrmDesk* desk);

// The case file written from the network built on the desk (CasoCompleto first), as the
// writer composes it; the sensors-order report it offers is declined through the driver. Empty
// when the check finds an error.
std::string TextoCasoCompleto(TfrmDesk* desk, ScriptedUiDriver& ui);

} // namespace testsupport
