#pragma once
// A point table of the pipe-end dialogs in its group box: the grid on top, the read and save
// buttons at the lower left, delete and add at the lower right. The buttons act on the
// dialog's working list through the point table, which binds every row anew after each
// change; the element receives the list only on the dialog's OK.
#include <functional>
#include <vector>

#include "dialogs/data/TablaPuntos.h"

class QGroupBox;
class QPushButton;
class TAdvStringGrid;

// The messages of the open and save dialogs: titles and the filter both share.
struct stDialogosPuntos {
    int TituloAbrir;
    int TituloSalvar;
    int Filtro;
};

class TGrupoPuntos {
public:
    // The grid is given its number header and value columns; column 0 takes anchoRejilla less
    // the frame, the value columns and margenNumero. titulo: the group's caption message (0:
    // none).
    template <class R>
    TGrupoPuntos(std::vector<R>& puntos, int cabeceraNumero, const std::vector<stColumnaPunto<R>>& columnas,
                 const R& nuevo, stDialogosPuntos dialogos, int anchoRejilla, int margenNumero, int titulo = 0)
        : Rejilla(NuevaRejilla()), tabla_(Rejilla, puntos, cabeceraNumero, columnas, nuevo), dialogos_(dialogos)
    {
        Montar(anchoRejilla, margenNumero, titulo);
    }
    TGrupoPuntos(const TGrupoPuntos&) = delete;
    TGrupoPuntos& operator=(const TGrupoPuntos&) = delete;

    TAdvStringGrid* Rejilla;
    QGroupBox* Grupo = nullptr;
    QPushButton* cmdAgregar = nullptr;
    QPushButton* cmdEliminar = nullptr;
    QPushButton* cmdLeer = nullptr;
    QPushButton* cmdSalvar = nullptr;

    TTablaPuntos& Tabla() { return tabla_; }

    // The buttons' actions. Reading a file that cannot be read shows the box and changes
    // nothing; a cancelled open dialog keeps the list and rebuilds the grid from it, so that
    // values typed and not yet committed go.
    void Agregar();
    void Eliminar();
    void Leer();
    void Salvar();

    // Called after an add, a delete or a read, for the dialog's own visibility rules.
    std::function<void()> Cambiado;

private:
    TTablaPuntos tabla_;
    stDialogosPuntos dialogos_;

    static TAdvStringGrid* NuevaRejilla();
    void Montar(int anchoRejilla, int margenNumero, int titulo);
    void Avisar();
};
