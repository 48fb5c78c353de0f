#pragma once
// The frame of the connection dialogs that edit one property grid: the connection the user
// clicked and the other selected connections of its class, accepted on OK when the data of any
// of them changed (the frame's variant B).
#include <optional>
#include <vector>

#include "dialogs/data/DialogoDatos.h"
#include "platform/UiDriver.h"

class TfrmDatosUnion : public TfrmDatosBase {
    Q_OBJECT
public:
    TAdvStringGrid* sgDatos;

    // The first connection and the others, as OK compares them.
    template <class T>
    static std::vector<TObjeto*> Editados(T* primero, const std::vector<T*>& otros)
    {
        std::vector<TObjeto*> todos{primero};
        todos.insert(todos.end(), otros.begin(), otros.end());
        return todos;
    }

protected:
    TfrmDatosUnion(bool* aceptado, QWidget* parent);

    // The caption (the message and the number) and a property grid of filas data rows, before
    // any row is bound.
    void PrepararRejilla(int titulo, std::int32_t numero, int filas, int anchoValor, int anchoRejilla);
    // Once the rows are bound: the height fitted to the rows plus the margin (none: the grid's
    // own height stays), the current row, the connections OK compares and the layout.
    void TerminarRejilla(std::optional<int> margenAlto, std::vector<TObjeto*> editados, bool hayOtros);

};

// The opener of a connection dialog: shown modally on the first connection and the others;
// true when accepted.
template <class Dialogo, class T>
bool AbrirDialogoUnion(T* primero, const std::vector<T*>& otros, QWidget* padre)
{
    bool aceptado = false;
    Dialogo dialogo(primero, &aceptado, otros, padre);
    platform::Ui().ShowModal(&dialogo);
    return aceptado;
}
