#pragma once
// The sensor form of the request dialogs: a bound box that switches the element's sensors on
// and a grid with one row per offered variable (activated, gain, time constant), bound to the
// right-clicked element and, as further variables, to the same fields of the other selected
// elements. The grid is enabled while the box is checked or grayed. OK writes the box and the
// grid and switches off every element left with no activated variable; Cancel writes nothing.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "dialogs/data/DialogoDatos.h"
#include "platform/Text.h"
#include "model/DatosSensor.h"

class QLabel;

// The three cells of one variable row, wherever the variable lives.
struct stSensorEnlazado {
    bool* Activado;
    float* Ganancia;
    float* Constante;
};
template <class S>
stSensorEnlazado EnlazarSensor(S& s)
{
    return {&s.Activado, &s.Ganancia, &s.ConstanteTiempo};
}

// A variable row: label and note messages.
struct stFilaSensor {
    int Etiqueta;
    int Nota;
};

// The headers of the variables grid's gain and time-constant columns, as the element's limited
// rows name them.
constexpr int kCabeceraGanancia = kEtiquetaGananciaSensor;
constexpr int kCabeceraConstante = kEtiquetaConstanteSensor;

// Shapes the variables grid (header, labels, widths, height with the extra pixels, the time
// constants' range) and binds a row's three cells to a variable, as its main variable or as a
// further one.
void FormarRejillaSensores(TAdvStringGrid* sg, const std::vector<stFilaSensor>& filas, int extra,
                           const stRangoValido& constante);
void EnlazarFilaSensor(TAdvStringGrid* sg, int fila, int nota, const stSensorEnlazado& s, bool principal);

template <class T>
struct stTablaSensores {
    int Titulo;
    std::function<std::int32_t(const T&)> Numero;  // empty: the caption has no number
    int Etiqueta;                                   // the box's label
    bool PanelTraducido;                            // the panel reads message 4220
    int Extra;                                      // pixels added to the grid's height
    std::vector<stFilaSensor> Filas;
    std::function<bool*(T&)> Solicitud;
    std::function<stSensor*(T&)> Bloque;  // the first of the element's variables
    bool Avisar = false;                  // the switch-off is told (message 4705)
};

struct stDialogoSensores {
    std::string Titulo;
    int Etiqueta;
    bool PanelTraducido;
    int Extra;
    std::vector<stFilaSensor> Filas;
    std::vector<bool*> Solicitudes;                  // per element, the clicked one first
    std::vector<std::vector<stSensorEnlazado>> Variables;  // per element, per row
    bool Avisar;
    stRangoValido Constante;  // of the time constants, from the element's limited rows
};

template <class T>
stDialogoSensores ResolverSensores(const stTablaSensores<T>& tabla, T& elemento, const std::vector<T*>& otros)
{
    stDialogoSensores d{TextoMensaje(tabla.Titulo), tabla.Etiqueta, tabla.PanelTraducido, tabla.Extra,
                        tabla.Filas, {}, {}, tabla.Avisar, RangoDe(LimitesDe(elemento), kCabeceraConstante)};
    if (tabla.Numero)
        d.Titulo = platform::JoinNumber(d.Titulo, tabla.Numero(elemento));
    auto agregar = [&](T& e) {
        d.Solicitudes.push_back(tabla.Solicitud(e));
        stSensor* bloque = tabla.Bloque(e);
        std::vector<stSensorEnlazado> variables;
        for (std::size_t i = 0; i < tabla.Filas.size(); ++i)
            variables.push_back(EnlazarSensor(bloque[i]));
        d.Variables.push_back(std::move(variables));
    };
    agregar(elemento);
    for (T* o : otros)
        agregar(*o);
    return d;
}

class TfrmRejillaSensores : public TfrmDatosBase {
    Q_OBJECT
public:
    TfrmRejillaSensores(const stDialogoSensores& dialogo, bool* aceptado, QWidget* parent);

    TAdvCheckBox* chkSensoresDefinidos;
    QLabel* pnlVariables;
    TAdvStringGrid* sgDatos;

protected:
    void EscribirDatos() override;

private:
    std::vector<bool*> solicitudes_;
    std::vector<std::vector<stSensorEnlazado>> variables_;
    bool avisar_;
};
