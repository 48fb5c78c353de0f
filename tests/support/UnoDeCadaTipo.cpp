/*
 * Fills a desk with an element of every registered type that can be created, then gives their
 * tables rows so that tests walking fields and cells find something in each. Elements come first,
 * then the pipes and the extra compressor, then the table data, and the numbering last, since each
 * stage works on what the earlier ones put on the desk. UnionEntreDepositos is a separate step for
 * tests that need the two plenums joined.
 */
#include "UnoDeCadaTipo.h"

#include <stdexcept>

#include "TuboCaso.h"
#include "model/Compresor.h"
#include "model/DepositoVolCte.h"
#include "model/DepositoVolVariable.h"
#include "model/EntradaCompresor.h"
#include "model/EntradaPresionEstatica.h"
#include "model/DiscoRotativo.h"
#include "model/Lamina.h"
#include "model/Lumbrera.h"
#include "model/Motor.h"
#include "model/NodoADeposito.h"
#include "model/NodoPulsoPresion.h"
#include "model/NodoSimple.h"
#include "model/Puerto.h"
#include "model/Sensor.h"
#include "model/Tabla1D.h"
#include "model/TiposObjeto.h"
#include "model/TurboGrupo.h"
#include "model/Turbina.h"
#include "model/Valvula.h"
#include "model/ValvulaMariposa.h"
#include "platform/UiDriver.h"

namespace testsupport {

// Tries the codes 0 to 58 in ascending order and keeps the element rows that have at least one
// factory, for new elements or for reading.
std::vector<std::int16_t> CodigosRegistrados()
{
    std::vector<std::int16_t> codigos;
    for (std::int16_t c = 0; c <= 58; ++c) {
        const stTipoObjeto* fila = BuscarTipoObjeto(c);
        if (fila && fila->Genero == TGeneroCodigo::Elemento && (fila->FabricaNuevo || fila->FabricaLectura))
            codigos.push_back(c);
    }
    return codigos;
}

// Gives the first match in the desk's order, so where several elements share a code the later ones
// are not reachable this way; null when there is none.
TObjeto* stUnoDeCadaTipo::PorCodigo(std::int16_t codigo) const
{
    for (TObjeto* o : Desk->Objetos())
        if (o->TipoObjeto == codigo)
            return o;
    return nullptr;
}

std::vector<TObjeto*> stUnoDeCadaTipo::UnoPorCodigo() const
{
    std::vector<TObjeto*> objetos;
    // A code with no element on the desk is left out, so the result can be shorter than the list
    // of codes.
    for (std::int16_t codigo : CodigosRegistrados())
        if (TObjeto* o = PorCodigo(codigo))
            objetos.push_back(o);
    return objetos;
}

stUnoDeCadaTipo UnoDeCadaTipo(TfrmDesk* desk, ScriptedUiDriver& ui)
{
    stUnoDeCadaTipo r;
    r.Desk = desk;
    int lugar = 0;
    // Rows of eight, 150 pixels apart.
    auto siguiente = [&lugar](int& x, int& y) {
        // Place 9, for example, is column 1 of row 1: x = 100 + 150 = 250 and y = 250.
        x = 100 + 150 * (lugar % 8);
        y = 100 + 150 * (lugar / 8);
        ++lugar;
    };
    int x = 0, y = 0;
    for (std::int16_t codigo : CodigosRegistrados()) {
        // A code the desk already holds is not created again, whatever put the element there.
        if (!ClaseDisponible(codigo) || r.PorCodigo(codigo))
            continue;
        // The No is queued right before this one creation, so that no other element's box takes
        // it.
        if (codigo == TTurboGrupo::kTipo)
            ui.AnswerBoxes({platform::IDNO});
        siguiente(x, y);
        CrearObjetoPorTipo(desk, codigo, x, y);
    }
    auto nodo = [&] {
        siguiente(x, y);
        return new TNodoSimple(desk, x, y, 10);
    };
    // The nodes take the next two grid places, but the language does not fix which argument is
    // evaluated first, so neither end is tied to the first place.
    r.Tubo = TuboCaso(desk, nodo(), nodo(), 1);
    r.Tubo->ResMedios.push_back({});
    r.Tubo->ResInstant.push_back({});
    r.Tubo->Sensores.push_back({});
    r.Tubo->Capas.push_back({1, 0, 0.001f, 7800, 460, 50, 0, 0});
    // The compressor's pipes go to nodes just beside it, so that their symbols stay clear of
    // the other elements.
    for (TCompresor* c : desk->BuscarObjetosPorTipo<TCompresor>()) {
        // From the compressor's centre the nodes lie 70 to the right, one 50 above and one 50
        // below. The numbers 2 and 3 are provisional: the numbering at the end replaces them.
        const int cx = c->Left() + c->Width() / 2, cy = c->Top() + c->Height() / 2;
        for (std::int32_t i = 0; i < 2; ++i)
            TuboCaso(desk, c, new TNodoSimple(desk, cx + 70, cy - 50 + 100 * i, 10), 2 + i);
    }
    // A compressor inlet has a compressor of its own.
    siguiente(x, y);
    // Made after the loop above, so this compressor gets no pipes, but before the map loop below,
    // so it does get its maps.
    new TEntradaCompresor(desk, 0, 0, new TCompresor(desk, x, y, nullptr));
    // The turbines' maps, so that their points have cells.
    for (TTurbina* t : desk->BuscarObjetosPorTipo<TTurbina>()) {
        // The rack count has to agree with the curves created. They stand at rack positions 20 and
        // 40, each with points at 40 and 50.
        t->Datos.NumPuntosRack = 2;
        t->Mapa->CrearCurvas(2);
        for (int i = 0; i < 2; ++i) {
            t->Mapa->Curvas[std::size_t(i)]->PosicionRack = 20 * (i + 1);
            for (int p = 0; p < 2; ++p)
                t->Mapa->Curvas[std::size_t(i)]->Puntos.push_back({40.0f + 10.0f * float(p), 1.5f, 0.8f, 0.6f});
        }
    }
    // The compressors' maps of both forms, so that their lines, points and rows have cells; every
    // line measured at each of its points, as the engine needs it.
    for (TCompresor* c : desk->BuscarObjetosPorTipo<TCompresor>()) {
        // Has to come before the loop, which fills the lines this call sets up.
        c->Mapa->IniciarMapa(1.0f, 25.0f, 100000.0f, 120000.0f, 10000.0f, 0.01f, 0.05f, 0.02f);
        for (const auto& linea : c->Mapa->Curvas) {
            linea->PuntosRendimiento.push_back({0.02f, 0.7f});
            for (stPtoMapaCompresor& p : linea->Puntos)
                p.RelCompresion = 1.5f;
        }
        c->MapaTabla->AsignarCondicionesReferencia(1.0f, 25.0f);
        c->MapaTabla->AsignarFilas({{100000.0f, 0.05f, 2.0f, 0.7f}});
    }
    // Every sensor is hung on the one pipe. The cast is unchecked and relies on a sensor's input
    // port being a TPuertoEntrada.
    for (TSensor* s : desk->BuscarObjetosPorTipo<TSensor>())
        static_cast<TPuertoEntrada*>(s->ObtenerPuertoEntrada())->AsignarPuertoSalida(r.Tubo);
    for (TEntradaPresionEstatica* e : desk->BuscarObjetosPorTipo<TEntradaPresionEstatica>())
        e->Puntos.push_back({0, 1, 20});
    // The tables of the valves, ports, 1-D tables and the engine's pulses hold a row each.
    for (TValvula* v : desk->BuscarObjetosPorTipo<TValvula>()) {
        v->CoefFlujo.push_back({0, 0, 0});
        v->Levantamientos.push_back(0);
    }
    for (TValvulaMariposa* v : desk->BuscarObjetosPorTipo<TValvulaMariposa>())
        v->Levantamientos.push_back({});
    for (TMotor* m : desk->BuscarObjetosPorTipo<TMotor>()) {
        m->PulsosInyeccion.push_back({});
        m->LeyesQuemado.push_back({});
        m->DatosLeyesQuemadoTrans.push_back({0.001f, 0.00005f, 2000.0f});
        m->LeyesQuemadoTrans.push_back({stLeyQuemado{2.0f, 6.9f, 0.5f, 60.0f, -10.0f}});
    }
    for (TLumbrera* l : desk->BuscarObjetosPorTipo<TLumbrera>())
        l->CoefDescarga.push_back({0, 0, 0});
    for (TDiscoRotativo* d : desk->BuscarObjetosPorTipo<TDiscoRotativo>())
        d->CoefDescarga.push_back({0, 0, 0});
    for (TLamina* l : desk->BuscarObjetosPorTipo<TLamina>()) {
        l->CdEntrantes.push_back(0);
        l->CdSalientes.push_back(0);
    }
    for (TTabla1D* t : desk->BuscarObjetosPorTipo<TTabla1D>())
        t->Filas.push_back({});
    for (TNodoPulsoPresion* p : desk->BuscarObjetosPorTipo<TNodoPulsoPresion>())
        p->Puntos.push_back({0.0f, 0.0f, 1.0f});
    // Runs once everything is on the desk: the others count up from 101 while the main pipe keeps
    // its 1, so no number repeats.
    std::int32_t numero = 100;
    for (TObjeto* o : desk->Objetos())
        if (o != r.Tubo)
            o->NumId = ++numero;
    desk->ActualizarDibujo();
    return r;
}

void UnionEntreDepositos(const stUnoDeCadaTipo& red)
{
    auto* union_ = dynamic_cast<TUnionADepositoBase*>(red.PorCodigo(TNodoADeposito::kTipo));
    auto* constante = dynamic_cast<TDepositoBase*>(red.PorCodigo(TDepositoVolCte::kTipo));
    auto* variable = dynamic_cast<TDepositoBase*>(red.PorCodigo(TDepositoVolVariable::kTipo));
    // A cast of null gives null, so a missing element and one of the wrong class both end here,
    // before either plenum is changed.
    if (!union_ || !constante || !variable)
        throw std::logic_error("the desk lacks a node-to-plenum connection or a plenum");
    // The same connection is given to both plenums, as an ordinary one here and as a secondary one
    // in the other.
    constante->AgregarUnion(union_);
    variable->AgregarUnionSecundaria(union_);
}

} // namespace testsupport
