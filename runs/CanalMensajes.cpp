#include "runs/CanalMensajes.h"

#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Distinguishes the sockets of one program.
std::atomic<unsigned> contadorSockets{0};

// The folder at the path is ours and closed to others, or is made so; false when it cannot be.
bool CarpetaPropia(const std::string& carpeta)
{
    if (mkdir(carpeta.c_str(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat st{};
    if (lstat(carpeta.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != getuid())
        return false;
    if ((st.st_mode & 0777) != 0700 && chmod(carpeta.c_str(), 0700) != 0)
        return false;
    return true;
}

} // namespace

TCanalMensajes::TCanalMensajes(TManejador manejador, QObject* parent)
    : QObject(parent), manejador_(std::move(manejador))
{
}

TCanalMensajes::~TCanalMensajes() { Cerrar(); }

std::string TCanalMensajes::CarpetaSockets()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    std::string carpeta;
    if (!runtime.isEmpty())
        carpeta = runtime.toStdString() + "/quarix";
    else
        carpeta = QFile::encodeName(QDir::tempPath()).toStdString() + "/quarix-" + std::to_string(getuid());
    return CarpetaPropia(carpeta) ? carpeta : std::string();
}

bool TCanalMensajes::Crear()
{
    Cerrar();
    const std::string carpeta = CarpetaSockets();
    if (carpeta.empty())
        return false;
    const std::string ruta = carpeta + "/pipe" + std::to_string(getpid()) + "-" + std::to_string(++contadorSockets);
    sockaddr_un direccion{};
    if (ruta.size() >= sizeof(direccion.sun_path))
        return false;
    direccion.sun_family = AF_UNIX;
    std::memcpy(direccion.sun_path, ruta.c_str(), ruta.size() + 1);
    escucha_ = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (escucha_ < 0)
        return false;
    unlink(ruta.c_str());
    if (bind(escucha_, reinterpret_cast<sockaddr*>(&direccion), sizeof(direccion)) != 0) {
        Cerrar();
        return false;
    }
    ruta_ = ruta;
    if (listen(escucha_, 4) != 0) {
        Cerrar();
        return false;
    }
    notificadorEscucha_ = new QSocketNotifier(escucha_, QSocketNotifier::Read, this);
    notificadorEscucha_->setEnabled(false);
    connect(notificadorEscucha_, &QSocketNotifier::activated, this, &TCanalMensajes::Aceptar);
    return true;
}

void TCanalMensajes::AsignarProceso(pid_t pid)
{
    pid_ = pid;
    if (notificadorEscucha_)
        notificadorEscucha_->setEnabled(true);
}

void TCanalMensajes::Aceptar()
{
    for (;;) {
        const int s = accept4(escucha_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (s < 0)
            return;
        ucred credenciales{};
        socklen_t tam = sizeof(credenciales);
        const bool propio = getsockopt(s, SOL_SOCKET, SO_PEERCRED, &credenciales, &tam) == 0 &&
                            credenciales.uid == getuid() && pid_ > 0 && credenciales.pid == pid_;
        if (!propio) {
            close(s);
            continue;
        }
        // One peer only: listening ends and the name goes.
        delete notificadorEscucha_;
        notificadorEscucha_ = nullptr;
        close(escucha_);
        escucha_ = -1;
        QuitarFichero();
        conexion_ = s;
        notificadorConexion_ = new QSocketNotifier(conexion_, QSocketNotifier::Read, this);
        connect(notificadorConexion_, &QSocketNotifier::activated, this, &TCanalMensajes::Leer);
        return;
    }
}

void TCanalMensajes::LeerPendientes()
{
    if (escucha_ >= 0)
        Aceptar();
    if (conexion_ >= 0)
        Leer();
}

void TCanalMensajes::Leer()
{
    // Off while messages are applied, so that a nested event loop cannot read the next one.
    notificadorConexion_->setEnabled(false);
    const int conexion = conexion_;
    for (int leidos = 0; leidos < 256 && conexion_ == conexion; ++leidos) {
        char sonda;
        const ssize_t largo = recv(conexion_, &sonda, 1, MSG_PEEK | MSG_TRUNC | MSG_DONTWAIT);
        if (largo < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            break;
        if (largo <= 0) {
            // End of stream or an error: the reading ends without a word.
            Cerrar();
            return;
        }
        std::string mensaje(std::size_t(largo), '\0');
        const ssize_t n = recv(conexion_, mensaje.data(), mensaje.size(), MSG_DONTWAIT);
        if (n < 0) {
            Cerrar();
            return;
        }
        mensaje.resize(std::size_t(n));
        // A message longer than the largest arrives as consecutive messages of that size.
        for (std::size_t desde = 0; desde < mensaje.size() || desde == 0; desde += kTamMensaje) {
            if (!manejador_(mensaje.substr(desde, kTamMensaje))) {
                Cerrar();
                return;
            }
            if (conexion_ != conexion)
                return;
        }
    }
    if (notificadorConexion_)
        notificadorConexion_->setEnabled(true);
}

void TCanalMensajes::QuitarFichero()
{
    if (!ruta_.empty())
        unlink(ruta_.c_str());
    ruta_.clear();
}

void TCanalMensajes::Cerrar()
{
    delete notificadorEscucha_;
    notificadorEscucha_ = nullptr;
    if (notificadorConexion_) {
        notificadorConexion_->setEnabled(false);
        notificadorConexion_->deleteLater();
        notificadorConexion_ = nullptr;
    }
    if (escucha_ >= 0)
        close(escucha_);
    if (conexion_ >= 0)
        close(conexion_);
    escucha_ = conexion_ = -1;
    QuitarFichero();
}
