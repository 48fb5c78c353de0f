#pragma once
// The pipe's mean-result and instantaneous-result dialogs (measuring points along the pipe)
// and their openers, which lay out the edited pipes when accepted.
#include <vector>

#include "dialogs/results/PuntosTubo.h"

class TfrmDefinirResMediosTubo : public TfrmPuntosTubo {
    Q_OBJECT
public:
    TfrmDefinirResMediosTubo(TTubo* tubo, const std::vector<TTubo*>& otros, bool* aceptado, QWidget* parent = nullptr);
};

class TfrmDefinirResInstantTubo : public TfrmPuntosTubo {
    Q_OBJECT
public:
    TfrmDefinirResInstantTubo(TTubo* tubo, const std::vector<TTubo*>& otros, bool* aceptado, QWidget* parent = nullptr);
};

bool DefinirResMedios(TTubo* tubo, const std::vector<TTubo*>& otros, QWidget* padre = nullptr);
bool DefinirResInstant(TTubo* tubo, const std::vector<TTubo*>& otros, QWidget* padre = nullptr);
