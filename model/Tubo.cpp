/*
 * Keeps a pipe joined to its two end nodes, draws it on the desk, and works out its length, volume
 * and cone angle from its table of sections. The constructor sets defaults, then EnlazarExtremos
 * joins the nodes; Recolocar and DibujarTramo use both nodes without testing them, so the join
 * comes first. Pipe and node refer to each other, so a method that changes an end has to think of
 * both sides. Lengths and diameters are held in metres and scaled by 1000 for the hint, the study
 * variables and the dialog rows. FilasLimitadas ties those rows to their valid ranges and
 * conditions.
 */
#include "model/Tubo.h"

#include <QRect>
#include <algorithm>
#include <cmath>
#include <iterator>

#include "model/DatosSensor.h"
#include "model/Ejecucion.h"
#include "model/FilasComposicion.h"
#include "model/TiposObjeto.h"
#include "model/Avisos.h"
#include "model/NodoBase.h"
#include "model/NodoSimple.h"
#include "platform/Canvas.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "platform/Text.h"
#include "platform/Zoom.h"
#include "model/Desk.h"
#include "platform/ControlPanel.h"

using namespace platform;

namespace {

constexpr int kNombreDucto = 10106;

// The case file carries a pipe's wall lines (its outer wall and coolant, its layers) for any wall
// temperature calculation but this one, constant, as its writer and reader take it: the wall's
// rows and choices are in use while the calculation is any other.
constexpr std::int32_t kParedConstante = 2;

// The halves are whole numbers: a side of 21 puts the centre 10 from the left or top edge.
QPoint Centro(const TObjeto* o) { return QPoint(o->Left() + o->Width() / 2, o->Top() + o->Height() / 2); }

// Pen width of the pipe's lines: a sixth of the left node's width.
int AnchoLinea(const TObjeto* nodo) { return TruncL(static_cast<long double>(nodo->Width()) / 6.0L); }

// The area to repaint around the given points, wide enough for the thickest pen.
QRect Envolvente(const std::vector<QPoint>& puntos, int margen)
{
    // A default QRect is null, and uniting it with another gives the other, so the origin does not
    // creep into the area. Each point counts as a 1 by 1 square because a rectangle of no size
    // would be ignored in the union.
    QRect r;
    for (const QPoint& p : puntos)
        r |= QRect(p, QSize(1, 1));
    return r.adjusted(-margen, -margen, margen, margen);
}

// The same for the two ends of a line, without making a list of them.
QRect Envolvente(QPoint a, QPoint b, int margen)
{
    // The corners are sorted first, so a line drawn leftwards or upwards still gives a rectangle
    // of positive size.
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())), QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())))
        .adjusted(-margen, -margen, margen, margen);
}

} // namespace

TTubo::TTubo(TDesk* desk, std::int32_t x, std::int32_t y, TNodoBase* nodoIzquierdo, TNodoBase* nodoDerecho,
             bool dibujar)
    : TObjeto(desk, x, y, TTubo::kTipo)
{
    FinalizarConstruccion();
    // The pair (0, 0) is a marker, not a position: Recolocar puts the symbol of such a pipe at the
    // midpoint of its nodes on each call, while any other pipe keeps the centre it has.
    Rigido = x == 0 && y == 0;

    // Clearing the whole struct sets the fields not named below to 0, among them TipoConducto,
    // which AsignarComposicionPorDefecto reads further down.
    DatosGenerales = stGFDatosTubo{};
    DatosGenerales.PresionInicial = 1.0f;
    DatosGenerales.NumConductosIntercooler = 1;
    DatosGenerales.CalculoTempPared = 1;
    DatosGenerales.TipoRefrigerante = 0;
    DatosGenerales.TempAguaRefrigeracion = 60.0f;
    DatosGenerales.EmisividadExterna = 0.5f;
    DatosGenerales.DatosDeCulata = false;

    ModeloCalculo = stModeloCalculoTubos{};
    ModeloCalculo.NumeroCourant = 1.0f;
    ModeloCalculo.ParametroCESE = 2.0f;
    ObtenerResET = false;

    VincularVariables();
    AsignarComposicionPorDefecto();
    IdTubo = Desk->ObtenerNuevoIdTipo();

    // Both node pointers are null until this call, and Recolocar and the two deselections below
    // dereference them. The deselection applies to nodes the caller passed in as well as to new
    // ones.
    EnlazarExtremos(nodoIzquierdo, nodoDerecho, 0, 0);
    if (dibujar)
        Recolocar();
    NodoIzquierdo->AsignarSeleccionado(false);
    NodoDerecho->AsignarSeleccionado(false);
}

void TTubo::EnlazarExtremos(TNodoBase* izquierdo, TNodoBase* derecho, std::int32_t dx, std::int32_t dy)
{
    // New nodes go 30 up and left, or 30 down and right, of the symbol's centre, so the two ends
    // do not fall on each other when both are missing.
    const QPoint c = Centro(this);
    auto nodoNuevo = [&](int x, int y) -> TNodoBase* {
        auto* n = new TNodoSimple(Desk, x, y, CodigoTipo::NodoIndefinido);
        // The offset is applied to the finished node through its bounds, keeping its size; with no
        // offset the node stays where its constructor put it.
        if (dx != 0 || dy != 0)
            n->SetBounds(n->Left() + dx, n->Top() + dy, n->Width(), n->Height());
        return n;
    };
    // A pipe runs between two different nodes.
    if (derecho == izquierdo)
        derecho = nullptr;
    NodoIzquierdo = izquierdo ? izquierdo : nodoNuevo(c.x() - 30, c.y() - 30);
    NodoDerecho = derecho ? derecho : nodoNuevo(c.x() + 30, c.y() + 30);
    // AgregarTubo returning false means the node did not take the pipe. The pointer is then
    // replaced, not kept, because the destructor and CambiarNodo count on each end listing the
    // pipe.
    if (!NodoIzquierdo->AgregarTubo(this)) {
        NodoIzquierdo = nodoNuevo(c.x() - 30, c.y() - 30);
        NodoIzquierdo->AgregarTubo(this);
    }
    if (!NodoDerecho->AgregarTubo(this)) {
        NodoDerecho = nodoNuevo(c.x() + 30, c.y() + 30);
        NodoDerecho->AgregarTubo(this);
    }
}

TTubo::~TTubo()
{
    // The nodes drop the pipe from their lists first, then the desk clears the remaining
    // references, so nothing is left pointing at a destroyed pipe. The tests allow for an end that
    // was never set.
    if (NodoIzquierdo)
        NodoIzquierdo->QuitarTubo(this);
    if (NodoDerecho)
        NodoDerecho->QuitarTubo(this);
    Desk->BorrarReferenciasObjeto(this);
}

void TTubo::VincularVariables()
{
    // Each variable is given the address of a field of this pipe, so the study works on the pipe's
    // own data. The first argument is the Parametrico flag, off at the start; the last is the
    // display factor, 1000 for values held in metres, so 0.05 m shows as 50.
    stGFDatosTubo& d = DatosGenerales;
    // The length and outlet diameter belong to the first section, so they are bound only
    // when the study asks for them and the pipe has sections.
    VarDiametroEntrada.Vincular(false, &d.DiametroEntrada, &NumId, nullptr, 2825, kNombreDucto, 5, 1000.0f);
    VarTempInicialPared.Vincular(false, &d.TempInicialPared, &NumId, nullptr, 2804, kNombreDucto, 3, 1.0f);
    VarEspesorPared.Vincular(false, &d.EspesorPared, &NumId, nullptr, 2830, kNombreDucto, 5, 1000.0f);
    VarDensidad.Vincular(false, &d.Densidad, &NumId, nullptr, 2832, kNombreDucto, 5, 1.0f);
    VarCalorEspecifico.Vincular(false, &d.CalorEspecifico, &NumId, nullptr, 2833, kNombreDucto, 5, 1.0f);
    VarConductividad.Vincular(false, &d.Conductividad, &NumId, nullptr, 2831, kNombreDucto, 5, 1.0f);
    VarTempAgua.Vincular(false, &d.TempAguaRefrigeracion, &NumId, nullptr, 2851, kNombreDucto, 3, 1.0f);
}

void TTubo::CalcularTamano()
{
    // SetBounds keeps the top left corner, so a change of side moves the centre; Recolocar puts
    // the symbol back on its centre afterwards.
    const int lado = ZoomSize(20, Zoom());
    SetBounds(Left(), Top(), lado, lado);
}

void TTubo::CrearMenuContextual() { PopupMenu = Desk->MenuContextual(TMenuDesk::Tubo); }

std::string TTubo::ObtenerNombreTipo() { return "TUBO"; }

void TTubo::Recolocar()
{
    const QPoint izq = Centro(NodoIzquierdo);
    const QPoint der = Centro(NodoDerecho);
    const int xL = izq.x(), yL = izq.y(), xR = der.x(), yR = der.y();

    // A type outside 0 to 4 leaves the line colour as it was.
    switch (DatosGenerales.TipoConducto) {
    case 0: ColorLinea = clBlack; break;
    case 1: ColorLinea = MakeColor(0, 0, 255); break;
    case 2: ColorLinea = MakeColor(128, 0, 0); break;
    case 3: ColorLinea = MakeColor(255, 0, 0); break;
    case 4: ColorLinea = MakeColor(0, 255, 255); break;
    default: break;
    }

    int cx, cy;
    if (Rigido) {
        cx = (xL + xR) / 2;
        cy = (yL + yR) / 2;
    } else {
        // The centre is read before CalcularTamano resizes the symbol about its corner. Read
        // afterwards it would drift at each zoom: a symbol at left 90 growing from 20 to 40 wide
        // would move its centre from 100 to 110.
        const QPoint c = Centro(this);
        cx = c.x();
        cy = c.y();
    }
    CalcularTamano();
    CentrarEnPunto(cx, cy);

    // The lines: one per half, or with parallel intercooler ducts two per half, offset to
    // either side. A half of zero length (symbol on a node) stays a single plain line.
    Segmentos.clear();
    auto mitad = [&](int x1, int y1, int x2, int y2, long double l, long double m) {
        // (l, m) runs along the half from its right end to its left, and (m, -l) / d is the unit
        // normal used for the offset. For a symbol 20 wide and a level half with l = -100, m = 0,
        // cuarto is 5, v is 0 and w is -5, so the two lines lie 5 below and 5 above. The test for
        // d == 0 also guards the divisions.
        const long double d = std::sqrt(l * l + m * m);
        if (DatosGenerales.NumConductosIntercooler <= 1 || d == 0) {
            Segmentos.push_back({x1, y1, x2, y2});
            return;
        }
        const long double cuarto = Width() / 4;
        const long double v = cuarto * m / d;
        const long double w = cuarto * l / d;
        Segmentos.push_back({TruncL(x1 + v), TruncL(y1 - w), TruncL(x2 + v), TruncL(y2 - w)});
        Segmentos.push_back({TruncL(x1 - v), TruncL(y1 + w), TruncL(x2 - v), TruncL(y2 + w)});
    };
    // Both calls give the direction from right to left, so the first line of each half falls on
    // the same side and the parallel lines of a straight pipe meet at the symbol.
    mitad(xL, yL, cx, cy, xL - cx, yL - cy);
    mitad(cx, cy, xR, yR, cx - xR, cy - yR);

    Canvas& fondo = Desk->LienzoFondo();
    std::vector<QPoint> tocados{izq, der, QPoint(cx, cy)};
    fondo.Pen.Color = clBlack;
    fondo.Pen.Width = 1;

    // The flow arrow, beside the line and pointing from the left node to the right one.
    const long double dx = cx - xL, dy = cy - yL;
    // With the symbol on the left node there is no direction to show, and d would be 0 in the
    // divisions. The arrow follows the half from the left node to the symbol, which may differ
    // from the half after it.
    if (dx != 0 || dy != 0) {
        const long double d = std::sqrt(dx * dx + dy * dy);
        // A fifth of the symbol's width is the arrow's unit. For a symbol 20 wide centred at (100,
        // 50) on a level pipe, s = 4, q = 0 and r = 4: the tail is at (84, 34), the tip at (104,
        // 34) and the head's base corners at (96, 30) and (96, 38), so the arrow lies above the
        // line.
        const long double s = Width() / 5;
        const long double q = s * dy / d, r = s * dx / d;
        const long double bx = TruncL(cx - r + 4 * q), by = TruncL(cy - q - 4 * r);
        const QPoint punta(TruncL(cx + r + 4 * q), TruncL(cy + q - 4 * r));
        const QPoint cola(TruncL(cx - 4 * r + 4 * q), TruncL(cy - 4 * q - 4 * r));
        const std::vector<QPoint> triangulo{QPoint(TruncL(bx + q), TruncL(by - r)), punta, QPoint(TruncL(bx - q), TruncL(by + r))};
        fondo.Brush.Color = clBlack;
        fondo.Brush.Style = BrushStyle::Solid;
        fondo.Polygon(triangulo);
        fondo.MoveTo(cola.x(), cola.y());
        fondo.LineTo(punta.x(), punta.y());
        tocados.insert(tocados.end(), triangulo.begin(), triangulo.end());
        tocados.push_back(cola);
    }

    const int ancho = AnchoLinea(NodoIzquierdo);
    fondo.Pen.Color = ColorLinea;
    fondo.Pen.Width = ancho;
    for (const stSegmentoTubo& s : Segmentos) {
        fondo.MoveTo(s.x1, s.y1);
        fondo.LineTo(s.x2, s.y2);
        tocados.emplace_back(s.x1, s.y1);
        tocados.emplace_back(s.x2, s.y2);
    }
    fondo.Pen.Width = 1;

    // The key of the symbol's picture. An empty imagenDibujada_ compares unequal, so the first
    // call draws it; whatever else changes the look of the picture has to be added to this struct,
    // or the old picture stays.
    const stImagenTubo imagen{Width(), Height(), Zoom(), NumId, Seleccionado, ColorRelleno};
    const bool dibujarImagen = imagenDibujada_ != imagen || Picture().width() != Width() || Picture().height() != Height();
    if (dibujarImagen) {
        DibujarMarco();
        DibujarNumero();
    }

    // The results badge sits up and to the left of the symbol, its lower right corner close to the
    // symbol's upper left one. Its link line is drawn first so that the bitmap covers the end of
    // it.
    if ((!ResMedios.empty() || !ResInstant.empty() || ObtenerResET) && !Desk->EnModoResultadosET()) {
        const long double b = static_cast<long double>(Zoom()) * 0.17L;
        const int x1 = TruncL(Left() - b), y1 = TruncL(Top() - b);
        const int x2 = TruncL(x1 + b), y2 = TruncL(y1 + b);
        fondo.Pen.Color = ColorLinea;
        fondo.Pen.Width = 1;
        fondo.MoveTo((x1 + x2) / 2, (y1 + y2) / 2);
        fondo.LineTo(cx, cy);
        fondo.StretchDraw(x1, y1, x2, y2, LoadBitmapResource("PET_RESULTADOS"), true);
        tocados.emplace_back(x1, y1);
        tocados.emplace_back(x2, y2);
    }

    // The selection marks go over the frame and number, and only when those were just redrawn.
    // Deselecting changes the key too, which redraws the picture without the marks.
    if (dibujarImagen && Seleccionado)
        DibujarSeleccion();
    imagenDibujada_ = imagen;

    // Drawing on the background canvas does not show until the panel repaints. The margin covers
    // the pen's thickness around the collected points, which are centres of strokes.
    Desk->PanelElementos()->update(Envolvente(tocados, ancho + 2));
}

void TTubo::LimitesQueLoColocan(std::vector<QRect>& limites) const
{
    for (const TNodoBase* nodo : {NodoIzquierdo, NodoDerecho})
        if (nodo)
            limites.push_back(nodo->BoundsRect());
}

void TTubo::ObtenerTextoAyuda()
{
    auto linea = [](int mensaje, const std::string& valor) { return LoadStr(mensaje) + ": " + valor + "\n"; };
    auto numero = [](long double v) { return FormatFloat("0.###", v); };
    // Metres become millimetres here, with at most three decimals. The outlet line shows the last
    // section's diameter and is left out for a pipe with no sections.
    std::string texto = linea(2828, numero(static_cast<long double>(ObtenerLongitud()) * 1000));
    texto += linea(2825, numero(static_cast<long double>(DatosGenerales.DiametroEntrada) * 1000));
    if (!Tramos.empty())
        texto += linea(2829, numero(static_cast<long double>(Tramos.back().DiametroSalida) * 1000));
    texto += linea(2839, IntToStr(static_cast<long long>(Tramos.size())));
    texto += linea(2841, numero(DatosGenerales.PresionInicial));
    SetHint(texto);
}

void TTubo::ObtenerVariablesParametricas(std::vector<stVarEstParametricoBase*>& variables)
{
    TObjeto::ObtenerVariablesParametricas(variables);
    variables.push_back(&VarDiametroEntrada);

    const bool conTramos = !Tramos.empty();
    if (conTramos) {
        // The address of the first section may change whenever the vector grows or is replaced, so
        // both variables are bound again on each request. Passing the current Parametrico keeps
        // the user's choice through the new binding.
        VarLongitud.Vincular(VarLongitud.Parametrico, &Tramos.front().Longitud, &NumId, nullptr, 2828, kNombreDucto,
                             3, 1000.0f);
        VarDiametroSalida.Vincular(VarDiametroSalida.Parametrico, &Tramos.front().DiametroSalida, &NumId, nullptr,
                                   2829, kNombreDucto, 3, 1000.0f);
    }
    const stGFDatosTubo& d = DatosGenerales;
    // The 2 is kParedConstante. An exhaust pipe (2) with calculation 1 and air coolant (0) offers
    // its four wall variables but not the water temperature, which also needs coolant 1.
    const bool pared = (d.TipoConducto == 1 || d.TipoConducto == 2) && d.CalculoTempPared != 2;
    const bool agua = pared && d.TipoRefrigerante == 1;

    VarDiametroEntrada.Disponible = true;
    VarTempInicialPared.Disponible = true;
    VarLongitud.Disponible = conTramos;
    VarDiametroSalida.Disponible = conTramos;
    VarEspesorPared.Disponible = pared;
    VarDensidad.Disponible = pared;
    VarCalorEspecifico.Disponible = pared;
    VarConductividad.Disponible = pared;
    VarTempAgua.Disponible = agua;

    // All of them are listed whether available or not; Disponible tells the caller which ones
    // apply.
    for (stVarEstParametricoBase* v : std::initializer_list<stVarEstParametricoBase*>{
             &VarLongitud, &VarDiametroSalida, &VarTempInicialPared, &VarEspesorPared, &VarDensidad,
             &VarCalorEspecifico, &VarConductividad, &VarTempAgua})
        variables.push_back(v);
}

void TTubo::CambiarNodo(TNodoBase* actual, TNodoBase* nuevo)
{
    // The test comes before anything is undone, so a refused change leaves the pipe joined as it
    // was.
    if (nuevo->EstaCompleto()) {
        MostrarError(6801);
        return;
    }
    if (actual == NodoIzquierdo) {
        // The new node is already the other end: the change is dropped without a message, since a
        // pipe needs two different nodes.
        if (nuevo == NodoDerecho)
            return;
        actual->QuitarTubo(this);
        NodoIzquierdo = nuevo;
        nuevo->AgregarTubo(this);
    } else if (actual == NodoDerecho) {
        if (nuevo == NodoIzquierdo)
            return;
        actual->QuitarTubo(this);
        NodoDerecho = nuevo;
        nuevo->AgregarTubo(this);
    } else {
        MostrarError(6802);
    }
}

void TTubo::DesacoplarNodo(TNodoBase* nodo, std::int32_t posicion)
{
    const QPoint c = Centro(nodo);
    // Positions 0, 1 and 2 give shifts of 5, 10 and 15, so the new nodes of several pipes taken
    // off one node do not cover each other.
    const int desplazamiento = 5 * posicion + 5;
    auto* nuevo = new TNodoSimple(Desk, c.x() + desplazamiento, c.y() + desplazamiento, CodigoTipo::NodoIndefinido);
    if (nodo == NodoIzquierdo) {
        NodoIzquierdo = nuevo;
    } else if (nodo == NodoDerecho) {
        NodoDerecho = nuevo;
    } else {
        MostrarError(6802);
        delete nuevo;
        return;
    }
    nuevo->AgregarTubo(this);
    nuevo->AsignarSeleccionado(false);
}

void TTubo::CambiarSentidoFlujo()
{
    // Both nodes already list the pipe, so their lists need no change. The sections, inlet
    // diameter and request distances are not reversed: they now count from the other node.
    std::swap(NodoIzquierdo, NodoDerecho);
    Recolocar();
}

void TTubo::AsignarNuevoId() { IdTubo = Desk->ObtenerNuevoIdTipo(); }

void TTubo::ObjetosReferidos(std::vector<const TObjeto*>& referidos) const
{
    referidos.push_back(NodoIzquierdo);
    referidos.push_back(NodoDerecho);
}

void TTubo::Redibujar(TPasoRedibujo paso)
{
    if (paso == TPasoRedibujo::Tubos)
        Recolocar();
}

float TTubo::ObtenerLongitud() const
{
    // The sum is kept in a float, in table order; ObtenerLongitudEscrita has to add in the same
    // way for the two to be comparable. No sections give 0.
    float longitud = 0;
    for (const stTramoTubo& t : Tramos)
        longitud += t.Longitud;
    return longitud;
}

float TTubo::ObtenerLongitudEscrita() const
{
    float longitud = 0;
    // Each length is rounded before it is added, because the file holds the sections and not their
    // total; rounding the total instead could give another last digit.
    for (const stTramoTubo& t : Tramos)
        longitud += RealEscrito(t.Longitud);
    return longitud;
}

namespace {
// Passes a value through unchanged, so the templates below serve both the stored values and, with
// RealEscrito, the written ones.
float Guardado(float valor) { return valor; }

// Radii at both ends of section i: the previous section's outlet (the inlet for the first), each
// diameter as valor gives it.
template <class Valor>
void Radios(const stGFDatosTubo& datos, const std::vector<stTramoTubo>& tramos, std::size_t i, float& r1, float& r2,
            Valor valor)
{
    // With an inlet of 0.05 and outlets of 0.06 and 0.04, section 0 gives radii 0.025 and 0.03,
    // and section 1 gives 0.03 and 0.02. The index must be below the number of sections.
    const float entrada = valor(i == 0 ? datos.DiametroEntrada : tramos[i - 1].DiametroSalida);
    r1 = static_cast<float>(static_cast<long double>(entrada) * 0.5L);
    r2 = static_cast<float>(static_cast<long double>(valor(tramos[i].DiametroSalida)) * 0.5L);
}

// The largest cone angle of the sections in degrees, each diameter and length as valor gives it.
template <class Valor>
float AnguloMaximoCono(const stGFDatosTubo& datos, const std::vector<stTramoTubo>& tramos, Valor valor)
{
    if (tramos.empty())
        return 0;
    long double maximo = 0;
    for (std::size_t i = 0; i < tramos.size(); ++i) {
        float r1, r2;
        Radios(datos, tramos, i, r1, r2, valor);
        const long double longitud = valor(tramos[i].Longitud);
        // The angle is between the wall and the axis, whether the section widens or narrows: radii
        // 0.02 and 0.03 over a length of 0.1 give atan(0.1), about 5.7 degrees. A length that is
        // not above 0 counts as a right angle, even between equal diameters.
        const long double angulo =
            longitud > 0 ? std::atan(std::fabs(static_cast<long double>(r2) - r1) / longitud) : 1.5707963L;
        maximo = std::max(maximo, angulo);
    }
    // This comes to 3.1415926, twice the 1.5707963 used above, so a section of no length converts
    // to 90 degrees.
    const long double pi = 1 / 0.3183098916135720L;
    return static_cast<float>(maximo * 180 / pi);
}
} // namespace

float TTubo::ObtenerVolumen() const
{
    float volumen = 0;
    for (std::size_t i = 0; i < Tramos.size(); ++i) {
        float r1, r2;
        Radios(DatosGenerales, Tramos, i, r1, r2, Guardado);
        const long double a = r1, b = r2;
        // The volume of a truncated cone, with 3.1415 as pi: radii 0.02 and 0.03 over 0.1 m give
        // 0.0019 * 0.10472, about 0.000199 m3. Equal radii reduce it to a cylinder. The running
        // sum is rounded to a float after each section.
        const long double tramo = (a * a + a * b + b * b) * (static_cast<long double>(Tramos[i].Longitud) * 3.1415L * 1 / 3);
        volumen = static_cast<float>(static_cast<long double>(volumen) + tramo);
    }
    return volumen;
}

// Without sections the answer is 0, not the inlet diameter.
float TTubo::ObtenerDiametroDerecho() const { return Tramos.empty() ? 0.0f : Tramos.back().DiametroSalida; }

float TTubo::ObtenerAnguloMaximoCono() const { return AnguloMaximoCono(DatosGenerales, Tramos, Guardado); }

float TTubo::ObtenerAnguloMaximoConoEscrito() const { return AnguloMaximoCono(DatosGenerales, Tramos, RealEscrito); }

bool TTubo::ComprobarFraccionMasica(bool especiesDetalladas, bool conCombustible) const
{
    // The leading :: is needed: the member's own name hides the free function of the same name.
    return ::ComprobarFraccionMasica(CompInicial, especiesDetalladas, conCombustible);
}

void TTubo::AsignarComposicionPorDefecto()
{
    // Replaces the whole composition according to the type at the time of the call; a later change
    // of type has no effect until this is called again.
    switch (DatosGenerales.TipoConducto) {
    case 1:
    case 4:
        CompInicial = ComposicionAtmosferica();
        break;
    case 2:
    case 3:
        CompInicial = ComposicionEscape();
        break;
    default:
        CompInicial = stCompInicialTubo{};
        CompInicial.AireFresco = 1.0f;
        break;
    }
}

void TTubo::DibujarTramo(TColor color, std::int32_t i, std::int32_t n)
{
    // The parts follow the straight line between the nodes, not the route through the symbol. From
    // x = 0 to 100 with n = 4, part 2 runs from 25 to 50. Fractions are dropped only at the final
    // point, so neighbouring parts share their ends; n must not be 0.
    const QPoint izq = Centro(NodoIzquierdo), der = Centro(NodoDerecho);
    const long double xL = izq.x(), yL = izq.y(), xR = der.x(), yR = der.y();
    auto punto = [&](long double k) { return QPoint(TruncL(xL + (xR - xL) / n * k), TruncL(yL + k * ((yR - yL) / n))); };
    const QPoint desde = punto(i - 1), hasta = punto(i);

    const int ancho = AnchoLinea(NodoIzquierdo);
    Canvas& fondo = Desk->LienzoFondo();
    fondo.Pen.Color = color;
    fondo.Pen.Width = ancho;
    fondo.MoveTo(desde.x(), desde.y());
    fondo.LineTo(hasta.x(), hasta.y());
    fondo.Pen.Width = 1;
    Desk->PanelElementos()->update(Envolvente(desde, hasta, ancho + 2));
}

// The pipe's data dialog and its result and sensor requests, which place their points along it.
stFilasLimitadas TTubo::FilasLimitadas()
{
    using namespace magnitud;
    stGFDatosTubo& d = DatosGenerales;
    stFilasLimitadas f{13487, NumId};
    f.Fila(2801, d.MallaEspacial, kLongitud);
    f.Fila(2803, d.Rugosidad, kDistancia);
    f.Fila(2804, d.TempInicialPared, kTemperaturaC);
    f.Fila(2805, d.TempInicialGas, kTemperaturaC);
    f.Fila(2841, d.PresionInicial, kPresionAbsoluta);
    f.Fila(2810, d.NumConductosIntercooler, kCuenta);
    // The factor turns the stored metres into the millimetres that the dialog shows and the range
    // is given in.
    f.Fila(2825, d.DiametroEntrada, kDiametro, 1000.0L);
    f.Fila(6167, ModeloCalculo.NumeroCourant, kNumeroCourant);
    f.Columna(2828, Tramos, &stTramoTubo::Longitud, kLongitud, 1000.0L);
    f.Columna(2829, Tramos, &stTramoTubo::DiametroSalida, kDiametro, 1000.0L);
    // The water's temperature is that of a water coolant; the wall layers count while the wall
    // temperature is calculated, not constant (any calculation but that).
    f.Fila(2851, d.TempAguaRefrigeracion, kTemperaturaC).Si(2847, d.TipoRefrigerante, {1});
    f.Columna(2830, Capas, &stCapaTubo::Espesor, kEspesor).SiNinguno(1625, d.CalculoTempPared, {kParedConstante});
    f.Libre(2843, d.VelocidadInicial, "the gas may flow either way along the pipe");
    f.Fila(2806, d.CoefTransmisionCalor, kNoNegativa);
    f.Fila(2807, d.CoefFriccion, kNoNegativa);
    f.Fila(2854, d.CoefConveccionExterna, kNoNegativa);
    f.Fila(2859, d.EmisividadExterna, kEmisividad);
    // A layer's material counts as its own fluid or solid choice says: a solid layer has a
    // density and a specific heat, a fluid one emissivities, both a conductivity; the heat that
    // crosses and warms the wall needs them above 0.
    constexpr std::int32_t kSolida = 0, kFluida = 1;
    f.Columna(2832, Capas, &stCapaTubo::Densidad, kPropiedadMaterial)
        .SiNinguno(1625, d.CalculoTempPared, {kParedConstante})
        .SiEnFila(2857, Capas, &stCapaTubo::Fluida, {kSolida});
    f.Columna(2833, Capas, &stCapaTubo::CalorEspecifico, kPropiedadMaterial)
        .SiNinguno(1625, d.CalculoTempPared, {kParedConstante})
        .SiEnFila(2857, Capas, &stCapaTubo::Fluida, {kSolida});
    f.Columna(2831, Capas, &stCapaTubo::Conductividad, kPropiedadMaterial)
        .SiNinguno(1625, d.CalculoTempPared, {kParedConstante});
    f.Columna(2858, Capas, &stCapaTubo::EmisividadInterna, kEmisividad)
        .SiNinguno(1625, d.CalculoTempPared, {kParedConstante})
        .SiEnFila(2857, Capas, &stCapaTubo::Fluida, {kFluida});
    f.Columna(2859, Capas, &stCapaTubo::EmisividadExterna, kEmisividad)
        .SiNinguno(1625, d.CalculoTempPared, {kParedConstante})
        .SiEnFila(2857, Capas, &stCapaTubo::Fluida, {kFluida});
    // The CE-SE parameter weighs the scheme's averages; it counts for a CE-SE pipe only.
    f.Fila(6169, ModeloCalculo.ParametroCESE, kNoNegativa).Si(6149, ModeloCalculo.Metodo, {1});
    // One set of sensor rows serves all the sensor points; the loop adds the sensors of each point
    // to it.
    const stFilasSensores sensores = FilasSensores(f);
    for (stSensoresTubo& p : Sensores)
        AnadirSensores(sensores, p.Sensores, std::size(p.Sensores));
    // The points lie within the pipe as the case file holds both.
    const stRangoValido enElTubo = RangoEntre(0.0L, static_cast<long double>(ObtenerLongitudEscrita()) * 1000.0L);
    // The range is in millimetres, like the scaled distances: sections of 0.3 m and 0.2 m allow 0
    // to about 500. A pipe with no sections accepts only 0.
    f.Columna(4111, ResMedios, &stResMediosTubo::Distancia, enElTubo, 1000.0L).EnLista(13522, 13525);
    f.Columna(6017, ResInstant, &stResInstantTubo::Distancia, enElTubo, 1000.0L).EnLista(13523, 13525);
    f.Columna(5008, Sensores, &stSensoresTubo::Distancia, enElTubo, 1000.0L).EnLista(13524, 13525);
    AnadirFilasComposicion(f, CompInicial, *Desk);
    AnadirElecciones(f);
    return f;
}

// The settings of closed lists: the duct's type, its wall's calculation and coolant (an intake
// or exhaust pipe's wall whose temperature is calculated), the numerical method with its
// submodel and FCT variant (for a Lax-Wendroff pipe, the variant for FCT), and each wall layer's
// main and fluid flags.
void TTubo::AnadirElecciones(stFilasLimitadas& f)
{
    stGFDatosTubo& d = DatosGenerales;
    stModeloCalculoTubos& m = ModeloCalculo;
    f.Eleccion(2802, d.TipoConducto, {0, 1, 2, 3, 4});
    f.Eleccion(1625, d.CalculoTempPared, {0, 1, 2});
    // The two conditions hold together: the coolant matters for an intake or exhaust pipe whose
    // wall temperature is not constant.
    f.Eleccion(2847, d.TipoRefrigerante, {0, 1})
        .Si(2802, d.TipoConducto, {1, 2})
        .SiNinguno(1625, d.CalculoTempPared, {kParedConstante});
    f.Eleccion(6149, m.Metodo, {0, 1, 2});
    f.Eleccion(6154, m.SubModelo, {0, 1}).Si(6149, m.Metodo, {0});
    // Counts only with method 0 and submodel 1 together, so the submodel a pipe still holds from
    // before a change of method does not bring the variant into use.
    f.Eleccion(kEtiquetaVarianteFCT, m.VarianteFCT, {0, 1, 2, 3, 4, 5}).Si(6149, m.Metodo, {0}).Si(6154, m.SubModelo, {1});
    f.ColumnaEleccion(2856, Capas, &stCapaTubo::Principal, {0, 1})
        .SiNinguno(1625, d.CalculoTempPared, {kParedConstante});
    f.ColumnaEleccion(2857, Capas, &stCapaTubo::Fluida, {0, 1})
        .SiNinguno(1625, d.CalculoTempPared, {kParedConstante});
}
