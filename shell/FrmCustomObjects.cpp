#include "shell/FrmCustomObjects.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QStyle>
#include <QVBoxLayout>

#include "model/Objeto.h"
#include "platform/DragTree.h"
#include "platform/Exception.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/Paths.h"
#include "platform/Registry.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"
#include "shell/FrmDesk.h"
#include "shell/FrmPrincipal.h"

using namespace platform;

namespace {

// "This will overwrite the object ": the question before a desk's selection replaces an object.
constexpr int kPreguntaSobrescribir = 31550;
constexpr int kImagenGrupo = 0;
constexpr int kImagenObjeto = 1;
const char* const kExtension = ".PCS";
// The folder of a group, as the file system's bytes: its caption is only the name as shown.
constexpr int kRolCarpeta = Qt::UserRole + 2;

void Error(int mensaje) { MessageBox(LoadStr(mensaje), LoadStr(401), MB_ICONERROR | MB_TASKMODAL); }

// A name typed by the user becomes one entry of a folder: it may not climb out of the library
// nor name a folder of its own.
bool NombreValido(const QString& nombre)
{
    return !nombre.isEmpty() && nombre != "." && nombre != ".." && !nombre.contains('/') && !nombre.contains('\\');
}

// A name typed for a group or an object (the file system's bytes), or "" with the error box
// when it is not a valid name.
std::string NombreEntrada(const std::string& nombre)
{
    if (!NombreValido(PathToQ(nombre))) {
        Error(704);
        return {};
    }
    return nombre;
}

// Whether the group folder already holds an object of that name, whatever the case of its
// extension (the tree lists Bend.pcs and Bend.PCS alike as Bend).
bool ObjetoExiste(const std::string& grupo, const std::string& nombre)
{
    for (const DirEntry& f : ListDirectory(grupo))
        if (!f.isDir && f.name.size() == nombre.size() + 4 && f.name.compare(0, nombre.size(), nombre) == 0 &&
            UpperCase(f.name.substr(nombre.size())) == kExtension)
            return true;
    return false;
}

// The name of an object's file without its extension, as the file system's bytes.
std::string NombreObjeto(const std::string& fichero)
{
    const std::string nombre = ExtractFileName(fichero);
    return nombre.substr(0, nombre.size() - 4);
}

void PonerCarpeta(QTreeWidgetItem* grupo, const std::string& carpeta)
{
    grupo->setData(0, kRolCarpeta, QByteArray(carpeta.data(), qsizetype(carpeta.size())));
}

bool EsObjeto(const QTreeWidgetItem* item) { return item && !DragTree::ItemFile(item).empty(); }
bool EsGrupo(const QTreeWidgetItem* item) { return item && !item->parent(); }

// The folder of a group, ending in '/'.
std::string CarpetaGrupo(const QTreeWidgetItem* grupo)
{
    const QByteArray bytes = grupo->data(0, kRolCarpeta).toByteArray();
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

// The pictures of groups and objects: the style's folder and file.
QIcon Icono(int imagen)
{
    return QApplication::style()->standardIcon(imagen == kImagenGrupo ? QStyle::SP_DirIcon : QStyle::SP_FileIcon);
}

} // namespace

std::string TfrmCustomObjects::DirectorioDefecto(int indice)
{
    return UserDataDir() + (indice == 0 ? "library/" : "library2/");
}

TfrmCustomObjects::TfrmCustomObjects(TfrmPrincipal* owner) : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setWindowTitle(ToQ(LoadStr(600)));
    CrearControles();
    Registry registro;
    if (registro.OpenKey(TfrmPrincipal::kClaveRegistro, false)) {
        for (int i = 0; i < 2; ++i) {
            const std::string valor = "LibraryDir" + std::to_string(i + 1);
            Directorio(i) = registro.ValueExists(valor) ? registro.ReadPath(valor) : std::string();
        }
        registro.CloseKey();
    } else {
        Directorio1 = DirectorioDefecto(0);
        Directorio2 = DirectorioDefecto(1);
    }
    // The default folders are made when missing; any other folder is the user's to make.
    for (int i = 0; i < 2; ++i)
        if (Directorio(i) == DirectorioDefecto(i))
            ForceDirectories(Directorio(i));
    LlenarArboles();
    if (const QScreen* pantalla = QGuiApplication::primaryScreen()) {
        const QRect r = pantalla->geometry();
        const int ancho = r.width() / 5;
        resize(ancho, r.height() * 70 / 100);
        move(int(r.width() - ancho * 1.5), 154);
    }
}

void TfrmCustomObjects::CrearControles()
{
    Panel1 = CrearPanel(0, cmdCrear1, cmdCambiarDir1);
    Panel2 = CrearPanel(1, cmdCrear2, cmdCambiarDir2);
    StatusBar1 = new QLabel(this);
    StatusBar2 = new QLabel(this);
    Splitter1 = new QSplitter(Qt::Vertical, this);
    tvCustomObjects1 = new DragTree(Splitter1);
    tvCustomObjects2 = new DragTree(Splitter1);
    tvCustomObjects1->setObjectName("tvCustomObjects1");
    tvCustomObjects2->setObjectName("tvCustomObjects2");
    mnuCustomObjects1 = CrearMenu(0, mnuCambiarNombre1, mnuEliminar1, mnuCrearNuevoGrupo1);
    mnuCustomObjects2 = CrearMenu(1, mnuCambiarNombre2, mnuEliminar2, mnuCrearNuevoGrupo2);
    for (int i = 0; i < 2; ++i) {
        DragTree* arbol = Arbol(i);
        arbol->setHeaderHidden(true);
        arbol->setContextMenuPolicy(Qt::CustomContextMenu);
        arbol->setEditTriggers(QAbstractItemView::NoEditTriggers);
        arbol->OnDragOver = [this, i](DragSource* s, QTreeWidgetItem* item, bool& a) { ArbolDragOver(i, s, item, a); };
        arbol->OnDragDrop = [this, i](DragSource* s, QTreeWidgetItem* item) { ArbolDragDrop(i, s, item); };
        connect(arbol, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item) { ObjetoEditado(item); });
        connect(arbol, &QWidget::customContextMenuRequested, this, [this, i, arbol](const QPoint& p) {
            MenuPopup(i);
            Ui().PopupMenu(i == 0 ? mnuCustomObjects1 : mnuCustomObjects2, arbol->viewport()->mapToGlobal(p));
        });
        // The pop-up's Delete key, pressed in the tree (not in the editor of a caption).
        auto* suprimir = new QShortcut(QKeySequence(Qt::Key_Delete), arbol, nullptr, nullptr, Qt::WidgetShortcut);
        connect(suprimir, &QShortcut::activated, this, [this, i] { TeclaEliminar(i); });
    }
    Splitter1->setSizes({400, 160});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Panel1);
    layout->addWidget(StatusBar1);
    layout->addWidget(Splitter1, 1);
    layout->addWidget(StatusBar2);
    layout->addWidget(Panel2);
}

QWidget* TfrmCustomObjects::CrearPanel(int indice, QPushButton*& crear, QPushButton*& cambiar)
{
    auto* panel = new QWidget(this);
    crear = new QPushButton(ToQ(LoadStr(601)), panel);
    cambiar = new QPushButton(ToQ(LoadStr(606)), panel);
    crear->setObjectName(indice == 0 ? "cmdCrear1" : "cmdCrear2");
    cambiar->setObjectName(indice == 0 ? "cmdCambiarDir1" : "cmdCambiarDir2");
    connect(crear, &QPushButton::clicked, this, [this, indice] { CrearGrupo(indice); });
    connect(cambiar, &QPushButton::clicked, this, [this, indice] { CambiarDirectorio(indice); });
    auto* fila = new QHBoxLayout(panel);
    fila->setContentsMargins(2, 2, 2, 2);
    fila->addWidget(crear);
    fila->addWidget(cambiar);
    return panel;
}

QMenu* TfrmCustomObjects::CrearMenu(int indice, QAction*& renombrar, QAction*& eliminar, QAction*& crear)
{
    const std::string n = std::to_string(indice + 1);
    auto* menu = new QMenu(this);
    menu->setObjectName(QString::fromStdString("mnuCustomObjects" + n));
    renombrar = menu->addAction(ToQ(LoadStr(607)));
    eliminar = menu->addAction(ToQ(LoadStr(608)));
    crear = menu->addAction(ToQ(LoadStr(601)));
    renombrar->setObjectName(QString::fromStdString("mnuCambiarNombre" + n));
    eliminar->setObjectName(QString::fromStdString("mnuEliminar" + n));
    crear->setObjectName(QString::fromStdString("mnuCrearNuevoGrupo" + n));
    eliminar->setShortcut(QKeySequence(Qt::Key_Delete));
    connect(menu, &QMenu::aboutToShow, this, [this, indice] { MenuPopup(indice); });
    connect(renombrar, &QAction::triggered, this, [this, indice] { CambiarNombre(indice); });
    connect(eliminar, &QAction::triggered, this, [this, indice] { Eliminar(indice); });
    connect(crear, &QAction::triggered, this, [this, indice] { CrearGrupo(indice); });
    return menu;
}

void TfrmCustomObjects::LlenarArboles()
{
    LlenarArbol(0);
    LlenarArbol(1);
}

void TfrmCustomObjects::LlenarArbol(int indice)
{
    DragTree* arbol = Arbol(indice);
    const std::string& carpeta = Directorio(indice);
    const QSignalBlocker bloqueo(arbol);
    arbol->clear();
    (indice == 0 ? StatusBar1 : StatusBar2)->setText(PathToQ(carpeta));
    // Without its trailing separator, so that a file named as the folder is seen as a file.
    const FileStatus info = StatusOf(carpeta.size() > 1 && carpeta.back() == '/' ? carpeta.substr(0, carpeta.size() - 1) : carpeta);
    // A folder that is not there yet is an empty library; one that cannot be read is an error.
    const bool error = !carpeta.empty() && info.exists && (!info.isDir || !info.readable || !info.searchable);
    arbol->setEnabled(!error);
    QPalette paleta = arbol->palette();
    paleta.setColor(QPalette::Base, error ? QColor(128, 128, 128) : QColor(Qt::white));
    arbol->setPalette(paleta);
    if (error) {
        Error(9900);
        return;
    }
    if (carpeta.empty() || !info.exists)
        return;
    // Names are listed as the file system holds them and shown decoded; a byte that is not
    // valid UTF-8 shows as a replacement character, and the item keeps the bytes.
    for (const DirEntry& g : ListDirectory(carpeta)) {
        if (!g.isDir || g.Hidden())
            continue;
        auto* grupo = new QTreeWidgetItem(arbol, QStringList{PathToQ(g.name)});
        grupo->setIcon(0, Icono(kImagenGrupo));
        const std::string sub = carpeta + g.name + "/";
        PonerCarpeta(grupo, sub);
        for (const DirEntry& f : ListDirectory(sub)) {
            if (!f.isFile || f.Hidden() || f.name.size() < 4 || UpperCase(ExtractFileExt(f.name)) != kExtension)
                continue;
            auto* objeto = new QTreeWidgetItem(grupo, QStringList{PathToQ(NombreObjeto(f.name))});
            objeto->setIcon(0, Icono(kImagenObjeto));
            objeto->setFlags(objeto->flags() | Qt::ItemIsEditable);
            DragTree::SetItemFile(objeto, sub + f.name);
        }
    }
    arbol->expandAll();
}

std::string TfrmCustomObjects::SeleccionarDirectorio()
{
    std::string carpeta;
    if (!Ui().SelectDirectory(LoadStr(606), carpeta))
        return {};
    return carpeta;
}

void TfrmCustomObjects::CrearGrupo(int indice)
{
    std::string respuesta;
    if (!Ui().InputName(LoadStr(601), LoadStr(602), respuesta) || respuesta.empty())
        return;
    const std::string nombre = NombreEntrada(respuesta);
    if (nombre.empty())
        return;
    if (CreateDir(Directorio(indice) + nombre))
        LlenarArboles();
    else
        Error(700);
}

void TfrmCustomObjects::CambiarDirectorio(int indice)
{
    std::string carpeta = SeleccionarDirectorio();
    if (carpeta.empty())
        return;
    if (carpeta.back() != '/')
        carpeta += '/';
    Directorio(indice) = carpeta;
    LlenarArboles();
}

void TfrmCustomObjects::MenuPopup(int indice)
{
    const QTreeWidgetItem* item = Arbol(indice)->currentItem();
    QAction* renombrar = indice == 0 ? mnuCambiarNombre1 : mnuCambiarNombre2;
    QAction* eliminar = indice == 0 ? mnuEliminar1 : mnuEliminar2;
    renombrar->setVisible(EsObjeto(item));
    eliminar->setVisible(item != nullptr);
    eliminar->setEnabled(EsObjeto(item) || (EsGrupo(item) && item->childCount() == 0));
}

void TfrmCustomObjects::TeclaEliminar(int indice)
{
    // What the pop-up's Delete would do: nothing where the pop-up would not offer it.
    MenuPopup(indice);
    const QAction* eliminar = indice == 0 ? mnuEliminar1 : mnuEliminar2;
    if (eliminar->isVisible() && eliminar->isEnabled())
        Eliminar(indice);
}

void TfrmCustomObjects::CambiarNombre(int indice)
{
    DragTree* arbol = Arbol(indice);
    if (EsObjeto(arbol->currentItem()))
        arbol->editItem(arbol->currentItem());
}

void TfrmCustomObjects::ObjetoEditado(QTreeWidgetItem* item)
{
    if (EsObjeto(item))
        RenombrarObjeto(item, item->text(0));
}

bool TfrmCustomObjects::RenombrarObjeto(QTreeWidgetItem* item, const QString& nombre)
{
    const std::string viejo = DragTree::ItemFile(item);
    const QString captionVieja = PathToQ(NombreObjeto(viejo));
    // The caption as shown is the old name: a name whose bytes do not decode stays as it is.
    const std::string bytes = nombre == captionVieja ? NombreObjeto(viejo) : PathFromQ(nombre);
    const std::string nuevo = ExtractFilePath(viejo) + bytes + kExtension;
    bool hecho = false;
    if (!NombreValido(nombre)) {
        Error(704);
    } else if (nuevo != viejo && !ObjetoExiste(ExtractFilePath(viejo), bytes)) {
        hecho = RenameFile(viejo, nuevo);
    }
    const QSignalBlocker bloqueo(item->treeWidget());
    if (hecho)
        DragTree::SetItemFile(item, nuevo);
    item->setText(0, hecho ? nombre : captionVieja);
    return hecho;
}

void TfrmCustomObjects::Eliminar(int indice)
{
    DragTree* arbol = Arbol(indice);
    QTreeWidgetItem* item = arbol->currentItem();
    if (!item || arbol->Editing())
        return;
    if (EsObjeto(item)) {
        const std::string pregunta =
            LoadStr(609) + PathForMessage(NombreObjeto(DragTree::ItemFile(item))) + ". " + LoadStr(610);
        if (MessageBox(pregunta, LoadStr(311), MB_YESNO | MB_ICONWARNING | MB_TASKMODAL) != IDYES)
            return;
        if (DeleteFile(DragTree::ItemFile(item)))
            LlenarArboles();
        else
            Error(703);
        return;
    }
    if (RemoveDir(CarpetaGrupo(item)))
        LlenarArboles();
    else
        Error(702);
}

void TfrmCustomObjects::ArbolDragOver(int indice, DragSource* source, QTreeWidgetItem* item, bool& aceptar)
{
    aceptar = false;
    if (!item)
        return;
    if (const auto* objeto = dynamic_cast<const TObjeto*>(source)) {
        aceptar = objeto->Seleccionado;
        return;
    }
    // An object of this same tree onto one of its groups.
    aceptar = source == Arbol(indice) && EsObjeto(Arbol(indice)->currentItem()) && EsGrupo(item);
}

void TfrmCustomObjects::ArbolDragDrop(int indice, DragSource* source, QTreeWidgetItem* item)
{
    if (!dynamic_cast<TObjeto*>(source)) {
        MoverObjeto(Arbol(indice)->currentItem(), item);
        return;
    }
    if (EsObjeto(item)) {
        // The question names the object it would replace, and Return answers No.
        const std::string pregunta = LoadStr(kPreguntaSobrescribir) +
                                     PathForMessage(NombreObjeto(DragTree::ItemFile(item))) + ". " + LoadStr(610);
        if (MessageBox(pregunta, LoadStr(311), MB_YESNO | MB_DEFBUTTON2 | MB_ICONWARNING | MB_TASKMODAL) == IDYES)
            GuardarObjeto(source, DragTree::ItemFile(item));
        return;
    }
    std::string respuesta = "unnamed";
    if (!Ui().InputName(LoadStr(603), LoadStr(604), respuesta) || respuesta.empty())
        return;
    const std::string nombre = NombreEntrada(respuesta);
    if (nombre.empty())
        return;
    const std::string grupo = CarpetaGrupo(item);
    const std::string fichero = grupo + nombre + kExtension;
    if (ObjetoExiste(grupo, nombre)) {
        Error(701);
        return;
    }
    GuardarObjeto(source, fichero);
}

void TfrmCustomObjects::GuardarObjeto(DragSource* source, const std::string& fichero)
{
    auto* desk = dynamic_cast<TfrmDesk*>(static_cast<TObjeto*>(source)->ObtenerDesk());
    if (!desk)
        return;
    try {
        desk->GuardarObjetoBiblioteca(fichero);
    } catch (const Exception&) {
        // The atomic writer left any old object as it was.
        Error(9900);
        LlenarArboles();
    }
}

void TfrmCustomObjects::MoverObjeto(QTreeWidgetItem* objeto, QTreeWidgetItem* grupo)
{
    const std::string viejo = DragTree::ItemFile(objeto);
    const std::string carpeta = CarpetaGrupo(grupo);
    const std::string nuevo = carpeta + NombreObjeto(viejo) + kExtension;
    if (nuevo == viejo || ObjetoExiste(carpeta, NombreObjeto(viejo)))
        return;
    if (RenameFile(viejo, nuevo))
        LlenarArboles();
}

void TfrmCustomObjects::FormClose()
{
    Registry registro;
    if (registro.OpenKey(TfrmPrincipal::kClaveRegistro, true)) {
        registro.WritePath("LibraryDir1", Directorio1);
        registro.WritePath("LibraryDir2", Directorio2);
        registro.CloseKey();
    }
    hide();
}

void TfrmCustomObjects::closeEvent(QCloseEvent* event)
{
    FormClose();
    event->ignore();
}
