#pragma once
// The rows of an element's data dialogs that limit the values they take, named once by the
// element's kind (TObjeto::FilasLimitadas). A dialog gives each such row, found by its label,
// the kind's range, and enables it while the kind says it is in use; the case check refuses an
// element that holds a value out of range in a row in use. Two rows that only make sense together
// (stRelacionFilas) bound each other, in the dialog and the check alike. What a dialog refuses
// where it is typed, the check refuses in a file. Every value the case file gets from the element
// is a field of one of its rows, limited or free: the check refuses an infinity or a NaN in any
// of them, in use or not. The kind names its fields of closed lists of values (stFilaEleccion)
// once too: the check refuses a value such a field's list does not hold.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "model/RangoValido.h"

class TObjeto;

// Where a limited value lives in the element.
using TCampoLimitado = std::variant<float*, std::int32_t*>;
// Where a list choice lives: an item index held in a 32-bit integer, a byte or a bool.
using TCampoEleccion = std::variant<std::int32_t*, std::int8_t*, std::uint8_t*, bool*>;

inline long double ValorDe(const TCampoLimitado& campo)
{
    return std::visit([](auto* p) { return static_cast<long double>(*p); }, campo);
}
// A value no quantity has: an infinity or a NaN (what an overflow or a damaged file left). The
// case check refuses one in any field the element keeps for the case file, in use or not.
inline bool NoFinito(const TCampoLimitado& campo)
{
    return std::visit([](auto* p) { return !std::isfinite(static_cast<long double>(*p)); }, campo);
}
inline bool AlgunoNoFinito(const std::vector<TCampoLimitado>& campos)
{
    return std::any_of(campos.begin(), campos.end(), [](const TCampoLimitado& c) { return NoFinito(c); });
}
inline std::int32_t EleccionDe(const TCampoEleccion& campo)
{
    return std::visit([](auto* p) { return static_cast<std::int32_t>(*p); }, campo);
}

// A list choice that puts a row in use: the list row labelled Etiqueta, in the same dialog,
// holds one of Items, or with Excepto any value but those (a setting whose format gives "any
// other value" a meaning: the fuel species count for any value but 0). Eleccion is the element's
// own stored choice.
struct stCondicionUso {
    int Etiqueta = 0;
    std::vector<std::int32_t> Items;
    TCampoEleccion Eleccion;
    bool Excepto = false;

    bool Cumple(std::int32_t elegido) const
    {
        return (std::find(Items.begin(), Items.end(), elegido) != Items.end()) != Excepto;
    }
};

// A choice each table row holds that puts that row's cell of a column in use: the column headed
// Etiqueta, in the same table, holds one of Items (a pipe's wall layer, fluid or solid).
// Elecciones are the rows' own stored choices, in the order of the column's fields.
struct stCondicionPorFila {
    int Etiqueta = 0;
    std::vector<std::int32_t> Items;
    std::vector<TCampoEleccion> Elecciones;

    bool Cumple(std::int32_t elegido) const { return std::find(Items.begin(), Items.end(), elegido) != Items.end(); }
    bool CumpleEnFila(std::size_t fila) const { return fila >= Elecciones.size() || Cumple(EleccionDe(Elecciones[fila])); }
};

struct stFilaLimitada {
    // The row's label message, or the header message of the table column.
    int Etiqueta = 0;
    // The value shown is the value stored times the factor; the range is in shown units.
    long double Factor = 1.0L;
    stRangoValido Rango;
    // The row is in use while every condition holds for the choices and the element keeps it
    // (a sensor that measures no pipe has no position).
    std::vector<stCondicionUso> Condiciones;
    bool Disponible = true;
    // The values: one for a row, one per table row for a column. They point into the element,
    // and into its lists: good until a list changes its size.
    std::vector<TCampoLimitado> Campos;
    // For a column of one of several lists that read alike (the points along a pipe): the
    // message naming its list, and the one said before the range's upper end. The check then
    // names the list, the values out of range and that end.
    int Lista = 0;
    int TextoMaximo = 0;
    // A column of a table, not a property row (a label may name both: a pipe's external
    // emissivity and its wall layers' column).
    bool EnTabla = false;
    // Conditions each table row holds for its own cell, on top of the conditions above.
    std::vector<stCondicionPorFila> CondicionesPorFila{};
    // A value only the dialog keeps (a map picture's axis): limited where it is typed, never
    // stored, so the check has no field of it.
    bool SoloEnDialogo = false;
    // The element whose extent the range's upper end is (the pipe a distance lies along): the
    // check names it with the row.
    TObjeto* Limitante = nullptr;

    // In use only while the list row labelled etiqueta holds one of items; eleccion is the
    // element's field behind that list.
    template <class E>
    stFilaLimitada& Si(int etiqueta, E& eleccion, std::initializer_list<std::int32_t> items)
    {
        Condiciones.push_back({etiqueta, items, &eleccion});
        return *this;
    }
    // In use only while that list row holds none of items.
    template <class E>
    stFilaLimitada& SiNinguno(int etiqueta, E& eleccion, std::initializer_list<std::int32_t> items)
    {
        Condiciones.push_back({etiqueta, items, &eleccion, true});
        return *this;
    }
    // A table row's cell is in use only while that row's list column labelled etiqueta holds one
    // of items; eleccion is the field behind that column.
    template <class R, class E>
    stFilaLimitada& SiEnFila(int etiqueta, std::vector<R>& filas, E R::*eleccion, std::initializer_list<std::int32_t> items)
    {
        stCondicionPorFila c{etiqueta, items, {}};
        for (R& r : filas)
            c.Elecciones.push_back(&(r.*eleccion));
        CondicionesPorFila.push_back(std::move(c));
        return *this;
    }
    stFilaLimitada& EnDialogo()
    {
        SoloEnDialogo = true;
        return *this;
    }
    stFilaLimitada& EnLista(int lista, int textoMaximo)
    {
        Lista = lista;
        TextoMaximo = textoMaximo;
        return *this;
    }
    stFilaLimitada& SoloSi(bool disponible)
    {
        Disponible = Disponible && disponible;
        return *this;
    }
    // The range ends where the element ends (null: no element bounds it).
    stFilaLimitada& Sobre(TObjeto* limitante)
    {
        Limitante = limitante;
        return *this;
    }
    bool EnUso() const
    {
        return Disponible && std::all_of(Condiciones.begin(), Condiciones.end(), [](const stCondicionUso& c) {
                   return c.Cumple(EleccionDe(c.Eleccion));
               });
    }
    // The cell of the table row fila in use: the row in use and that table row's own choices
    // putting it in use.
    bool EnUsoEnFila(std::size_t fila) const
    {
        return std::all_of(CondicionesPorFila.begin(), CondicionesPorFila.end(),
                           [fila](const stCondicionPorFila& c) { return c.CumpleEnFila(fila); });
    }
    bool EnUso(std::size_t fila) const { return EnUso() && EnUsoEnFila(fila); }
    // A stored value, as the dialog's cell checks it: a marker as stored, a float only finite
    // and of full precision, judged as the case file holds it.
    bool Admite(const TCampoLimitado& campo) const
    {
        return std::visit([this](auto* p) { return AdmiteGuardado(Rango, Factor, *p); }, campo);
    }
    // The shown values out of range, in the order of the fields, of the table rows in use; and
    // every infinity or NaN, in use or not.
    std::vector<long double> ValoresFueraDeRango() const
    {
        std::vector<long double> fuera;
        for (std::size_t i = 0; i < Campos.size(); ++i)
            if ((EnUsoEnFila(i) && !Admite(Campos[i])) || NoFinito(Campos[i]))
                fuera.push_back(ValorDe(Campos[i]) * Factor);
        return fuera;
    }
    // In use and holding a value out of its range in a table row in use.
    bool FueraDeRango() const
    {
        if (!EnUso())
            return false;
        for (std::size_t i = 0; i < Campos.size(); ++i)
            if (EnUsoEnFila(i) && !Admite(Campos[i]))
                return true;
        return false;
    }
    // What the check refuses: a value out of range in use, or an infinity or a NaN anywhere.
    bool Refusada() const { return FueraDeRango() || AlgunoNoFinito(Campos); }
};

// A field whose values the case file's format names one by one (a list choice, a flag, a kind):
// the solver gives no other value a meaning, whatever source the element had it from (a list
// the user chose in, an older project, an imported case file). Labelled as its dialogs label it;
// a column of a table (a pipe's wall layers, an element's controller links) has one field per
// table row. A field its choices put out of use (the file does not carry it then) is not checked,
// as a limited row is not. A field whose format gives "any other value" a meaning (the species
// calculation: 1 extended, any other simplified) is no such field.
struct stFilaEleccion {
    int Etiqueta = 0;
    std::vector<std::int32_t> Items;
    std::vector<TCampoEleccion> Campos;
    std::vector<stCondicionUso> Condiciones{};

    template <class E>
    stFilaEleccion& Si(int etiqueta, E& eleccion, std::initializer_list<std::int32_t> items)
    {
        Condiciones.push_back({etiqueta, items, &eleccion});
        return *this;
    }
    template <class E>
    stFilaEleccion& SiNinguno(int etiqueta, E& eleccion, std::initializer_list<std::int32_t> items)
    {
        Condiciones.push_back({etiqueta, items, &eleccion, true});
        return *this;
    }
    bool Admite(std::int32_t valor) const { return std::find(Items.begin(), Items.end(), valor) != Items.end(); }
    bool EnUso() const
    {
        return std::all_of(Condiciones.begin(), Condiciones.end(),
                           [](const stCondicionUso& c) { return c.Cumple(EleccionDe(c.Eleccion)); });
    }
    // In use, the values its list does not hold, in the order of the fields.
    std::vector<std::int32_t> ValoresFueraDeLista() const
    {
        std::vector<std::int32_t> fuera;
        if (EnUso())
            for (const TCampoEleccion& campo : Campos)
                if (!Admite(EleccionDe(campo)))
                    fuera.push_back(EleccionDe(campo));
        return fuera;
    }
    bool Refusada() const { return !ValoresFueraDeLista().empty(); }
};

// Two rows of one kind that only make sense together: the value of the row labelled Etiqueta lies
// above (Mayor) or at most at (MenorOIgual) Proporcion times the value of the row labelled Otra,
// both as the case file holds them (a connecting rod longer than half the stroke, a bowl no wider than the bore).
// While both rows are in use and each holds a value of its own range, each bounds the other: a
// dialog narrows each row's range by the other's value, and the check refuses a pair that breaks
// the relation. Motivo says it in words. Proporcion is a power of two, so that the bound either
// row gets from the other is exact.
enum class TOrdenFilas { Mayor, MenorOIgual };
struct stRelacionFilas {
    int Etiqueta = 0;
    TOrdenFilas Orden = TOrdenFilas::Mayor;
    long double Proporcion = 1.0L;
    int Otra = 0;
    int Motivo = 0;

    // The range of the row f (labelled Etiqueta or Otra) further bounded by the other row's
    // value as the case file holds it, and saying why where that bound narrows it.
    stRangoValido Acotar(const stFilaLimitada& f, const stRangoValido& rango, long double otro) const
    {
        const bool mayor = Orden == TOrdenFilas::Mayor;
        stRangoValido acotado;
        if (f.Etiqueta == Etiqueta) {
            const long double cota = Proporcion * otro * f.Factor;
            acotado = mayor ? ConMinimo(rango, cota, true) : ConMaximo(rango, cota, false);
        } else {
            const long double cota = otro / Proporcion * f.Factor;
            acotado = mayor ? ConMaximo(rango, cota, true) : ConMinimo(rango, cota, false);
        }
        const bool masEstrecho = acotado.Minimo != rango.Minimo || acotado.MinimoAbierto != rango.MinimoAbierto ||
                                 acotado.Maximo != rango.Maximo || acotado.MaximoAbierto != rango.MaximoAbierto;
        if (masEstrecho)
            acotado.Motivo = Motivo;
        return acotado;
    }
};

// "Connecting-rod length (mm) with Piston stroke (mm) (a connecting rod is longer than the
// crank radius, half the piston stroke)": the two rows, labelled as their dialogs label them,
// and the reason they bound each other.
std::string TextoRelacion(const stRelacionFilas& r);

// The value of a row as the case file holds it, as a relation reads it; none when the row
// bounds nothing.
using TValorFila = std::function<std::optional<long double>(const stFilaLimitada&)>;

// A numeric row that takes any value on purpose (an angle, an offset, a gain), and why; any
// value a float holds, that is: its fields are where the check finds an infinity or a NaN. A
// value the case file gets that no dialog shows is named by a row of this kind too.
struct stFilaLibre {
    int Etiqueta = 0;
    const char* Motivo = "";
    std::vector<TCampoLimitado> Campos{};
};

// An element's limited rows, in the order of its dialogs, and how the check names it: the
// message Nombre followed by Numero (the run settings, one of a kind, have no number). Every
// other numeric row of its dialogs is named free, with its reason.
struct stFilasLimitadas {
    stFilasLimitadas() = default;
    stFilasLimitadas(int nombre, std::int32_t numero, bool conNumero = true)
        : Nombre(nombre), Numero(numero), ConNumero(conNumero)
    {
    }

    int Nombre = 0;
    std::int32_t Numero = 0;
    bool ConNumero = true;
    std::vector<stFilaLimitada> Filas;
    std::vector<stFilaLibre> Libres;
    std::vector<stRelacionFilas> Relaciones;
    std::vector<stFilaEleccion> Elecciones;

    template <class C>
    stFilaLimitada& Fila(int etiqueta, C& campo, const stRangoValido& rango, long double factor = 1.0L)
    {
        Filas.push_back({etiqueta, factor, rango, {}, true, {&campo}});
        return Filas.back();
    }
    // A column of a table: the field of each of its rows.
    template <class R, class C>
    stFilaLimitada& Columna(int etiqueta, std::vector<R>& filas, C R::*campo, const stRangoValido& rango,
                            long double factor = 1.0L)
    {
        Filas.push_back({etiqueta, factor, rango, {}, true, {}});
        for (R& r : filas)
            Filas.back().Campos.push_back(&(r.*campo));
        Filas.back().EnTabla = true;
        return Filas.back();
    }
    // A property row that shows one of several fields at a time (a compressor map's line, as
    // the line chosen): the caller adds every field.
    stFilaLimitada& FilaDeVarios(int etiqueta, const stRangoValido& rango, long double factor = 1.0L)
    {
        Filas.push_back({etiqueta, factor, rango, {}, true, {}});
        return Filas.back();
    }
    // A table column whose fields the caller adds (fields nested deeper than a table's rows).
    stFilaLimitada& Columna(int etiqueta, const stRangoValido& rango, long double factor = 1.0L)
    {
        Filas.push_back({etiqueta, factor, rango, {}, true, {}});
        Filas.back().EnTabla = true;
        return Filas.back();
    }
    // A list of plain values, shown as a table column.
    template <class C>
    stFilaLimitada& Lista(int etiqueta, std::vector<C>& valores, const stRangoValido& rango, long double factor = 1.0L)
    {
        Filas.push_back({etiqueta, factor, rango, {}, true, {}});
        for (C& v : valores)
            Filas.back().Campos.push_back(&v);
        Filas.back().EnTabla = true;
        return Filas.back();
    }
    // A numeric row, or table column, that takes any value; motivo says why. The caller adds
    // its fields, or names the field or the table's column at once.
    stFilaLibre& Libre(int etiqueta, const char* motivo)
    {
        Libres.push_back({etiqueta, motivo});
        return Libres.back();
    }
    template <class C>
    stFilaLibre& Libre(int etiqueta, C& campo, const char* motivo)
    {
        stFilaLibre& l = Libre(etiqueta, motivo);
        l.Campos.push_back(&campo);
        return l;
    }
    template <class R, class C>
    stFilaLibre& Libre(int etiqueta, std::vector<R>& filas, C R::*campo, const char* motivo)
    {
        stFilaLibre& l = Libre(etiqueta, motivo);
        for (R& r : filas)
            l.Campos.push_back(&(r.*campo));
        return l;
    }
    // A field of a closed list of values.
    template <class C>
    stFilaEleccion& Eleccion(int etiqueta, C& campo, std::initializer_list<std::int32_t> items)
    {
        Elecciones.push_back({etiqueta, items, {&campo}});
        return Elecciones.back();
    }
    // The same field of each row of a table.
    template <class R, class C>
    stFilaEleccion& ColumnaEleccion(int etiqueta, std::vector<R>& filas, C R::*campo,
                                    std::initializer_list<std::int32_t> items)
    {
        Elecciones.push_back({etiqueta, items, {}});
        for (R& r : filas)
            Elecciones.back().Campos.push_back(&(r.*campo));
        return Elecciones.back();
    }
    // A column whose fields the caller adds (fields held apart, as an element's controller links).
    stFilaEleccion& ColumnaEleccion(int etiqueta, std::initializer_list<std::int32_t> items)
    {
        Elecciones.push_back({etiqueta, items, {}});
        return Elecciones.back();
    }
    bool EsLibre(int etiqueta) const
    {
        return std::any_of(Libres.begin(), Libres.end(), [etiqueta](const stFilaLibre& l) { return l.Etiqueta == etiqueta; });
    }
    // Rows whose values only make sense together (both single property rows of this kind).
    void Relacion(int etiqueta, TOrdenFilas orden, long double proporcion, int otra, int motivo)
    {
        Relaciones.push_back({etiqueta, orden, proporcion, otra, motivo});
    }
    // The value a single row stores, as the case file holds it, while it is in use and holds a
    // value of its own range; none otherwise.
    static std::optional<long double> ValorAdmitido(const stFilaLimitada& f)
    {
        if (f.Campos.size() != 1 || !f.EnUso())
            return std::nullopt;
        return std::visit([&f](auto* p) { return ValorAdmitidoEscrito(f.Rango, f.Factor, *p); }, f.Campos.front());
    }
    // The range of the row f narrowed by every relation it has with another row, whose value
    // valor gives (as the case file holds it; none when that row bounds nothing now): the stored
    // values, or what a dialog's cells show. The one rule a dialog's cells and the check read.
    stRangoValido RangoJunto(const stFilaLimitada& f, const TValorFila& valor = ValorAdmitido) const
    {
        stRangoValido rango = f.Rango;
        for (const stRelacionFilas& r : Relaciones) {
            const int otra = f.Etiqueta == r.Etiqueta ? r.Otra : f.Etiqueta == r.Otra ? r.Etiqueta : 0;
            const stFilaLimitada* fila = otra ? Buscar(otra) : nullptr;
            if (!fila)
                continue;
            if (const std::optional<long double> v = valor(*fila))
                rango = r.Acotar(f, rango, *v);
        }
        return rango;
    }
    // The relations that the values valor gives break (each row bounding, as in RangoJunto), or
    // the stored values: both rows in use, each in its own range, and the first outside the
    // range the second leaves it.
    std::vector<const stRelacionFilas*> RelacionesRotas(const TValorFila& valor = ValorAdmitido) const
    {
        std::vector<const stRelacionFilas*> rotas;
        for (const stRelacionFilas& r : Relaciones) {
            const stFilaLimitada* a = Buscar(r.Etiqueta);
            const stFilaLimitada* b = Buscar(r.Otra);
            const std::optional<long double> va = a ? valor(*a) : std::nullopt;
            const std::optional<long double> vb = b ? valor(*b) : std::nullopt;
            if (va && vb && !r.Acotar(*a, a->Rango, *vb).Admite(*va * a->Factor))
                rotas.push_back(&r);
        }
        return rotas;
    }
    // The row of a label, or null.
    const stFilaLimitada* Buscar(int etiqueta) const
    {
        for (const stFilaLimitada& f : Filas)
            if (f.Etiqueta == etiqueta)
                return &f;
        return nullptr;
    }
    // The labels of the rows in use that hold a value out of range, each once, in order.
    std::vector<int> EtiquetasFueraDeRango() const
    {
        std::vector<int> etiquetas;
        for (const stFilaLimitada& f : Filas)
            if (f.FueraDeRango() && std::find(etiquetas.begin(), etiquetas.end(), f.Etiqueta) == etiquetas.end())
                etiquetas.push_back(f.Etiqueta);
        return etiquetas;
    }
};
