#pragma once
// Which rows of an element's data hold a value its quantity cannot have (a negative diameter
// or volume, a temperature below absolute zero; 0 passes), by their label messages in the
// order of its data dialog; nombre receives the message that names the element's kind. Kinds
// without such limits give nothing.
#include <vector>

class TObjeto;

std::vector<int> EtiquetasFueraDeRango(const TObjeto& elemento, int* nombre = nullptr);
