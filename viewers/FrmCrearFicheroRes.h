#pragma once
// The result-file export: chosen columns of the results viewer's tables written as new result
// files under headings of the user's choice, for the chosen file or for all of them, and the
// choice kept in templates (.plt).
#include <QDialog>
#include <string>
#include <vector>

#include "viewers/PlantillaResultados.h"
#include "viewers/TablaResultados.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QToolButton;

class TfrmCrearFicheroRes : public QDialog {
    Q_OBJECT
public:
    // tablas: the viewer's tables, which outlive this window; entradas: their entries as the
    // viewer's file choice shows them.
    TfrmCrearFicheroRes(const std::vector<stTablaResultados>& tablas, const std::vector<std::string>& entradas,
                        QWidget* owner = nullptr);

    QLabel* lblFicheros;
    QComboBox* cmbFicheros;
    QListWidget* lbOrigen;
    QPushButton *cmdPasarSel, *cmdPasarTodos;
    QTableWidget* vlDestino;
    QGroupBox *gbPlantillas, *gbArchivoRes;
    QToolButton *cmdLeerPlantilla, *cmdGuardarPlantilla, *cmdSalvarFichero;
    QRadioButton *rbFichSelec, *rbTodosFicheros;
    QPushButton* cmdAceptar;

    void cmbFicherosChange();
    void cmdPasarSelClick();
    void lbOrigenDblClick();
    void cmdPasarTodosClick();
    // The Del key on the destination list.
    void vlDestinoKeyDown();
    void cmdSalvarFicheroClick();
    void cmdGuardarPlantillaClick();
    void cmdLeerPlantillaClick();
    void cmdAceptarClick();

    // The destination rows as the list holds them.
    std::vector<stParCabecera> Destino() const;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void CrearControles();
    void PasarNombres(bool todos);
    bool EnDestino(const QString& nombre) const;
    void AnadirFila(const QString& nombre, const QString& cabecera);
    // The heading written for a column name: that of the first row with the name.
    std::string CabeceraDe(const std::string& nombre) const;
    bool CabecerasValidas() const;
    // Writes one file; false when the command must stop.
    bool EscribirFichero(std::size_t fichero);
    // Whether the file is one of the viewer's tables (by its path or as the same file).
    bool AbiertoEnVisor(const std::string& fichero) const;
    // The name the save dialog proposes for a file made from fuente: fuente's name followed by
    // "_1", "_2", ... before its extension, the first that names no file yet.
    std::string NombreNuevo(const std::string& fuente) const;

    const std::vector<stTablaResultados>& tablas_;
};
