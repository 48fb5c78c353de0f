#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "Entradas.h"
#include "model/Curva.h"
#include "platform/Exception.h"
#include "runs/LectorResMonitorizados.h"

namespace fuzz {

namespace {

void Comprobar(bool cierto, const char* que)
{
    if (!cierto) {
        std::fprintf(stderr, "monitored results: %s\n", que);
        std::abort();
    }
}

// The file read whole on every update, each curve taking the rows it lacks, each row holding as
// many values as the header names: what the incremental reader must give. While the solver writes the file only the lines that a line
// break ends count; once it is cerrado, its last line counts too, unless it is half a row.
void ActualizarEntero(const std::string& bytes, const std::vector<TCurva*>& curvas, bool cerrado)
{
    // Views into the bytes, not copies: each update splits the whole file again, and most of its
    // lines are rows the curves took at earlier updates.
    std::vector<std::string_view> lineas;
    std::size_t desde = 0;
    bool sinSalto = false;
    while (desde < bytes.size()) {
        std::size_t fin = bytes.find('\n', desde);
        if (fin == std::string::npos && !cerrado)
            break;
        if (fin == std::string::npos) {
            fin = bytes.size();
            sinSalto = true;
        }
        std::size_t largo = fin - desde;
        if (largo > 0 && bytes[desde + largo - 1] == '\r')
            --largo;
        lineas.push_back(std::string_view(bytes).substr(desde, largo));
        desde = fin + 1;
    }
    const std::size_t primera = lineas.size() > 1 && lineas[1] == "*" ? 2 : 1;
    const std::size_t nombres = lineas.empty() ? 0 : TLectorResMonitorizados::Palabras(lineas[0]).size();
    if (sinSalto && lineas.size() > primera && TLectorResMonitorizados::FilaCortada(lineas.back(), nombres))
        lineas.pop_back();
    for (TCurva* c : curvas)
        for (std::size_t f = primera + std::size_t(c->ContarPuntos()); f < lineas.size(); ++f) {
            const std::vector<std::string> p = TLectorResMonitorizados::Palabras(lineas[f]);
            if (p.size() != nombres)
                throw platform::Exception("a row holds another number of values than the header names");
            if (std::size_t(c->ColumnaX) > p.size() || std::size_t(c->ColumnaY) > p.size())
                throw platform::Exception("List index out of bounds");
            const float y = TLectorResMonitorizados::Numero(p[std::size_t(c->ColumnaY) - 1]);
            const float x = TLectorResMonitorizados::Numero(p[std::size_t(c->ColumnaX) - 1]);
            c->AnadirPunto(x, y);
        }
}

// Whether the reader's check before it reads on cannot see that the file changed: what it read
// last (up to the last line break of the file as it was) changed, but neither in its first nor in
// its last TLectorResMonitorizados::kBloqueComprobado bytes, and the file is no shorter.
bool CambioInvisible(const std::string& antes, const std::string& ahora)
{
    const std::size_t salto = antes.rfind('\n');
    const std::size_t leido = salto == std::string::npos ? 0 : salto + 1;
    const std::size_t k = std::min(leido, TLectorResMonitorizados::kBloqueComprobado);
    return ahora.size() >= leido && ahora.compare(0, leido, antes, 0, leido) != 0 &&
           ahora.compare(0, k, antes, 0, k) == 0 && ahora.compare(leido - k, k, antes, leido - k, k) == 0;
}

// The same values bit for bit (a NaN equals the same NaN), read where the curves keep them.
bool Iguales(const TCurva& a, const TCurva& b)
{
    auto mismos = [](const std::vector<float>& u, const std::vector<float>& v) {
        return u.size() == v.size() && (u.empty() || std::memcmp(u.data(), v.data(), u.size() * sizeof(float)) == 0);
    };
    return mismos(a.ValoresX(), b.ValoresX()) && mismos(a.ValoresY(), b.ValoresY());
}

} // namespace

int ResMonitorizados(const std::uint8_t* datos, std::size_t tamano)
{
    if (tamano < 3)
        return 0;
    // Three control bytes: the curves' columns, the update at which a curve joins late and the
    // update at which the solver writes the file again from its start (the third's low bits),
    // and how (its high bits): under a new header, the reader told to start over, or in place
    // without a word, the file cut to nothing first or written over, its old end left beyond
    // what is written again; then the file's bytes, which the solver writes in pieces whose
    // sizes the bytes themselves give.
    // The second byte's high bits bound the reader's turns (0: the program's bounds), so that one
    // update takes several turns.
    const unsigned columnas = datos[0], tarde = datos[1] % 8, cotas = datos[1] >> 3, reescribe = datos[2] % 16;
    const bool avisa = datos[2] & 0x10, trunca = datos[2] & 0x20;
    const std::string contenido(reinterpret_cast<const char*>(datos + 3), tamano - 3);
    QTemporaryDir carpeta;
    const std::string fichero = carpeta.filePath("casoMED.DAT").toStdString();
    const int f = open(fichero.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (f < 0)
        return 0;

    std::vector<std::unique_ptr<TCurva>> leidas, enteras;
    auto nueva = [&](unsigned x, unsigned y) {
        for (auto* lista : {&leidas, &enteras}) {
            lista->push_back(std::make_unique<TCurva>());
            lista->back()->ColumnaX = int(x % 4) + 1;
            lista->back()->ColumnaY = int(y % 4) + 1;
        }
    };
    auto punteros = [](const std::vector<std::unique_ptr<TCurva>>& l) {
        std::vector<TCurva*> p;
        for (const auto& c : l)
            p.push_back(c.get());
        return p;
    };
    nueva(columnas, columnas >> 2);
    nueva(columnas >> 4, columnas >> 6);

    TLectorResMonitorizados lector;
    // Bounds far below the program's, so that an update takes many turns, yet not so small that
    // a turn takes a single line: every turn opens the file, checks the bytes it read last (up to
    // twice TLectorResMonitorizados::kBloqueComprobado) and closes it, a cost of its own that the
    // program's turns (half a megabyte, 100,000 points) make small. Turns of 16 bytes and 5 points
    // spent it on each row: a file of 30,000 short rows took seconds under the sanitizers.
    if (cotas != 0)
        lector.AsignarLimites(std::size_t(256) << (cotas & 7), 64 * (1 + std::size_t(cotas >> 3)));
    // One update: the reader's turns until it has read what there is. True when it met a fault
    // (and so did the whole reading, or the check fails); the curves agree when it met none.
    auto actualizar = [&](const std::string& bytes, bool cerrado) {
        bool fallaLeido = false, fallaEntero = false;
        try {
            do
                lector.Actualizar(fichero, punteros(leidas), cerrado);
            while (lector.QuedaPorLeer());
        } catch (const platform::Exception&) {
            fallaLeido = true;
        }
        try {
            ActualizarEntero(bytes, punteros(enteras), cerrado);
        } catch (const platform::Exception&) {
            fallaEntero = true;
        }
        Comprobar(fallaLeido == fallaEntero, "a fault seen by one reading only");
        Comprobar(lector.BytesLeidos() <= bytes.size(), "more bytes read than written");
        // After a fault the points each curve kept depend on where the turn began.
        if (!fallaLeido)
            for (std::size_t i = 0; i < leidas.size(); ++i)
                Comprobar(Iguales(*leidas[i], *enteras[i]), "the curves differ from a whole reading");
        return fallaLeido;
    };
    // The file's bytes, where the solver writes next, and the file as the last update found it.
    std::string escrito, leido;
    std::size_t posicion = 0;
    std::size_t desde = 0;
    for (unsigned paso = 0; desde < contenido.size() && paso < 64; ++paso) {
        // A piece ends after a byte of value 1 (kept in the file): the solver's writes.
        std::size_t hasta = contenido.find('\x01', desde);
        hasta = hasta == std::string::npos ? contenido.size() : hasta + 1;
        std::string pieza = contenido.substr(desde, hasta - desde);
        desde = hasta;
        if (paso == reescribe) {
            posicion = 0;
            if (avisa || trunca) {
                escrito.clear();
                if (ftruncate(f, 0) != 0)
                    break;
            }
            if (avisa)
                lector.Reiniciar();
        }
        if (paso == tarde)
            nueva(columnas >> 1, columnas >> 3);
        if (pwrite(f, pieza.data(), pieza.size(), off_t(posicion)) != ssize_t(pieza.size()))
            break;
        escrito.replace(posicion, std::min(pieza.size(), escrito.size() - posicion), pieza);
        posicion += pieza.size();
        // A change the check cannot see: from here on the reader need not agree with a whole
        // reading.
        if (!avisa && CambioInvisible(leido, escrito))
            break;
        leido = escrito;
        // A run stops at the first fault.
        if (actualizar(escrito, false)) {
            close(f);
            return 0;
        }
    }
    // The solver ends: the last line counts.
    if (leido == escrito)
        actualizar(escrito, true);
    close(f);
    return 0;
}

} // namespace fuzz
