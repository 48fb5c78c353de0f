#pragma once
// The port's data: its six lengths, in millimetres, for one port or several, and, when a
// single port is edited, its table of discharge coefficients by opening with its LUM file.
// OK reports acceptance when it changed a port's data or the table was grown or shrunk.
#include <memory>
#include <vector>

#include "dialogs/data/DialogoDatos.h"
#include "dialogs/data/ListaCoefDescarga.h"
#include "model/Lumbrera.h"
#include "widgets/PageControl.h"

class TfrmDefinirDatosLumbrera : public TfrmDatosBase {
    Q_OBJECT
public:
    TfrmDefinirDatosLumbrera(TLumbrera* lumbrera, bool* aceptado, const std::vector<TLumbrera*>& otras,
                             QWidget* parent = nullptr);
    ~TfrmDefinirDatosLumbrera() override;

    TPageControl* PageControl1;
    QWidget* tsDatos;
    QWidget* tsCoefDescarga;
    TAdvStringGrid* sgDatos;
    QGroupBox* gbCoefDescarga;
    TAdvStringGrid* sgCoefDescarga;

    void cmdAddCoefDescargaClick() { lista_->Agregar(); }
    void cmdEliminarClick() { lista_->Eliminar(); }
    void cmdLeerFicheroClick() { lista_->Leer(); }
    void cmdSalvarFicheroClick() { lista_->Salvar(); }
    TListaCoefDescarga& Lista() { return *lista_; }

protected:
    void EscribirDatos() override;

private:
    TLumbrera* lumbrera_;
    std::vector<stCoefDescargaLumbrera> coefDescarga_;
    std::unique_ptr<TListaCoefDescarga> lista_;
};

// Opens the dialog on the port and the other selected ports; true when accepted.
bool DefinirDatos(TLumbrera* lumbrera, const std::vector<TLumbrera*>& otras, QWidget* padre = nullptr);
