#pragma once
// The error box the elements show: message N of the table, captioned with message 401, with
// the error icon, through the UiDriver.

void MostrarError(int mensaje);
