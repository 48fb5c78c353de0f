#pragma once
// Values for the limited rows of an element (TObjeto::FilasLimitadas), as tests set them: a
// shown value just outside a range or inside it, written through the factor into the element's
// field, and list choices that put a row in use or out of it; and whether the case check refuses
// a value in a row.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "casefile/ValidacionCaso.h"
#include "model/Desk.h"
#include "model/Objeto.h"

namespace testsupport {

// Shown values just outside the range, at each end it has.
inline std::vector<long double> FueraDe(const stRangoValido& r)
{
    constexpr long double infinito = std::numeric_limits<long double>::infinity();
    std::vector<long double> fuera;
    // A value that is the range's marker lies in it: halfway to the end instead.
    const auto noMarca = [&r](long double v, long double extremo) {
        return r.Marca && v == *r.Marca ? (v + extremo) / 2 : v;
    };
    if (r.Minimo > -infinito)
        fuera.push_back(noMarca(r.MinimoAbierto ? r.Minimo : r.Minimo - 1, r.Minimo));
    if (r.Maximo < infinito)
        fuera.push_back(noMarca(r.MaximoAbierto ? r.Maximo : r.Maximo + 1, r.Maximo));
    return fuera;
}

// A shown value inside the range: 0 or 1 where it may be.
inline long double DentroDe(const stRangoValido& r)
{
    constexpr long double infinito = std::numeric_limits<long double>::infinity();
    for (long double v : {0.0L, 1.0L})
        if (r.Admite(v))
            return v;
    if (r.Minimo > -infinito && r.Maximo < infinito)
        return (r.Minimo + r.Maximo) / 2;
    return r.Minimo > -infinito ? r.Minimo + 1 : r.Maximo - 1;
}

// Stores the shown value in the field, through the row's factor.
inline void Poner(const TCampoLimitado& campo, long double mostrado, long double factor)
{
    std::visit([&](auto* p) { *p = static_cast<std::remove_reference_t<decltype(*p)>>(mostrado / factor); }, campo);
}

inline void Elegir(const TCampoEleccion& campo, std::int32_t item)
{
    std::visit([&](auto* p) { *p = static_cast<std::remove_reference_t<decltype(*p)>>(item); }, campo);
}

// An item that puts the row in use: the first the condition names, or the first it does not
// name for a condition that names the items it leaves out.
inline std::int32_t ItemEnUso(const stCondicionUso& c)
{
    std::int32_t item = c.Excepto ? 0 : c.Items.front();
    while (!c.Cumple(item))
        ++item;
    return item;
}

// The first item that does not put the row in use.
inline std::int32_t OtroItem(const stCondicionUso& c)
{
    std::int32_t item = 0;
    while (c.Cumple(item))
        ++item;
    return item;
}

// As a user fills in what a new element leaves empty: every row in use whose dialog shows its 0
// red gets a value inside its range, and inside what the rows it goes with leave it (a rod
// longer than half the stroke given). Other values, out of range or not, and the choices stay.
inline void LlenarCeros(TObjeto& o)
{
    const stFilasLimitadas filas = o.FilasLimitadas();
    for (const stFilaLimitada& f : filas.Filas)
        if (f.EnUso())
            for (const TCampoLimitado& campo : f.Campos)
                if (ValorDe(campo) == 0 && !f.Admite(campo))
                    Poner(campo, DentroDe(filas.RangoJunto(f)), f.Factor);
}

// Every row that goes with another (a connecting rod with its stroke) gets a value outside its
// own range, so that it bounds nothing: all of them but the row labelled salvo.
inline void FueraDeRelaciones(TObjeto& o, int salvo = 0)
{
    const stFilasLimitadas limitadas = o.FilasLimitadas();
    for (const stRelacionFilas& r : limitadas.Relaciones)
        for (int etiqueta : {r.Etiqueta, r.Otra})
            if (const stFilaLimitada* f = limitadas.Buscar(etiqueta); f && etiqueta != salvo)
                for (const TCampoLimitado& campo : f->Campos)
                    Poner(campo, FueraDe(f->Rango).front(), f->Factor);
}

// A value well inside the range: its middle, or one step (at least 1) above its lower end, or
// below its upper end.
inline long double Tipico(const stRangoValido& r)
{
    constexpr long double infinito = std::numeric_limits<long double>::infinity();
    if (r.Minimo > -infinito && r.Maximo < infinito)
        return (r.Minimo + r.Maximo) / 2;
    if (r.Minimo > -infinito)
        return r.Minimo + std::max(1.0L, std::fabs(r.Minimo));
    return r.Maximo < infinito ? r.Maximo - std::max(1.0L, std::fabs(r.Maximo)) : 0;
}

// Whether the case check refuses the shown value in the field (of a row with that factor): with
// the value it gives an error it does not give with the typical value (an error the typical
// value alone gives, as a sum of fractions short of 1, is no refusal of the value). The field
// keeps what it held.
inline bool CheckRechaza(TDesk& desk, const TCampoLimitado& campo, long double factor, long double mostrado,
                         long double tipico)
{
    return std::visit(
        [&](auto* p) {
            const auto antes = *p;
            Poner(campo, tipico, factor);
            const std::vector<std::string> dentro = TValidacionCaso(desk).Validar().Errores;
            Poner(campo, mostrado, factor);
            const std::vector<std::string> con = TValidacionCaso(desk).Validar().Errores;
            *p = antes;
            return std::any_of(con.begin(), con.end(), [&dentro](const std::string& e) {
                return std::find(dentro.begin(), dentro.end(), e) == dentro.end();
            });
        },
        campo);
}

// The same for every element of a desk.
inline void LlenarCeros(const TDesk& desk)
{
    for (TObjeto* o : desk.Objetos())
        LlenarCeros(*o);
}

} // namespace testsupport
