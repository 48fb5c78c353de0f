// The compressor map editor: its opening, the Data page, map files and OK.
#include "dialogs/maps/FrmDefinirMapaCompresor.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "dialogs/maps/FrmDefinirMapaCompDeImagen.h"
#include "dialogs/maps/PiezasMapa.h"
#include "model/Compresor.h"
#include "platform/Messages.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"
#include "viewers/FrmGrafMapaCompresor.h"
#include "viewers/FrmGrafMapaCompresorTabla.h"

using namespace platform;

namespace {
using C = stCabeceraMapaCompresor;

struct stFilaCabecera {
    int Etiqueta;
    int Nota;
    float C::*Campo;
    const char* Formato;
    long double Factor;
    // A row of the speed and mass-flow grid the speed lines are built from (rows 4 to 9).
    bool DeLasCurvas;
};

// Rows 2 to 9 of the Data grid.
const stFilaCabecera kFilasCabecera[] = {
    {13204, 13212, &C::PresionReferencia, "0.#####", 1.0L, false},
    {13205, 13213, &C::TemperaturaReferencia, "0.###", 1.0L, false},
    {13206, 13214, &C::RegimenMinimo, "0.###", 1.0L, true},
    {13207, 13215, &C::RegimenMaximo, "0.###", 1.0L, true},
    {13208, 13216, &C::SaltoRegimen, "0.###", 1.0L, true},
    {13209, 13217, &C::GastoMinimo, "0.###", 1000.0L, true},
    {13210, 13218, &C::GastoMaximo, "0.###", 1000.0L, true},
    {13211, 13219, &C::IntervaloGasto, "0.###", 1000.0L, true},
};

// The labels of the grid's rows whose values their ranges refuse, the rows shown red, as
// "Minimum speed (rpm); Speed shift between curves (rpm)": the rows a map without speed lines
// waits for, since each value TMapaCompresor::EsValido needs above 0 has a row above 0.
std::string FilasQueFaltan(const C& cabecera, const stFilasLimitadas& limites)
{
    std::string faltan;
    for (const stFilaCabecera& f : kFilasCabecera) {
        const stFilaLimitada* fila = limites.Buscar(f.Etiqueta);
        float valor = cabecera.*f.Campo;
        if (f.DeLasCurvas && fila && !fila->Admite(&valor))
            faltan += (faltan.empty() ? "" : "; ") + Trim(LoadStr(f.Etiqueta));
    }
    return faltan;
}
constexpr int kFilaTipo = 1;
constexpr int kPrimeraFilaRango = 4;
constexpr int kAnchoPagina = 420;
} // namespace

stCabeceraMapaCompresor stCabeceraMapaCompresor::De(const TMapaCompresor& m)
{
    return {m.PresionReferencia, m.TemperaturaReferencia, m.RegimenMinimo, m.RegimenMaximo,
            m.SaltoRegimen,      m.GastoMinimo,           m.GastoMaximo,   m.IntervaloGasto};
}

void stCabeceraMapaCompresor::Iniciar(TMapaCompresor& m) const
{
    m.IniciarMapa(PresionReferencia, TemperaturaReferencia, RegimenMinimo, RegimenMaximo, SaltoRegimen, GastoMinimo,
                  GastoMaximo, IntervaloGasto);
}

// Every line's measured data goes to the line of the same index of the other map, just built
// from a header, and each grid ratio to the point of the same index there: the other map keeps
// the grid its header gives. A map whose lines were set apart from its header (they would not
// read back) so gets its header's grid again, with what its lines measured where it has room.
static void CopiarCurvas(const TMapaCompresor& desde, TMapaCompresor& hacia)
{
    const int n = std::min(desde.ContarCurvas(), hacia.ContarCurvas());
    for (int i = 0; i < n; ++i) {
        const TCurvaRegCompresor& d = *desde.Curvas[i];
        TCurvaRegCompresor& h = *hacia.Curvas[i];
        h.GastoRc1 = d.GastoRc1;
        h.GastoBombeo = d.GastoBombeo;
        h.RelCompresionBombeo = d.RelCompresionBombeo;
        for (std::size_t p = 0; p < std::min(d.Puntos.size(), h.Puntos.size()); ++p)
            h.Puntos[p].RelCompresion = d.Puntos[p].RelCompresion;
        h.PuntosRendimiento = d.PuntosRendimiento;
    }
}

TfrmDefinirMapaCompresor::TfrmDefinirMapaCompresor(TMapaCompresor* mapa, TMapaCompresorTabla* tabla,
                                                   std::int32_t* tipoMapa, bool* aceptado,
                                                   const stFilasLimitadas& limites, QWidget* parent)
    : TfrmDatosBase(aceptado, TVarianteAceptacion::A, parent), MapaTrabajo(std::make_unique<TMapaCompresor>()),
      MapaTablaTrabajo(std::make_unique<TMapaCompresorTabla>()), mapa_(mapa), tabla_(tabla), tipoMapa_(tipoMapa),
      limites_(limites)
{
    setWindowTitle(ToQ(LoadStr(13200)));
    stCabeceraMapaCompresor::De(*mapa).Iniciar(*MapaTrabajo);
    CopiarCurvas(*mapa, *MapaTrabajo);
    Cabecera = stCabeceraMapaCompresor::De(*MapaTrabajo);
    MapaTablaTrabajo->AsignarCondicionesReferencia(tabla->PresionReferencia, tabla->TemperaturaReferencia);
    MapaTablaTrabajo->AsignarFilas(tabla->Filas);
    if (*tipoMapa == 1) {
        Cabecera.PresionReferencia = MapaTablaTrabajo->PresionReferencia;
        Cabecera.TemperaturaReferencia = MapaTablaTrabajo->TemperaturaReferencia;
    }

    PageControl1 = new TPageControl;
    PageControl1->setObjectName("PageControl1");
    CrearPaginaDatos();
    CrearPaginaCurvas();
    CrearPaginaTabla();
    PageControl1->addTab(tsDatos, ToQ(LoadStr(13201)));
    PageControl1->addTab(tsCurvas, ToQ(LoadStr(13202)));
    PageControl1->addTab(tsTablaMapa, ToQ(LoadStr(13248)));
    PageControl1->SetActivePage(tsDatos);
    PageControl1->OnChanging = [this](int desde) { return PageControl1Changing(desde); };

    if (MapaTrabajo->EsValido())
        RellenarCurvas(false);
    TomarTextosRango();
    sgDatosMapa->AddCombo(1, kFilaTipo, &IndiceTipoMapa, *tipoMapa == 1 ? 1 : 0, LoadStr(13247),
                          {LoadStr(13245), LoadStr(13246)});
    sgDatosMapaExitCell(sgDatosMapa);
    MostrarFilasTabla();

    cmdVerGrafMapaCompresor = BotonMapa("cmdVerGrafMapaCompresor", ToQ(LoadStr(13203)));
    cmdVerGrafMapaCompresor->setObjectName("cmdVerMapa");
    cmdLeerMapa = BotonMapa("cmdLeerMapa", QStyle::SP_DialogOpenButton);
    cmdGrabarMapa = BotonMapa("cmdGrabarMapa", QStyle::SP_DialogSaveButton);
    connect(cmdLeerMapa, &QPushButton::clicked, this, &TfrmDefinirMapaCompresor::cmdLeerMapaClick);
    connect(cmdGrabarMapa, &QPushButton::clicked, this, &TfrmDefinirMapaCompresor::cmdGrabarMapaClick);
    connect(cmdVerGrafMapaCompresor, &QPushButton::clicked, this,
            &TfrmDefinirMapaCompresor::cmdVerGrafMapaCompresorClick);

    ComprometerAlAceptar(sgDatosMapa);
    auto* contenido = new QWidget;
    auto* capas = new QVBoxLayout(contenido);
    capas->setContentsMargins(0, 0, 0, 0);
    capas->addWidget(PageControl1);
    auto* botones = new QHBoxLayout;
    for (QPushButton* b : {cmdVerGrafMapaCompresor, cmdLeerMapa, cmdGrabarMapa})
        botones->addWidget(b);
    botones->addStretch();
    capas->addLayout(botones);
    Disponer(contenido);
}

TfrmDefinirMapaCompresor::~TfrmDefinirMapaCompresor() = default;

void TfrmDefinirMapaCompresor::CrearPaginaDatos()
{
    tsDatos = new QWidget;
    sgDatosMapa = new TAdvStringGrid(tsDatos);
    sgDatosMapa->setObjectName("sgDatosMapa");
    PrepararRejillaPropiedades(*sgDatosMapa, 9, 100, kAnchoPagina);
    sgDatosMapa->SetWithMemo(true);
    EtiquetarFila(sgDatosMapa, kFilaTipo, 13244);
    EnlazarCabecera();
    AjustarAltoRejilla(*sgDatosMapa, 16);
    sgDatosMapa->SetRow(2);
    sgDatosMapa->OnExitCell = [this](TAdvStringGrid* sg) { sgDatosMapaExitCell(sg); };
    sgDatosMapa->OnEnter = [this](TAdvStringGrid* sg) { sgDatosMapaEnter(sg); };

    cmdMostrar = BotonMapa("cmdMostrar", QStyle::SP_FileDialogContentsView);
    connect(cmdMostrar, &QPushButton::clicked, this, &TfrmDefinirMapaCompresor::cmdMostrarClick);
    auto* capas = new QVBoxLayout(tsDatos);
    capas->addWidget(sgDatosMapa->Contenedor());
    capas->addWidget(cmdMostrar);
    CrearCalibracion(tsDatos);
    capas->addStretch();
}

void TfrmDefinirMapaCompresor::EnlazarCabecera()
{
    int fila = 2;
    for (const stFilaCabecera& f : kFilasCabecera) {
        EtiquetarFila(sgDatosMapa, fila, f.Etiqueta);
        sgDatosMapa->AddData(1, fila, &(Cabecera.*f.Campo), f.Formato, LoadStr(f.Nota), f.Factor);
        Limitar(sgDatosMapa, 1, fila, f.Etiqueta);
        ++fila;
    }
}

void TfrmDefinirMapaCompresor::Limitar(TAdvStringGrid* sg, int col, int fila, int etiqueta)
{
    sg->AsignarRango(col, fila, RangoDe(limites_, etiqueta));
}

void TfrmDefinirMapaCompresor::TomarTextosRango()
{
    for (int i = 0; i < 6; ++i)
        TextosRango[i] = sgDatosMapa->Cells(1, kPrimeraFilaRango + i);
}

int TfrmDefinirMapaCompresor::TipoElegido() const { return sgDatosMapa->ItemElegido(1, kFilaTipo); }

bool TfrmDefinirMapaCompresor::CabeceraAdmisible() const
{
    const std::int64_t lineas = TMapaCompresor::LineasDeRango(Cabecera.RegimenMinimo, Cabecera.RegimenMaximo,
                                                              Cabecera.SaltoRegimen);
    const std::int64_t puntos =
        TMapaCompresor::PuntosDeRango(Cabecera.GastoMinimo, Cabecera.GastoMaximo, Cabecera.IntervaloGasto);
    return lineas * (puntos + 4) <= kMaxValoresMapa;
}

void TfrmDefinirMapaCompresor::sgDatosMapaExitCell(TAdvStringGrid*)
{
    const int k = TipoElegido();
    PageControl1->SetPaginaVisible(tsTablaMapa, k == 1);
    PageControl1->SetPaginaVisible(tsCurvas, k == 0);
    for (int i = 0; i < 6; ++i) {
        sgDatosMapa->SetCellEnabled(1, kPrimeraFilaRango + i, k == 0);
        if (sgDatosMapa->Cells(1, kPrimeraFilaRango + i) != TextosRango[i])
            RangoModificado = true;
    }
    // The speeds bound each other.
    HabilitarFilasEnUso({sgDatosMapa}, limites_);
}

void TfrmDefinirMapaCompresor::sgDatosMapaEnter(TAdvStringGrid*) { TomarTextosRango(); }

void TfrmDefinirMapaCompresor::ReiniciarMapa()
{
    if (MapaTrabajo->EsValido())
        MessageBox(LoadStr(13234), LoadStr(13235), MB_ICONINFORMATION | MB_TASKMODAL);
    DesenlazarCurvas();
    Cabecera.Iniciar(*MapaTrabajo);
    RangoModificado = false;
    // The map now follows the texts shown: only later changes count.
    TomarTextosRango();
}

bool TfrmDefinirMapaCompresor::PageControl1Changing(int desde)
{
    if (desde != PageControl1->indexOf(tsDatos))
        return true;
    if (TipoElegido() != 0) {
        sgFilasTabla->RecoverData();
        return true;
    }
    sgDatosMapa->RecoverData();
    // The Curves page stays closed while the map cannot have its speed lines; the user is told
    // what is missing, or which rows bound each other (a minimum speed above the maximum leaves
    // the map without a speed line).
    if (!CabeceraAdmisible())
        return Rehusar(LoadStr(13251));
    if (const auto rotas = RelacionesRotasEnRejillas({sgDatosMapa}, limites_); !rotas.empty())
        return Rehusar(LoadStr(30877) + TextoRelacion(*rotas.front()));
    if (RangoModificado)
        ReiniciarMapa();
    if (!MapaTrabajo->EsValido())
        return Rehusar(LoadStr(30870) + FilasQueFaltan(stCabeceraMapaCompresor::De(*MapaTrabajo), limites_));
    RellenarCurvas(true);
    if (frmImagen) {
        frmImagen->AsignarDatosMapa(Cabecera, RelCompresionMinimaGrafica, RelCompresionMaximaGrafica);
        if (!frmImagen->EstaCalibrada())
            return Rehusar(LoadStr(30871));
    }
    return true;
}

// The Data page is shown again before the box says why the page asked for stays closed.
bool TfrmDefinirMapaCompresor::Rehusar(const std::string& motivo)
{
    PageControl1->SetActivePage(tsDatos);
    MessageBox(motivo, LoadStr(401), MB_ICONWARNING | MB_TASKMODAL);
    return false;
}

// Files and plots --------------------------------------------------------------------------

void TfrmDefinirMapaCompresor::cmdLeerMapaClick()
{
    FileDialogRequest peticion;
    peticion.title = LoadStr(13237) + "...";
    peticion.filter = LoadStr(13238);
    std::vector<std::string> ficheros;
    if (!OpenFileDialog(peticion, ficheros) || ficheros.empty())
        return;
    // A refused file leaves the working copies, and what the grids show of them, as they were.
    if (TipoElegido() != 0) {
        if (!MapaTablaTrabajo->LeerFichero(ficheros.front()))
            return;
        sgFilasTabla->SetRowCount(1);
        Cabecera.PresionReferencia = MapaTablaTrabajo->PresionReferencia;
        Cabecera.TemperaturaReferencia = MapaTablaTrabajo->TemperaturaReferencia;
        EnlazarCabecera();
        MostrarFilasTabla();
        return;
    }
    TMapaCompresor leido;
    if (!leido.LeerFichero(ficheros.front()))
        return;
    DesenlazarCurvas();
    *MapaTrabajo = std::move(leido);
    Cabecera = stCabeceraMapaCompresor::De(*MapaTrabajo);
    EnlazarCabecera();
    sgDatosMapa->SetRow(2);
    RangoModificado = false;
    TomarTextosRango();
    // The header read is judged at once, its rows bounding each other as where they are typed.
    HabilitarFilasEnUso({sgDatosMapa}, limites_);
    // The Curves page is bound to the lines read.
    cmbCurvasRegimen->clear();
    if (MapaTrabajo->EsValido())
        RellenarCurvas(false);
    else
        cmbCurvasRegimen->setEnabled(false);
}

void TfrmDefinirMapaCompresor::cmdGrabarMapaClick()
{
    FileDialogRequest peticion;
    peticion.title = LoadStr(13239) + "...";
    peticion.filter = LoadStr(13238);
    peticion.defaultExtension = "CMP";
    peticion.overwritePrompt = true;
    std::string fichero;
    if (!SaveFileDialog(peticion, fichero))
        return;
    if (TipoElegido() != 0)
        MapaTablaTrabajo->EscribirFichero(fichero);
    else
        MapaTrabajo->EscribirFichero(fichero);
}

void TfrmDefinirMapaCompresor::cmdVerGrafMapaCompresorClick()
{
    // The working copy of the chosen form, as it stands; each plot shows only a map it can
    // draw (a table with rows, a valid curve map).
    if (TipoElegido() != 0)
        MostrarMapaCompresorTabla(*MapaTablaTrabajo, this);
    else
        MostrarMapaCompresor(*MapaTrabajo, this);
}

// OK and closing ---------------------------------------------------------------------------

bool TfrmDefinirMapaCompresor::PuedeAceptar()
{
    sgDatosMapa->RecoverData();
    if (!CabeceraAdmisible()) {
        MessageBox(LoadStr(13251), LoadStr(401), MB_ICONWARNING | MB_TASKMODAL);
        return false;
    }
    return true;
}

void TfrmDefinirMapaCompresor::EscribirDatos()
{
    // Cells typed last on the other pages reach the working copies first.
    for (TAdvStringGrid* sg : {sgPtoBombeo, sgGastoRc1, sgPtosRelCompresion, sgPtosRendimiento, sgFilasTabla})
        sg->RecoverData();
    DesenlazarCurvas();
    sgFilasTabla->SetRowCount(1);
    MapaTrabajo->PresionReferencia = Cabecera.PresionReferencia;
    MapaTrabajo->TemperaturaReferencia = Cabecera.TemperaturaReferencia;
    MapaTablaTrabajo->AsignarCondicionesReferencia(Cabecera.PresionReferencia, Cabecera.TemperaturaReferencia);
    if (RangoModificado)
        ReiniciarMapa();
    stCabeceraMapaCompresor::De(*MapaTrabajo).Iniciar(*mapa_);
    CopiarCurvas(*MapaTrabajo, *mapa_);
    mapa_->OrdenarCurvas();
    tabla_->AsignarCondicionesReferencia(MapaTablaTrabajo->PresionReferencia, MapaTablaTrabajo->TemperaturaReferencia);
    tabla_->AsignarFilas(MapaTablaTrabajo->Filas);
    *tipoMapa_ = TipoElegido();
}

void TfrmDefinirMapaCompresor::done(int resultado)
{
    if (frmImagen)
        delete frmImagen.data();
    TfrmDatosBase::done(resultado);
}

bool DefinirMapa(TCompresor& compresor, QWidget* padre)
{
    bool aceptado = false;
    TfrmDefinirMapaCompresor editor(compresor.Mapa.get(), compresor.MapaTabla.get(), &compresor.TipoMapa, &aceptado,
                                    compresor.FilasLimitadas(), padre);
    Ui().ShowModal(&editor);
    return aceptado;
}
