#pragma once
// The results viewer: result tables of the solver (mean and instantaneous) read from files,
// columns chosen as X and Y turned into curves, and the curves sent to a graph window.
#include <QWidget>
#include <string>
#include <vector>

#include "viewers/ListaCurvasPropias.h"
#include "viewers/TablaResultados.h"

class QAction;
class QComboBox;
class QLabel;
class QMdiArea;
class QMenu;
class QToolButton;
class TCurva;

class TfrmGestorResInstant : public QWidget {
    Q_OBJECT
public:
    // Reads every file in order, then shows itself; new graph windows join area. The window
    // frees itself when closed, and at once (deleteLater, never shown) when files were named and
    // none of them could be read.
    TfrmGestorResInstant(const std::vector<std::string>& ficheros, QMdiArea* area, QWidget* owner = nullptr);
    ~TfrmGestorResInstant() override;

    QLabel *lblFicheros, *lblEjeX, *lblEjeY;
    QComboBox *cmbFicheros, *cmbEjeX, *cmbEjeY;
    QToolButton *cmdAbrirNewFich, *cmdAddCurva, *cmdDibujarCurvas, *cmdCrearFicheroRes;
    TListaCurvasPropias* ListView1;
    QMenu* mnuCurvas;
    QAction *mnuDefinirColor, *mnuEliminarCurva;

    // Reads one result file; on success its table joins the list, otherwise the user is told
    // why and nothing changes.
    void LeerFicheroResultados(const std::string& fichero);
    void cmdAbrirNewFichClick();
    void cmbFicherosChange();
    void cmdAddCurvaClick();
    void cmdDibujarCurvasClick();
    void cmdCrearFicheroResClick();
    void mnuEliminarCurvaClick();
    void mnuDefinirColorClick();
    void mnuCurvasPopup();

    const std::vector<stTablaResultados>& Tablas() const { return tablas_; }
    // The curve of a list row (still owned by the row).
    TCurva* CurvaDeFila(int fila) const;

private:
    void CrearControles();
    void RellenarFicheros();

    QMdiArea* area_;
    std::vector<stTablaResultados> tablas_;
};
