#include <QTemporaryDir>
#include <QTreeWidgetItem>
#include <map>
#include <set>
#include <string>

#include "Entorno.h"
#include "Entradas.h"
#include "platform/DragTree.h"
#include "platform/Files.h"
#include "platform/SaveFile.h"
#include "platform/Text.h"
#include "shell/FrmCustomObjects.h"

using namespace platform;

namespace fuzz {

namespace {

void Comprobar(bool cierto, const char* que) { fuzz::Comprobar(cierto, "object library", que); }

// Reads the bytes as a folder tree: each step is an operation byte, a length byte and that
// many bytes of name. The name is taken as the file system's bytes, whatever they are; only
// '/' and NUL, which no name can hold, become '_', and "." and ".." get a '_' in front.
class Arbol {
public:
    Arbol(const std::uint8_t* datos, std::size_t tamano) : datos_(datos), tamano_(tamano) {}

    // At most 64 entries: a tree that size shows every fault a larger one would.
    bool Nombre(std::string& nombre)
    {
        if (pos_ + 2 > tamano_ || ++pasos_ > 64)
            return false;
        operacion_ = datos_[pos_];
        const std::size_t largo = std::min<std::size_t>(datos_[pos_ + 1], 200);
        pos_ += 2;
        nombre.assign(reinterpret_cast<const char*>(datos_ + pos_), std::min(largo, tamano_ - pos_));
        pos_ += nombre.size();
        for (char& c : nombre)
            if (c == '/' || c == '\0')
                c = '_';
        if (nombre.empty() || nombre == "." || nombre == "..")
            nombre.insert(0, "_");
        return true;
    }
    int Operacion() const { return operacion_ % 4; }

private:
    const std::uint8_t* datos_;
    std::size_t tamano_;
    std::size_t pos_ = 0;
    int pasos_ = 0;
    std::uint8_t operacion_ = 0;
};

bool EsObjeto(const std::string& nombre)
{
    return nombre.size() > 4 && nombre.front() != '.' && UpperCase(nombre.substr(nombre.size() - 4)) == ".PCS";
}

// Removes the tree by its bytes (Qt's own removal cannot reach names that are not UTF-8).
void Borrar(const std::string& carpeta)
{
    for (const DirEntry& e : ListDirectory(carpeta)) {
        const std::string ruta = carpeta + e.name;
        if (!DeleteFile(ruta))
            Borrar(ruta + "/");
    }
    RemoveDir(carpeta);
}

// The library window, one for every input.
TfrmCustomObjects* LaBiblioteca()
{
    static TfrmCustomObjects* biblioteca = new TfrmCustomObjects(nullptr);
    return biblioteca;
}

} // namespace

void PrepararBiblioteca()
{
    EntornoDesk entorno;
    LaBiblioteca();
}

int Biblioteca(const std::uint8_t* datos, std::size_t tamano)
{
    EntornoDesk entorno;  // the quiet UI driver answers every box
    TfrmCustomObjects* biblioteca = LaBiblioteca();
    QTemporaryDir temporal;
    const std::string raiz = PathFromQ(temporal.path()) + "/";

    // Builds the tree: operation 0 a group folder (the next files go in it), 1 a file, 2 an
    // object (the name with ".PCS" or ".pcs"), 3 a folder inside the current group.
    std::map<std::string, std::set<std::string>> esperado;  // group -> objects' files
    std::string grupo;
    Arbol arbol(datos, tamano);
    std::string nombre;
    while (arbol.Nombre(nombre)) {
        switch (arbol.Operacion()) {
        case 0:
            if (DirectoryExists(raiz + nombre) || CreateDir(raiz + nombre)) {
                grupo = nombre;
                if (nombre.front() != '.')
                    esperado[grupo];
            }
            break;
        case 3:
            if (!grupo.empty())
                CreateDir(raiz + grupo + "/" + nombre);
            break;
        default: {
            if (grupo.empty())
                break;
            if (arbol.Operacion() == 2)
                nombre += nombre.size() % 2 ? ".PCS" : ".pcs";
            const std::string fichero = raiz + grupo + "/" + nombre;
            if (DirectoryExists(fichero))
                break;
            SaveFile(fichero, nombre.data(), nombre.size(), Durability::WorkingFile);
            if (EsObjeto(nombre) && grupo.front() != '.')
                esperado[grupo].insert(fichero);
        }
        }
    }

    biblioteca->Directorio1 = raiz;
    biblioteca->Directorio2.clear();
    biblioteca->LlenarArboles();

    // Every group and object is listed, shown decoded, and named by its own bytes.
    const QTreeWidget* lista = biblioteca->Arbol(0);
    Comprobar(lista->topLevelItemCount() == static_cast<int>(esperado.size()), "a group is missing or extra");
    std::multiset<QString> gruposVistos, gruposEsperados;
    for (const auto& [g, objetos] : esperado)
        gruposEsperados.insert(PathToQ(g));
    std::set<std::string> listados, esperados;
    for (const auto& [g, objetos] : esperado)
        esperados.insert(objetos.begin(), objetos.end());
    for (int i = 0; i < lista->topLevelItemCount(); ++i) {
        QTreeWidgetItem* g = lista->topLevelItem(i);
        gruposVistos.insert(g->text(0));
        Comprobar(DragTree::ItemFile(g).empty(), "a group carries a file");
        for (int k = 0; k < g->childCount(); ++k) {
            QTreeWidgetItem* objeto = g->child(k);
            const std::string fichero = DragTree::ItemFile(objeto);
            Comprobar(FileExists(fichero), "an object names a file that is not there");
            Comprobar(PathToQ(ExtractFileName(fichero)).startsWith(objeto->text(0)), "an object shows another name");
            listados.insert(fichero);
            // An edit that leaves the caption as shown renames nothing.
            biblioteca->RenombrarObjeto(objeto, objeto->text(0));
            Comprobar(FileExists(fichero) && DragTree::ItemFile(objeto) == fichero, "a caption left as shown renamed the file");
        }
    }
    Comprobar(gruposVistos == gruposEsperados, "the groups shown are not the folders' names");
    Comprobar(listados == esperados, "the objects listed are not the group's object files");
    Borrar(raiz);
    return 0;
}

} // namespace fuzz
