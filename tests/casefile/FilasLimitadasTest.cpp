// The case check refuses what the elements' dialogs refuse, from the rows each kind names once
// (TObjeto::FilasLimitadas): one table generated from those rows. For every registered kind and
// every limited row, an element holding a value out of the row's range, at either end, gets
// exactly one error naming the element and that row, and the case is refused; the same value in
// a row its choices put out of use is not checked. A new row or a new kind is covered here
// without a new test.
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextEdit>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "DeskFixture.h"
#include "FilasLimitadasPrueba.h"
#include "RangosEsperados.h"
#include "UnoDeCadaTipo.h"
#include "casefile/ValidacionCaso.h"
#include "dialogs/desk/FrmMostrarMensaje.h"
#include "model/Compresor.h"
#include "model/DepositoVolVariable.h"
#include "model/Motor.h"
#include "model/TiposObjeto.h"
#include "model/Tubo.h"
#include "model/TurboGrupo.h"
#include "platform/Messages.h"
#include "platform/Text.h"

using namespace platform;

namespace {

using testsupport::DentroDe;
using testsupport::Elegir;
using testsupport::FueraDe;
using testsupport::OtroItem;
using testsupport::Poner;

// A value in the row's range and in what the rows it goes with leave it, as they hold now (a
// curve's largest blade speed ratio above the one of its peak).
void PonerDentro(const stFilasLimitadas& filas, const stFilaLimitada& f)
{
    for (const TCampoLimitado& campo : f.Campos)
        Poner(campo, DentroDe(filas.RangoJunto(f)), f.Factor);
}

// Every row of the element holding a value in range, and the row in use: the choices first, so
// that the rows each bounds are the ones in use.
void Valido(TObjeto& o, const stFilaLimitada& enUso)
{
    for (const stCondicionUso& c : enUso.Condiciones)
        Elegir(c.Eleccion, testsupport::ItemEnUso(c));
    for (const stCondicionPorFila& c : enUso.CondicionesPorFila)
        for (const TCampoEleccion& e : c.Elecciones)
            Elegir(e, c.Items.front());
    const stFilasLimitadas filas = o.FilasLimitadas();
    for (const stFilaLimitada& f : filas.Filas)
        PonerDentro(filas, f);
}

// A choice that puts a table row's cell out of use.
std::int32_t FueraDeUso(const stCondicionPorFila& c)
{
    std::int32_t item = 0;
    while (c.Cumple(item))
        ++item;
    return item;
}

// Every row of the element holding a value in range, its choices as they are.
void EnRango(TObjeto& o)
{
    const stFilasLimitadas filas = o.FilasLimitadas();
    for (const stFilaLimitada& f : filas.Filas)
        PonerDentro(filas, f);
}

// The same, but for the rows of that label.
void EnRangoSalvo(TObjeto& o, int etiqueta)
{
    const stFilasLimitadas filas = o.FilasLimitadas();
    for (const stFilaLimitada& f : filas.Filas)
        if (f.Etiqueta != etiqueta)
            PonerDentro(filas, f);
}

// What the check's error names the element with, before the rows: its name, one blank and its
// number.
std::string Cabeza(TObjeto& o)
{
    const stFilasLimitadas f = o.FilasLimitadas();
    const std::string nombre = f.ConNumero ? Trim(LoadStr(f.Nombre)) + " " + IntToStr(f.Numero) : LoadStr(f.Nombre);
    return LoadStr(13464) + nombre + LoadStr(13495);
}

// How the check names the row holding the shown value fuera: its label, and for a column of one
// of several lists, the list, the value and the range's upper end as the element has it now; for
// a distance along another element, the value, that element and its extent.
std::string Fila(const stFilaLimitada& f, long double fuera)
{
    std::string texto = Trim(LoadStr(f.Etiqueta));
    if (f.Lista)
        texto += LoadStr(f.Lista) + ": " + FormatFloat("0.###", fuera) + LoadStr(f.TextoMaximo) +
                 FormatFloat("0.###", f.Rango.Maximo);
    else if (f.Limitante)
        texto += ": " + FormatFloat("0.###", fuera) + ", not on " + Trim(LoadStr(f.Limitante->FilasLimitadas().Nombre)) +
                 " " + IntToStr(f.Limitante->NumId) + ", which is " + FormatFloat("0.###", f.Rango.Maximo) + " long";
    return texto;
}

class FilasLimitadasTest : public testsupport::DeskFixture {
protected:
    void SetUp() override
    {
        DeskFixture::SetUp();
        desk = NuevoDesk();
        red = testsupport::UnoDeCadaTipo(desk, *ui);
    }

    // The check's errors that name the element.
    std::vector<std::string> Errores(TObjeto& o) const
    {
        const std::string cabeza = Cabeza(o);
        std::vector<std::string> errores;
        for (const std::string& m : TValidacionCaso(*desk).Validar().Mensajes())
            if (m.rfind(cabeza, 0) == 0)
                errores.push_back(m);
        return errores;
    }

    // A kind named without a number (one of a kind: the run settings, the engine) shares its
    // name with the other elements of its kind on the desk: they hold values in range.
    void OtrosDeSuNombreEnRango(TObjeto& o) const
    {
        const stFilasLimitadas limitadas = o.FilasLimitadas();
        if (!limitadas.ConNumero)
            for (TObjeto* otro : desk->Objetos())
                if (otro != &o && otro->FilasLimitadas().Nombre == limitadas.Nombre)
                    EnRango(*otro);
    }

    TfrmDesk* desk = nullptr;
    testsupport::stUnoDeCadaTipo red;
};

TEST_F(FilasLimitadasTest, EveryLimitedRowOfEveryKindIsRefusedOutOfItsRangeAndOnlyWhileInUse)
{
    int filas = 0;
    std::map<int, int> nombres;
    for (std::int16_t codigo : testsupport::CodigosRegistrados()) {
        TObjeto* o = red.PorCodigo(codigo);
        const TGrupoStream grupo = GrupoStream(codigo);
        if (!o && (grupo == TGrupoStream::PuertosEntrada || grupo == TGrupoStream::PuertosSalida))
            continue;  // a port no element owns: no dialog, no data
        ASSERT_NE(o, nullptr) << "no element of kind " << codigo << " on the desk";
        const stFilasLimitadas limitadas = o->FilasLimitadas();
        if (limitadas.Filas.empty())
            continue;
        ++nombres[limitadas.Nombre];
        EXPECT_FALSE(LoadStr(limitadas.Nombre).empty()) << codigo;
        OtrosDeSuNombreEnRango(*o);
        for (std::size_t i = 0; i < limitadas.Filas.size(); ++i) {
            const stFilaLimitada& f = limitadas.Filas[i];
            const std::string etiqueta = Trim(LoadStr(f.Etiqueta));
            SCOPED_TRACE("kind " + std::to_string(codigo) + ", row " + etiqueta);
            ASSERT_TRUE(f.Disponible) << "the element is not ready for the row";
            if (f.SoloEnDialogo) {
                EXPECT_TRUE(f.Campos.empty()) << "a value only the dialog keeps";
                continue;
            }
            ASSERT_FALSE(f.Campos.empty()) << "the element holds no value in the row";
            ASSERT_TRUE(f.Rango.Activo());
            Valido(*o, f);
            ASSERT_TRUE(f.EnUso());
            EXPECT_TRUE(Errores(*o).empty());
            for (long double fuera : FueraDe(f.Rango)) {
                SCOPED_TRACE("shown value " + FloatToStr(fuera));
                Poner(f.Campos.back(), fuera, f.Factor);
                EXPECT_EQ(Errores(*o), std::vector<std::string>{Cabeza(*o) + Fila(o->FilasLimitadas().Filas[i], fuera)});
                EXPECT_TRUE(TValidacionCaso(*desk).Validar().HayErrores());
                for (const stCondicionUso& c : f.Condiciones) {
                    Elegir(c.Eleccion, OtroItem(c));
                    // Another choice may put other fields in use (a compressor's reference state
                    // follows its map's form): they hold values in range.
                    EnRangoSalvo(*o, f.Etiqueta);
                    EXPECT_TRUE(Errores(*o).empty()) << "out of use while " << Trim(LoadStr(c.Etiqueta)) << " is "
                                                     << OtroItem(c);
                    // Back in use, the rows that go together hold values that agree again.
                    Elegir(c.Eleccion, testsupport::ItemEnUso(c));
                    EnRangoSalvo(*o, f.Etiqueta);
                }
                // The table row's own choice puts its cell out of use: the value then passes.
                for (const stCondicionPorFila& c : f.CondicionesPorFila) {
                    Elegir(c.Elecciones.back(), FueraDeUso(c));
                    EXPECT_TRUE(Errores(*o).empty()) << "out of use while that row's " << Trim(LoadStr(c.Etiqueta))
                                                     << " is " << FueraDeUso(c);
                    Elegir(c.Elecciones.back(), c.Items.front());
                }
                Poner(f.Campos.back(), DentroDe(f.Rango), f.Factor);
            }
            ++filas;
        }
    }
    // The kinds that limit values today: a check that walked none would pass too.
    EXPECT_GE(filas, 60);
    EXPECT_GE(nombres.size(), 15u);
}

// Each limited row has its quantity's range, as the tests' own table writes it (RangoEsperado),
// and the check takes exactly that range to its edges, by its limited rows and by any check of
// its own: a step outside each end is refused, the end itself as the range is open or closed, a
// step inside taken. A row that goes with another (a connecting rod with its stroke) is tried
// while the other bounds nothing.
TEST_F(FilasLimitadasTest, EveryLimitedRowHasItsQuantitysRangeAndTheCheckTakesItToItsEdges)
{
    int filas = 0;
    std::set<int> vistas;
    for (TObjeto* o : red.UnoPorCodigo()) {
        const stFilasLimitadas limitadas = o->FilasLimitadas();
        OtrosDeSuNombreEnRango(*o);
        for (std::size_t i = 0; i < limitadas.Filas.size(); ++i) {
            SCOPED_TRACE("kind " + std::to_string(o->TipoObjeto) + ", row " +
                         Trim(LoadStr(limitadas.Filas[i].Etiqueta)));
            Valido(*o, limitadas.Filas[i]);
            testsupport::FueraDeRelaciones(*o, limitadas.Filas[i].Etiqueta);
            // The rows as they stand now: a pipe's points lie within the length it has now.
            const stFilasLimitadas ahora = o->FilasLimitadas();
            const stFilaLimitada& f = ahora.Filas[i];
            const std::optional<stRangoValido> esperado =
                testsupport::RangoEsperado(f.Etiqueta, red.Tubo->ObtenerLongitud());
            ASSERT_TRUE(esperado) << "name the range of the row's quantity in the tests' table";
            vistas.insert(f.Etiqueta);
            EXPECT_TRUE(testsupport::MismoRango(f.Rango, *esperado))
                << testsupport::TextoRango(f.Rango) << " where its quantity holds "
                << testsupport::TextoRango(*esperado);
            if (f.SoloEnDialogo)
                continue;
            const bool entero = std::holds_alternative<std::int32_t*>(f.Campos.back());
            // The row's other values lie apart from the edges tried on its last (a map's rack
            // positions are each at a position of their own).
            for (std::size_t k = 0; k + 1 < f.Campos.size(); ++k)
                testsupport::Poner(f.Campos[k], testsupport::Tipico(*esperado), f.Factor);
            for (const testsupport::stBorde& b : testsupport::Bordes(*esperado, entero)) {
                SCOPED_TRACE("shown value " + FloatToStr(b.Valor));
                EXPECT_EQ(testsupport::CheckRechaza(*desk, f.Campos.back(), f.Factor, b.Valor,
                                                    testsupport::Tipico(*esperado)),
                          !b.Dentro);
            }
            EnRango(*o);
            ++filas;
        }
    }
    EXPECT_GE(filas, 200);
    // The table names each label once, with the reason its range holds, and no row no kind has.
    std::set<int> nombradas;
    for (const testsupport::stFilaEsperada& e : testsupport::FilasEsperadas()) {
        SCOPED_TRACE(Trim(LoadStr(e.Etiqueta)));
        EXPECT_TRUE(nombradas.insert(e.Etiqueta).second) << "named twice";
        EXPECT_GT(std::string(e.Motivo).size(), 10u) << "say why the row holds " << testsupport::TextoRango(e.Rango);
        EXPECT_TRUE(vistas.count(e.Etiqueta)) << "no kind has the row";
    }
}

// No quantity has an infinity or a NaN: in every field of every row a kind names for the case
// file, limited or free, in use or out of it, one gives the element exactly one error, naming the
// row, and the case is refused. Generated from the kinds' rows: a field a row gains is covered.
TEST_F(FilasLimitadasTest, AnInfinityOrANaNInAnyFieldOfAnyRowIsRefusedNamingTheRow)
{
    const float valores[] = {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                             std::numeric_limits<float>::quiet_NaN()};
    int campos = 0;
    for (TObjeto* o : red.UnoPorCodigo()) {
        OtrosDeSuNombreEnRango(*o);
        EnRango(*o);
        ASSERT_TRUE(Errores(*o).empty()) << o->TipoObjeto;
        stFilasLimitadas limitadas = o->FilasLimitadas();
        // Each row's fields by its label, limited and free alike; a row out of use too (its
        // choices as they are).
        std::vector<std::pair<int, std::vector<TCampoLimitado>>> filas;
        for (const stFilaLimitada& f : limitadas.Filas)
            filas.emplace_back(f.Etiqueta, f.Campos);
        for (const stFilaLibre& l : limitadas.Libres)
            filas.emplace_back(l.Etiqueta, l.Campos);
        for (const auto& [etiqueta, lista] : filas)
            for (const TCampoLimitado& campo : lista) {
                auto* real = std::get_if<float*>(&campo);
                if (!real)
                    continue;
                const float antes = **real;
                **real = valores[campos++ % std::size(valores)];
                SCOPED_TRACE("kind " + std::to_string(o->TipoObjeto) + ", row " + Trim(LoadStr(etiqueta)) + ", " +
                             FloatToStr(**real));
                const std::vector<std::string> errores = Errores(*o);
                ASSERT_EQ(errores.size(), 1u);
                EXPECT_EQ(errores.front().rfind(Cabeza(*o) + Trim(LoadStr(etiqueta)), 0), 0u) << errores.front();
                **real = antes;
            }
    }
    // Every kind's values: a check that walked none would pass too.
    EXPECT_GE(campos, 400);
}

// Rows that only make sense together: a pair of values each of its own range that breaks their
// relation gives the element's one error, naming both rows and why; a pair that keeps it, one of
// the two out of its own range (named alone) or out of use, gives no word of the relation.
TEST_F(FilasLimitadasTest, RowsThatGoTogetherAreRefusedTogetherOnlyWhileBothHoldValuesOfTheirOwnRange)
{
    auto* motor = dynamic_cast<TMotor*>(red.PorCodigo(TMotor4T::kTipo));
    auto* variable = dynamic_cast<TDepositoVolVariable*>(red.PorCodigo(TDepositoVolVariable::kTipo));
    auto* compresor = dynamic_cast<TCompresor*>(red.PorCodigo(TCompresor::kTipo));
    ASSERT_TRUE(motor && variable && compresor);
    const auto junto = [](int a, int b, int motivo) {
        return Trim(LoadStr(a)) + LoadStr(30800) + Trim(LoadStr(b)) + " (" + LoadStr(motivo) + ")";
    };
    const std::string biela = junto(1531, 1532, 30801), bowl = junto(1535, 1533, 30802);
    struct stCaso {
        const char* nombre;
        TObjeto* o;
        std::function<void()> poner;
        std::vector<std::string> filas;  // what the element's error names; none: no error
    };
    stDatosMotor& m = motor->Datos;
    TMapaCompresor& mapa = *compresor->Mapa;
    const stCaso casos[] = {
        {"a rod of half the stroke", motor, [&] { m.Carrera = 0.0625f, m.LongitudBiela = 0.03125f; }, {biela}},
        {"a rod of 10 mm on an 86 mm stroke", motor, [&] { m.Carrera = 0.086f, m.LongitudBiela = 0.01f; }, {biela}},
        {"a rod just longer than half the stroke", motor, [&] { m.Carrera = 0.0625f, m.LongitudBiela = 0.0313f; }, {}},
        {"a rod of its own range out", motor, [&] { m.Carrera = 0.086f, m.LongitudBiela = -0.01f; },
         {Trim(LoadStr(1531))}},
        {"a bowl wider than the bore", motor, [&] { m.Diametro = 0.08f, m.DiametroBowl = 0.5f; }, {bowl}},
        {"a bowl as wide as the bore", motor, [&] { m.Diametro = 0.08f, m.DiametroBowl = 0.08f; }, {}},
        {"both pairs broken", motor,
         [&] { m.Carrera = 0.086f, m.LongitudBiela = 0.01f, m.Diametro = 0.08f, m.DiametroBowl = 0.5f; },
         {biela + "; " + bowl}},
        {"a plenum's rod of half its stroke", variable,
         [&] { variable->Datos.Carrera = 0.08f, variable->Datos.LongitudBiela = 0.04f; }, {junto(2706, 2707, 30801)}},
        {"a map's minimum speed above its maximum", compresor,
         [&] { mapa.RegimenMinimo = 200000, mapa.RegimenMaximo = 50000; }, {junto(13206, 13207, 30803)}},
        {"a map's speeds equal", compresor, [&] { mapa.RegimenMinimo = 50000, mapa.RegimenMaximo = 50000; }, {}},
        {"a table map's speed lines out of use", compresor,
         [&] { mapa.RegimenMinimo = 200000, mapa.RegimenMaximo = 50000, compresor->TipoMapa = 1; }, {}},
    };
    // The other engine shares the name: every element holds values in range.
    for (TObjeto* o : desk->Objetos())
        EnRango(*o);
    for (const stCaso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        compresor->TipoMapa = 0;
        EnRango(*caso.o);
        caso.poner();
        std::vector<std::string> esperado;
        for (const std::string& filas : caso.filas)
            esperado.push_back(Cabeza(*caso.o) + filas);
        EXPECT_EQ(Errores(*caso.o), esperado);
    }
}

// A new element of every kind may hold 0 where nothing was filled in yet: it is refused only
// where its dialog shows that 0 red in a row in use, and in no row its choices leave out.
TEST_F(FilasLimitadasTest, NewElementsAreRefusedOnlyWhereTheirDialogShowsTheirZeroRed)
{
    TfrmDesk* d = NuevoDesk();
    std::map<std::int16_t, std::vector<int>> refusadas;
    for (std::int16_t codigo : testsupport::CodigosRegistrados()) {
        if (!ClaseDisponible(codigo))
            continue;
        if (codigo == TTurboGrupo::kTipo)
            ui->AnswerBoxes({IDNO});
        TObjeto* o = CrearObjetoPorTipo(d, codigo, 300, 300);
        ASSERT_NE(o, nullptr);
        const stFilasLimitadas f = o->FilasLimitadas();
        for (int e : f.EtiquetasFueraDeRango()) {
            const stFilaLimitada* fila = f.Buscar(e);
            EXPECT_TRUE(fila->EnUso());
            EXPECT_FALSE(fila->Rango.Admite(0)) << codigo << " " << LoadStr(e);
            refusadas[codigo].push_back(e);
        }
    }
    // What a user must fill in before the case is written: absolute pressures, sizes of the
    // plenums, the engine, the turbine's wheel, the ports and the valves, the engine's speed, the
    // gas its cylinders trap, its fuel's heating power and density, walls' materials (a new
    // engine's wall temperature varies), its elastic modulus and torque at the power peak,
    // compression ratios, angle steps, a turbine's efficiency curve (its blade speed ratios and peak), a
    // compressor map's speeds and mass flows, a waste-gate's moving mass, diaphragm and bore, a
    // turbo group's inertia (of variable speed), the run's cycles and the sampling interval.
    const std::vector<int> motor = {1509, 1510, 1511, 1516, 1517, 1531, 1532, 1533, 1534, 19115, 1545, 1546, 1547,
                                    1548, 1551, 1552, 1553, 1554, 1557, 1558, 1559, 1560, 1563, 1565, 1549};
    const std::map<std::int16_t, std::vector<int>> esperadas = {
        {2, {2601, 2603}},                    // plenum: volume, pressure
        {4, {2703, 2706, 2707, 2708, 2709}},  // variable plenum: pressure, rod, stroke, bore, ratio
        {5, {3103, 1201, 1202, 1203, 2601, 2603}},  // turbine: its wheel, its curve, and edited as a plenum
        {6, {2601, 2603, 2201}},              // venturi, as a plenum, and its section ratio
        {43, {2601, 2603}},                   // directional union, likewise
        {12, {22002}},                        // reservoir end: pressure
        {40, {22002}},                        // external-calculation end: pressure
        {19, motor},                          // engines: speed, intake closing, fuel, geometry, walls
        {26, motor},
        {20, {3304, 3308, 3309, 3316}},       // valve: diameter, lift interval, reference diameter, step
        {29, {3403, 3404}},                   // port: its window's height and width
        {33, {3506, 3510, 3512}},             // waste-gate: moving mass, diaphragm, bore
        {23, {13506}},                        // turbo group: inertia
        {25, {6103, 6107, 4003}},             // run settings: cycles, ambient pressure, sampling interval
        {37, {11906}},                        // hybrid node: mean pressure
        {39, {10502}},                        // screw compressor: inlet pressure
        {55, {23605}},                        // throttle valve: reference diameter
        {11, {13204, 13206, 13207, 13208, 13210, 13211}},  // compressor: the map's reference pressure,
                                                           // speeds, speed shift, highest mass flow and
                                                           // mass-flow interval
    };
    EXPECT_EQ(refusadas, esperadas);
    delete d;
}

// The four-cylinder example case edited by hand, each value one its dialog refuses: imported
// as it stands (the importer keeps what the file says), it is refused by the check when saved,
// with one line for each element holding the value, naming it and the row, in the message-list
// window; no case file is made. The example itself is written, and so is it run at variable speed
// with a vehicle whose values are all in range.
TEST_F(FilasLimitadasTest, AnImportedCaseWithAValueItsDialogRefusesIsNotWritten)
{
    QFile f(QString::fromUtf8(QUARIX_TEST_DATA_DIR) + QStringLiteral("/caso-motor.VETRA"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const std::string ejemplo = f.readAll().toStdString();
    struct stCaso {
        const char* nombre;
        std::vector<std::pair<std::string, std::string>> cambios;  // each text and what replaces it
        std::vector<std::string> lineas;
    };
    const std::string valvula = "<VALVULA id='4' type='Valvula leva'>\n1 ";
    const auto valvulas = [](const std::string& fila) {
        std::vector<std::string> lineas;
        for (int numero : {10, 11, 12, 13})
            lineas.push_back("ERROR: Valve number " + std::to_string(numero) + " holds values it cannot have: " + fila);
        return lineas;
    };
    // The engine at variable speed, with its vehicle: the gear box's ratio, efficiency and the
    // transmission's ratio on their own line.
    const std::pair<std::string, std::string> velocidadVariable = {"\n1 0 1 0 3 1\n", "\n1 0 2 0 3 1\n"};
    const std::string perdidas = "3.500000e-01 4.500000e-03 1.200000e-04 1.500000e-06\n";
    const auto vehiculo = [&](const std::string& caja) {
        return std::pair{perdidas, perdidas + "1.500000e+03 2.000000e+01 1.500000e+01\n3.000000e-01 1.500000e-02 "
                                              "4.000000e-01\n" +
                                       caja +
                                       "\n3.300000e-01\n0.000000e+00\n1.850000e+02 3.900000e-01 2.900000e-02 "
                                       "2.000000e+00 3.000000e-01 1.200000e+00 2.200000e+00\n"};
    };
    const std::string combustible = "9.800000e-01 4.250000e+07 8.300000e+02 ";
    const std::string motor = "ERROR: The engine holds values it cannot have: ";
    const std::vector<stCaso> casos = {
        {"as it stands", {}, {}},
        {"cam valves of negative diameter", {{valvula + "3.000000e-02 ", valvula + "-3.120000e-02 "}},
         valvulas("Valve diameter (mm)")},
        {"cam valves with an angle step of -20",
         {{valvula + "3.000000e-02 12 2.000000e+01 ", valvula + "3.000000e-02 12 -2.000000e+01 "}},
         valvulas("Angle Step (\xB0)")},
        {"a compression ratio of -3", {{"8.000000e-02 1.750000e+01 ", "8.000000e-02 -3.000000e+00 "}},
         {motor + "Compression ratio"}},
        {"a connecting rod of 10 mm on an 86 mm stroke",
         {{"\n1.450000e-01 8.600000e-02 ", "\n1.000000e-02 8.600000e-02 "}},
         {motor + "Connecting-rod length (mm) with Piston stroke (mm) (a connecting rod is longer than the crank "
                  "radius, half the piston stroke)"}},
        {"a fuel of no heating power", {{combustible, "9.800000e-01 0.000000e+00 8.300000e+02 "}},
         {motor + "Fuel heating power (kJ/kg)"}},
        {"a fuel of no density", {{combustible, "9.800000e-01 4.250000e+07 0.000000e+00 "}},
         {motor + "Fuel density (Kg/m3)"}},
        {"a vehicle", {velocidadVariable, vehiculo("1.782000e+00 9.590000e-01 4.176000e+00")}, {}},
        {"a vehicle whose gear box has no efficiency",
         {velocidadVariable, vehiculo("1.782000e+00 0.000000e+00 4.176000e+00")},
         {motor + "Gear box efficiency"}},
        {"-12 cycles",
         {{"<BLOQUE_I id='DATOS DE LA EJECUCION'>\n0 5.000000e-01 1.200000e+01 ",
           "<BLOQUE_I id='DATOS DE LA EJECUCION'>\n0 5.000000e-01 -1.200000e+01 "}},
         {"ERROR: The run settings holds values it cannot have: Number of engine cycles or simulation duration (s)"}},
        {"a turbine wheel of 0 mm", {{"4.500000e+02\n2\n4.500000e-02\n", "4.500000e+02\n2\n0.000000e+00\n"}},
         {"ERROR: Turbine number 1 holds values it cannot have: Wheel diameter (mm)"}},
        {"a turbo group of variable speed without inertia",
         {{"<TURBOGRUPO id='1'>\n1.200000e+05 0 1.200000e-04 ", "<TURBOGRUPO id='1'>\n1.200000e+05 0 0.000000e+00 "}},
         {"ERROR: Turbocharger number 1 holds values it cannot have: Turbogroup inertia momentum (kgm2)"}},
        {"a turbo speed of -120000 rpm", {{"<TURBOGRUPO id='1'>\n1.200000e+05 ", "<TURBOGRUPO id='1'>\n-1.200000e+05 "}},
         {"ERROR: Turbocharger number 1 holds values it cannot have: Turbocompressor initial speed"}},
    };

    std::string lista;
    ui->OnDialog("TfrmMostrarMensaje", [&](QDialog* d) {
        lista = FromQ(static_cast<TfrmMostrarMensaje*>(d)->reMensaje->toPlainText());
        return mrOk;
    });
    QTemporaryDir dir;
    for (const stCaso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        std::string texto = ejemplo;
        for (const auto& [antes, despues] : caso.cambios) {
            const std::size_t donde = texto.find(antes);
            ASSERT_NE(donde, std::string::npos) << antes;
            texto.replace(donde, antes.size(), despues);
        }
        const bool refusado = !caso.lineas.empty();
        TfrmDesk* d = ImportarCaso(PathFromQ(dir.filePath("importado.VETRA")), texto);
        const std::string ruta = PathFromQ(dir.filePath("escrito.VETRA"));
        QFile::remove(dir.filePath("escrito.VETRA"));
        lista.clear();
        EXPECT_EQ(d->GuardarFicheroDatos(ruta), refusado ? 1 : 0) << lista;
        EXPECT_EQ(QFile::exists(dir.filePath("escrito.VETRA")), !refusado);
        // Each line once, and no other line of the kind.
        std::vector<std::string> valores;
        for (const QString& l : ToQ(lista).split(QLatin1Char('\n')))
            if (l.contains(QStringLiteral("holds values it cannot have")))
                valores.push_back(FromQ(l.trimmed().remove(QRegularExpression(QStringLiteral("^- ")))));
        std::sort(valores.begin(), valores.end());
        std::vector<std::string> esperadas = caso.lineas;
        std::sort(esperadas.begin(), esperadas.end());
        EXPECT_EQ(valores, esperadas) << lista;
    }
}

} // namespace
