/*
 * Gives a point table group its own file format. Montar puts this class's read and save in place
 * of the group's, and these choose a file and pass it to leer_ or escribir_. The caller's flag is
 * raised through Cambiado for points added or deleted, and in LeerFichero for a file taken.
 */
#include "dialogs/data/ListaCoefDescarga.h"

#include <QGroupBox>
#include <QPushButton>

#include "platform/Messages.h"

using namespace platform;

void TListaCoefDescarga::Montar()
{
    grupo_.Grupo->setFlat(true);
    grupo_.Cambiado = [this] { *aceptado_ = true; };
    // The group's own read and save use point files without a count: these lists have theirs.
    for (QPushButton* b : {grupo_.cmdLeer, grupo_.cmdSalvar})
        QObject::disconnect(b, &QPushButton::clicked, nullptr, nullptr);
    // These must come after the disconnect, which drops every receiver of clicked and would remove
    // them too.
    QObject::connect(grupo_.cmdLeer, &QPushButton::clicked, grupo_.Grupo, [this] { Leer(); });
    QObject::connect(grupo_.cmdSalvar, &QPushButton::clicked, grupo_.Grupo, [this] { Salvar(); });
}

FileDialogRequest TListaCoefDescarga::Peticion(int titulo) const
{
    FileDialogRequest peticion;
    peticion.title = LoadStr(titulo);
    peticion.defaultExtension = fichero_.Extension;
    peticion.filter = LoadStr(fichero_.Filtro);
    return peticion;
}

bool TListaCoefDescarga::Leer()
{
    std::vector<std::string> ficheros;
    if (!OpenFileDialog(Peticion(fichero_.TituloAbrir), ficheros) || ficheros.empty()) {
        grupo_.Tabla().Reconstruir();
        return false;
    }
    return LeerFichero(ficheros.front());
}

bool TListaCoefDescarga::Salvar()
{
    std::string fichero;
    return SaveFileDialog(Peticion(fichero_.TituloSalvar), fichero) && SalvarFichero(fichero);
}

bool TListaCoefDescarga::LeerFichero(const std::string& fichero)
{
    if (!leer_(fichero))
        return false;
    *aceptado_ = true;
    return true;
}

bool TListaCoefDescarga::SalvarFichero(const std::string& fichero)
{
    // Values still being typed are committed first, because the writer takes the list and not the
    // grid.
    grupo_.Tabla().Confirmar();
    return escribir_(fichero);
}
