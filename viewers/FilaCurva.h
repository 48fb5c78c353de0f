#pragma once
// A row of a graph window's curve list: it owns its curve and destroys it with itself (which
// also takes the curve out of the run that feeds it).
#include <QTreeWidgetItem>

#include "model/Curva.h"

class TFilaCurva : public QTreeWidgetItem, public TItemCurva {
public:
    explicit TFilaCurva(TCurva* curva);
    ~TFilaCurva() override;
    TFilaCurva(const TFilaCurva&) = delete;
    TFilaCurva& operator=(const TFilaCurva&) = delete;

    TCurva* Curva() const { return curva_; }
    void AsignarIndiceImagen(int indice) override;
    int IndiceImagen() const { return imagen_; }

private:
    TCurva* curva_;
    int imagen_ = 0;
};
