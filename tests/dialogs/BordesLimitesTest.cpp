// Rows at their edges and rows whose texts differ only in order. Every limited row of every kind,
// typed at the edges of its quantity's range, in its dialog and in the case check alike. The
// discharge-coefficient rows of the node-to-plenum dialog at the edges of their range: 0 and 1
// are inside it (the limits are inclusive) and OK writes them; the least step beyond either edge
// is refused where it is typed, with the grid's message, and the cell keeps what it held. Their
// notes, and the hybrid node's transfer-matrix columns 1-2 and 2-1, name the same things in the
// other order: each text stands over its own field.
#include <QTreeWidget>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "DialogosFixture.h"
#include "EntradasDialogos.h"
#include "FilasLimitadasPrueba.h"
#include "RangosEsperados.h"
#include "UnoDeCadaTipo.h"
#include "dialogs/data/DialogoDatos.h"
#include "dialogs/data/FrmDefinirLeyesQuemado.h"
#include "dialogs/data/FrmDefinirDatosDepositoVolCte.h"
#include "dialogs/data/FrmDefinirDatosEjecucion.h"
#include "dialogs/data/FrmDefinirDatosEntradaPresionEstatica.h"
#include "dialogs/data/FrmDefinirDatosMotor4T.h"
#include "dialogs/data/FrmDefinirDatosNodoADeposito.h"
#include "dialogs/data/FrmDefinirDatosNodoHibrido.h"
#include "dialogs/data/FrmDefinirDatosSensor.h"
#include "dialogs/results/FrmDefinirResTubo.h"
#include "dialogs/results/FrmDefinirSensoresTubo.h"
#include "model/DepositoVolCte.h"
#include "model/Ejecucion.h"
#include "model/EntradaPresionEstatica.h"
#include "model/Motor.h"
#include "model/NodoADeposito.h"
#include "model/NodoHibrido.h"
#include "model/NodoSimple.h"
#include "model/Puerto.h"
#include "model/Sensor.h"
#include "model/DepositoVolVariable.h"
#include "model/TiposObjeto.h"
#include "model/Tubo.h"
#include "platform/Messages.h"
#include "platform/Text.h"

namespace {

class BordesLimitesTest : public testsupport::DialogosFixture {
public:
    TfrmDesk* Desk() const { return desk; }

    struct stCelda {
        TAdvStringGrid* Rejilla;
        int Col, Fila;
    };
    // The first enabled number cell that shows the row in the grids: its label's row in a
    // property grid, its header's column in a table.
    static std::optional<stCelda> Celda(const std::vector<TAdvStringGrid*>& rejillas, const stFilaLimitada& f)
    {
        const auto numerica = [](const TAdvStringGrid& sg, int col, int fila) {
            const TInfoCelda* info = sg.Info(col, fila);
            return info && (info->Tipo == tcEntero || info->Tipo == tcReal) && sg.EstaHabilitada(col, fila);
        };
        for (TAdvStringGrid* sg : rejillas) {
            if (const int fila = FilaEtiquetada(*sg, f.Etiqueta); fila >= 0 && !f.EnTabla && numerica(*sg, 1, fila))
                return stCelda{sg, 1, fila};
            if (const int col = ColumnaEtiquetada(*sg, f.Etiqueta); col >= 0 && f.EnTabla)
                for (int fila = sg->FixedRows(); fila < sg->RowCount(); ++fila)
                    if (numerica(*sg, col, fila))
                        return stCelda{sg, col, fila};
        }
        return std::nullopt;
    }

    // The quantity's range, with the ends another row's value narrows the row's own range to.
    static stRangoValido Junto(const stRangoValido& esperado, const stFilaLimitada& f, const stRangoValido& junto)
    {
        stRangoValido rango = esperado;
        if (junto.Minimo != f.Rango.Minimo || junto.MinimoAbierto != f.Rango.MinimoAbierto)
            rango = ConMinimo(rango, junto.Minimo, junto.MinimoAbierto);
        if (junto.Maximo != f.Rango.Maximo || junto.MaximoAbierto != f.Rango.MaximoAbierto)
            rango = ConMaximo(rango, junto.Maximo, junto.MaximoAbierto);
        rango.Motivo = junto.Motivo;
        return rango;
    }

    // Types each edge of the row's quantity's range in the cell: the cell takes what lies inside
    // and refuses the rest with the range's words; the check, given the value the cell would
    // store in a field of the row in use, refuses what the cell refuses.
    void Bordes(TAdvStringGrid* sg, int col, int fila, const stFilaLimitada& f, const stRangoValido& esperado)
    {
        const TCampoLimitado* campo = nullptr;
        for (std::size_t i = 0; i < f.Campos.size() && !campo; ++i)
            if (f.EnUso(i))
                campo = &f.Campos[i];
        EXPECT_TRUE(campo || f.SoloEnDialogo) << "a cell enabled for a row out of use";
        for (const testsupport::stBorde& b : testsupport::Bordes(esperado, sg->Info(col, fila)->Tipo == tcEntero)) {
            const std::string texto = platform::FloatToStr(b.Valor);
            SCOPED_TRACE(texto);
            ASSERT_TRUE(sg->SeleccionarCelda(col, fila));
            // A text the cell shows already is no edit: a value well inside goes first.
            if (sg->Cells(col, fila) == texto) {
                EXPECT_TRUE(sg->TerminarEdicion(col, fila, platform::FloatToStr(testsupport::Tipico(esperado))));
            }
            if (!b.Dentro)
                ui->ExpectBox(MensajeFueraDeRango(esperado, texto));
            const bool tomado = sg->TerminarEdicion(col, fila, texto);
            ui->CheckBoxes();
            EXPECT_EQ(tomado, b.Dentro) << "the dialog";
            if (campo) {
                EXPECT_EQ(testsupport::CheckRechaza(*desk, *campo, f.Factor, b.Valor, testsupport::Tipico(esperado)),
                          !tomado)
                    << "the check, as the dialog";
            }
        }
    }
    // A pipe of one section 1.5 m long between two nodes.
    TTubo* Tubo()
    {
        auto* t = new TTubo(desk, 0, 0, new TNodoSimple(desk, 200, 600, 10), new TNodoSimple(desk, 400, 600, 10));
        t->Tramos = {{1.5f, 0.05f}};
        return t;
    }
};

std::vector<TEntradaPresionEstatica*> Ninguna() { return {}; }

// A row that had no range and has one now, with the cell that shows it.
struct stFilaNueva {
    const char* nombre;
    // Opens the dialog on a new element and gives the grid and the cell.
    std::function<std::unique_ptr<QDialog>(BordesLimitesTest&, bool*, TAdvStringGrid*&, int&, int&)> abrir;
    std::vector<const char*> dentro;  // taken
    std::vector<const char*> fuera;   // refused
    const char* regla;                // what the message says the value must be
};

TEST_F(BordesLimitesTest, DischargeCoefficientRowsTakeZeroAndOneAndRefuseBeyond)
{
    struct Caso {
        const char* texto;
        bool fuera;
    };
    const Caso casos[] = {
        {"0", false}, {"1", false}, {"0.5", false}, {"-0.000001", true}, {"1.000001", true}, {"-1", true},
    };
    for (int fila : {2, 3}) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(testing::Message() << "row " << fila << " = " << c.texto);
            auto* n = dynamic_cast<TNodoADeposito*>(CrearObjetoPorTipo(desk, TNodoADeposito::kTipo, 300, 300));
            ASSERT_NE(n, nullptr);
            float& campo = fila == 2 ? n->Datos.CoefDescargaTuboDeposito : n->Datos.CoefDescargaDepositoTubo;
            campo = 0.25f;
            bool aceptado = false;
            TfrmDefinirDatosNodoADeposito d(n, &aceptado, {});
            if (c.fuera)
                ui->ExpectBox(std::string(c.texto) + " is out of range: the value must be between 0 and 1.");
            d.sgDatos->SeleccionarCelda(1, fila);
            d.sgDatos->TerminarEdicion(1, fila, c.texto);
            ui->CheckBoxes();
            EXPECT_EQ(d.sgDatos->Cells(1, fila), c.fuera ? "0.25" : c.texto);
            EXPECT_FALSE(d.sgDatos->EstaFueraDeLimites(1, fila));
            d.cmdAceptarClick();
            EXPECT_EQ(campo, c.fuera ? 0.25f : std::stof(c.texto));
            delete n;
        }
    }
}

// The rows that lacked their physical range: the run settings' Courant number (stable up to 1), the
// static-pressure inlet's absolute pressure (mbar) and temperature, and a pipe's measuring
// points in its result requests and its sensors, and a sensor's position on its pipe (1.5 m).
// The edges are taken, a step beyond is refused where it is typed with the grid's message.
TEST_F(BordesLimitesTest, NewRangesTakeTheirEdgesAndRefuseBeyond)
{
    using F = BordesLimitesTest;
    const stFilaNueva filas[] = {
        {"Courant number",
         [](F& f, bool* a, TAdvStringGrid*& sg, int& c, int& r) {
             auto* e = f.Desk()->BuscarObjetosPorTipo<TEjecucion>().at(0);
             auto d = std::make_unique<TfrmDefinirDatosEjecucion>(e, std::vector<TTubo*>{}, a);
             sg = d->sgModeloPrincipal, c = 1, r = 2;
             return d;
         },
         {"0.001", "1"}, {"0", "-1", "1.001", "1.5"}, "greater than 0 and at most 1"},
        {"inlet pressure",
         [](F& f, bool* a, TAdvStringGrid*& sg, int& c, int& r) {
             auto* e = new TEntradaPresionEstatica(f.Desk(), 300, 300);
             e->Puntos = {{0, 1, 20}};
             auto d = std::make_unique<TfrmDefinirDatosEntradaPresionEstatica>(e, a, Ninguna());
             sg = d->sgPuntos, c = 2, r = 1;
             return d;
         },
         {"0.001", "2000"}, {"0", "-5"}, "greater than 0"},
        {"inlet temperature",
         [](F& f, bool* a, TAdvStringGrid*& sg, int& c, int& r) {
             auto* e = new TEntradaPresionEstatica(f.Desk(), 300, 300);
             e->Puntos = {{0, 1, 20}};
             auto d = std::make_unique<TfrmDefinirDatosEntradaPresionEstatica>(e, a, Ninguna());
             sg = d->sgPuntos, c = 3, r = 1;
             return d;
         },
         {"-273.14", "0"}, {"-273.15", "-273.16", "-300"}, "greater than -273.15"},
        {"mean-result point",
         [](F& f, bool* a, TAdvStringGrid*& sg, int& c, int& r) {
             TTubo* t = f.Tubo();
             t->ResMedios.push_back({});
             auto d = std::make_unique<TfrmDefinirResMediosTubo>(t, std::vector<TTubo*>{}, a);
             sg = d->sgDistancias, c = 1, r = 1;
             return d;
         },
         {"0", "1500"}, {"-1", "1500.5"}, "between 0 and 1500"},
        {"instantaneous-result point",
         [](F& f, bool* a, TAdvStringGrid*& sg, int& c, int& r) {
             TTubo* t = f.Tubo();
             t->ResInstant.push_back({});
             auto d = std::make_unique<TfrmDefinirResInstantTubo>(t, std::vector<TTubo*>{}, a);
             sg = d->sgDistancias, c = 1, r = 1;
             return d;
         },
         {"0", "1500"}, {"-1", "1501"}, "between 0 and 1500"},
        {"sensor point",
         [](F& f, bool* a, TAdvStringGrid*& sg, int& c, int& r) {
             TTubo* t = f.Tubo();
             t->Sensores.push_back({});
             auto d = std::make_unique<TfrmDefinirSensoresTubo>(t, std::vector<TTubo*>{}, a);
             sg = d->sgDistancias, c = 1, r = 1;
             return d;
         },
         {"0", "1500"}, {"-0.5", "2000"}, "between 0 and 1500"},
        {"sensor position",
         [](F& f, bool* a, TAdvStringGrid*& sg, int& c, int& r) {
             auto* s = new TSensor(f.Desk(), 600, 300);
             static_cast<TPuertoEntrada*>(s->ObtenerPuertoEntrada())->AsignarPuertoSalida(f.Tubo());
             auto d = std::make_unique<TfrmDefinirDatosSensor>(s, a, std::vector<TSensor*>{});
             sg = d->sgDatos, c = 1, r = 4;
             return d;
         },
         {"0", "1.5"}, {"-0.1", "1.6"}, "between 0 and 1.5"},
    };
    for (const stFilaNueva& fila : filas) {
        SCOPED_TRACE(fila.nombre);
        bool aceptado = false;
        TAdvStringGrid* sg = nullptr;
        int c = 0, r = 0;
        std::unique_ptr<QDialog> d = fila.abrir(*this, &aceptado, sg, c, r);
        ASSERT_TRUE(sg->EstaHabilitada(c, r));
        sg->SeleccionarCelda(c, r);
        for (const char* texto : fila.dentro) {
            sg->TerminarEdicion(c, r, texto);
            EXPECT_EQ(sg->Cells(c, r), texto);
        }
        const std::string antes = sg->Cells(c, r);
        for (const char* texto : fila.fuera) {
            ui->ExpectBox(std::string(texto) + " is out of range: the value must be " + fila.regla + ".");
            sg->TerminarEdicion(c, r, texto);
            ui->CheckBoxes();
            EXPECT_EQ(sg->Cells(c, r), antes);
        }
    }
}

// A plenum's volume is above 0: a value a float cannot keep is refused with what the row takes,
// which has no 0 in it, and 0 with the range; 0.001 cm3 is taken.
TEST_F(BordesLimitesTest, APlenumVolumeRefusalSaysWhatTheRowTakes)
{
    auto* p = dynamic_cast<TDepositoVolCteBase*>(CrearObjetoPorTipo(desk, TDepositoVolCte::kTipo, 300, 300));
    ASSERT_NE(p, nullptr);
    p->Datos.Volumen = 0.0005f;
    bool aceptado = false;
    TfrmDefinirDatosDepositoVolCte d(p, &aceptado, {});
    ASSERT_EQ(d.sgDatos->Cells(0, 1), platform::LoadStr(2601));
    const char* tamano = " is out of range: the value must be between 1.175E-32 and 3.403E+44.";
    for (const std::string texto : {"3e-39", "1e400", "1e-50"}) {
        ui->ExpectBox(texto + tamano);
        EXPECT_FALSE(d.sgDatos->TerminarEdicion(1, 1, texto));
    }
    ui->ExpectBox("0 is out of range: the value must be greater than 0.");
    EXPECT_FALSE(d.sgDatos->TerminarEdicion(1, 1, "0"));
    ui->CheckBoxes();
    EXPECT_EQ(d.sgDatos->Cells(1, 1), "500");
    EXPECT_TRUE(d.sgDatos->TerminarEdicion(1, 1, "0.001"));
    d.cmdAceptarClick();
    EXPECT_EQ(p->Datos.Volumen, 1e-9f);
}

// What the engine divides by, or what a fuel cannot be without, refuses 0 where it is typed, with
// its range, and the case check refuses the 0 stored: the gear box efficiency (the resistant
// torque is divided by it), the fuel's heating power and density. Values inside are written.
TEST_F(BordesLimitesTest, TheRowsTheEngineDividesByRefuseZeroTypedAsTheCheckRefusesItStored)
{
    auto* motor = new TMotor4T(desk, 300, 200);
    motor->Datos.CondicionFuncionamiento = 2;  // the vehicle's page shows at variable speed
    bool aceptado = false;
    TfrmDefinirDatosMotor4T d(motor, &motor->Datos, &motor->PerdidasVehiculo, &motor->CompInicial,
                              &motor->SistemaInyeccion, &aceptado);
    const stFilasLimitadas limitadas = motor->FilasLimitadas();
    struct stCaso {
        TAdvStringGrid* sg;
        int etiqueta;
        const char* dentro;  // taken
        const char* regla;   // what 0 is refused with
    };
    const stCaso casos[] = {
        {d.sgModeloVehiculo, 1676, "1", "greater than 0 and at most 1"},
        {d.sgModeloVehiculo, 1676, "0.001", "greater than 0 and at most 1"},
        {d.sgCondFunc, 1516, "42500", "greater than 0"},
        {d.sgCondFunc, 1517, "830", "greater than 0"},
    };
    for (const stCaso& c : casos) {
        const stFilaLimitada* f = limitadas.Buscar(c.etiqueta);
        ASSERT_NE(f, nullptr);
        SCOPED_TRACE(platform::Trim(platform::LoadStr(c.etiqueta)));
        const int fila = FilaEtiquetada(*c.sg, c.etiqueta);
        ASSERT_GE(fila, 1);
        ASSERT_TRUE(c.sg->EstaHabilitada(1, fila));
        ASSERT_TRUE(c.sg->SeleccionarCelda(1, fila));
        EXPECT_TRUE(c.sg->TerminarEdicion(1, fila, c.dentro));
        ui->ExpectBox(std::string("0 is out of range: the value must be ") + c.regla + ".");
        EXPECT_FALSE(c.sg->TerminarEdicion(1, fila, "0"));
        ui->CheckBoxes();
        EXPECT_EQ(c.sg->Cells(1, fila), c.dentro);
        EXPECT_TRUE(testsupport::CheckRechaza(*desk, f->Campos.front(), f->Factor, 0, std::stold(c.dentro)));
        EXPECT_FALSE(testsupport::CheckRechaza(*desk, f->Campos.front(), f->Factor, std::stold(c.dentro), 0.5L));
    }
    d.cmdAceptarClick();
    EXPECT_EQ(motor->PerdidasVehiculo.RendimientoCaja, 0.001f);
    EXPECT_FLOAT_EQ(motor->Datos.PoderCalorifico, 4.25e7f);
    EXPECT_EQ(motor->Datos.DensidadCombustible, 830.0f);
}

TEST_F(BordesLimitesTest, DischargeCoefficientNotesStandOverTheirOwnDirection)
{
    auto* n = dynamic_cast<TNodoADeposito*>(CrearObjetoPorTipo(desk, TNodoADeposito::kTipo, 300, 300));
    ASSERT_NE(n, nullptr);
    n->Datos.CoefDescargaTuboDeposito = 0.25f;
    n->Datos.CoefDescargaDepositoTubo = 0.75f;
    bool aceptado = false;
    TfrmDefinirDatosNodoADeposito d(n, &aceptado, {});
    EXPECT_EQ(d.sgDatos->Cells(0, 2), "Discharge coefficient duct -> plenum");
    EXPECT_EQ(d.sgDatos->Nota(1, 2), "Note: Discharge coefficient duct-> plenum");
    EXPECT_EQ(d.sgDatos->Cells(1, 2), "0.25");
    EXPECT_EQ(d.sgDatos->Cells(0, 3), "Discharge coefficient planum -> duct ");
    EXPECT_EQ(d.sgDatos->Nota(1, 3), "Note: Discharge coefficient plenum-> duct ");
    EXPECT_EQ(d.sgDatos->Cells(1, 3), "0.75");
}

TEST_F(BordesLimitesTest, TransferMatrixColumnsOneTwoAndTwoOneShowTheirOwnFields)
{
    auto* nodo = new TNodoHibrido(desk, 300, 300);
    stPuntoMatrizTransferencia p{};
    p.Mt12Real = 12;
    p.Mt12Imaginaria = 120;
    p.Mt21Real = 21;
    p.Mt21Imaginaria = 210;
    nodo->PuntosMatrizTransferencia = {p};
    bool aceptado = false;
    TfrmDefinirDatosNodoHibrido d(nodo, &aceptado, {});
    std::map<std::string, std::string> columnas;
    for (int c = 0; c < d.sgMatrizTransferencia->ColCount(); ++c)
        columnas[d.sgMatrizTransferencia->Cells(c, 0)] = d.sgMatrizTransferencia->Cells(c, 1);
    EXPECT_EQ(columnas[" Mt 1-2(r)"], "1.2E+1");
    EXPECT_EQ(columnas[" Mt 1-2(i)"], "1.2E+2");
    EXPECT_EQ(columnas[" Mt 2-1(r)"], "2.1E+1");
    EXPECT_EQ(columnas[" Mt 2-1(i)"], "2.1E+2");
}

// Every limited row of every kind, typed in its first enabled cell in the dialogs the desk opens
// on the element, at the edges of its quantity's range as the tests' own table writes it
// (RangoEsperado: a step outside each end, the end, a step inside): the cell takes exactly what
// lies inside, refusing the rest with the words of that range, and the case check refuses exactly
// what the cell refuses. A row the element's choices leave out of use is tried again with the
// choices that put it in use. A row that goes with another (a map's maximum speed with its
// minimum) takes the range the other leaves it, and is tried alone in its dialog, so that the
// other shows what the element holds.
TEST_F(BordesLimitesTest, EveryLimitedRowTakesItsQuantitysRangeToItsEdgesInTheDialogAsInTheCheck)
{
    const testsupport::stUnoDeCadaTipo red = testsupport::UnoDeCadaTipo(desk, *ui);
    testsupport::UnionEntreDepositos(red);
    // Filled in as a user fills what new elements leave empty: an element's error is then its
    // own, whatever the other elements of its name hold (the engines share theirs).
    testsupport::LlenarCeros(*desk);
    int probadas = 0;
    for (TObjeto* o : red.UnoPorCodigo()) {
        const auto entradas = testsupport::EntradasDialogos().find(o->TipoObjeto);
        if (entradas == testsupport::EntradasDialogos().end())
            continue;
        SCOPED_TRACE("kind " + std::to_string(o->TipoObjeto));
        std::set<std::size_t> pendientes;
        for (std::size_t i = 0; i < o->FilasLimitadas().Filas.size(); ++i)
            pendientes.insert(i);
        bool avance = true;
        for (int vuelta = 0; !pendientes.empty() && avance; ++vuelta) {
            const stFilasLimitadas limitadas = o->FilasLimitadas();
            // Then the choices that put the first row left in use.
            if (vuelta > 0) {
                const stFilaLimitada& f = limitadas.Filas[*pendientes.begin()];
                for (const stCondicionUso& c : f.Condiciones)
                    testsupport::Elegir(c.Eleccion, testsupport::ItemEnUso(c));
                for (const stCondicionPorFila& c : f.CondicionesPorFila)
                    for (const TCampoEleccion& e : c.Elecciones)
                        testsupport::Elegir(e, c.Items.front());
                testsupport::LlenarCeros(*o);
            }
            avance = false;
            for (const char* entrada : entradas->second) {
                SCOPED_TRACE(entrada);
                const auto probar = [&](QDialog* d) {
                    const QList<TAdvStringGrid*> lista = d->findChildren<TAdvStringGrid*>();
                    const std::vector<TAdvStringGrid*> rejillas(lista.begin(), lista.end());
                    const stFilasLimitadas ahora = o->FilasLimitadas();
                    bool relacionada = false;
                    for (auto it = pendientes.begin(); it != pendientes.end();) {
                        const stFilaLimitada& f = ahora.Filas[*it];
                        const auto celda = Celda(rejillas, f);
                        const bool conOtra = std::any_of(ahora.Relaciones.begin(), ahora.Relaciones.end(),
                                                         [&f](const stRelacionFilas& r) {
                                                             return r.Etiqueta == f.Etiqueta || r.Otra == f.Etiqueta;
                                                         });
                        if (!celda || (conOtra && relacionada)) {
                            ++it;
                            continue;
                        }
                        relacionada |= conOtra;
                        SCOPED_TRACE(platform::Trim(platform::LoadStr(f.Etiqueta)));
                        const std::optional<stRangoValido> esperado =
                            testsupport::RangoEsperado(f.Etiqueta, red.Tubo->ObtenerLongitud());
                        ASSERT_TRUE(esperado) << "name the range of the row's quantity in the tests' table";
                        Bordes(celda->Rejilla, celda->Col, celda->Fila, f,
                               Junto(*esperado, f, RangoEnRejillas(rejillas, ahora, f)));
                        it = pendientes.erase(it);
                        avance = true;
                        ++probadas;
                    }
                };
                ui->OnOtherDialogs([&](QDialog* d) {
                    // The laws' grids show the law chosen in the tree: its operating point, then
                    // its first function.
                    if (auto* leyes = dynamic_cast<TfrmDefinirLeyesQuemado*>(d)) {
                        QTreeWidgetItem* ley = leyes->tvLeyesQuemadoTrans->topLevelItem(0);
                        for (QTreeWidgetItem* nodo : {ley, ley ? ley->child(0) : nullptr})
                            if (nodo) {
                                leyes->tvLeyesQuemadoTrans->setCurrentItem(nodo);
                                probar(d);
                            }
                    } else {
                        probar(d);
                    }
                    return platform::mrCancel;
                });
                o->AsignarSeleccionado(false);
                Elegir(o, entrada);
                ui->CheckBoxes();
            }
        }
        for (std::size_t i : pendientes)
            ADD_FAILURE() << "no dialog takes " << platform::LoadStr(o->FilasLimitadas().Filas[i].Etiqueta);
    }
    ui->OnOtherDialogs({});
    EXPECT_GE(probadas, 300);
}

} // namespace
