// The fields whose values the case file's format names one by one (a choice, a flag, a kind),
// as each kind names them once (stFilasLimitadas::Elecciones): each kind names those of the
// format's description with their lists (the tests' own table); every value of a field's list
// is taken, and a value just outside it gives the element one error naming the field and the
// value, however it came: set on the desk, kept in a project and opened again, or read from a
// case file; a case file is then not written. Walked over the kinds' own fields: a field a kind
// gains is covered.
#include <QFile>
#include <QTextEdit>
#include <QTemporaryDir>
#include <algorithm>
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
#include "model/Motor.h"
#include "model/Puerto.h"
#include "model/TiposObjeto.h"
#include "model/Tabla1D.h"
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
        TObjeto* salida = pid->ObtenerPuertoSalida();
        for (TObjeto* o : desk->Objetos()) {
            if (auto* m = dynamic_cast<TMotor*>(o))
                m->AnadirControlador(0, salida);
            if (auto* c = dynamic_cast<TCilindro*>(o))
                c->AnadirControlador(0, salida);
            if (auto* v = dynamic_cast<TValvula*>(o))
                v->AnadirControlador(0, salida);
            if (auto* v = dynamic_cast<TValvulaMariposa*>(o))
                v->AnadirControlador(0, salida);
            if (auto* t = dynamic_cast<TTurbina*>(o))
                t->AnadirControlador(0, salida);
            if (auto* g = dynamic_cast<TTurboGrupo*>(o))
                g->AnadirControlador(0, salida);
        }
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
    QFile sinMotor(QString::fromUtf8(QUARIX_TEST_DATA_DIR) + QStringLiteral("/caso-sin-motor.VETRA"));
    ASSERT_TRUE(sinMotor.open(QIODevice::ReadOnly));
    const std::string ejemplos[] = {testsupport::CasoMotorCon(), sinMotor.readAll().toStdString()};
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

} // namespace
