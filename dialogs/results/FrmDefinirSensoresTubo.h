#pragma once
// The pipe's sensor positions. With one pipe the user adds, removes and places positions on a
// working copy and sets the sixteen variables of one position at a time; OK keeps the
// positions with at least one activated variable and tells of each one dropped. With several
// pipes the positions cannot change, and each changed cell of the variables grid is written at
// once into the same variable of every position of every selected pipe; Cancel then puts every
// pipe's positions back as they were when the dialog opened.
#include <QGroupBox>
#include <QPushButton>
#include <vector>

#include "dialogs/results/RejillaSensores.h"
#include "model/Tubo.h"

class TfrmDefinirSensoresTubo : public TfrmDatosBase {
    Q_OBJECT
public:
    TfrmDefinirSensoresTubo(TTubo* tubo, const std::vector<TTubo*>& otros, bool* aceptado, QWidget* parent = nullptr);

    QGroupBox* gbDistancia;
    QPushButton* cmdAddDistancia;
    QPushButton* cmdEliminar;
    TAdvStringGrid* sgDistancias;
    QGroupBox* gbVariables;
    TAdvStringGrid* sgSensores;

    void cmdAddDistanciaClick();
    void cmdEliminarClick();
    void sgDistanciasSelectCell(int col, int fila);
    void sgSensoresExitCell();
    void RellenarDistancias();
    void reject() override;

protected:
    void EscribirDatos() override;

private:
    TTubo* tubo_;
    std::vector<TTubo*> tubos_;  // several-pipe mode: every edited pipe, the clicked one first
    std::vector<std::vector<stSensoresTubo>> antes_;  // their positions at opening
    std::vector<stSensoresTubo> CopiaSensores;
    bool varios_;
    stSensoresTubo suelta_{};  // what the variables grid holds while the working copy moves

    void EnlazarPosicion(int posicion);
    void Soltar();
    void AplicarVisibilidad();
};

bool DefinirSensores(TTubo* tubo, const std::vector<TTubo*>& otros, QWidget* padre = nullptr);
