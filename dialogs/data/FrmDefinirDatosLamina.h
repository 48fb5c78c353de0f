#pragma once
// The reed valve's data: the model type with the data grid of the chosen model (0D none, 1D or
// 2D), the discharge-coefficient settings, and, when a single valve is edited, its lists of
// inlet and outlet discharge coefficients with their CL files. Only the grid of the model
// chosen on OK is committed. OK reports acceptance when it changed a valve's data or a list
// was grown or shrunk.
#include <memory>
#include <vector>

#include "dialogs/data/DialogoDatos.h"
#include "dialogs/data/ListaCoefDescarga.h"
#include "model/Lamina.h"
#include "widgets/PageControl.h"

class QGroupBox;

// One discharge coefficient of a reed valve list, as the list grid edits it.
struct stCdLamina {
    float Cd = 0;
};

class TfrmDefinirDatosLamina : public TfrmDatosBase {
    Q_OBJECT
public:
    TfrmDefinirDatosLamina(TLamina* lamina, bool* aceptado, const std::vector<TLamina*>& otras,
                           QWidget* parent = nullptr);
    ~TfrmDefinirDatosLamina() override;

    TPageControl* PageControl1;
    QWidget* tsDatos;
    QWidget* tsCoefDescarga;
    TAdvStringGrid* sgDatos;
    TAdvStringGrid* sgDatos1D;
    TAdvStringGrid* sgDatos2D;
    TAdvStringGrid* sgDatosCds;
    QGroupBox* gbCoefDescarga;
    TAdvStringGrid* sgCdsEntrantes;
    TAdvStringGrid* sgCdsSalientes;

    // Model switching: the grid of the model the model-type list shows, with its memo; with a
    // single valve its row 1 selected.
    void sgDatosExitCell(TAdvStringGrid* sg);

    void cmdLeerFicheroCdEntranteClick() { entrantes_->Leer(); }
    void cmdSalvarFicheroCdEntranteClick() { entrantes_->Salvar(); }
    void cmdEliminarCdEntranteClick() { entrantes_->Eliminar(); }
    void cmdAddCdEntranteClick() { entrantes_->Agregar(); }
    void cmdLeerFicheroCdSalienteClick() { salientes_->Leer(); }
    void cmdSalvarFicheroCdSalienteClick() { salientes_->Salvar(); }
    void cmdEliminarCdSalienteClick() { salientes_->Eliminar(); }
    void cmdAddCdSalienteClick() { salientes_->Agregar(); }

    TListaCoefDescarga& Entrantes() { return *entrantes_; }
    TListaCoefDescarga& Salientes() { return *salientes_; }

protected:
    // The model grid of the chosen model, the coefficient settings and the two lists.
    void EscribirDatos() override;

private:
    TLamina* lamina_;
    bool hayOtras_;
    std::vector<stCdLamina> cdsEntrantes_;
    std::vector<stCdLamina> cdsSalientes_;
    std::unique_ptr<TListaCoefDescarga> entrantes_;
    std::unique_ptr<TListaCoefDescarga> salientes_;

    void MostrarModelo(TAdvStringGrid* sg, bool visible);
    std::unique_ptr<TListaCoefDescarga> NuevaLista(std::vector<stCdLamina>& cds, int cabecera, const stRangoValido& rango);
};

// Opens the dialog on the valve and the other selected reed valves; true when accepted.
bool DefinirDatos(TLamina* lamina, const std::vector<TLamina*>& otras, QWidget* padre = nullptr);
