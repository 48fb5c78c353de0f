#pragma once
// TfrmCustomObjects: the object library, two folders of reusable pieces of network shown as
// two-level trees. The subfolders of a library folder are its groups, the project streams
// (.PCS, any case) inside a group its objects. The user stores a desk's selection as an object
// by dragging one of the selected elements onto a group (or onto an object to replace it),
// places an object by dragging it onto a desk, and creates, renames, moves and deletes groups
// and objects.
#include <QWidget>
#include <string>

class QLabel;
class QMenu;
class QPushButton;
class QSplitter;
class QTreeWidgetItem;
class TfrmPrincipal;

namespace platform {
class DragSource;
class DragTree;
}

class TfrmCustomObjects : public QWidget {
    Q_OBJECT
public:
    explicit TfrmCustomObjects(TfrmPrincipal* owner);

    // The library folders, as the file system's bytes, each ending in '/'.
    std::string Directorio1, Directorio2;

    QWidget *Panel1, *Panel2;
    QPushButton *cmdCrear1, *cmdCambiarDir1, *cmdCrear2, *cmdCambiarDir2;
    QLabel *StatusBar1, *StatusBar2;
    platform::DragTree *tvCustomObjects1, *tvCustomObjects2;
    QSplitter* Splitter1;
    QMenu *mnuCustomObjects1, *mnuCustomObjects2;
    QAction *mnuCambiarNombre1, *mnuEliminar1, *mnuCrearNuevoGrupo1;
    QAction *mnuCambiarNombre2, *mnuEliminar2, *mnuCrearNuevoGrupo2;

    // Refills both trees from disk.
    void LlenarArboles();
    // The system's folder browser; "" when nothing was chosen.
    std::string SeleccionarDirectorio();
    // Writes the folders to the settings; the window hides.
    void FormClose();

    // The commands of library 1 (indice 0) and 2 (indice 1): the buttons, the pop-up entries
    // and the handlers of its tree.
    void CrearGrupo(int indice);
    void CambiarDirectorio(int indice);
    void CambiarNombre(int indice);
    void Eliminar(int indice);
    // The Delete key in a tree: the pop-up's Delete, when the pop-up would offer it enabled.
    void TeclaEliminar(int indice);
    void MenuPopup(int indice);
    void ArbolDragOver(int indice, platform::DragSource* source, QTreeWidgetItem* item, bool& aceptar);
    void ArbolDragDrop(int indice, platform::DragSource* source, QTreeWidgetItem* item);
    // The end of an in-place rename: renames the object's file; returns whether it did. On a
    // refusal the caption goes back to the old name.
    bool RenombrarObjeto(QTreeWidgetItem* item, const QString& nombre);

    platform::DragTree* Arbol(int indice) const { return indice == 0 ? tvCustomObjects1 : tvCustomObjects2; }
    std::string& Directorio(int indice) { return indice == 0 ? Directorio1 : Directorio2; }
    // The default folders, in the per-user data folder.
    static std::string DirectorioDefecto(int indice);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CrearControles();
    QWidget* CrearPanel(int indice, QPushButton*& crear, QPushButton*& cambiar);
    QMenu* CrearMenu(int indice, QAction*& renombrar, QAction*& eliminar, QAction*& crear);
    void LlenarArbol(int indice);
    int IndiceDe(const platform::DragTree* arbol) const { return arbol == tvCustomObjects1 ? 0 : 1; }
    void GuardarObjeto(platform::DragSource* source, const std::string& fichero);
    void MoverObjeto(QTreeWidgetItem* objeto, QTreeWidgetItem* grupo);
    void ObjetoEditado(QTreeWidgetItem* item);
};
