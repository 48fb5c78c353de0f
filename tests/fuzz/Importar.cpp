#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <tuple>

#include "Entorno.h"
#include "Entradas.h"
#include "casefile/FicherosCaso.h"
#include "casefile/GestorEscrituraFicheros.h"
#include "casefile/GestorLecturaFicheros.h"
#include "model/Ejecucion.h"
#include "model/FilasLimitadas.h"
#include "model/FormatoProyecto.h"
#include "model/Objeto.h"
#include "model/Tabla1D.h"
#include "model/TiposObjeto.h"
#include "model/UnionADepositoBase.h"
#include "platform/Stream.h"
#include "shell/FrmDesk.h"

using namespace platform;

namespace fuzz {

namespace {

// What a desk shows of itself: its elements (kind, number, centre), what the case check says
// of it and, when the check lets it, the case file written from it.
struct stVistaDesk {
    std::vector<std::tuple<std::int16_t, std::int32_t, int, int>> Elementos;
    std::vector<std::string> Comprobacion;
    std::string Caso;
    bool operator==(const stVistaDesk&) const = default;
};

stVistaDesk Ver(TfrmDesk& desk)
{
    stVistaDesk v;
    for (const TObjeto* o : desk.Objetos())
        v.Elementos.emplace_back(o->TipoObjeto, o->NumId, o->Left() + o->Width() / 2, o->Top() + o->Height() / 2);
    std::sort(v.Elementos.begin(), v.Elementos.end());
    TGestorEscrituraFicheros escritor(desk);
    v.Comprobacion = escritor.Comprobar().Lineas;
    if (!escritor.HayErrores()) {
        escritor.Componer("caso.VETRA");
        v.Caso = escritor.Texto();
    }
    return v;
}

void Comprobar(bool cierto, const char* que)
{
    if (!cierto) {
        std::fprintf(stderr, "case file import: %s\n", que);
        std::abort();
    }
}

// A file taken gives only what a valid case file can: elements of kinds that exist, a plenum
// connection on the left or the right side, and no infinity or NaN in any field the element
// keeps for the case file.
void Admisible(TfrmDesk& desk)
{
    for (TObjeto* o : desk.Objetos()) {
        Comprobar(BuscarTipoObjeto(o->TipoObjeto) != nullptr, "an element of a kind that does not exist");
        if (auto* u = dynamic_cast<TUnionADepositoBase*>(o))
            Comprobar(u->Lado == TUnionADepositoBase::kLadoIzquierdo || u->Lado == TUnionADepositoBase::kLadoDerecho,
                      "a connection on a side that does not exist");
        const stFilasLimitadas filas = o->FilasLimitadas();
        for (const stFilaLimitada& f : filas.Filas)
            Comprobar(!AlgunoNoFinito(f.Campos), "an infinity or a NaN in a limited row");
        for (const stFilaLibre& l : filas.Libres)
            Comprobar(!AlgunoNoFinito(l.Campos), "an infinity or a NaN in a free row");
    }
}

// The files a case text names for its solver, as the outlet's judgement reads them, are those
// the import took: each table's data file, and the Matlab files when the case allows Matlab.
void NombresComoImportados(TfrmDesk& desk, const std::string& texto)
{
    const stNombresCaso n = NombresCaso(texto);
    std::vector<std::string> tablas;
    for (const TTabla1D* t : desk.BuscarObjetosPorTipo<TTabla1D>())
        if (t->LeerDeFichero != 0)
            tablas.push_back(t->Fichero);
    Comprobar(n.Tablas == tablas, "the tables' files named are not those imported");
    const std::vector<TEjecucion*> ejecuciones = desk.BuscarObjetosPorTipo<TEjecucion>();
    if (ejecuciones.empty())
        return;
    const TEjecucion& e = *ejecuciones.front();
    const bool matlab = e.CalcExternos.PermitirCalcExternos == 1 && e.CalcExternos.PermitirMatlab == 1;
    const std::vector<stNombresCaso::stMatlab> importados =
        matlab ? std::vector<stNombresCaso::stMatlab>{{e.DirTrabajo, e.FicheroGenerador, e.FicheroMatlab}}
               : std::vector<stNombresCaso::stMatlab>{};
    Comprobar(n.Matlab == importados, "the Matlab files named are not those imported");
}

} // namespace

int Importar(const std::uint8_t* datos, std::size_t tamano)
{
    EntornoDesk entorno;
    TfrmDesk* desk = entorno.Desk();
    // A file is taken whole, without a box, or refused with one box that leaves the desk empty.
    const int cajas = entorno.Cajas();
    const std::string texto(reinterpret_cast<const char*>(datos), tamano);
    if (TGestorLecturaFicheros::Importar(texto, desk)) {
        Comprobar(entorno.Cajas() == cajas, "a file taken with a box");
        Admisible(*desk);
        NombresComoImportados(*desk, texto);
    } else {
        Comprobar(entorno.Cajas() == cajas + 1, "a file refused with no box or with more than one");
        Comprobar(desk->Objetos().empty(), "a file refused that left elements on the desk");
    }
    // The desk keeps what the import gave it: the undo snapshot the Open command takes, then
    // the project saved and opened again give the same elements, check and case file.
    Instantanea(*desk);
    const stVistaDesk importado = Ver(*desk);
    MemoryStream proyecto;
    TFormatoProyecto(*desk).Escribir(proyecto, true, 1, 1);
    entorno.Vaciar();
    proyecto.SetPosition(0);
    if (!desk->LeerDatosPCS(proyecto, 1, 1, false))
        return 1;
    if (!(Ver(*desk) == importado))
        return 1;
    BorrarPrimeros(*desk, 4);
    return 0;
}

} // namespace fuzz
