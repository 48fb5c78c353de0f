#pragma once
// The chooser of the graph window that new curves go to: a new window, whose name the user may
// edit, or one of the graph windows open in the document area, in the area's order.
#include <QDialog>
#include <vector>

class QLabel;
class QLineEdit;
class QMdiArea;
class QPushButton;
class QTreeWidget;
class TfrmGrafVectorResults;

class TfrmDefinirVentanaGrafica : public QDialog {
    Q_OBJECT
public:
    // ventana: the caller's pointer, set on OK; a row of the window it already names starts
    // selected. A new window joins area.
    TfrmDefinirVentanaGrafica(TfrmGrafVectorResults*& ventana, QMdiArea* area, QWidget* parent = nullptr);

    QTreeWidget* ListView1;
    QLabel* lblNombreVentana;
    QLineEdit* txtNombreVentana;
    QPushButton *cmdAceptar, *cmdCancelar;

    void cmdAceptarClick();
    void cmdCancelarClick();
    void ListView1DblClick();
    void ListView1Change();

    // The word a new window's proposed name starts with ("Graphic"): the message without the
    // blank it begins with, so that a graph's name, and the graph files that keep it, start with
    // no blank.
    static std::string PalabraVentana();
    // The number a caption gives the next proposed name: what follows the first "Graphic" that
    // starts the caption or follows a blank, read as an integer, 0 when it is not one; -1 when
    // the caption lacks the word.
    static long long NumeroDeVentana(const std::string& caption);

private:
    TfrmGrafVectorResults*& ventana_;
    QMdiArea* area_;
    std::vector<TfrmGrafVectorResults*> ventanas_;
};

// Shows the chooser; true when a window was chosen (or created), which ventana then names.
// Cancel leaves ventana as it was.
bool DefinirVentanaGrafica(TfrmGrafVectorResults*& ventana, QMdiArea* area, QWidget* parent = nullptr);
