#pragma once
// The check-box form of the result-request dialogs: per request group, a box that switches the
// request on, a heading panel and the variable boxes, which are enabled while the request box
// is checked or grayed. Every box is bound to one flag of the right-clicked element and to the
// same flag of each other selected element; a box whose flags differ opens grayed and writes
// nothing unless clicked. OK writes the boxes and then switches off every request left without
// a variable; Cancel, Esc and the close box write nothing.
//
// Each dialog is described by a table (stTablaCajas) over its element class: caption message,
// which number follows it, and per group its request box and variable boxes with their label
// messages and the flag each one binds.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "dialogs/data/DialogoDatos.h"
#include "platform/Text.h"

class QGridLayout;

// One box: its object name, its label message and the flag it binds in an element of class T.
template <class T>
struct stCaja {
    const char* Nombre;
    int Etiqueta;
    std::function<bool*(T&)> Campo;
    int Marco = 0;  // which group box of its group holds it (see stGrupoCajas::Marcos)
};

// A request flag (with its box) and the variable boxes of its record.
template <class T>
struct stGrupoCajas {
    const char* Panel;  // object name of the heading panel
    stCaja<T> Solicitud;
    std::vector<stCaja<T>> Variables;
    // The group boxes holding the variables: object name and caption message (0: no caption);
    // none given: one box gbVariablesDisponibles without caption.
    std::vector<std::pair<const char*, int>> Marcos;
};

template <class T>
struct stTablaCajas {
    int Titulo;
    std::function<std::int32_t(const T&)> Numero;  // empty: the caption has no number
    std::vector<stGrupoCajas<T>> Grupos;
    bool Apagar = true;  // the switch-off rule on OK
};

// A table resolved against the edited elements: per box the flags it binds, the right-clicked
// element's first.
struct stCajaEnlazada {
    std::string Nombre;
    int Etiqueta;
    int Marco;
    std::vector<bool*> Datos;
};
struct stGrupoEnlazado {
    std::string Panel;
    std::vector<std::pair<const char*, int>> Marcos;
    stCajaEnlazada Solicitud;
    std::vector<stCajaEnlazada> Variables;
};
struct stDialogoCajas {
    std::string Titulo;
    std::vector<stGrupoEnlazado> Grupos;
    bool Apagar = true;
};

template <class T>
stDialogoCajas ResolverCajas(const stTablaCajas<T>& tabla, T& elemento, const std::vector<T*>& otros);

class QLabel;
// The heading panel of a group of variables: a lowered bevel around the message's text.
QLabel* NuevoPanel(const std::string& nombre, int mensaje, QWidget* padre);

// The right-clicked element followed by the others, as the elements an accepted dialog lays out.
template <class T>
std::vector<TObjeto*> Elementos(T* elemento, const std::vector<T*>& otros)
{
    std::vector<TObjeto*> todos{elemento};
    todos.insert(todos.end(), otros.begin(), otros.end());
    return todos;
}

class TfrmDialogoCajas : public TfrmDatosBase {
    Q_OBJECT
public:
    // The request box of each group, then its variable boxes, in table order.
    const std::vector<TAdvCheckBox*>& Cajas() const { return cajas_; }
    TAdvCheckBox* Caja(const std::string& nombre) const;

    TfrmDialogoCajas(const stDialogoCajas& dialogo, bool* aceptado, QWidget* parent);

protected:
    void EscribirDatos() override;

private:
    struct stGrupo {
        std::vector<bool*> Solicitudes;           // per element
        std::vector<std::vector<bool*>> Variables;  // per box, per element
    };
    std::vector<stGrupo> grupos_;
    std::vector<TAdvCheckBox*> cajas_;
    bool apagar_;
};

// Builds one dialog of the family on the right-clicked element and the others, shows it
// modally and, when accepted, lays out the elements the caller names.
template <class Dialogo, class T>
bool AbrirDialogoCajas(const stTablaCajas<T>& tabla, T* elemento, const std::vector<T*>& otros, QWidget* padre,
                       const std::vector<TObjeto*>& recolocar);

// ---------------------------------------------------------------------------------------

template <class T>
stDialogoCajas ResolverCajas(const stTablaCajas<T>& tabla, T& elemento, const std::vector<T*>& otros)
{
    auto resolver = [&](const stCaja<T>& c) {
        stCajaEnlazada e{c.Nombre, c.Etiqueta, c.Marco, {}};
        e.Datos.reserve(otros.size() + 1);
        e.Datos.push_back(c.Campo(elemento));
        for (T* o : otros)
            e.Datos.push_back(c.Campo(*o));
        return e;
    };
    stDialogoCajas d;
    d.Titulo = TextoMensaje(tabla.Titulo);
    if (tabla.Numero)
        d.Titulo = platform::JoinNumber(d.Titulo, tabla.Numero(elemento));
    d.Apagar = tabla.Apagar;
    for (const stGrupoCajas<T>& g : tabla.Grupos) {
        stGrupoEnlazado ge{g.Panel ? g.Panel : "", g.Marcos, resolver(g.Solicitud), {}};
        if (ge.Marcos.empty())
            ge.Marcos.push_back({"gbVariablesDisponibles", 0});
        for (const stCaja<T>& c : g.Variables)
            ge.Variables.push_back(resolver(c));
        d.Grupos.push_back(std::move(ge));
    }
    return d;
}

bool MostrarDialogoDatos(QDialog* dialogo, const std::vector<TObjeto*>& recolocar, const bool& aceptado);

template <class Dialogo, class T>
bool AbrirDialogoCajas(const stTablaCajas<T>& tabla, T* elemento, const std::vector<T*>& otros, QWidget* padre,
                       const std::vector<TObjeto*>& recolocar)
{
    bool aceptado = false;
    Dialogo dialogo(ResolverCajas(tabla, *elemento, otros), &aceptado, padre);
    return MostrarDialogoDatos(&dialogo, recolocar, aceptado);
}
