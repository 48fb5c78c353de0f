// Case file: the additional text block (XV) and the coordinates. Positions are stored at zoom
// 100 %, as in the project stream: the element's centre divided by the zoom factor.
#include "casefile/BloquesCaso.h"
#include "casefile/ClasesElemento.h"
#include "model/Cilindro.h"
#include "model/Controlador.h"
#include "model/Decisor.h"
#include "model/Desk.h"
#include "model/Ejecucion.h"
#include "model/Motor.h"
#include "model/Sensor.h"
#include "model/Tabla1D.h"
#include "model/Tubo.h"
#include "model/TurboGrupo.h"
#include "model/UnionADepositoBase.h"
#include "platform/Messages.h"
#include "platform/Zoom.h"

namespace bloquescaso {

namespace {

// Writes the run's free text lines and then the centre of each gathered element. TEscritorPuntos
// reads the zoom once when built, so all points of a pass are scaled alike. The coordinate lines
// carry no identifiers: a point belongs to its element by position alone, so the groups and the
// order inside them must stay as the gathering lists give them.
class TEscritorPuntos {
public:
    explicit TEscritorPuntos(stContextoEscritura& c) : c_(c), zoom_(c.Desk.ZoomActual()) {}

    std::int32_t X(const TObjeto* o) const { return platform::StoreCoordinate(o->Left() + o->Width() / 2, zoom_); }
    std::int32_t Y(const TObjeto* o) const { return platform::StoreCoordinate(o->Top() + o->Height() / 2, zoom_); }

    void Punto(const TObjeto* o) { c_.Printf("%d %d\n", X(o), Y(o)); }
    template <class Lista>
    void Puntos(const Lista& lista)
    {
        for (const TObjeto* o : lista)
            Punto(o);
    }

private:
    stContextoEscritura& c_;
    int zoom_;
};

} // namespace

void BloqueXVTextoAdicional(stContextoEscritura& c)
{
    for (const std::string& linea : c.R.Ejecucion->LineasLibres)
        c.Linea(linea);
    c.Escribir("\n");
}

void Coordenadas(stContextoEscritura& c)
{
    const stRecogidaCaso& r = c.R;
    TEscritorPuntos puntos(c);
    c.Escribir("COORDENADAS\n");
    puntos.Puntos(r.Cilindros);
    c.Escribir("\n");
    puntos.Puntos(r.Depositos);
    c.Escribir("\n");
    TClasesElemento<TUnionADepositoBase> clases;
    for (TNodoBase* n : r.Nodos) {
        int lado = 0, orden = 0;
        if (auto* u = clases.Como<TUnionADepositoBase>(n)) {
            // Numbering runs before the side and order are read, so the line shows their values
            // after it. Nodes that are not plenum connections keep 0 for both.
            u->NumerarEnDeposito();
            lado = u->Lado;
            orden = u->OrdenEnDeposito;
        }
        c.Printf("%d %d %d %d\n", puntos.X(n), puntos.Y(n), lado, orden);
    }
    c.Escribir("\n");
    for (const TTubo* t : r.Tubos) {
        // A rigid pipe still takes a line, which keeps the lines in step with the pipe list.
        if (t->Rigido)
            c.Escribir("0 0\n");
        else
            puntos.Punto(t);
    }
    c.Escribir("\n");
    // From here on the groups follow each other without an empty line between them, and the
    // engine's point is present just when there is an engine.
    puntos.Punto(r.Ejecucion);
    if (r.Motor)
        puntos.Punto(r.Motor);
    puntos.Puntos(r.TurboGrupos);
    puntos.Puntos(r.Sensores);
    puntos.Puntos(r.Controladores);
    puntos.Puntos(r.Tablas1D);
    puntos.Puntos(r.Decisores);
    using platform::LoadStr;
    c.Escribir("\n" + LoadStr(53) + LoadStr(54) + "." + LoadStr(55) + "." + LoadStr(56));
}

} // namespace bloquescaso
