#pragma once
// TfrmCrearEstudioParam: the parametric study window of one desk. It lists every element
// property marked for parametric studies, one row each, with one value per case; the number of
// cases is the same for all of them, and case k gives every included property its k-th value.
// Two assistants fill many values at once (a constant value, and interpolation in a table
// read from a file); the generate command writes one solver case per case and, on request,
// a run group file that the desk opens in a run-control window once the window has closed.
#include <QDialog>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "runs/FrmDefinirInfoEstudioParam.h"
#include "runs/TablaInterpolacion.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QToolButton;
class QWidget;
class TAdvStringGrid;
class TDestinoEstudio;
class TObjeto;
struct stVarEstParametricoBase;

class TfrmCrearEstudioParam : public QDialog {
    Q_OBJECT
public:
    // Columns of the grid.
    enum { kColTipo, kColNumero, kColPropiedad, kColValorActual, kColIncluir, kColPrimerCaso };

    // ficheroDatos: the desk's case file name (its folder is the working folder); the names of
    // the run group files written go into ficherosGrupo.
    TfrmCrearEstudioParam(QWidget* propietario, TDestinoEstudio& destino, const std::string& ficheroDatos,
                          std::set<std::string>& ficherosGrupo, const std::vector<TObjeto*>& objetos);
    ~TfrmCrearEstudioParam() override;

    // Controls.
    QLabel* lblNumEjecs;
    QLineEdit* txtNumEjecs;
    QSpinBox* udNumEjecs;
    QToolButton* cmdCrearArchivoVETRA;
    QWidget* tbSuperior;
    TAdvStringGrid* sgSeleccion;
    QWidget* tbInferior;
    QLabel *lblTipo, *lblVariable, *lblEtiqueta, *lblEjec, *lblAsistente;
    QComboBox *cbTipo, *cbVariable, *cbEtiqueta, *cbEjec;
    QToolButton *cmdAsistenteValorCte, *cmdAsistenteFichInterpolacion;
    QWidget* tbAsistenteValorCte;
    QLabel* lblValor;
    QComboBox* cbValor;
    QPushButton* cmdAplicarValorCte;
    QWidget* tbAsistenteFichInterpolacion;
    QLabel *lblEjeX, *lblEjeY, *lblFichInterpolacion;
    QComboBox *cmbEjeX, *cmbEjeY;
    QLineEdit* txtFichInterpolacion;
    QPushButton *cmdSelecFichInterpolacion, *cmdAplicarFichInterpolado;

    // Handlers.
    void udNumEjecsClick();
    void txtNumEjecsExit();
    void sgSeleccionExitCell();
    void cbTipoChange();
    void cbVariableChange();
    void cbEtiquetaChange();
    void cmdAsistenteValorCteClick();
    void cmdAplicarValorCteClick();
    void cmdCrearArchivoVETRAClick();
    void cmdSelecFichInterpolacionClick();
    void cmbEjeXChange();
    void cmdAplicarFichInterpoladoClick();
    void FormClose();
    // Esc and the close box close the window through FormClose.
    void reject() override;

    // Reads the interpolation table; shows the reader's boxes on failure.
    void LeerFicheroInterpolacion(const std::string& fichero);
    // The interpolated value's text; none when it cannot be had, and then why in error.
    std::optional<std::string> Interpolar(const std::string& x, const std::string& y, std::string& error);
    // The interpolation's refusal lists the cases that kept their value.
    static constexpr int kMensajeValoresConservados = 31023;

    // The study's state (the generate command and the output settings work on it).
    std::vector<stVarEstParametricoBase*> VariablesEstudio;
    std::string NombreProyecto;
    std::vector<std::string> NombresCasos;
    std::vector<std::string> FicherosSalida;
    std::string FicheroExe;
    std::string DirTrabajo;
    bool CrearArchivosPCS = false;
    bool CrearSubdirectorios = false;
    TTablaInterpolacion TablaInterpolacion;

    int NumeroCasos() const;
    // Whether row r's Include cell shows "Yes".
    bool Incluida(int fila) const;

private:
    void CrearControles();
    void PonerTextos();
    void RellenarRejilla();
    void AjustarColumnas();
    void EscribirFilaValores(int fila);
    void RellenarCasos();
    void RellenarEtiquetas();
    void RellenarEjes();
    // Filters of the assistants.
    bool PasaTipoYPropiedad(const stVarEstParametricoBase* v) const;
    bool PasaEtiqueta(const stVarEstParametricoBase* v) const;
    bool PasaCaso(int indice) const;
    // Sets the box to its "All" item, enabled or not.
    static void ATodos(QComboBox* caja, bool habilitada);
    // A value an assistant left as it was: its variable, its index and why.
    struct stValorRechazado {
        stVarEstParametricoBase* Variable;
        int Indice;
        std::string Motivo;
    };
    // Gives a variable's index the assistant's value; false when it has none (and why, in the
    // text). A value a float cannot hold raises EConvertError and leaves the index as it was.
    using TValorAsistente = std::function<bool(stVarEstParametricoBase*, int, std::string&)>;
    // Applies valor to every included, filtered value and shows it; the values it could not
    // give, or that a float cannot hold, keep what they were and are returned.
    std::vector<stValorRechazado> AplicarAsistente(bool conEtiqueta, const TValorAsistente& valor);
    // The working folder for the folder the output settings hold: that folder, else the
    // project's folder, else the user's home folder; with a final '/'.
    std::string CarpetaTrabajo(const std::string& carpeta) const;
    // The texts of the directory the cases go to, and of case k's files.
    std::string DirectorioCaso(int k) const;
    // Why the study cannot write the files the output settings name: two of them one file, or
    // one the open project's own ("" when it can).
    std::string ComprobarSalidas(const stSalidasEstudio& salidas);
    // Why the values of the included variables cannot all be written (a value that is no float of
    // full precision, held or as the case file writes it, from a project saved by an older
    // program: each named by its case and variable), or "".
    std::string ValoresNoEscribibles(int casos);
    // Generation of one case: values, data-type ids, files; false when a file was not written.
    // A case whose case file was not written gets no project file.
    bool GenerarCaso(int k);
    void AsignarIdsTipo();
    void RestaurarVariables();
    // Offers the run group file of the cases written (numbered from 1).
    void OfrecerFicheroGrupo(const std::vector<int>& escritos);

    TDestinoEstudio& destino_;
    // The element of each study variable, in the same order.
    std::vector<TObjeto*> duenos_;
    std::string ficheroDatos_;
    std::set<std::string>& ficherosGrupo_;
    const std::vector<TObjeto*>& objetos_;
    QButtonGroup* grupoAsistentes_ = nullptr;
    // Whether a study value or an Include flag changed (both are saved in the project).
    bool cambiado_ = false;
};
