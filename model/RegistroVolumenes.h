#pragma once
// Makes the plenums (codes 2 and 4) and the node-to-volume connection (code 3) available to
// the desk's tools and to the project reader, and the connection to the volumes that create
// connections on themselves.
void RegistrarVolumenes();
