/*
 * Holds the limits expected of the rows of the case editor's forms, written out as one table of
 * label, range and reason, and the helpers that turn a range into checks and text. A label goes
 * first through RangoEsperado, which works out the ranges that depend on a pipe's length and takes
 * the others from the table through FilaEsperada. The range it gives can then go to Bordes for
 * values on and around its limits, to MismoRango for comparison with another range, or to
 * TextoRango for a message. The table is built once and then only read, so the helpers may be
 * called in whatever order suits a test.
 */
#include "RangosEsperados.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

#include "platform/Text.h"

namespace testsupport {

namespace {

// Stands for an end with no limit. Bordes and TextoRango recognise it with std::isinf, so a very
// large finite number put in its place would be taken for a real limit: it would get its own edge
// values and be printed as a number.
constexpr long double kInfinito = std::numeric_limits<long double>::infinity();
// Absolute zero in degrees Celsius as a float keeps it: the float nearest -273.15 lies just above
// it, and a typed -273.15 is that float.
const long double kCeroAbsoluto = static_cast<float>(-273.15L);

// For rows whose two ends are both real limits and both belong to the range, such as a road's
// slope from -90 to 90. A row that must leave its lower end out uses SobreYHasta instead.
stRangoValido Cerrado(long double minimo, long double maximo) { return RangoEntre(minimo, maximo); }
// Leaves the upper end infinite, so Bordes gives edge values for the lower end alone: Desde(0) is
// tried at -0.001, 0 and 0.001.
stRangoValido Desde(long double minimo) { return RangoEntre(minimo, kInfinito); }
// Leaves the limit itself out. It differs from Desde in that one value, which is what separates a
// quantity that may be none from one the engine divides by.
stRangoValido Sobre(long double minimo) { return MayorQue(minimo); }

// The ranges most rows share, with the reason each row gives beside it.
const stRangoValido kNoNegativo = Desde(0);
// For quantities that cannot be nothing or that end up as divisors. Its edges with decimals are
// -0.001 and 0, both refused, and 0.001, admitted. Moving a row from here to kNoNegativo changes
// only what is expected of 0.
const stRangoValido kSobreCero = Sobre(0);
// Both 0 and 1 belong to it, for shares and coefficients that multiply something. Where a share is
// a divisor, or where 0 makes no sense, the row uses SobreYHasta(0, 1) instead, as the gear box
// efficiency and the Courant number do.
const stRangoValido kFraccion = Cerrado(0, 1);
// The limit is the rounded float and not -273.15 itself. A typed -273.15 becomes a float of about
// -273.149994, which is above the exact figure and would pass as a valid temperature; measured
// against the same rounded value it equals the open limit and is refused.
const stRangoValido kTemperatura = Sobre(kCeroAbsoluto);
// Starts at 1 and not just above 0, because a count of 0.5 would pass a range that is only open at
// 0. It sets the limit alone; where the way of writing the number matters too, the row wraps it in
// EscritoComo, as 19125 does.
const stRangoValido kCuenta = Desde(1);

// Every limited row, by its label (a label names one quantity in every kind that has it), with
// the range its quantity holds and why: 0 is kept where it means "none" and left out where the
// quantity cannot be nothing or the engine divides by it. Ordered by the kind that shows the row
// first.
const std::vector<stFilaEsperada>& Filas()
{
    // A local static is built on the first call and kept until the program ends, so the references
    // and pointers handed out from it stay good. Each row is label, range and reason, and a label
    // must appear once, since FilaEsperada stops at its first match. Rows whose range depends on
    // the pipe being edited do not belong here; RangoEsperado works those out. A range with a
    // mark, such as ConMarca(Desde(1), 0), takes one value outside its limits as well: 0 and 1.2
    // fit, 0.5 does not.
    static const std::vector<stFilaEsperada> filas = {
        // The engine's working conditions.
        {1633, kNoNegativo, "cycles without thermal inertia: a count, none in steady running"},
        {1509, kSobreCero, "the engine's speed: an engine turns"},
        {1510, kSobreCero, "an absolute pressure is never 0"},
        {1511, kSobreCero, "the gas a cylinder traps when the intake closes: never none (the state it starts from)"},
        {1512, kSobreCero, "an absolute pressure is never 0"},
        {1513, kNoNegativo, "injected fuel per cycle: 0 for an engine that burns nothing"},
        {1514, kNoNegativo, "a fuel-to-air ratio: 0 for no fuel"},
        {1515, kFraccion, "the share of the fuel's heat the combustion releases: it multiplies that heat, 0 for none"},
        {1516, kSobreCero, "a fuel has a heating power: the heat it gives is its mass times it"},
        {1517, kSobreCero, "a fuel has a density: its volume is its mass divided by it"},
        {19123, kNoNegativo, "the ACT model's mixture constant: a rate, 0 for no mixing"},
        // The engine's geometry.
        {1531, kSobreCero, "a connecting rod has a length"},
        {1532, kSobreCero, "a piston has a stroke"},
        {1533, kSobreCero, "a cylinder has a bore"},
        {1534, Sobre(1), "the cylinder's whole volume over its clearance: above 1"},
        {1535, kNoNegativo, "a bowl's diameter: 0 for a flat piston"},
        {1536, kNoNegativo, "a bowl's height: 0 for a flat piston"},
        {1537, kNoNegativo, "a distance: never negative"},
        {19103, kNoNegativo, "the blow-by's section: 0 for none"},
        {1637, kNoNegativo, "the blow-by's coefficient: 0 for none"},
        {19107, kNoNegativo, "a size of the crank gear, 0 while not given"},
        {19109, kNoNegativo, "a size of the crank gear, 0 while not given"},
        {19111, kNoNegativo, "a mass the crank gear adds: 0 where it is left out"},
        {19113, kNoNegativo, "a mass the crank gear adds: 0 where it is left out"},
        {19115, kSobreCero, "a material's elastic modulus: its deformation is the stress divided by it"},
        {19117, kNoNegativo, "a deformation coefficient: 0 for a rigid engine"},
        // The engine's heat transfer: the walls' materials (and a pipe's wall layers).
        {1545, kSobreCero, "a wall has a thickness the heat crosses"},
        {1546, kSobreCero, "a material's conductivity: the heat crossing a wall is divided by its resistance"},
        {1547, kSobreCero, "a material has a density: a wall's warming is divided by its mass"},
        {1548, kSobreCero, "a material has a specific heat: a wall's warming is divided by it"},
        {1551, kSobreCero, "a wall has a thickness the heat crosses"},
        {1552, kSobreCero, "a material's conductivity: the heat crossing a wall is divided by its resistance"},
        {1553, kSobreCero, "a material has a density: a wall's warming is divided by its mass"},
        {1554, kSobreCero, "a material has a specific heat: a wall's warming is divided by it"},
        {1557, kSobreCero, "a wall has a thickness the heat crosses"},
        {1558, kSobreCero, "a material's conductivity: the heat crossing a wall is divided by its resistance"},
        {1559, kSobreCero, "a material has a density: a wall's warming is divided by its mass"},
        {1560, kSobreCero, "a material has a specific heat: a wall's warming is divided by it"},
        {1563, kSobreCero, "the piston's area the heat crosses"},
        {1564, kTemperatura, "an absolute temperature is above absolute zero"},
        {1565, kSobreCero, "the cylinder head's area the heat crosses"},
        {1566, kTemperatura, "an absolute temperature is above absolute zero"},
        {1567, kTemperatura, "an absolute temperature is above absolute zero"},
        {1568, kNoNegativo, "multiplies the intake's heat transfer: 0 for none"},
        {1569, kNoNegativo, "multiplies the exhaust's heat transfer: 0 for none"},
        {1573, kTemperatura, "an absolute temperature is above absolute zero"},
        {1575, kNoNegativo, "a coefficient of the film law: 0 leaves its term out"},
        {1576, kNoNegativo, "a coefficient of the film law: 0 leaves its term out"},
        {1578, kNoNegativo, "a coefficient of the film law: 0 leaves its term out"},
        {1549, kSobreCero, "an engine gives a torque at its power peak (0 is no value)"},
        // The vehicle model (its note: resistant torque = Rroll (Fslope + Fvehicle) / (nu kb kp),
        // inertias coefficient K = nu (kb + kp)^2 / (Ir + m Rroll^2)).
        {1660, kNoNegativo, "a rolling resistance term: 0 leaves it out"},
        {1661, kNoNegativo, "a rolling resistance term: 0 leaves it out"},
        {1662, kNoNegativo, "a rolling resistance term: 0 leaves it out"},
        {1665, kNoNegativo, "the power of the speed in the C0 term: never negative"},
        {1663, kNoNegativo, "the drag coefficient: 0 for no aerodynamic drag"},
        {1666, kSobreCero, "air has a density (the drag is half of it times Cd A V^2)"},
        {1664, kNoNegativo, "the frontal surface: 0 for no aerodynamic drag"},
        {1673, Cerrado(-90, 90), "a road's slope in degrees: at most straight up or down"},
        {1667, kSobreCero, "the vehicle's mass: m divides K with the inertias"},
        {1668, kNoNegativo, "added to the vehicle's mass in m: may be none"},
        {1669, kNoNegativo, "added to the vehicle's mass in m: may be none"},
        {1670, kSobreCero, "the engine's inertia: Ir divides K"},
        {1671, kNoNegativo, "added to the engine's inertia in Ir: may be none"},
        {1672, kNoNegativo, "added to the engine's inertia in Ir: may be none"},
        {1677, kSobreCero, "the wheel's radius turns the road's force into torque; m Rroll^2 divides K"},
        {1674, kSobreCero, "the resistant torque is divided by the gear box ratio kb"},
        {1676, SobreYHasta(0, 1),
         "the resistant torque is divided by the gear box efficiency nu; at most all the power passes"},
        {1675, kSobreCero, "the resistant torque is divided by the transmission ratio kp"},
        // The injection system of the ACT model, its pulses and the heat-release laws.
        {19125, EscritoComo(kCuenta, TEscritura::Entera),
         "the ACT model injects through at least one orifice, a count the case file writes whole"},
        {19127, kSobreCero, "a nozzle's orifices have a size"},
        {19129, kFraccion, "a discharge coefficient: at most the whole section, 0 for none"},
        {19131, kNoNegativo, "the injection pressure: never negative, 0 for none"},
        {19152, Cerrado(0, 100), "a pulse's share of the fuel, in per cent"},
        {1715, kNoNegativo, "a law's operating point: its air mass, never negative"},
        {1716, kNoNegativo, "a law's operating point: its fuel mass, 0 for a motored point"},
        {1724, kNoNegativo, "a law's operating point: its speed, never negative"},
        {1710, Sobre(-1), "a Wiebe exponent m: the share burnt grows as the angle to the power m + 1, above 0"},
        {1711, kNoNegativo, "a Wiebe coefficient C: never negative, 0 burns nothing"},
        {1712, kFraccion, "a Wiebe function's share of the fuel: none of it to all of it"},
        {1713, kSobreCero, "a Wiebe function's duration: the angle is divided by it"},
        // Mass fractions of a gas (every kind that gives a composition).
        {6199, kFraccion, "a mass fraction: none of the gas to all of it"},
        {19000, kFraccion, "a mass fraction: none of the gas to all of it"},
        {19001, kFraccion, "a mass fraction: none of the gas to all of it"},
        {19002, kFraccion, "a mass fraction: none of the gas to all of it"},
        {19003, kFraccion, "a mass fraction: none of the gas to all of it"},
        {19004, kFraccion, "a mass fraction: none of the gas to all of it"},
        {19005, kFraccion, "a mass fraction: none of the gas to all of it"},
        {19006, kFraccion, "a mass fraction: none of the gas to all of it"},
        {19007, kFraccion, "a mass fraction: none of the gas to all of it"},
        {19016, kFraccion, "a mass fraction: none of the gas to all of it"},
        {19017, kFraccion, "a mass fraction: none of the gas to all of it"},
        // Sensors: an element's own, and the sensor element.
        {4711, kNoNegativo, "a sensor's time constant: a delay, 0 for none"},
        {23102, kNoNegativo, "a sensor's time constant: a delay, 0 for none"},
        // Plenums (and the turbine, venturi and directional union, edited as plenums).
        {2601, kSobreCero, "a plenum holds a volume"},
        {2602, kTemperatura, "an absolute temperature is above absolute zero"},
        {2603, kSobreCero, "an absolute pressure is never 0"},
        {2701, kNoNegativo, "a volume given beside the one the piston sweeps: 0 for none"},
        {2702, kTemperatura, "an absolute temperature is above absolute zero"},
        {2703, kSobreCero, "an absolute pressure is never 0"},
        {2706, kSobreCero, "a connecting rod has a length"},
        {2707, kSobreCero, "a piston has a stroke"},
        {2708, kSobreCero, "a cylinder has a bore"},
        {2709, Sobre(1), "the cylinder's whole volume over its clearance: above 1"},
        {2737, kNoNegativo, "a speed of its own: 0 for a piston at rest"},
        {2739, kNoNegativo, "a share of the engine's speed: 0 for a piston at rest"},
        // Turbines.
        {3103, kSobreCero, "a wheel has a diameter (the blade speed is made of it)"},
        {3122, kSobreCero, "a map turbine's wheel outlet has a size"},
        {3123, kNoNegativo, "a map turbine's nut: 0 for none"},
        {3124, kSobreCero, "a map turbine's inlet has a size"},
        {3139, Cerrado(0, 1000), "a turbine map's rack positions, as many as a map holds"},
        {3133, Cerrado(0, 100), "a rack position of a map: a share of the rack's travel, from one stop to the other"},
        {3150, Cerrado(0, 100), "the rack position the turbine starts at: a share of the rack's travel"},
        {1201, kSobreCero, "the blade speed ratio the efficiency curve peaks at: a curve at a ratio of 0 has no span"},
        {1202, kSobreCero, "the blade speed ratio the efficiency curve ends at (above its peak's): a curve ending at 0 "
                           "has no span"},
        {1203, SobreYHasta(0, 1), "the curve's peak efficiency: a curve that peaks at no efficiency gives no work"},
        {3135, kNoNegativo, "a map point's speed: never negative"},
        {3136, Desde(1), "the inlet's pressure over the outlet's: a turbine expands the gas, and every point is measured"},
        {3137, kNoNegativo, "a map point's mass flow: 0 for none"},
        {3138, kFraccion, "a turbine's efficiency multiplies its work: 0 for none"},
        {2303, kFraccion, "a discharge coefficient: at most the whole section, 0 for none"},
        {2304, kFraccion, "a discharge coefficient: at most the whole section, 0 for none"},
        {2305, kNoNegativo, "a reference diameter: 0 while not given"},
        {2403, kFraccion, "a discharge coefficient: at most the whole section, 0 for none"},
        {2404, kFraccion, "a discharge coefficient: at most the whole section, 0 for none"},
        {2405, kNoNegativo, "a reference diameter: 0 while not given"},
        // Venturis and directional unions.
        {2201, kSobreCero, "the throat's section is the inlet's divided by this ratio"},
        {2202, kFraccion, "an efficiency that multiplies what the flow recovers: 0 for none"},
        {2203, kNoNegativo, "a heat loss: 0 for none"},
        {20001, kFraccion, "a discharge coefficient: at most the whole section, 0 for none"},
        {20004, kFraccion, "a discharge coefficient: at most the whole section, 0 for none"},
        // Pipes.
        {2801, kSobreCero, "the mesh's cell length: the pipe is divided by it"},
        {2803, kNoNegativo, "a roughness: 0 for a smooth wall"},
        {2804, kTemperatura, "an absolute temperature is above absolute zero"},
        {2805, kTemperatura, "an absolute temperature is above absolute zero"},
        {2841, kSobreCero, "an absolute pressure is never 0"},
        {2810, kCuenta, "an intercooler has at least one duct"},
        {2825, kSobreCero, "a pipe's inlet has a diameter"},
        {6167, SobreYHasta(0, 1), "a Courant number: above 1 the explicit schemes are unstable, 0 makes no step"},
        {2828, kSobreCero, "a section has a length"},
        {2829, kSobreCero, "a section's outlet has a diameter"},
        {2851, kTemperatura, "an absolute temperature is above absolute zero"},
        {2830, kSobreCero, "a wall layer has a thickness the heat crosses"},
        {2806, kNoNegativo, "multiplies the heat transfer: 0 for none"},
        {2807, kNoNegativo, "multiplies the friction: 0 for none"},
        {2854, kNoNegativo, "multiplies the external convection: 0 for none"},
        {2859, kFraccion, "an emissivity: at most a black body's, 0 for a surface that does not radiate"},
        {2858, kFraccion, "an emissivity: at most a black body's, 0 for a surface that does not radiate"},
        {2831, kSobreCero, "a material's conductivity: the heat crossing a wall is divided by its resistance"},
        {2832, kSobreCero, "a material has a density: a wall's warming is divided by its mass"},
        {2833, kSobreCero, "a material has a specific heat: a wall's warming is divided by it"},
        {6169, kNoNegativo, "the CE-SE parameter weighs the scheme's averages: never negative"},
        // Nodes.
        {3201, kFraccion, "a discharge coefficient: at most the whole section, 0 for none"},
        {3202, kFraccion, "a discharge coefficient: at most the whole section, 0 for none"},
        {3204, kSobreCero, "an active reference diameter is the flow's reference area"},
        {3901, kFraccion, "a discharge coefficient: at most the whole section, 0 for none"},
        {3902, kFraccion, "a discharge coefficient: at most the whole section, 0 for none"},
        {3001, kNoNegativo, "an injected mass flow: 0 for none"},
        {3002, kTemperatura, "an absolute temperature is above absolute zero"},
        {3004, kNoNegativo, "an injection's duration in degrees: 0 for none"},
        {11906, kSobreCero, "an absolute pressure is never 0"},
        {11907, kTemperatura, "an absolute temperature is above absolute zero"},
        {11908, kTemperatura, "an absolute temperature is above absolute zero"},
        {11913, kSobreCero, "the noise is estimated at a distance, which the sound pressure is divided by"},
        {11914, kSobreCero, "a cannula has a bore"},
        {11932, kTemperatura, "an absolute temperature is above absolute zero"},
        {22002, kSobreCero, "an absolute pressure is never 0"},
        {22003, kTemperatura, "an absolute temperature is above absolute zero"},
        {22001, kNoNegativo, "a loss coefficient: 0 for none"},
        {22010, kNoNegativo, "the thickness of a union's wall: 0 for none"},
        {22011, kNoNegativo, "a material's conductance: 0 for none"},
        {1102, kNoNegativo, "a pressure loss's coefficient: 0 for none, never turning the jump around"},
        {11702, kNoNegativo, "a point's time from the start: never negative"},
        {11707, kSobreCero, "an entropy level, a ratio of speeds of sound the solver divides by"},
        {22902, kNoNegativo, "a point's time from the start: never negative"},
        {22903, kSobreCero, "an absolute pressure is never 0"},
        {22907, kTemperatura, "an absolute temperature is above absolute zero"},
        // Valves and ports.
        {3304, kSobreCero, "a valve has a diameter"},
        {3331, kNoNegativo, "a speed of its own: 0 for a valve at rest"},
        {3333, kNoNegativo, "a share of the engine's speed: 0 for a valve at rest"},
        {3308, kSobreCero, "the step between the lift law's points divides its range"},
        {3309, kSobreCero, "the reference diameter the coefficients are divided by"},
        {3313, kFraccion, "a flow coefficient: at most the whole section, 0 for none"},
        {3314, kFraccion, "a flow coefficient: at most the whole section, 0 for none"},
        {3316, kSobreCero, "the angle step divides the cycle into intervals"},
        {3317, kNoNegativo, "a lift: 0 for a closed valve"},
        {1401, kFraccion, "a discharge coefficient: at most the whole section, 0 for none"},
        {3403, kSobreCero, "a port's window has a height its opening runs over"},
        {3404, kSobreCero, "a port's window has a width"},
        {3405, kNoNegativo, "a corner's radius: 0 for a square corner"},
        {3406, kNoNegativo, "a corner's radius: 0 for a square corner"},
        {3408, kNoNegativo, "a reference diameter: 0 while not given"},
        {3416, kNoNegativo, "an opening: 0 for a closed port"},
        {3417, kFraccion, "a discharge coefficient: at most the whole section, 0 for none"},
        {3418, kFraccion, "a discharge coefficient: at most the whole section, 0 for none"},
        {3704, kNoNegativo, "a reference diameter: 0 while not given"},
        {3705, kSobreCero, "the 1D reed's mass: the force on it is divided by it"},
        {3706, kNoNegativo, "a damping: 0 for none"},
        {3707, kSobreCero, "the 1D reed's stiffness closes it: a reed is a spring"},
        {3708, kSobreCero, "the 1D reed's area the pressure pushes on"},
        {3734, kSobreCero, "a material has a density: a petal's mass is made of it"},
        {3736, kSobreCero, "a material's Young's modulus: a petal's bending is divided by it"},
        {3738, kSobreCero, "a petal has a width"},
        {3740, kSobreCero, "a petal has a thickness"},
        {3742, kCuenta, "a 2D reed has at least one petal"},
        {3744, kSobreCero, "a petal has a length"},
        {3746, kNoNegativo, "an outlet length: never negative"},
        {3710, kNoNegativo, "multiplies the coefficients: 0 closes the passage"},
        {3711, kNoNegativo, "multiplies the coefficients: 0 closes the passage"},
        {3722, kFraccion, "a discharge coefficient: at most the whole section, 0 for none"},
        {3723, kFraccion, "a discharge coefficient: at most the whole section, 0 for none"},
        {3612, kFraccion, "a discharge coefficient: at most the whole section, 0 for none"},
        {3613, kFraccion, "a discharge coefficient: at most the whole section, 0 for none"},
        {3604, kNoNegativo, "a reference diameter: 0 while not given"},
        {3624, kNoNegativo, "a speed of its own: 0 for a disc at rest"},
        {3626, kNoNegativo, "a share of the engine's speed: 0 for a disc at rest"},
        {3801, kFraccion, "a discharge coefficient: at most the whole section, 0 for none"},
        {3802, kNoNegativo, "a fuel mass per stroke: never negative"},
        {3803, kNoNegativo, "a fuel mass per stroke: never negative"},
        {3502, kNoNegativo, "a distance from the control pipe's left end: never negative"},
        {3506, kSobreCero, "the moving parts' mass: the forces on them are divided by it"},
        {3507, kNoNegativo, "a damping: 0 for none"},
        {3508, kNoNegativo, "a spring's constant: 0 for a preload alone"},
        {3510, kSobreCero, "the control pressure moves the valve through the diaphragm's area"},
        {3511, kNoNegativo, "the plate's area the gas pushes on: 0 leaves that force out"},
        {3512, kSobreCero, "a valve has a bore the gas leaves through"},
        {23605, kSobreCero, "the reference diameter the coefficients are divided by"},
        {23606, kNoNegativo, "a lift: 0 for a closed valve"},
        {23609, kNoNegativo, "a lift: 0 for a closed valve"},
        {23603, kFraccion, "a discharge coefficient: at most the whole section, 0 for none"},
        {23604, kFraccion, "a discharge coefficient: at most the whole section, 0 for none"},
        // Turbo groups and compressors.
        {13505, kNoNegativo, "a turbo group's speed: 0 for one at rest"},
        {13506, kSobreCero, "a variable speed is the group's torque divided by its inertia"},
        {12103, EscritoComo(kNoNegativo, TEscritura::Decimales),
         "a size of a compressor between its rotor and stator pipes, 0 while not given; written with six decimals"},
        {12104, EscritoComo(kNoNegativo, TEscritura::Decimales),
         "a size of a compressor between its rotor and stator pipes, 0 while not given; written with six decimals"},
        {12105, EscritoComo(kNoNegativo, TEscritura::Decimales),
         "a size of a compressor between its rotor and stator pipes, 0 while not given; written with six decimals"},
        {12106, EscritoComo(kNoNegativo, TEscritura::Decimales),
         "a size of a compressor between its rotor and stator pipes, 0 while not given; written with six decimals"},
        {13204, kSobreCero, "an absolute pressure is never 0 (the corrected flows are divided by it)"},
        {13205, kTemperatura, "an absolute temperature is above absolute zero"},
        {13206, kSobreCero, "the map's lowest speed line: the map has its lines above 0"},
        {13207, kSobreCero, "the map's highest speed line: the map has its lines above 0"},
        {13208, kSobreCero, "the step between speed lines divides their range"},
        {13209, kNoNegativo, "the map's lowest mass flow: 0 where the lines start from no flow"},
        {13210, kSobreCero, "the map's highest mass flow: the map has its points only up to above 0"},
        {13211, kSobreCero, "the step between a line's points divides the mass-flow range"},
        {13220, kNoNegativo, "a line's surge mass flow: 0 for a line not measured"},
        {13221, ConMarca(Desde(1), 0), "a line's surge compression ratio: at least 1, 0 for a line not measured"},
        {13222, kNoNegativo, "a line's mass flow at a compression ratio of 1: 0 for a line not measured"},
        {13223, kSobreCero, "an efficiency point's mass flow: a pair of mass flow 0 is the padding a file drops"},
        {13224, ConMarca(Desde(1), 0),
         "a point's compression ratio: at least 1, 0 marks a point beyond the line's flow at ratio 1"},
        {13225, SobreYHasta(0, 1), "a compressor's work is its isentropic work divided by its efficiency"},
        {13249, kNoNegativo, "a table row's speed: never negative"},
        {13250, kNoNegativo, "a table row's mass flow: 0 for none"},
        {13231, kNoNegativo, "a map picture's axis: never negative"},
        {13232, kNoNegativo, "a map picture's axis: never negative, 0 while not given"},
        {10502, kSobreCero, "an absolute pressure is never 0"},
        {10503, kTemperatura, "an absolute temperature is above absolute zero"},
        {10535, kNoNegativo, "a speed of its own: 0 for a compressor at rest"},
        {10537, kNoNegativo, "a share of the engine's speed: 0 for a compressor at rest"},
        // The run settings and its results.
        {6103, kSobreCero, "a run lasts some cycles or some time"},
        {6107, kSobreCero, "an absolute pressure is never 0"},
        {6108, kTemperatura, "an absolute temperature is above absolute zero"},
        {6127, kNoNegativo, "a count of variables: 0 for none"},
        {6126, kNoNegativo, "a time between samples: never negative"},
        {4003, kSobreCero, "the sampling interval divides the run into samples"},
        {4005, kCuenta, "results every so many cycles of the transient: at least every cycle"},
        // Controllers and tables.
        {23211, kNoNegativo, "a period: never negative"},
        {23212, kNoNegativo, "a time constant: a delay, 0 for none"},
        {23303, kNoNegativo, "a table's period: 0 for a table that does not repeat"},
    };
    // Given by reference and const: callers share the one table, and the addresses FilaEsperada
    // returns point into it.
    return filas;
}

} // namespace

// Opens the whole table to the tests, for walking every row in the order it is written. The pipe
// distances 4111, 5008, 6017 and 23113 are not among its rows, so a test that walks it has to ask
// RangoEsperado for those by label.
const std::vector<stFilaEsperada>& FilasEsperadas() { return Filas(); }

// Gives the row itself, with its reason, where RangoEsperado gives only the range. The pointer is
// into the static table: the caller does not own it and must not free it, and it stays valid while
// the program runs.
const stFilaEsperada* FilaEsperada(int etiqueta)
{
    // The rows follow the kinds that show them and not their labels (1637 stands between 19103 and
    // 19107), so a binary search would miss rows and the table is walked from its start. Should a
    // label be repeated, the first row wins and the later one is never reached.
    for (const stFilaEsperada& f : Filas())
        if (f.Etiqueta == etiqueta)
            return &f;
    // Null means that the table has no row for the label, so callers must check before reading it.
    // That is also the answer for the four pipe distances, although they do have a range.
    return nullptr;
}

// Finds a label's range, first among those that depend on the pipe and then in the table.
// longitudTubo is in metres, must not be negative, and counts only for the four distances; for any
// other label its value is ignored. For a pipe of 0.5 m, label 4111 gives 0 to 500 and label 23113
// gives 0 to 0.5, both ends included.
std::optional<stRangoValido> RangoEsperado(int etiqueta, long double longitudTubo)
{
    // Distances along a pipe in millimetres, a sensor's place in metres.
    if (etiqueta == 4111 || etiqueta == 5008 || etiqueta == 6017)
        return Cerrado(0, longitudTubo * 1000);
    // Kept apart from the three labels above because its row is already in metres: multiplying by
    // 1000 here would admit a sensor a thousand pipe lengths away.
    if (etiqueta == 23113)
        return Cerrado(0, longitudTubo);
    // The pointer is tested in the same statement that fetches it, so a label without a row falls
    // through to the end instead of being read through null. The range is returned as a copy,
    // which the caller may change without touching the table.
    if (const stFilaEsperada* f = FilaEsperada(etiqueta))
        return f->Rango;
    // No value means that no limit is expected for the label. It is not the same as a range with
    // infinite ends, so a caller can tell an unlimited row from a limited one.
    return std::nullopt;
}

// Makes the values that show whether a range is applied exactly, each with whether it should be
// admitted. Every finite end gives three: one step outside, the end itself and one step inside.
// For 0 to 1000 with decimals they are -0.001, 0 and 0.001, then 1001, 1000 and 999. An infinite
// end gives none, so a range without limits gives an empty list.
std::vector<stBorde> Bordes(const stRangoValido& rango, bool entero)
{
    // Either source is enough: the caller may know that the field is whole, or the range may say
    // so itself. Row 19125 carries TEscritura::Entera, so it is stepped by 1 even when the caller
    // passes false, and is tried at 0, 1 and 2 rather than at 0.999 and 1.001, which are not
    // whole.
    entero = entero || rango.Escritura == TEscritura::Entera;
    // Captures entero after the line above has settled it; the lambda keeps a copy, so a later
    // change to the variable would not reach it.
    const auto paso = [entero](long double extremo) {
        // A whole number's nearest neighbour is 1 away. With decimals the step is a thousandth of
        // the end's size, but never under 0.001: it is 0.001 at 0 and at 1, 0.1 at 100 and about
        // 0.273 at absolute zero. Growing with the end keeps the step from being lost in rounding
        // at large limits, and the floor of 1 keeps it from being 0 at an end of 0, where the
        // three values would become one.
        return entero ? 1.0L : std::max(1.0L, std::fabs(extremo)) / 1000;
    };
    // The lower end's values come first and then the upper end's, six at most. The same number may
    // come from both ends of a narrow range; it is left in twice.
    std::vector<stBorde> bordes;
    // The last item of each tuple points out of the range: -1 for the lower end, 1 for the upper
    // one. Adding hacia * d therefore always steps outside and subtracting it steps inside, which
    // lets one body serve both ends.
    for (const auto& [extremo, abierto, hacia] : {std::tuple{rango.Minimo, rango.MinimoAbierto, -1.0L},
                                                  std::tuple{rango.Maximo, rango.MaximoAbierto, 1.0L}}) {
        // An infinite end has no neighbours to try: adding a step to infinity gives infinity
        // again, which is no value to type in a field.
        if (std::isinf(extremo))
            continue;
        // Taken from this end's own size and not from the width of the range, so the two ends may
        // have different steps: 0 to 100 moves by 0.001 at the bottom and by 0.1 at the top.
        const long double d = paso(extremo);
        // One step beyond the limit, expected to be refused whether the end is open or closed.
        bordes.push_back({extremo + hacia * d, false});
        // The limit itself is what tells an open end from a closed one: 0 is expected to pass for
        // kNoNegativo and to be refused for kSobreCero, while their other edge values are the
        // same.
        bordes.push_back({extremo, !abierto});
        // The inner value is asked of the range instead of being taken as good, because in a
        // narrow range one step inside can reach or pass the other end. In whole steps a range
        // above 0 and up to 1 goes from its upper end, 1, down to 0, which is left out; on a pipe
        // 0.0005 m long, the step up from 0 lands on 0.001, past the end.
        bordes.push_back({extremo - hacia * d, rango.Admite(extremo - hacia * d)});
    }
    return bordes;
}

// Whether two ranges ask for the same thing: the same ends, open or closed alike, the same mark
// and the same way of writing the number. A range that admits the same values but is written
// differently counts as another range.
bool MismoRango(const stRangoValido& a, const stRangoValido& b)
{
    // The ends are compared exactly, with no tolerance, so a limit has to be reached with the same
    // rounding on both sides: absolute zero rounded to a float and -273.15 kept at full precision
    // are two different limits. Two infinite ends of the same sign compare equal, so open-ended
    // ranges match as they should. A field added to stRangoValido that changes what it admits has
    // to be added here too.
    return a.Minimo == b.Minimo && a.MinimoAbierto == b.MinimoAbierto && a.Maximo == b.Maximo &&
           a.MaximoAbierto == b.MaximoAbierto && a.Marca == b.Marca && a.Escritura == b.Escritura;
}

// Writes a range in interval notation for a message: a square bracket where the end belongs to it
// and a round one where it does not, then how the number is written, if the range asks for it.
// kNoNegativo reads "[0, inf)" and row 19125 reads "[1, inf) whole".
std::string TextoRango(const stRangoValido& rango)
{
    // Infinity gets its own word here, so the text for an unlimited end does not depend on how
    // FloatToStr would write it.
    const auto numero = [](long double v) { return std::isinf(v) ? std::string("inf") : platform::FloatToStr(v); };
    // An infinite end is shown as open whatever its flag says, since no number reaches it. Without
    // this, a range made by Desde could read "[0, inf]", as its upper end is only a value passed
    // to RangoEntre.
    const bool abiertoAbajo = rango.MinimoAbierto || std::isinf(rango.Minimo);
    const bool abiertoArriba = rango.MaximoAbierto || std::isinf(rango.Maximo);
    // Each text starts with its own blank, so it can be added straight after the bracket, and the
    // empty one leaves nothing trailing. Any other way of writing falls into the last case and
    // adds no words.
    const char* forma = rango.Escritura == TEscritura::Entera      ? " whole"
                        : rango.Escritura == TEscritura::Decimales ? " written with six decimals"
                                                                   : "";
    // The parentheses around each choice of bracket are needed: + binds tighter than ?:, so
    // without them the rest of the text would become part of one branch. The number next to the
    // first bracket is a std::string, which makes the whole chain a joining of strings and not
    // arithmetic on pointers.
    return (abiertoAbajo ? "(" : "[") + numero(rango.Minimo) + ", " + numero(rango.Maximo) + (abiertoArriba ? ")" : "]") +
           forma;
}

} // namespace testsupport
