#pragma once
// Makes the control blocks available to the Control page of the palette (codes 45 to 48) and
// to the project reader, with their ports and the drop rule that wires inputs.
void RegistrarControles();
