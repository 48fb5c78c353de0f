#pragma once
// Makes the turbocharger's elements available to the desk's tools and to the project reader:
// the turbo group (23, with the question whether to make its compressor and turbine), the
// turbine (tool 5, and tool 42 for twin entry), its stator and rotor (34, 35), the compressor
// (11) and the compressor inlet (41, read only); and their drop rules.
void RegistrarTurbo();
