// The fields whose values the case file's format names one by one (a choice, a flag, a kind),
// as each kind names them once (stFilasLimitadas::Elecciones): each kind names those of the
// format's description with their lists (the tests' own table); every value of a field's list
// is taken, and a value just outside it gives the element one error naming the field and the
// value, however it came: set on the desk, kept in a project and opened again, or read from a
// case file; a case file is then not written. Walked over the kinds' own fields: a field a kind
// gains is covered. And whether the kind's check judges a field is the writer's to say: wherever
// the case file written from the examples would hold a value out of a field's list, whatever
// the fields that decide whether it is written hold, the import or the check refuses it.
#include <QFile>
#include <QTextEdit>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "DeskFixture.h"
#include "FilasLimitadasPrueba.h"
#include "UnoDeCadaTipo.h"
#include "casefile/GestorEscrituraFicheros.h"
#include "casefile/ValidacionCaso.h"
#include "dialogs/desk/FrmMostrarMensaje.h"
#include "model/Cilindro.h"
#include "model/Controlador.h"
#include "model/Ejecucion.h"
#include "model/Motor.h"
#include "model/Puerto.h"
#include "model/TiposObjeto.h"
#include "model/Tabla1D.h"
#include "model/Tubo.h"
#include "model/Turbina.h"
#include "model/TurboGrupo.h"
#include "model/Valvula.h"
#include "model/ValvulaMariposa.h"
#include "platform/Messages.h"
#include "platform/Text.h"

using namespace platform;

namespace {

using testsupport::Elegir;

// What the check's values line names the element with, before its fields.
std::string Cabeza(TObjeto& o)
{
    const stFilasLimitadas f = o.FilasLimitadas();
    const std::string nombre = f.ConNumero ? Trim(LoadStr(f.Nombre)) + " " + IntToStr(f.Numero) : LoadStr(f.Nombre);
    return LoadStr(13464) + nombre + LoadStr(13495);
}

// The line that names the field holding the value.
std::string Linea(TObjeto& o, const stFilaEleccion& e, std::int32_t valor)
{
    return Cabeza(o) + Trim(LoadStr(e.Etiqueta)) + ": " + IntToStr(valor);
}

// Values just outside the list that the field can hold: one above its largest item, and one
// below its smallest where the field keeps a sign.
std::vector<std::int32_t> FueraDeLista(const stFilaEleccion& e, const TCampoEleccion& campo)
{
    const auto extremos = std::minmax_element(e.Items.begin(), e.Items.end());
    const std::int32_t menor = *extremos.first;
    std::vector<std::int32_t> fuera{*extremos.second + 1};
    std::visit(
        [&](auto* p) {
            using T = std::remove_pointer_t<decltype(p)>;
            if (std::numeric_limits<T>::is_signed)
                fuera.push_back(menor - 1);
        },
        campo);
    return fuera;
}

// The check's values lines that begin with the head.
std::vector<std::string> LineasDe(const std::vector<std::string>& errores, const std::string& cabeza)
{
    std::vector<std::string> lineas;
    for (const std::string& e : errores)
        if (e.rfind(cabeza, 0) == 0)
            lineas.push_back(e);
    return lineas;
}

// Every element a controller drives that has no link gets one from the port, driving its first
// variable, so that its links' variables have a field.
void Enlazar(TDesk& desk, TObjeto* salida)
{
    const auto enlazar = [salida](auto* e) {
        if (e && e->ObtenerControladores().empty())
            e->AnadirControlador(0, salida);
    };
    for (TObjeto* o : desk.Objetos()) {
        enlazar(dynamic_cast<TMotor*>(o));
        enlazar(dynamic_cast<TCilindro*>(o));
        enlazar(dynamic_cast<TValvula*>(o));
        enlazar(dynamic_cast<TValvulaMariposa*>(o));
        enlazar(dynamic_cast<TTurbina*>(o));
        enlazar(dynamic_cast<TTurboGrupo*>(o));
    }
}

// The two example cases, with an engine and without one.
std::vector<std::string> Ejemplos()
{
    QFile sinMotor(QString::fromUtf8(QUARIX_TEST_DATA_DIR) + QStringLiteral("/caso-sin-motor.VETRA"));
    if (!sinMotor.open(QIODevice::ReadOnly))
        return {};
    return {testsupport::CasoMotorCon(), sinMotor.readAll().toStdString()};
}

class FilasEleccionTest : public testsupport::DeskFixture {
protected:
    void SetUp() override
    {
        DeskFixture::SetUp();
        desk = NuevoDesk();
        red = testsupport::UnoDeCadaTipo(desk, *ui);
        // The kinds a project may not hold go, one at a time (an element may take others with
        // it), so that the desk can be kept in one; none of them has a field of a closed list.
        for (bool quedan = true; quedan;) {
            quedan = false;
            for (TObjeto* o : desk->Objetos())
                if (MensajeFueraDeProyecto(o->TipoObjeto)) {
                    ASSERT_TRUE(o->FilasLimitadas().Elecciones.empty());
                    delete o;
                    quedan = true;
                    break;
                }
        }
        // Every kind a controller drives gets a link, so that its links' variables have a field.
        auto* pid = static_cast<TControlador*>(red.PorCodigo(TControlador::kTipo));
        ASSERT_NE(pid, nullptr);
        Enlazar(*desk, pid->ObtenerPuertoSalida());
        // The elements with such fields hold values in range in their limited rows (not the
        // others: a compressor's map header set apart from its curves would not read back).
        for (TObjeto* o : desk->Objetos())
            if (!o->FilasLimitadas().Elecciones.empty())
                EnRango(*o);
    }

    // Every limited row of the element holds a value in its range (another choice may have put
    // rows in use).
    static void EnRango(TObjeto& o)
    {
        const stFilasLimitadas filas = o.FilasLimitadas();
        for (const stFilaLimitada& f : filas.Filas)
            for (const TCampoLimitado& campo : f.Campos)
                testsupport::Poner(campo, testsupport::DentroDe(filas.RangoJunto(f)), f.Factor);
    }

    // The check's values lines about the element, on this desk or on the desk saved as a project
    // and opened again.
    std::vector<std::string> Errores(TObjeto& o) const
    {
        return LineasDe(TValidacionCaso(*desk).Validar().Errores, Cabeza(o));
    }
    std::vector<std::string> ErroresReabierto(TObjeto& o) const
    {
        QTemporaryDir dir;
        const std::string proyecto = PathFromQ(dir.filePath(QStringLiteral("red.PCS")));
        EXPECT_TRUE(desk->GuardarFicheroPCS(proyecto));
        auto* reabierto = new TfrmDesk(proyecto, principal);
        principal->MostrarDesk(reabierto);
        const std::vector<std::string> lineas = LineasDe(TValidacionCaso(*reabierto).Validar().Errores, Cabeza(o));
        delete reabierto;
        return lineas;
    }

    TfrmDesk* desk = nullptr;
    testsupport::stUnoDeCadaTipo red;
};

// The fields of closed lists the case file's format describes, by kind (type code), each with the
// values its description names: labels as the check names them.
using TListas = std::map<int, std::vector<std::int32_t>>;
const std::map<std::int16_t, TListas>& ListasDelFormato()
{
    const TListas motor = {{1507, {0, 1}},     {1508, {0, 1, 2, 3}}, {1555, {0, 1}},   {19119, {0, 1}},
                           {1630, {0, 1}},     {19100, {0, 1}},      {1625, {0, 1, 2}}, {33200, {0, 1}}};
    const TListas cilindro = {{33200, {0}}};
    const TListas extremo = {{22007, {0, 1}}};
    static const std::map<std::int16_t, TListas> listas = {
        {25, {{6171, {0, 1}},
              {6106, {0, 1, 2}},
              {6196, {0, 1}},
              {6113, {0, 1}},
              {6112, {0, 1}},
              {6120, {0, 1}},
              {6121, {0, 1}},
              {6184, {0, 1}},
              {6186, {0, 1}},
              {19025, {0, 1}},
              {6149, {0, 1, 2}},
              {6154, {0, 1}},
              {33201, {0, 1, 2, 3, 4, 5}},
              {4004, {0, 1, 2, 3}}}},
        {19, motor},
        {26, motor},
        {22, cilindro},
        {27, cilindro},
        {9, {{2802, {0, 1, 2, 3, 4}},
             {1625, {0, 1, 2}},
             {2847, {0, 1}},
             {6149, {0, 1, 2}},
             {6154, {0, 1}},
             {33201, {0, 1, 2, 3, 4, 5}},
             {2856, {0, 1}},
             {2857, {0, 1}}}},
        {20, {{3327, {0, 1}}, {33200, {0, 1, 2}}}},
        {30, {{3703, {0, 1, 2}}, {3748, {0, 1}}}},
        {31, {{3620, {0, 1}}}},
        {33, {{3513, {0, 1}}}},
        {55, {{33200, {0}}}},
        {5, {{3101, {0, 1, 2}}, {3105, {0, 1, 2}}, {33200, {0}}}},
        {4, {{2733, {0, 1}}}},
        {39, {{10531, {0, 1}}}},
        {12, extremo},
        {40, extremo},
        {23, {{13501, {0, 1}}, {33200, {0}}}},
        {45, {{23101, {0, 1, 2, 3, 4, 5, 6}}}},
        {47, {{23304, {0, 1, 2}}, {23316, {0, 1}}}},
    };
    return listas;
}

// Each kind names the fields of closed lists that the format describes for it, with their lists,
// and no other (a field whose format gives "any other value" a meaning is not one).
TEST_F(FilasEleccionTest, EachKindNamesTheFieldsOfClosedListsOfTheFormatWithTheirLists)
{
    std::set<std::int16_t> vistos;
    for (TObjeto* o : red.UnoPorCodigo()) {
        SCOPED_TRACE("kind " + std::to_string(o->TipoObjeto));
        TListas nombradas;
        for (const stFilaEleccion& e : o->FilasLimitadas().Elecciones)
            EXPECT_TRUE(nombradas.emplace(e.Etiqueta, e.Items).second) << "named twice: " << LoadStr(e.Etiqueta);
        const auto esperadas = ListasDelFormato().find(o->TipoObjeto);
        EXPECT_EQ(nombradas, esperadas == ListasDelFormato().end() ? TListas{} : esperadas->second);
        vistos.insert(o->TipoObjeto);
    }
    for (const auto& [codigo, listas] : ListasDelFormato())
        EXPECT_TRUE(vistos.count(codigo)) << "no element of kind " << codigo << " on the desk";
}

TEST_F(FilasEleccionTest, EveryChoiceOfEveryKindTakesItsListAndRefusesAValueJustOutsideFromTheDeskAndAProject)
{
    int campos = 0;
    for (TObjeto* o : red.UnoPorCodigo()) {
        const stFilasLimitadas filas = o->FilasLimitadas();
        for (std::size_t i = 0; i < filas.Elecciones.size(); ++i) {
            const stFilaEleccion& e = filas.Elecciones[i];
            SCOPED_TRACE("kind " + std::to_string(o->TipoObjeto) + ", field " + Trim(LoadStr(e.Etiqueta)));
            EXPECT_FALSE(Trim(LoadStr(e.Etiqueta)).empty()) << "a field is named by its label";
            ASSERT_FALSE(e.Campos.empty()) << "the element holds no value of the field";
            // The choices it hangs on put it in use.
            for (const stCondicionUso& c : e.Condiciones)
                Elegir(c.Eleccion, testsupport::ItemEnUso(c));
            ASSERT_TRUE(o->FilasLimitadas().Elecciones[i].EnUso());
            for (std::int32_t item : e.Items) {
                SCOPED_TRACE("item " + IntToStr(item));
                for (const TCampoEleccion& campo : e.Campos)
                    Elegir(campo, item);
                EnRango(*o);
                EXPECT_EQ(Errores(*o), std::vector<std::string>{});
            }
            const TCampoEleccion& campo = e.Campos.back();
            for (std::int32_t fuera : FueraDeLista(e, campo)) {
                SCOPED_TRACE("value " + IntToStr(fuera));
                Elegir(campo, fuera);
                const std::vector<std::string> esperado{Linea(*o, e, fuera)};
                EXPECT_EQ(Errores(*o), esperado);
                if (fuera > e.Items.back()) {
                    EXPECT_EQ(ErroresReabierto(*o), esperado) << "from a project";
                }
                Elegir(campo, e.Items.front());
                ++campos;
            }
            for (const TCampoEleccion& c : e.Campos)
                Elegir(c, e.Items.front());
            EnRango(*o);
        }
    }
    // The fields the kinds name today: a walk over none would pass too.
    EXPECT_GE(campos, 70);
}

// The example cases, imported, each of their choices written just outside its list by a writer
// that checked the case before, and imported again: the imported case is refused naming the
// element, the field and the value, and no file is written. Fields a case does not carry (the
// text comes out the same) are passed over.
TEST_F(FilasEleccionTest, AChoiceJustOutsideItsListInAnImportedCaseIsRefusedAndNothingIsWritten)
{
    const std::vector<std::string> ejemplos = Ejemplos();
    ASSERT_EQ(ejemplos.size(), 2u);
    std::string lista;
    ui->OnDialog("TfrmMostrarMensaje", [&](QDialog* d) {
        lista = FromQ(static_cast<TfrmMostrarMensaje*>(d)->reMensaje->toPlainText());
        return mrOk;
    });
    QTemporaryDir dir;
    const std::string caso = PathFromQ(dir.filePath(QStringLiteral("ejemplo.VETRA")));
    const std::string leido = PathFromQ(dir.filePath(QStringLiteral("fuera.VETRA")));
    const QString salida = dir.filePath(QStringLiteral("escrito.VETRA"));
    int campos = 0, noEscritos = 0;
    for (const std::string& ejemplo : ejemplos) {
        TfrmDesk* d = ImportarCaso(caso, ejemplo);
        ASSERT_FALSE(TValidacionCaso(*d).Validar().HayErrores());
        // A table told to read its rows from a file has a file to name.
        for (TTabla1D* t : d->BuscarObjetosPorTipo<TTabla1D>())
            t->Fichero = "tabla.T1D";
        const auto componer = [&](const TCampoEleccion* campo, std::int32_t valor) {
            TGestorEscrituraFicheros g(*d);
            g.Comprobar();
            EXPECT_FALSE(g.HayErrores());
            const std::int32_t antes = campo ? EleccionDe(*campo) : 0;
            if (campo)
                Elegir(*campo, valor);
            g.Componer(caso);
            if (campo)
                Elegir(*campo, antes);
            return g.Texto();
        };
        const std::string base = componer(nullptr, 0);
        for (TObjeto* o : d->Objetos()) {
            const stFilasLimitadas filas = o->FilasLimitadas();
            for (const stFilaEleccion& e : filas.Elecciones) {
                if (!e.EnUso() || e.Campos.empty())
                    continue;
                const std::int32_t fuera = *std::max_element(e.Items.begin(), e.Items.end()) + 1;
                SCOPED_TRACE("kind " + std::to_string(o->TipoObjeto) + ", field " + Trim(LoadStr(e.Etiqueta)) +
                             ", value " + IntToStr(fuera));
                const std::string texto = componer(&e.Campos.back(), fuera);
                if (texto == base) {
                    ++noEscritos;
                    continue;
                }
                TfrmDesk* importado = ImportarCaso(leido, texto);
                QFile::remove(salida);
                lista.clear();
                EXPECT_EQ(importado->GuardarFicheroDatos(PathFromQ(salida)), 1);
                EXPECT_FALSE(QFile::exists(salida));
                EXPECT_NE(lista.find("- " + Linea(*o, e, fuera)), std::string::npos) << lista;
                delete importado;
                ++campos;
            }
        }
        delete d;
    }
    // Most of what the two cases hold; the rest is out of their use.
    EXPECT_GE(campos, 30);
    EXPECT_GE(noEscritos, 1);
}

// Whether the check's values line about the element names the field holding the value, alone
// or among other fields it names ("Label: value; Other label: value").
bool NombraValor(const std::vector<std::string>& errores, TObjeto& o, const stFilaEleccion& e, std::int32_t valor)
{
    const std::string cabeza = Cabeza(o);
    const std::string nombrado = Trim(LoadStr(e.Etiqueta)) + ": " + IntToStr(valor);
    for (const std::string& linea : LineasDe(errores, cabeza)) {
        const std::string campos = "; " + linea.substr(cabeza.size()) + ";";
        if (campos.find("; " + nombrado + ";") != std::string::npos)
            return true;
    }
    return false;
}

// A field that decides whether the writer writes a choice, and the values it is tried at.
struct stDecisor {
    TCampoEleccion Campo;
    std::vector<std::int32_t> Valores;
};

// The fields the case file's format makes decide whether the writer writes a choice, by kind and
// the choice's label: another choice of the element, named by its label and tried at its whole
// list and one value above it, or a field that is no such choice (a count, a check box) with the
// values to try. Only which fields decide is written here; whether the writer writes the choice
// is the writer's own answer.
struct stDecide {
    int Etiqueta = 0;
    std::function<TCampoEleccion(TObjeto&)> Campo{};
    std::vector<std::int32_t> Valores{};
};
const std::map<std::pair<std::int16_t, int>, std::vector<stDecide>>& DecisoresDelFormato()
{
    // A port takes its wall from the engine's cylinder head or has layers of its own; the fuel's
    // substance is written for any fuel-species flag but 0.
    const auto deCulata = [](TObjeto& o) { return TCampoEleccion(&static_cast<TTubo&>(o).DatosGenerales.DatosDeCulata); };
    const auto especie = [](TObjeto& o) { return TCampoEleccion(&static_cast<TEjecucion&>(o).Datos.EspecieCombustible); };
    const std::vector<stDecide> calcExternos = {{6113}};
    const std::vector<stDecide> capas = {{2802}, {1625}, {0, deCulata, {0, 1}}};
    static const std::map<std::pair<std::int16_t, int>, std::vector<stDecide>> decisores = {
        {{TEjecucion::kTipo, 6196}, {{0, especie, {0, 1, 2}}}},
        {{TEjecucion::kTipo, 6112}, calcExternos},
        {{TEjecucion::kTipo, 6120}, calcExternos},
        {{TEjecucion::kTipo, 6121}, calcExternos},
        {{TEjecucion::kTipo, 6184}, calcExternos},
        {{TEjecucion::kTipo, 6186}, calcExternos},
        {{TEjecucion::kTipo, 19025}, calcExternos},
        {{TEjecucion::kTipo, 6154}, {{6149}}},
        {{TEjecucion::kTipo, 33201}, {{6149}, {6154}}},
        {{TTubo::kTipo, 2847}, {{2802}, {1625}}},
        {{TTubo::kTipo, 6154}, {{6149}}},
        {{TTubo::kTipo, 33201}, {{6149}, {6154}}},
        {{TTubo::kTipo, 2856}, capas},
        {{TTubo::kTipo, 2857}, capas},
        {{TTurbina::kTipo, 3105}, {{3101}}},
        {{TTurbina::kTipo, 33200}, {{3101}}},
    };
    return decisores;
}

// Whether the field holds the value (a bool holds no third value); it keeps what it held.
bool Cabe(const TCampoEleccion& campo, std::int32_t valor)
{
    const std::int32_t antes = EleccionDe(campo);
    Elegir(campo, valor);
    const bool cabe = EleccionDe(campo) == valor;
    Elegir(campo, antes);
    return cabe;
}

// A deciding choice's values: its list, and one above it where the field holds that (the check
// refuses such a value, and names every other value out of its list the file then holds).
std::vector<std::int32_t> ListaYFuera(const stFilaEleccion& e)
{
    std::vector<std::int32_t> valores = e.Items;
    const std::int32_t fuera = *std::max_element(e.Items.begin(), e.Items.end()) + 1;
    if (Cabe(e.Campos.front(), fuera))
        valores.push_back(fuera);
    return valores;
}

// The fields that decide whether the choice e of o is written: the format's, and those the
// element's own conditions name (a condition on a field that decides nothing is narrower than
// the writer's too).
std::vector<stDecisor> Decisores(TObjeto& o, const stFilasLimitadas& filas, const stFilaEleccion& e)
{
    const auto lista = [&filas](int etiqueta) -> const stFilaEleccion* {
        for (const stFilaEleccion& otra : filas.Elecciones)
            if (otra.Etiqueta == etiqueta && !otra.Campos.empty())
                return &otra;
        return nullptr;
    };
    std::vector<stDecisor> decisores;
    const auto anadir = [&decisores](const TCampoEleccion& campo, std::vector<std::int32_t> valores) {
        for (const stDecisor& d : decisores)
            if (d.Campo == campo)
                return;
        decisores.push_back({campo, std::move(valores)});
    };
    const auto formato = DecisoresDelFormato().find({o.TipoObjeto, e.Etiqueta});
    if (formato != DecisoresDelFormato().end())
        for (const stDecide& d : formato->second) {
            if (d.Etiqueta == 0) {
                anadir(d.Campo(o), d.Valores);
                continue;
            }
            const stFilaEleccion* otra = lista(d.Etiqueta);
            EXPECT_NE(otra, nullptr) << "no choice " << LoadStr(d.Etiqueta);
            if (otra)
                anadir(otra->Campos.front(), ListaYFuera(*otra));
        }
    for (const stCondicionUso& c : e.Condiciones) {
        const stFilaEleccion* otra = lista(c.Etiqueta);
        anadir(c.Eleccion, otra ? ListaYFuera(*otra)
                                : std::vector<std::int32_t>{testsupport::ItemEnUso(c), testsupport::OtroItem(c)});
    }
    return decisores;
}

// Every choice of the elements of the example cases, written out of its list (one above its
// last item) at every combination of the fields that decide whether the writer writes it,
// whether the element's own conditions put it in use or not. Where the case file then holds
// something no item of the list makes the writer write (the writer's answer, not a second copy
// of its conditions), that file is imported: the import refuses it, or the check of the desk
// it gives refuses the value naming the element, the field and the value.
TEST_F(FilasEleccionTest, AChoiceOutOfItsListIsRefusedWheneverTheWrittenCaseHoldsIt)
{
    const std::vector<std::string> ejemplos = Ejemplos();
    ASSERT_EQ(ejemplos.size(), 2u);
    QTemporaryDir dir;
    const std::string caso = PathFromQ(dir.filePath(QStringLiteral("ejemplo.VETRA")));
    const std::string leido = PathFromQ(dir.filePath(QStringLiteral("fuera.VETRA")));
    int noEscritos = 0;
    std::set<std::pair<std::int16_t, int>> escritosPorCampo;
    for (const std::string& ejemplo : ejemplos) {
        TfrmDesk* d = ImportarCaso(caso, ejemplo);
        ASSERT_FALSE(TValidacionCaso(*d).Validar().HayErrores());
        for (TTabla1D* t : d->BuscarObjetosPorTipo<TTabla1D>())
            t->Fichero = "tabla.T1D";
        // The elements a controller could drive and does not get a link, where the case has one.
        if (const std::vector<TControlador*> pids = d->BuscarObjetosPorTipo<TControlador>(); !pids.empty())
            Enlazar(*d, pids.front()->ObtenerPuertoSalida());
        // The check passes the desk as imported once; the choices change after it, so that the
        // writer writes what the check would refuse.
        TGestorEscrituraFicheros g(*d);
        g.Comprobar();
        ASSERT_FALSE(g.HayErrores());
        const auto componer = [&] {
            ui->answerEveryBox = IDNO;  // the sensors-order report is not saved
            g.Componer(caso);
            ui->answerEveryBox.reset();
            return g.Texto();
        };
        // One element of each kind, for each field it holds a value of.
        std::set<std::pair<std::int16_t, int>> vistos;
        for (TObjeto* o : d->Objetos()) {
            const stFilasLimitadas filas = o->FilasLimitadas();
            for (const stFilaEleccion& e : filas.Elecciones) {
                if (e.Campos.empty() || !vistos.insert({o->TipoObjeto, e.Etiqueta}).second)
                    continue;
                const TCampoEleccion& campo = e.Campos.back();
                const std::int32_t fuera = *std::max_element(e.Items.begin(), e.Items.end()) + 1;
                if (!Cabe(campo, fuera))
                    continue;
                const std::int32_t antes = EleccionDe(campo);
                std::vector<stDecisor> decisores = Decisores(*o, filas, e);
                std::vector<std::int32_t> guardados;
                for (const stDecisor& c : decisores)
                    guardados.push_back(EleccionDe(c.Campo));
                // Every combination of the deciding fields' values, the first field running fastest.
                std::vector<std::size_t> indice(decisores.size(), 0);
                for (bool mas = true; mas;) {
                    std::string combinacion;
                    for (std::size_t k = 0; k < decisores.size(); ++k) {
                        Elegir(decisores[k].Campo, decisores[k].Valores[indice[k]]);
                        combinacion += " " + IntToStr(decisores[k].Valores[indice[k]]);
                    }
                    SCOPED_TRACE("kind " + std::to_string(o->TipoObjeto) + ", field " + Trim(LoadStr(e.Etiqueta)) +
                                 ", value " + IntToStr(fuera) + ", deciding values" + combinacion);
                    std::set<std::string> enLista;
                    for (std::int32_t item : e.Items) {
                        Elegir(campo, item);
                        enLista.insert(componer());
                    }
                    Elegir(campo, fuera);
                    const std::string texto = componer();
                    Elegir(campo, antes);
                    if (enLista.count(texto)) {
                        ++noEscritos;
                    } else {
                        escritosPorCampo.insert({o->TipoObjeto, e.Etiqueta});
                        const std::size_t cajas = ui->boxes.size();
                        ui->answerEveryBox = IDOK;
                        TfrmDesk* importado = ImportarCaso(leido, texto);
                        ui->answerEveryBox.reset();
                        if (ui->boxes.size() > cajas) {
                            EXPECT_EQ(ui->boxes.back().caption, LoadStr(6400)) << ui->boxes.back().text;
                            EXPECT_TRUE(importado->Objetos().empty());
                        } else {
                            const std::vector<std::string> errores = TValidacionCaso(*importado).Validar().Errores;
                            EXPECT_TRUE(NombraValor(errores, *o, e, fuera))
                                << "the check does not name " << Linea(*o, e, fuera) << "; it says "
                                << testing::PrintToString(errores);
                        }
                        delete importado;
                    }
                    std::size_t k = 0;
                    while (k < indice.size() && ++indice[k] == decisores[k].Valores.size())
                        indice[k++] = 0;
                    mas = k < indice.size();
                }
                for (std::size_t k = 0; k < decisores.size(); ++k)
                    Elegir(decisores[k].Campo, guardados[k]);
            }
        }
        delete d;
    }
    // The fields the writer wrote out of their lists, each kind's once: a walk over none would
    // pass too.
    EXPECT_GE(escritosPorCampo.size(), 40u);
    EXPECT_GE(noEscritos, 1);
}

} // namespace
