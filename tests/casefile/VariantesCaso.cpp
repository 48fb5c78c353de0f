#include "VariantesCaso.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <utility>

namespace barrido {

const char* const kNombresClase[kClases] = {"integers changed", "entries repeated", "numbers swapped", "lines deleted"};

namespace {

constexpr const char* kTextoLibre = "BLOQUE_XV";
// The place given to the integers of a tag among the words of its line, apart from them.
constexpr std::size_t kColumnaId = 1000, kColumnaTipo = 1001;
// The longest list the rules take for a counted one.
constexpr std::int64_t kMaxEntradas = 64;

// Where each word of a line begins, and how long it is.
std::vector<std::pair<std::size_t, std::size_t>> Tramos(const std::string& linea)
{
    auto blanco = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    std::vector<std::pair<std::size_t, std::size_t>> tramos;
    for (std::size_t i = 0; i < linea.size();) {
        if (blanco(linea[i])) {
            ++i;
            continue;
        }
        std::size_t f = i;
        while (f < linea.size() && !blanco(linea[f]))
            ++f;
        tramos.emplace_back(i, f - i);
        i = f;
    }
    return tramos;
}

bool EsNumero(const std::string& w)
{
    char* fin = nullptr;
    std::strtod(w.c_str(), &fin);
    return !w.empty() && *fin == '\0' && w.find_first_of("0123456789") != std::string::npos;
}

// The line with its tags blanked: the words left are its values.
std::string SinEtiquetas(std::string l)
{
    for (std::size_t a = l.find('<'); a != std::string::npos; a = l.find('<', a)) {
        const std::size_t b = l.find('>', a);
        std::fill(l.begin() + std::ptrdiff_t(a), b == std::string::npos ? l.end() : l.begin() + std::ptrdiff_t(b) + 1,
                  ' ');
    }
    return l;
}

// A line of values only, none of them in a tag.
bool DeValores(const std::string& l)
{
    const std::vector<std::string> p = Palabras(l);
    return !p.empty() && l.find('<') == std::string::npos && std::all_of(p.begin(), p.end(), EsNumero);
}

std::int64_t Valor(const std::string& w) { return std::stoll(w); }

// The line with its k-th value word made texto.
std::string ConPalabra(const std::string& linea, std::size_t k, const std::string& texto)
{
    const auto tramos = Tramos(SinEtiquetas(linea));
    std::string l = linea;
    l.replace(tramos[k].first, tramos[k].second, texto);
    return l;
}

std::string Citar(const std::vector<std::string>& lineas, std::size_t i)
{
    return "line " + std::to_string(i + 1) + " [" + lineas[i] + "]";
}

class TGenerador {
public:
    TGenerador(const std::vector<std::string>& lineas, const stPasos& pasos)
        : l_(lineas), pasos_(pasos), bloques_(Bloques(lineas)), contextos_(Contextos(lineas))
    {
        for (const std::string& l : l_)
            valores_.push_back(Palabras(SinEtiquetas(l)));
        Ordenar();
    }

    std::vector<stVariante> Todas()
    {
        Enteros();
        if (pasos_.EnEtiquetas)
            EnterosEtiquetas();
        EntradasEtiquetadas();
        for (std::size_t i = 0; i < l_.size(); ++i) {
            if (bloques_[i] == kTextoLibre || bloques_[i] == "COORDENADAS")
                continue;
            EntradasEnLineas(i);
            GruposEnLinea(i);
            GruposEnSiguiente(i);
        }
        if (pasos_.Repeticiones != 0)
            EspacioTemporal();
        TubosResultados();
        Intercambios();
        Borrados();
        return std::move(variantes_);
    }

private:
    // Lines alike: in the same block and the same kind of tag, with words of the same kinds; a
    // line of one value (whose meaning is its place) also in the same kind of entry at the same
    // place. In a result group, the place is the count or an entry.
    std::string Clave(std::size_t i) const
    {
        const stContexto& c = contextos_[i];
        std::string forma;
        for (const std::string& w : Palabras(l_[i]))
            forma += w[0] == '<' ? 't' : EsEntero(w) ? 'i' : EsNumero(w) ? 'r' : 'w';
        if (forma.size() > 1)
            return bloques_[i] + "|" + c.Etiqueta + "|" + forma;
        const bool grupo = c.Etiqueta.rfind("<RESULTADOS_", 0) == 0;
        return bloques_[i] + "|" + c.Etiqueta + (grupo ? "" : c.Tipo) + "|" +
               std::to_string(std::min<std::size_t>(i - c.Apertura, grupo ? 2 : 16)) + "|" + forma;
    }
    void Ordenar()
    {
        std::map<std::string, std::size_t> vistas;
        orden_.resize(l_.size());
        for (std::size_t i = 0; i < l_.size(); ++i)
            orden_[i] = vistas[Clave(i)]++;
    }
    bool Tomar(std::size_t i, std::size_t paso) const { return paso != 0 && orden_[i] % paso == 0; }

    void Anadir(stVariante v)
    {
        std::string clave;
        for (const auto& [i, nuevas] : v.Cambios) {
            clave += std::to_string(i) + ":";
            for (const std::string& n : nuevas)
                clave += n + "\n";
            clave += "\x01";
        }
        if (vistas_.insert(clave).second)
            variantes_.push_back(std::move(v));
    }

    void Enteros();
    void EnterosEtiquetas();
    void EntradasEtiquetadas();
    void EntradasEnLineas(std::size_t i);
    void GruposEnLinea(std::size_t i);
    void GruposEnSiguiente(std::size_t i);
    void EspacioTemporal();
    void TubosResultados();
    void Intercambios();
    void Borrados();
    // An entry repeated: the lines given changed, the count raised where it stands.
    void Repetir(std::map<std::size_t, std::vector<std::string>> cambios, std::size_t cuenta, std::size_t palabra,
                 std::int64_t mas, const std::string& que);
    // The changes with the word of the line raised by mas (on what they already make of it).
    void Subir(std::map<std::size_t, std::vector<std::string>>& cambios, std::size_t linea, std::size_t palabra,
               std::int64_t mas) const
    {
        auto& nuevas = cambios[linea];
        if (nuevas.empty())
            nuevas = {l_[linea]};
        nuevas[0] = ConPalabra(nuevas[0], palabra, std::to_string(Valor(valores_[linea][palabra]) + mas));
    }
    // The lines a raise of a count with these changes needs besides: a section of external
    // calculations counts its codes, and the pipes' result groups count their points.
    void Totales(std::map<std::size_t, std::vector<std::string>>& cambios, std::size_t cuenta, std::int64_t codigos,
                 std::int64_t puntos) const;
    // The value words of a line, and the changes of an integer given to them.
    std::vector<std::int64_t> Cambios(std::size_t i, std::size_t k, std::int64_t valor) const;

    const std::vector<std::string>& l_;
    stPasos pasos_;
    std::vector<std::string> bloques_;
    std::vector<stContexto> contextos_;
    std::vector<std::vector<std::string>> valores_;  // each line's words outside its tags
    std::vector<std::size_t> orden_;
    std::vector<stVariante> variantes_;
    std::set<std::string> vistas_;
};

// 0, one more, one less, and up to three values that stand beside the integer on its line or
// in its place on lines alike, the nearest first.
std::vector<std::int64_t> TGenerador::Cambios(std::size_t i, std::size_t k, std::int64_t valor) const
{
    std::set<std::int64_t> vistos = {valor};
    std::vector<std::int64_t> cambios;
    auto anadir = [&](std::int64_t v) {
        if (vistos.insert(v).second)
            cambios.push_back(v);
    };
    for (std::int64_t v : {std::int64_t{0}, valor + 1, valor - 1})
        anadir(v);
    std::set<std::int64_t> otros;
    const std::vector<std::string>& propias = valores_[i];
    for (const std::string& w : propias)
        if (EsEntero(w))
            otros.insert(Valor(w));
    for (std::size_t j = 0; j < l_.size(); ++j) {
        const std::vector<std::string>& p = valores_[j];
        if (bloques_[j] == bloques_[i] && p.size() == propias.size() && EsEntero(p[k]))
            otros.insert(Valor(p[k]));
    }
    std::vector<std::int64_t> cerca;
    for (std::int64_t v : otros)
        if (!vistos.count(v))
            cerca.push_back(v);
    std::stable_sort(cerca.begin(), cerca.end(),
                     [valor](std::int64_t a, std::int64_t b) { return std::llabs(a - valor) < std::llabs(b - valor); });
    for (std::size_t n = 0; n < cerca.size() && n < 3; ++n)
        anadir(cerca[n]);
    return cambios;
}

void TGenerador::Enteros()
{
    for (std::size_t i = 0; i < l_.size(); ++i) {
        if (bloques_[i] == kTextoLibre || !Tomar(i, pasos_.Enteros))
            continue;
        const std::vector<std::string>& p = valores_[i];
        for (std::size_t k = 0; k < p.size(); ++k) {
            if (!EsEntero(p[k]))
                continue;
            for (std::int64_t nuevo : Cambios(i, k, Valor(p[k]))) {
                stVariante v;
                v.Clase = TClase::Entero;
                v.Cambios[i] = {ConPalabra(l_[i], k, std::to_string(nuevo))};
                v.Linea = i;
                v.Columna = k;
                v.Descripcion = Citar(l_, i) + " word " + std::to_string(k) + " made " + std::to_string(nuevo);
                Anadir(std::move(v));
            }
        }
    }
}

// Where the number of the attribute of a tag line stands: an id that is wholly one, or the
// number a type ends with after a blank. Empty when there is none.
std::pair<std::size_t, std::size_t> NumeroEnEtiqueta(const std::string& linea, const std::string& atributo)
{
    const std::size_t a = linea.find(atributo);
    const std::size_t fin = a == std::string::npos ? a : linea.find('\'', a + atributo.size());
    if (fin == std::string::npos)
        return {0, 0};
    std::size_t desde = fin;
    while (desde > 0 && linea[desde - 1] >= '0' && linea[desde - 1] <= '9')
        --desde;
    const char antes = atributo == " id='" ? '\'' : ' ';
    return desde < fin && desde > 0 && linea[desde - 1] == antes ? std::pair{desde, fin} : std::pair{fin, fin};
}

// The id of an entry tag and the number its type ends with, changed as integers are, the like
// places being the same attribute of the other tags of its name.
void TGenerador::EnterosEtiquetas()
{
    for (std::size_t i = 0; i < l_.size(); ++i) {
        if (l_[i].rfind("<", 0) != 0 || l_[i].rfind("</", 0) == 0 || !Tomar(i, pasos_.Enteros))
            continue;
        const std::string nombre = l_[i].substr(0, l_[i].find_first_of(" >")) + " ";
        for (const auto& [atributo, columna] : {std::pair{" id='", kColumnaId}, std::pair{" type='", kColumnaTipo}}) {
            const auto [desde, fin] = NumeroEnEtiqueta(l_[i], atributo);
            if (desde == fin)
                continue;
            const std::int64_t valor = Valor(l_[i].substr(desde, fin - desde));
            std::set<std::int64_t> vistos = {valor};
            std::vector<std::int64_t> cambios;
            for (std::int64_t n : {std::int64_t{0}, valor + 1, valor - 1})
                if (vistos.insert(n).second)
                    cambios.push_back(n);
            for (std::size_t j = 0; j < l_.size() && cambios.size() < 6; ++j) {
                const auto [d, f] = NumeroEnEtiqueta(l_[j], atributo);
                if (d != f && l_[j].rfind(nombre, 0) == 0 && vistos.insert(Valor(l_[j].substr(d, f - d))).second)
                    cambios.push_back(Valor(l_[j].substr(d, f - d)));
            }
            for (std::int64_t nuevo : cambios) {
                stVariante v;
                v.Clase = TClase::Entero;
                v.Cambios[i] = {l_[i].substr(0, desde) + std::to_string(nuevo) + l_[i].substr(fin)};
                v.Linea = i;
                v.Columna = columna;
                v.Descripcion = Citar(l_, i) + (columna == kColumnaId ? " id" : " type's number") + " made " +
                                std::to_string(nuevo);
                Anadir(std::move(v));
            }
        }
    }
}

void TGenerador::Repetir(std::map<std::size_t, std::vector<std::string>> cambios, std::size_t cuenta,
                         std::size_t palabra, std::int64_t mas, const std::string& que)
{
    Subir(cambios, cuenta, palabra, mas);
    stVariante v;
    v.Clase = TClase::Repeticion;
    v.Cambios = std::move(cambios);
    v.Linea = cuenta;
    v.Columna = palabra;
    v.Descripcion = que + ", the count on " + Citar(l_, cuenta) + " raised";
    Anadir(std::move(v));
}

void TGenerador::Totales(std::map<std::size_t, std::vector<std::string>>& cambios, std::size_t cuenta,
                         std::int64_t codigos, std::int64_t puntos) const
{
    // A section of external calculations: its header, the first line of its run of lines, gives
    // the codes of all its entries first.
    if (bloques_[cuenta] == "BLOQUE_XIV" && codigos > 0)
        for (std::size_t j = cuenta + 1; j-- > 0 && !Palabras(l_[j]).empty();) {
            const std::vector<std::string>& p = valores_[j];
            if (p.size() == 2 && EsEntero(p[0]) && EsEntero(p[1])) {
                Subir(cambios, j, 0, codigos);
                break;
            }
        }
    // The pipes' result groups: their second line gives the points of all pipes.
    const stContexto& c = contextos_[cuenta];
    if (puntos > 0 && c.Etiqueta.rfind("<RESULTADOS_", 0) == 0 && l_[c.Apertura].find("'EN_TUBOS'") != std::string::npos &&
        cuenta > c.Apertura + 2)
        Subir(cambios, c.Apertura + 2, 0, puntos);
}

// Entries of tags in a block or group whose first line counts them: each repeated after itself
// with the empty lines that follow it, numbered on, the entries of its tag after it renumbered.
void TGenerador::EntradasEtiquetadas()
{
    for (std::size_t a = 0; a + 1 < l_.size(); ++a) {
        if (l_[a].rfind("<", 0) != 0 || l_[a].rfind("</", 0) == 0 || contextos_[a].Apertura != a)
            continue;
        const std::vector<std::string> cuenta = Palabras(l_[a + 1]);
        if (cuenta.size() != 1 || !EsEntero(cuenta[0]))
            continue;
        // The entries: the tags opened at depth one below a's.
        const std::string cierre = "</" + l_[a].substr(1, l_[a].find_first_of(" >") - 1) + ">";
        std::vector<std::size_t> hijos;
        std::size_t fin = a + 1;
        int profundidad = 0;
        for (; fin < l_.size() && !(profundidad == 0 && l_[fin].rfind(cierre, 0) == 0); ++fin) {
            const std::string& l = l_[fin];
            for (std::size_t p = l.find('<'); p != std::string::npos; p = l.find('<', p + 1)) {
                if (l.compare(p, 2, "</") == 0) {
                    --profundidad;
                } else {
                    if (profundidad == 0)
                        hijos.push_back(fin);
                    ++profundidad;
                }
            }
        }
        if (hijos.empty() || std::int64_t(hijos.size()) != Valor(cuenta[0]))
            continue;
        for (std::size_t h = 0; h < hijos.size(); ++h) {
            if (!Tomar(hijos[h], pasos_.Repeticiones))
                continue;
            const std::size_t hasta = h + 1 < hijos.size() ? hijos[h + 1] : fin;
            const std::string nombre = l_[hijos[h]].substr(0, l_[hijos[h]].find(' '));
            // The id of an entry of this tag numbered one on.
            auto renumerar = [&](const std::string& linea) {
                const std::size_t i = linea.find(" id='");
                const std::size_t f = i == std::string::npos ? i : linea.find('\'', i + 5);
                const std::string id = f == std::string::npos ? "" : linea.substr(i + 5, f - i - 5);
                return EsEntero(id) ? linea.substr(0, i + 5) + std::to_string(Valor(id) + 1) + linea.substr(f) : linea;
            };
            std::map<std::size_t, std::vector<std::string>> cambios;
            std::vector<std::string> copia(l_.begin() + std::ptrdiff_t(hijos[h]), l_.begin() + std::ptrdiff_t(hasta));
            copia[0] = renumerar(copia[0]);
            cambios[hasta - 1] = {l_[hasta - 1]};
            cambios[hasta - 1].insert(cambios[hasta - 1].end(), copia.begin(), copia.end());
            for (std::size_t s = h + 1; s < hijos.size(); ++s)
                if (l_[hijos[s]].rfind(nombre + " ", 0) == 0) {
                    auto& nuevas = cambios[hijos[s]];
                    if (nuevas.empty())
                        nuevas = {renumerar(l_[hijos[s]])};
                    else
                        nuevas[0] = renumerar(nuevas[0]);
                }
            Repetir(std::move(cambios), a + 1, 0, 1, "entry at " + Citar(l_, hijos[h]) + " repeated");
        }
    }
}

// A count followed by as many lines of values, each an entry: lines of one width, or lines that
// a tag or an empty line ends, or points that begin with a real.
void TGenerador::EntradasEnLineas(std::size_t i)
{
    const std::vector<std::string> p = Palabras(l_[i]);
    if (l_[i].find('<') != std::string::npos)
        return;
    for (std::size_t k = p.size(); k-- > 0;) {
        if (!EsEntero(p[k]))
            continue;
        const std::int64_t n = Valor(p[k]);
        if (n < 1 || n > kMaxEntradas || i + std::size_t(n) >= l_.size())
            continue;
        bool valores = true, anchos = true, reales = true;
        for (std::size_t j = i + 1; j <= i + std::size_t(n) && valores; ++j) {
            const std::vector<std::string> q = Palabras(l_[j]);
            valores = DeValores(l_[j]) && bloques_[j] == bloques_[i];
            anchos = anchos && valores && q.size() == Palabras(l_[i + 1]).size();
            reales = reales && valores && !EsEntero(q[0]);
        }
        const std::size_t despues = i + std::size_t(n) + 1;
        const bool cerrada = despues >= l_.size() || Palabras(l_[despues]).empty() || l_[despues][0] == '<';
        if (!valores || !(anchos || reales || cerrada))
            continue;
        for (std::size_t j = i + 1; j <= i + std::size_t(n); ++j) {
            if (!Tomar(j, pasos_.Repeticiones))
                continue;
            std::map<std::size_t, std::vector<std::string>> cambios;
            cambios[j] = {l_[j], l_[j]};
            const std::vector<std::string> q = Palabras(l_[j]);
            const std::int64_t codigos = bloques_[j] == "BLOQUE_XIV" ? std::int64_t(q.size() - (q.size() % 3 == 2 ? 2 : 3)) / 3 : 0;
            Totales(cambios, i, codigos, 1);
            Repetir(std::move(cambios), i, k, 1, Citar(l_, j) + " repeated");
        }
        return;
    }
}

// A count followed on its line by as many groups of values: a result entry's codes (one word
// each), a list of links (two), an external-calculation entry's codes with their gains and time
// constants (three).
void TGenerador::GruposEnLinea(std::size_t i)
{
    if (!DeValores(l_[i]) || !Tomar(i, pasos_.Repeticiones))
        return;
    const std::vector<std::string> p = Palabras(l_[i]);
    for (std::size_t k = p.size(); k-- > 0;) {
        if (!EsEntero(p[k]) || Valor(p[k]) < 1)
            continue;
        const std::size_t n = std::size_t(Valor(p[k])), resto = p.size() - k - 1;
        for (std::size_t m = 1; m <= 3; ++m) {
            if (resto != n * m)
                continue;
            bool valido = true;
            for (std::size_t g = k + 1; g < p.size(); ++g)
                valido = valido && (m == 3 && (g - k - 1) % 3 != 0 ? !EsEntero(p[g]) : EsEntero(p[g]));
            if (!valido)
                continue;
            for (std::size_t g = 0; g < n; ++g) {
                std::vector<std::string> q(p.begin(), p.begin() + std::ptrdiff_t(k + 1 + (g + 1) * m));
                q.insert(q.end(), p.begin() + std::ptrdiff_t(k + 1 + g * m), p.end());
                std::string linea;
                for (const std::string& w : q)
                    linea += w + " ";
                std::map<std::size_t, std::vector<std::string>> cambios;
                cambios[i] = {linea};
                Totales(cambios, i, m == 3 ? 1 : 0, 0);
                Repetir(std::move(cambios), i, k, 1,
                        Citar(l_, i) + " group " + std::to_string(g) + " of " + std::to_string(m) + " repeated");
            }
            return;
        }
    }
}

// A count alone on its line, followed by a line of as many groups of values: points.
void TGenerador::GruposEnSiguiente(std::size_t i)
{
    const std::vector<std::string> p = Palabras(l_[i]);
    if (p.size() != 1 || !EsEntero(p[0]) || Valor(p[0]) < 1 || i + 1 >= l_.size() || !DeValores(l_[i + 1]) ||
        !Tomar(i + 1, pasos_.Repeticiones))
        return;
    const std::size_t n = std::size_t(Valor(p[0]));
    const std::vector<std::string> q = Palabras(l_[i + 1]);
    if (q.size() % n != 0 || q.size() / n > 3 || q.size() / n == 0)
        return;
    const std::size_t m = q.size() / n;
    for (std::size_t g = 0; g < n; ++g) {
        std::vector<std::string> r(q.begin(), q.begin() + std::ptrdiff_t((g + 1) * m));
        r.insert(r.end(), q.begin() + std::ptrdiff_t(g * m), q.end());
        std::string linea;
        for (const std::string& w : r)
            linea += w + " ";
        std::map<std::size_t, std::vector<std::string>> cambios;
        cambios[i + 1] = {linea};
        Repetir(std::move(cambios), i, 0, 1, Citar(l_, i + 1) + " point " + std::to_string(g) + " repeated");
    }
}

// The space-time lists: the count of variables, the counts of cylinders, plenums and pipes, their
// three lists of numbers and the variables' codes.
void TGenerador::EspacioTemporal()
{
    for (std::size_t b = 0; b + 6 < l_.size(); ++b) {
        if (l_[b].rfind("<BLOQUE_XII ", 0) != 0)
            continue;
        const std::vector<std::string> cuentas = Palabras(l_[b + 2]);
        if (Palabras(l_[b + 1]).size() != 1 || cuentas.size() != 3)
            return;
        for (std::size_t lista = 0; lista < 4; ++lista) {
            const std::size_t linea = b + 3 + lista, cuenta = lista < 3 ? b + 2 : b + 1;
            const std::vector<std::string> p = Palabras(l_[linea]);
            for (std::size_t g = 0; g < p.size(); ++g) {
                std::vector<std::string> q(p.begin(), p.begin() + std::ptrdiff_t(g + 1));
                q.insert(q.end(), p.begin() + std::ptrdiff_t(g), p.end());
                std::string texto;
                for (const std::string& w : q)
                    texto += w + " ";
                std::map<std::size_t, std::vector<std::string>> cambios;
                cambios[linea] = {texto};
                Repetir(std::move(cambios), cuenta, lista < 3 ? lista : 0, 1,
                        Citar(l_, linea) + " item " + std::to_string(g) + " repeated");
            }
        }
        return;
    }
}

// The pipes of the pipes' result groups: a mean entry is the pipe's number, its count of points
// and a line for each; an instantaneous one the number, the count and the first point on one
// line, a line for each point after it.
void TGenerador::TubosResultados()
{
    for (std::size_t g = 0; g + 3 < l_.size(); ++g) {
        if (l_[g].rfind("<RESULTADOS_", 0) != 0 || l_[g].find("'EN_TUBOS'") == std::string::npos)
            continue;
        const bool medios = l_[g].rfind("<RESULTADOS_MEDIOS", 0) == 0;
        std::size_t j = g + 3;
        std::vector<std::pair<std::size_t, std::size_t>> entradas;  // first line, lines
        while (j < l_.size() && DeValores(l_[j])) {
            const std::vector<std::string> p = Palabras(medios ? l_[j + 1] : l_[j]);
            const std::size_t puntos = p.size() > (medios ? 0u : 1u) ? std::size_t(std::atoll(p[medios ? 0 : 1].c_str())) : 0;
            const std::size_t lineas = medios ? 2 + puntos : std::max<std::size_t>(puntos, 1);
            entradas.emplace_back(j, lineas);
            j += lineas;
        }
        for (const auto& [desde, lineas] : entradas) {
            if (!Tomar(desde, pasos_.Repeticiones))
                continue;
            std::map<std::size_t, std::vector<std::string>> cambios;
            std::vector<std::string> nuevas(l_.begin() + std::ptrdiff_t(desde), l_.begin() + std::ptrdiff_t(desde + lineas));
            nuevas.insert(nuevas.end(), l_.begin() + std::ptrdiff_t(desde), l_.begin() + std::ptrdiff_t(desde + lineas));
            for (std::size_t k = 0; k < lineas; ++k)
                cambios[desde + k] = k == 0 ? nuevas : std::vector<std::string>{};
            const std::size_t puntos = medios ? lineas - 2 : lineas;
            const std::string total = ConPalabra(l_[g + 2], 0, std::to_string(Valor(Palabras(l_[g + 2])[0]) + std::int64_t(puntos)));
            cambios[g + 2] = {total};
            Repetir(std::move(cambios), g + 1, 0, 1, "pipe entry at " + Citar(l_, desde) + " repeated");
        }
    }
}

// Two numbers side by side on a line, outside tags and the free text, swapped.
void TGenerador::Intercambios()
{
    for (std::size_t i = 0; i < l_.size(); ++i) {
        if (bloques_[i] == kTextoLibre || !Tomar(i, pasos_.Intercambios))
            continue;
        const std::vector<std::string> p = Palabras(SinEtiquetas(l_[i]));
        for (std::size_t k = 0; k + 1 < p.size(); ++k) {
            if (!EsNumero(p[k]) || !EsNumero(p[k + 1]) || p[k] == p[k + 1])
                continue;
            stVariante v;
            v.Clase = TClase::Intercambio;
            v.Cambios[i] = {ConPalabra(ConPalabra(l_[i], k + 1, p[k]), k, p[k + 1])};
            v.Linea = i;
            v.Columna = k;
            v.Descripcion = Citar(l_, i) + " words " + std::to_string(k) + " and " + std::to_string(k + 1) + " swapped";
            Anadir(std::move(v));
        }
    }
}

void TGenerador::Borrados()
{
    for (std::size_t i = 0; i < l_.size(); ++i) {
        if (!Tomar(i, pasos_.Borrados))
            continue;
        stVariante v;
        v.Clase = TClase::Borrado;
        v.Cambios[i] = {};
        v.Linea = i;
        v.Descripcion = Citar(l_, i) + " deleted";
        Anadir(std::move(v));
    }
}

} // namespace

std::vector<std::string> Lineas(const std::string& texto)
{
    std::vector<std::string> lineas;
    std::size_t desde = 0;
    while (desde < texto.size()) {
        const std::size_t fin = texto.find('\n', desde);
        lineas.push_back(texto.substr(desde, fin == std::string::npos ? std::string::npos : fin - desde));
        if (fin == std::string::npos)
            break;
        desde = fin + 1;
    }
    return lineas;
}

std::vector<std::string> Palabras(const std::string& linea)
{
    std::vector<std::string> palabras;
    for (const auto& [desde, largo] : Tramos(linea))
        palabras.push_back(linea.substr(desde, largo));
    return palabras;
}

bool EsEntero(const std::string& w)
{
    const std::size_t i = !w.empty() && (w[0] == '-' || w[0] == '+') ? 1 : 0;
    return i < w.size() && w.size() - i <= 9 &&
           std::all_of(w.begin() + std::ptrdiff_t(i), w.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::vector<std::string> Bloques(const std::vector<std::string>& lineas)
{
    std::vector<std::string> bloques;
    std::string bloque;
    for (const std::string& l : lineas) {
        for (std::size_t a = l.find('<'); a != std::string::npos; a = l.find('<', a + 1)) {
            const std::string etiqueta = l.substr(a + 1, l.find_first_of(" >", a) - a - 1);
            if (etiqueta.rfind("BLOQUE_", 0) == 0 || etiqueta == "COORDENADAS")
                bloque = etiqueta;
        }
        bloques.push_back(bloque);
    }
    return bloques;
}

std::vector<stContexto> Contextos(const std::vector<std::string>& lineas)
{
    std::vector<stContexto> pila = {{}};
    std::vector<stContexto> contextos;
    for (std::size_t i = 0; i < lineas.size(); ++i) {
        const std::string& l = lineas[i];
        stContexto propio = pila.back();
        bool abierta = false;
        for (std::size_t a = l.find('<'); a != std::string::npos; a = l.find('<', a + 1)) {
            const std::size_t b = l.find('>', a);
            if (l.compare(a, 2, "<?") == 0 || b == std::string::npos)
                continue;
            if (l.compare(a, 2, "</") == 0) {
                if (pila.size() > 1)
                    pila.pop_back();
                continue;
            }
            std::string tipo = l.substr(a, b - a);
            const std::size_t espacio = tipo.find(' ');
            stContexto c{tipo.substr(0, espacio), espacio == std::string::npos ? "" : tipo.substr(espacio), i};
            c.Tipo.erase(std::remove_if(c.Tipo.begin(), c.Tipo.end(), [](char ch) { return ch >= '0' && ch <= '9'; }),
                         c.Tipo.end());
            pila.push_back(c);
            if (!abierta)
                propio = c;
            abierta = true;
        }
        contextos.push_back(propio);
    }
    return contextos;
}

std::vector<std::string> stVariante::Aplicar(const std::vector<std::string>& lineas, std::vector<bool>* cambiadas) const
{
    std::vector<std::string> v;
    v.reserve(lineas.size() + 16);
    if (cambiadas)
        cambiadas->clear();
    for (std::size_t i = 0; i < lineas.size(); ++i) {
        const auto c = Cambios.find(i);
        if (c == Cambios.end()) {
            v.push_back(lineas[i]);
            if (cambiadas)
                cambiadas->push_back(false);
            continue;
        }
        // A line repeated is a line the change gave, both times.
        for (const std::string& n : c->second) {
            v.push_back(n);
            if (cambiadas)
                cambiadas->push_back(n != lineas[i] || c->second.size() > 1);
        }
    }
    return v;
}

std::vector<stVariante> Variantes(const std::vector<std::string>& lineas, const stPasos& pasos)
{
    return TGenerador(lineas, pasos).Todas();
}

} // namespace barrido
