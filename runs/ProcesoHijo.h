#pragma once
// TProcesoHijo: the child process of a start (the run's holder, or its solver alone), with its
// standard output read as it comes and its end heard through a descriptor of the process. The
// child is a forked copy of the program, never one that runs in the program's own memory as
// vfork does (Qt's processes do, and hold the thread that starts them until the child runs its
// program): whatever the child meets before its program runs (a program on a folder that does
// not answer, a child stopped there), the window's thread goes on and waits for it a bounded
// time.
#include <QIODevice>
#include <QByteArray>
#include <functional>
#include <string>
#include <sys/types.h>

class QSocketNotifier;
class QTimer;

class TProcesoHijo : public QIODevice {
    Q_OBJECT
public:
    // How long a start waits for its child to run its program, in milliseconds (the tests
    // shorten it).
    static constexpr int kEsperaEjecucionMs = 10000;
    static int EsperaEjecucionMs;
    // Called in the child just before it runs its program, when set: only what a forked child
    // of a program with threads may call (the tests hold the child there).
    using TEnHijo = void (*)();
    static TEnHijo AntesDeEjecutar;

    explicit TProcesoHijo(QObject* parent = nullptr);
    ~TProcesoHijo() override;

    // Makes the child: its standard input and error are the null device, its standard output a
    // pipe the program reads; it runs preparar (which may call only what a forked child of a
    // program with threads may, and may end the child with _exit) and then the program argv[0]
    // with argv and envp. Gives why the child could not be made, in the system's words ("" when
    // it was). Its output and end are heard once Seguir is called.
    std::string Arrancar(char** argv, char** envp, const std::function<void()>& preparar);
    // Waits at most limiteMs for the child to run its program, the window going on meanwhile
    // (user input aside). True once it runs; false with error: why it could not (the system's
    // error number), or ETIMEDOUT when it had not within the limit (it is left as it is).
    bool EsperarEjecucion(int limiteMs, int& error);
    // From then on what the child prints (readyRead) and its end (Acabado) are heard.
    void Seguir();

    // The child has not ended (or its end has not been heard yet).
    bool EnMarcha() const { return pid_ > 0 && !acabado_; }
    pid_t Pid() const { return pid_; }
    // How it ended: by a signal (Codigo is its number) or by itself (Codigo is its exit status).
    bool PorSenal() const { return porSenal_; }
    int Codigo() const { return codigo_; }
    // Sends it SIGKILL.
    void Matar();
    // Waits at most ms for its end; true once it has ended (Acabado is then emitted).
    bool EsperarFin(int ms);
    // Waits at most ms for output and takes what there is; true when some came.
    bool EsperarSalida(int ms);
    // What it prints from now on goes nowhere (a write fails); what was read and not taken goes.
    void CerrarSalida();

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

signals:
    // The child has ended; what it had printed was read before.
    void Acabado();

protected:
    qint64 readData(char* datos, qint64 maximo) override;
    qint64 writeData(const char* datos, qint64 largo) override;

private:
    // Reads what waits in the pipe now; true when something came.
    bool LeerTuberia();
    void CerrarTuberia();
    // Takes the child's end when it has come; true when it has. avisar: what it printed is read
    // first, and Acabado is emitted.
    bool Recoger(bool avisar);
    // Reads the child's word on its program without waiting; true once it is whole or the pipe
    // closed, with error (0: the program runs).
    bool LeerAviso(int& error);
    void CerrarAviso();

    pid_t pid_ = 0;
    int pidfd_ = -1, salida_ = -1, aviso_ = -1;
    bool acabado_ = false, porSenal_ = false, seguido_ = false;
    int codigo_ = 0;
    // The child's word on its program: the error number it wrote, as far as it came.
    int errorAviso_ = 0;
    std::size_t leidoAviso_ = 0;
    // What was read and not yet taken, from inicio_ on.
    QByteArray leido_;
    qsizetype inicio_ = 0;
    QSocketNotifier *notificadorSalida_ = nullptr, *notificadorFin_ = nullptr;
    // Without a process descriptor (an old system), the end is looked for at intervals.
    QTimer* sondeo_ = nullptr;
};
