// The space-time viewer's drawing on the desk and on its scale, and its curves.
#include <QComboBox>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QPainter>
#include <QPixmap>
#include <cmath>
#include <unordered_map>

#include "model/Cilindro.h"
#include "model/Curva.h"
#include "model/DepositoBase.h"
#include "model/Desk.h"
#include "model/Tubo.h"
#include "platform/Messages.h"
#include "viewers/FrmDefinirVentanaGrafica.h"
#include "viewers/FrmGestorResET.h"
#include "viewers/FrmGrafVectorResults.h"
#include "viewers/NombresEspacioTiempo.h"

using namespace platform;

// The scale is cut into 1024 steps, four ramps of 256, and along each ramp one channel moves while
// the other two stand still: green rises, blue falls, red rises, green falls. On a scale from 0 to
// 100 the value 25 gives step 256, which is (0, 255, 255), and 50 gives step 512, which is pure
// green.
TColor TfrmGestorResET::ObtenerColor(float valor, float minimo, float maximo)
{
    constexpr TColor azul = MakeColor(0, 0, 255), rojo = MakeColor(255, 0, 0);
    // Equal bounds would divide by zero below, so a flat scale is blue throughout.
    if (maximo == minimo)
        return azul;
    const double k = std::trunc((double(valor) - minimo) / (double(maximo) - minimo) * 1024.0);
    // Written as a negation so that a value that is not a number also ends here instead of
    // reaching the conversion to int; a value a whole step or more below the minimum is blue too.
    if (!(k >= 0))
        return azul;
    // The maximum itself gives exactly 1024, which the last ramp would turn into a green of -1.
    // Larger values stop here as well.
    if (k >= 1024)
        return rojo;
    const int i = int(k);
    if (i < 256)
        return MakeColor(0, i, 255);
    if (i < 512)
        return MakeColor(0, 255, 511 - i);
    if (i < 768)
        return MakeColor(i - 512, 255, 0);
    return MakeColor(255, 1023 - i, 0);
}

void TfrmGestorResET::DibujarEscala()
{
    QImage imagen(imgEscala->size(), QImage::Format_RGB32);
    imagen.fill(Qt::white);
    // The bands overlap: each one starts at the top and is shorter than the one before, so only
    // its lowest strip stays visible. At a height of 200, i = 0 fills 200 rows in blue and i = 99
    // the top 2 in red, which leaves the maximum at the top.
    const double paso = imagen.height() / 100.0;
    QPainter p(&imagen);
    for (int i = 0; i < 100; ++i)
        p.fillRect(0, 0, imagen.width(), int((100 - i) * paso), ToQColor(ObtenerColor(float(i), 0, 99)));
    // Painting has to be finished before the image is read to make the pixmap.
    p.end();
    imgEscala->setPixmap(QPixmap::fromImage(imagen));
}

namespace {

// The file's positions of the numbers of one kind; a number listed twice keeps its first.
std::unordered_map<std::int32_t, std::int32_t> Posiciones(std::int32_t cuantos, auto numero)
{
    std::unordered_map<std::int32_t, std::int32_t> posiciones;
    posiciones.reserve(std::size_t(cuantos));
    for (std::int32_t i = 0; i < cuantos; ++i)
        posiciones.emplace(numero(i), i);
    return posiciones;
}

// The pointer goes into the map, so it is good only while that map lives; nullptr says the file
// has no entry for the number.
const std::int32_t* Buscar(const std::unordered_map<std::int32_t, std::int32_t>& m, std::int32_t numero)
{
    const auto it = m.find(numero);
    return it == m.end() ? nullptr : &it->second;
}

} // namespace

void TfrmGestorResET::DibujarInstante()
{
    const TResultadosEspacioTiempo& r = resultados_;
    const bool medias = chkResMedios->isChecked();
    // A file without instants stops here too, as instante_ is then 0 and so is the count. The
    // means do not depend on the instant.
    if (!medias && instante_ >= r.Instantes())
        return;
    const float maximo = Maximo(), minimo = Minimo();
    auto color = [&](std::int64_t indice) {
        return ObtenerColor(medias ? r.Media(indice) : r.Valor(instante_, indice), minimo, maximo);
    };
    // The elements are looked up afresh at every drawing, so none that has left the desk is
    // ever drawn; each is paired with the file's entry of its number. The pairs are made
    // again only when the desk's elements or their numbers have changed.
    const std::vector<TObjeto*> objetos = desk_.Objetos();
    // Emparejar fills both remembered lists together, so equal element lists guarantee a number
    // for every k. Comparing numbers as well catches an element that was renumbered in place.
    bool iguales = objetos == objetosPareados_;
    for (std::size_t k = 0; iguales && k < objetos.size(); ++k)
        iguales = objetos[k]->NumId == numerosPareados_[k];
    if (!iguales)
        Emparejar(objetos);
    for (stParET& par : pares_) {
        // A pipe has no single colour: its sections are coloured one by one in the next loop.
        par.color = par.tubo ? 0 : color(par.indice);
        // Laid out now when its fill is not known yet, as every element is laid out before
        // anything is drawn on the background.
        if (!par.tubo)
            rellenos_.Preparar(*par.objeto, par.color, *par.relleno);
    }
    // Values are indexed from 0 and sections from 1: a pipe with index 10 and three sections draws
    // values 10, 11 and 12 as sections 1, 2 and 3.
    for (const stParET& par : pares_)
        for (std::int32_t s = 0; par.tubo && s < par.secciones; ++s)
            par.tubo->DibujarTramo(color(par.indice + s), s + 1, par.secciones);
    // Each cylinder and plenum takes its colour (colouring one changes nothing but its own
    // picture); then the elements are drawn on the background, as one layer when they can be.
    std::size_t siguiente = 0;
    capa_.clear();
    for (TObjeto* o : objetos) {
        // Emparejar adds the pairs in the order of the desk's elements, so one cursor moving
        // forward finds each pair without searching. Pipes are stepped over because they are
        // already drawn.
        while (siguiente < pares_.size() && pares_[siguiente].tubo)
            ++siguiente;
        const stParET* par = siguiente < pares_.size() && pares_[siguiente].objeto == o ? &pares_[siguiente++] : nullptr;
        if (par)
            rellenos_.Colorear(*o, par->color, *par->relleno);
        // An element without a pair still joins the layer, with no fill and colour 0, so it is not
        // missing from the picture.
        if (o->VisibleEnModoResultadosET())
            capa_.push_back({o, par ? par->relleno : nullptr, par ? par->color : 0});
    }
    if (!capaElementos_.Dibujar(capa_, desk_.LienzoFondo()))
        for (const TCapaElementos::stElemento& e : capa_)
            e.objeto->DibujarSobreFondo();
}

// Numbers are looked up per kind, so a cylinder and a plenum may carry the same number. The pairs
// keep raw pointers to elements and fills across drawings, which is why DibujarInstante compares
// the element list before using them.
void TfrmGestorResET::Emparejar(const std::vector<TObjeto*>& objetos)
{
    const TResultadosEspacioTiempo& r = resultados_;
    const auto cilindros = Posiciones(r.Cilindros(), [&r](std::int32_t i) { return r.NumeroCilindro(i); });
    const auto depositos = Posiciones(r.Depositos(), [&r](std::int32_t i) { return r.NumeroDeposito(i); });
    const auto tubos = Posiciones(r.Tubos(), [&r](std::int32_t i) { return r.NumeroTubo(i); });
    pares_.clear();
    objetosPareados_ = objetos;
    numerosPareados_.clear();
    for (TObjeto* o : objetos) {
        numerosPareados_.push_back(o->NumId);
        if (dynamic_cast<TDepositoBase*>(o)) {
            // Cylinders pass the TDepositoBase test as well; this narrower test decides which
            // table and which index apply.
            const bool cilindro = dynamic_cast<TCilindro*>(o) != nullptr;
            if (const std::int32_t* i = Buscar(cilindro ? cilindros : depositos, o->NumId))
                pares_.push_back({o, nullptr, cilindro ? r.IndiceCilindro(*i) : r.IndiceDeposito(*i), 0,
                                  &rellenos_.Entrada(*o), 0});
        } else if (auto* tubo = dynamic_cast<TTubo*>(o)) {
            if (const std::int32_t* p = Buscar(tubos, o->NumId))
                pares_.push_back({o, tubo, r.IndiceTubo(*p), r.Secciones(*p), nullptr, 0});
        }
    }
}

// Climbs the parents from the desk's window upwards; nullptr when none of them is a document area.
QMdiArea* TfrmGestorResET::AreaDocumentos() const
{
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* area = qobject_cast<QMdiArea*>(w))
            return area;
    return nullptr;
}

std::unique_ptr<TCurva> TfrmGestorResET::NuevaCurva(std::vector<float> x, std::vector<float> y) const
{
    auto curva = std::make_unique<TCurva>(std::move(x), std::move(y));
    curva->Fichero = fichero_;
    return curva;
}

// The curve is released to the window only once one has been chosen; on a cancelled choice the
// unique_ptr destroys it.
void TfrmGestorResET::EnviarCurva(std::unique_ptr<TCurva> curva)
{
    TfrmGrafVectorResults* ventana = nullptr;
    if (!DefinirVentanaGrafica(ventana, AreaDocumentos(), parentWidget() ? parentWidget()->window() : nullptr))
        return;
    ventana->AddCurva(curva.release());
    ventana->show();
}

void TfrmGestorResET::cmdCilindrosClick()
{
    // The list position serves directly as the file's position, so the list must keep the file's
    // order; -1 means nothing is chosen.
    const int i = cmbCilindros->currentIndex();
    if (i < 0)
        return;
    auto curva = NuevaCurva(resultados_.Angulos(), resultados_.Historia(resultados_.IndiceCilindro(i)));
    curva->NombreX = LoadStr(10110);
    curva->NombreY = NombreCilindroEspacioTiempo(resultados_.NumeroCilindro(i));
    curva->TipoFichero = 2;
    curva->ColumnaX = 1;
    // Column 1 holds the angles and value index 0 stands in column 2, hence the 2 added: index 5
    // is column 7.
    curva->ColumnaY = std::int32_t(resultados_.IndiceCilindro(i) + 2);
    EnviarCurva(std::move(curva));
}

void TfrmGestorResET::cmdDepositosClick()
{
    const int j = cmbDepositos->currentIndex();
    if (j < 0)
        return;
    auto curva = NuevaCurva(resultados_.Angulos(), resultados_.Historia(resultados_.IndiceDeposito(j)));
    curva->NombreX = LoadStr(10110);
    curva->NombreY = NombreDepositoEspacioTiempo(resultados_.NumeroDeposito(j));
    curva->TipoFichero = 2;
    curva->ColumnaX = 1;
    curva->ColumnaY = std::int32_t(resultados_.IndiceDeposito(j) + 2);
    EnviarCurva(std::move(curva));
}

void TfrmGestorResET::cmdTubosClick()
{
    const int p = cmbTubos->currentIndex(), s = cmbParticiones->currentIndex();
    if (p < 0 || s < 0)
        return;
    // A pipe's sections lie one after another, so the section number is simply added to the index
    // of the first.
    const std::int64_t indice = resultados_.IndiceTubo(p) + s;
    auto curva = NuevaCurva(resultados_.Angulos(), resultados_.Historia(indice));
    curva->NombreX = LoadStr(10110);
    curva->NombreY = NombreSeccionEspacioTiempo(resultados_.NumeroTubo(p), s);
    curva->TipoFichero = 2;
    curva->ColumnaX = 1;
    curva->ColumnaY = std::int32_t(indice + 2);
    EnviarCurva(std::move(curva));
}

void TfrmGestorResET::cmdTubos2Click()
{
    const int p = cmbTubos->currentIndex();
    // Without instants there is neither a value nor a mean to read for the profile.
    if (p < 0 || resultados_.Secciones(p) < 1 || resultados_.Instantes() == 0)
        return;
    const bool medias = chkResMedios->isChecked();
    std::vector<float> x, y;
    for (std::int32_t s = 0; s < resultados_.Secciones(p); ++s) {
        const std::int64_t indice = resultados_.IndiceTubo(p) + s;
        x.push_back(float(s));
        y.push_back(medias ? resultados_.Media(indice) : resultados_.Valor(instante_, indice));
    }
    auto curva = NuevaCurva(std::move(x), std::move(y));
    curva->NombreX = LoadStr(10107);
    curva->NombreY = NombreTuboEspacioTiempo(resultados_.NumeroTubo(p));
    // Only a profile at one instant records its source, with the instant and the pipe both counted
    // from 0; a profile of means is marked in its name instead.
    if (medias) {
        curva->NombreY += " (" + LoadStr(10114) + ")";
    } else {
        curva->TipoFichero = 4;
        curva->ColumnaX = instante_;
        curva->ColumnaY = p;
    }
    EnviarCurva(std::move(curva));
}
