#pragma once
// The error box the elements show: message N of the table, captioned with message 401, with
// the error icon, through the UiDriver.
//
// While a TAvisosRetenidos lives, the boxes are kept instead of shown: what builds elements from
// a file (the case importer) refuses the file with the first one kept, naming the place, rather
// than showing boxes over a network it would keep half built. The element goes on as after the
// box, so the builder takes everything back.

void MostrarError(int mensaje);

class TAvisosRetenidos {
public:
    TAvisosRetenidos();
    ~TAvisosRetenidos();
    TAvisosRetenidos(const TAvisosRetenidos&) = delete;
    TAvisosRetenidos& operator=(const TAvisosRetenidos&) = delete;

    // The message of the first box kept since the last call (0 for none); it is forgotten.
    int Tomar();

private:
    friend void MostrarError(int mensaje);
    TAvisosRetenidos* anterior_;
    int primero_ = 0;
};
