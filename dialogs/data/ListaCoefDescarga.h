#pragma once
// A discharge-coefficient list of the reed valve, port and rotary disc dialogs: the point
// table in its group box with read and save at the lower left and delete and add at the lower
// right, exchanged with its small file (CL, LUM or CD). The list is the dialog's working copy;
// the element receives it only on the dialog's OK.
//
// Adding or deleting a point marks the dialog accepted at once, even when the list ends as it
// began. A file read that replaced the list marks it too; a refused file changes nothing, and
// a cancelled open dialog only shows the list again as it is, dropping values typed since the
// last commit.
#include <functional>
#include <string>
#include <vector>

#include "dialogs/data/GrupoPuntos.h"

// The open and save dialogs of a list's file: their titles, filter and default extension.
struct stFicheroCoefDescarga {
    int TituloAbrir;
    int TituloSalvar;
    int Filtro;
    const char* Extension;
};

class TListaCoefDescarga {
public:
    // The list's reader is given the working copy to read over, and replaces it only when it
    // takes the file; the writer gets the committed list.
    template <class R>
    TListaCoefDescarga(std::vector<R>& puntos, int cabeceraNumero, const std::vector<stColumnaPunto<R>>& columnas,
                       int anchoRejilla, int margenNumero, stFicheroCoefDescarga fichero,
                       std::function<bool(const std::string&, std::vector<R>&)> leer,
                       std::function<bool(const std::string&, const std::vector<R>&)> escribir, bool* aceptado)
        : grupo_(puntos, cabeceraNumero, columnas, R{},
                 stDialogosPuntos{fichero.TituloAbrir, fichero.TituloSalvar, fichero.Filtro}, anchoRejilla,
                 margenNumero),
          fichero_(fichero), aceptado_(aceptado)
    {
        leer_ = [this, &puntos, leer](const std::string& f) {
            std::vector<R> leidos = puntos;
            if (!leer(f, leidos))
                return false;
            grupo_.Tabla().Desenlazar();
            puntos = std::move(leidos);
            grupo_.Tabla().Reconstruir();
            return true;
        };
        escribir_ = [&puntos, escribir](const std::string& f) { return escribir(f, puntos); };
        Montar();
    }
    TListaCoefDescarga(const TListaCoefDescarga&) = delete;
    TListaCoefDescarga& operator=(const TListaCoefDescarga&) = delete;

    TAdvStringGrid* Rejilla() const { return grupo_.Rejilla; }
    QGroupBox* Grupo() const { return grupo_.Grupo; }
    QPushButton* cmdLeer() const { return grupo_.cmdLeer; }
    QPushButton* cmdSalvar() const { return grupo_.cmdSalvar; }
    QPushButton* cmdEliminar() const { return grupo_.cmdEliminar; }
    QPushButton* cmdAgregar() const { return grupo_.cmdAgregar; }

    void Agregar() { grupo_.Agregar(); }
    void Eliminar() { grupo_.Eliminar(); }
    // Through the open dialog; true when a file replaced the list.
    bool Leer();
    // Through the save dialog; true when the file was written.
    bool Salvar();
    // The same with the file already chosen.
    bool LeerFichero(const std::string& fichero);
    bool SalvarFichero(const std::string& fichero);

private:
    TGrupoPuntos grupo_;
    stFicheroCoefDescarga fichero_;
    bool* aceptado_;
    std::function<bool(const std::string&)> leer_;
    std::function<bool(const std::string&)> escribir_;

    void Montar();
    platform::FileDialogRequest Peticion(int titulo) const;
};
