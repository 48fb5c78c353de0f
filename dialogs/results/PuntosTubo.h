#pragma once
// The measuring-point form of a pipe's mean and instantaneous result requests. With one pipe
// the user adds, removes and places points on a working copy of the pipe's list and ticks the
// variables of one point at a time; OK keeps the points with at least one variable, in order,
// and tells of each one dropped. With several pipes the list cannot change and each box sets
// its variable in every point of every selected pipe (left grayed, it writes nothing).
//
// The cells and boxes point into the working copy, which add and remove move: every change of
// its length unbinds them and binds them again.
#include <QGroupBox>
#include <QPushButton>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/data/DialogoDatos.h"

class TTubo;

// The point list of one kind of request, as the form handles it.
class TListaPuntos {
public:
    virtual ~TListaPuntos() = default;
    // The working copy (copia) or a pipe's own list.
    virtual int Cuantos(const TTubo* tubo) const = 0;
    virtual float* Distancia(TTubo* tubo, int punto) = 0;
    virtual bool* Bandera(TTubo* tubo, int punto, int variable) = 0;
    virtual void Copiar(const TTubo& tubo) = 0;  // the working copy from the pipe's list
    virtual void Anadir() = 0;                  // a new point at 0 with no variable
    virtual void Quitar(int punto) = 0;
    // The pipe's list becomes the working copy's points that keep[i] says.
    virtual void Aplicar(TTubo& tubo, const std::vector<bool>& conservar) = 0;
};

// Per kind: captions, header and message ids, and the boxes (name, label) in record order.
struct stTablaPuntos {
    int Titulo;
    int MarcoDistancias;
    const char* NombreMarcoDistancias;
    int MarcoVariables;
    int CabeceraNumero;
    int CabeceraDistancia;
    int AvisoAntes;  // the dropped-point message: this text, the distance in mm, the next one
    int AvisoDespues;
    std::vector<std::pair<const char*, int>> Cajas;
    std::vector<int> Orden;  // the boxes' order on the form, as record positions
};

class TfrmPuntosTubo : public TfrmDatosBase {
    Q_OBJECT
public:
    TfrmPuntosTubo(const stTablaPuntos& tabla, std::unique_ptr<TListaPuntos> lista, TTubo* tubo,
                   const std::vector<TTubo*>& otros, bool* aceptado, QWidget* parent);

    QGroupBox* gbDistancias;
    QPushButton* cmdAddDistancia;
    QPushButton* cmdEliminar;
    TAdvStringGrid* sgDistancias;
    QGroupBox* gbVariables;
    // In record order.
    std::vector<TAdvCheckBox*> Cajas;

    void cmdAddDistanciaClick();
    void cmdEliminarClick();
    void sgDistanciasSelectCell(int col, int fila);
    void chkCheckBoxClick(TAdvCheckBox* caja);
    void ActualizarDistancias();

protected:
    void EscribirDatos() override;

private:
    const stTablaPuntos& tabla_;
    std::unique_ptr<TListaPuntos> lista_;
    TTubo* tubo_;
    bool varios_;
    bool enlazando_ = false;

    void AplicarVisibilidad();
};
