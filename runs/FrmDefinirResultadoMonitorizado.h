#pragma once
// TfrmDefinirResultadoMonitorizado: the dialog in which the user builds curves from pairs of
// columns of a run's result file and places them in a graph window, where the run then feeds
// them. A row of the curve list owns its curve until the curve is placed.
#include <QDialog>
#include <string>
#include <vector>

#include "viewers/ListaCurvasPropias.h"

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QMdiArea;
class QMenu;
class QPushButton;
class QToolButton;
class TCurva;
class TGestorCalculo;

class TfrmDefinirResultadoMonitorizado : public QDialog {
    Q_OBJECT
public:
    // curvas: the monitored set's curve list, which placed curves join; new graph windows join
    // area.
    TfrmDefinirResultadoMonitorizado(QWidget* propietario, const std::string& fichero, TGestorCalculo* gestor,
                                     std::vector<TCurva*>& curvas, const std::vector<std::string>& columnas,
                                     QMdiArea* area);
    ~TfrmDefinirResultadoMonitorizado() override;

    QComboBox *cmbEjeX, *cmbEjeY;
    QLabel *lblEjeX, *lblEjeY;
    TListaCurvasPropias* ListView1;
    QGroupBox* GroupBox1;
    QToolButton *cmdMonitorizarCurvas, *cmdAddCurva;
    QMenu* mnuCurvas;
    QAction *mnuEliminarCurva, *mnuDefinirColor;
    QPushButton *cmdAceptar, *cmdCancelar;

    void cmdAddCurvaClick();
    void cmdMonitorizarCurvasClick();
    void mnuEliminarCurvaClick();
    void mnuDefinirColorClick();
    void mnuCurvasPopup();
    void cmdAceptarClick();
    void cmdCancelarClick();

    // The curve of a list row, still owned by the row.
    TCurva* CurvaDeFila(int fila) const;

private:
    void CrearControles();

    QWidget* propietario_;
    std::string fichero_;
    TGestorCalculo* gestor_;
    std::vector<TCurva*>& curvas_;
    QMdiArea* area_;
};
