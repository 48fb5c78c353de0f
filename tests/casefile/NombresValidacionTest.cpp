// How the case check names the elements it speaks of, on a desk made as a user makes it: a pipe
// dragged between two atmosphere ends, two plenums, a turbo group with its compressor and
// turbine, and three connections, each placed by a click with its palette tool. Every line
// about an element names one element the user can find, each element by a name of its own, and
// no two lines are alike; an element not numbered yet is named by the number the Edit menu's
// numbering then gives it, whichever way its question is answered, and a cylinder by the number
// its engine's Numerate gives it.
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <regex>
#include <set>

#include "DeskFixture.h"
#include "casefile/NombresElementos.h"
#include "casefile/RecogidaCaso.h"
#include "casefile/ValidacionCaso.h"
#include "model/Cilindro.h"
#include "model/DepositoVolCte.h"
#include "model/Motor.h"
#include "model/NodoSimple.h"
#include "model/NumeracionAutomatica.h"
#include "model/Tubo.h"
#include "model/TurboGrupo.h"
#include "platform/Messages.h"
#include "platform/UiDriver.h"

namespace {

using Lista = std::vector<std::string>;

// The lines about the network as a whole, which name no element.
const std::set<std::string> kDeLaRed = {"ERROR: There are objects without numbers."};

class NombresValidacionTest : public testsupport::DeskFixture {
protected:
    void Clic(std::int16_t herramienta, int x, int y)
    {
        desk->HerramientaActual = herramienta;
        desk->imgFondoMouseDown(platform::MouseButton::Left, 0, x, y);
    }
    // The desk of the case: two atmosphere ends joined by a pipe, two plenums, a turbo group
    // with the compressor and turbine its click offers, and a node-to-plenum connection, a cam
    // valve and a reed valve, none numbered.
    void DeskNuevo()
    {
        desk = NuevoDesk();
        Clic(10, 400, 500);
        Clic(10, 800, 500);
        const auto extremos = desk->BuscarObjetosPorTipo<TNodoSimple>();
        ASSERT_EQ(extremos.size(), 2u);
        ASSERT_TRUE(testsupport::Soltar(desk, extremos[0], extremos[1]));
        Clic(2, 500, 800);
        Clic(2, 900, 800);
        ui->AnswerBoxes({platform::IDYES});
        Clic(TTurboGrupo::kTipo, 1300, 300);
        Clic(3, 300, 700);
        Clic(20, 400, 700);
        Clic(30, 500, 700);
        ui->CheckBoxes();
    }
    // Each element's name, as the check names it.
    std::map<std::string, TObjeto*> Nombres(TfrmDesk* d) const
    {
        const stRecogidaCaso r = RecogerRed(*d);
        const TNombresElementos nombres(r);
        std::map<std::string, TObjeto*> porNombre;
        for (TObjeto* o : r.Objetos) {
            const std::string nombre = nombres.Nombre(*o);
            EXPECT_TRUE(porNombre.emplace(nombre, o).second) << "two elements named " << nombre;
        }
        return porNombre;
    }
    // The element each line names: the one whose name the line begins with, the longest such.
    std::map<std::string, TObjeto*> Nombrados(const Lista& lineas, TfrmDesk* d = nullptr) const
    {
        const std::map<std::string, TObjeto*> nombres = Nombres(d ? d : desk);
        std::map<std::string, TObjeto*> nombrados;
        for (const std::string& l : lineas) {
            SCOPED_TRACE(l);
            EXPECT_EQ(std::count(lineas.begin(), lineas.end(), l), 1) << "a line said twice";
            if (kDeLaRed.count(l))
                continue;
            const std::string texto = l.substr(l.find(": ") + 2);
            std::string elegido;
            for (const auto& [nombre, o] : nombres)
                if (texto.rfind(nombre, 0) == 0 && texto.size() > nombre.size() &&
                    (texto[nombre.size()] == ' ' || texto[nombre.size()] == ':') && nombre.size() > elegido.size())
                    elegido = nombre;
            EXPECT_FALSE(elegido.empty()) << "the line names no element of the desk";
            if (!elegido.empty())
                nombrados[l] = nombres.at(elegido);
        }
        return nombrados;
    }

    TfrmDesk* desk = nullptr;
};

TEST_F(NombresValidacionTest, EachLineOfAFreshDeskNamesOneElementByANameOfItsOwn)
{
    DeskNuevo();
    const Lista lineas = TValidacionCaso(*desk).Validar().Mensajes();
    ASSERT_GT(lineas.size(), 10u);
    const std::map<std::string, TObjeto*> nombrados = Nombrados(lineas);
    // Every element left with a fault is named, the fresh pipe and both plenums among them.
    std::set<TObjeto*> elementos;
    for (const auto& [linea, o] : nombrados)
        elementos.insert(o);
    EXPECT_EQ(elementos.count(desk->BuscarObjetosPorTipo<TTubo>().at(0)), 1u);
    EXPECT_EQ(elementos.size(), 12u) << "the pipe, the plenums, the turbo group and its three, the connections, the run";
    // The fresh pipe shows 0 on the desk, as every element not numbered yet: its lines say so and
    // tell it by the number the Edit menu's numbering gives it, and no line counts the numbers
    // that numbering fills as missing.
    for (const char* linea : {"ERROR: Duct number 0 (not numbered yet: Edit > Numerate gives it number 1) has not "
                              "defined strecht.",
                              "ERROR: Plenum number 0 (not numbered yet: Edit > Numerate gives it number 2) holds values "
                              "it cannot have: Plenum volume (cm3); Initial pressure (bar)",
                              "ERROR: Compressor number 1 does not have the required minimum number of ducts."})
        EXPECT_EQ(std::count(lineas.begin(), lineas.end(), linea), 1) << linea;
    for (const std::string& l : lineas)
        EXPECT_EQ(l.find("There is no"), std::string::npos) << l;
    // The fresh compressor map is one fault: not defined, not its editor's rows again.
    EXPECT_EQ(std::count(lineas.begin(), lineas.end(), "ERROR: Compressor number 1 has no map defined."), 1);
    for (const std::string& l : lineas)
        EXPECT_EQ(l.rfind("ERROR: Compressor number 1 holds values", 0), std::string::npos) << l;
}

// The number a line gives an element not numbered yet is the one the Edit menu's numbering
// gives it; once numbered, the lines name it by that number, as its symbol then shows it.
TEST_F(NombresValidacionTest, TheNumberToComeIsTheOneTheNumberingGives)
{
    DeskNuevo();
    const Lista antes = TValidacionCaso(*desk).Validar().Mensajes();
    std::map<TObjeto*, std::int32_t> prometidos;
    const std::string prometido = "gives it number ";
    for (const auto& [linea, o] : Nombrados(antes)) {
        const std::size_t p = linea.find(prometido);
        if (p != std::string::npos)
            prometidos[o] = std::stoi(linea.substr(p + prometido.size()));
    }
    ASSERT_GE(prometidos.size(), 8u);
    desk->mnuNumerarObjetosClick();
    for (const auto& [o, numero] : prometidos)
        EXPECT_EQ(o->NumId, numero) << o->ObtenerNombreTipo();
    const Lista despues = TValidacionCaso(*desk).Validar().Mensajes();
    EXPECT_EQ(std::count(despues.begin(), despues.end(), "ERROR: Duct number 1 has not defined strecht."), 1);
    for (const std::string& l : despues)
        EXPECT_EQ(l.find("not numbered yet"), std::string::npos) << l;
    Nombrados(despues);
}

// What a line promises an element not numbered yet: the number Edit > Numerate gives it keeping
// the numbers given (answered No) and numbering everything again (answered Yes), or the number
// its engine's Numerate gives it.
struct stPromesa {
    std::int32_t No = 0, Si = 0;
    bool DelMotor = false;
};

std::map<TObjeto*, stPromesa> Promesas(const std::map<std::string, TObjeto*>& nombrados)
{
    static const std::regex menu(R"(\(not numbered yet: Edit > Numerate gives it number (\d+)(, or (\d+) if the )"
                                 R"(objects already numbered are included)?\))");
    static const std::regex motor(R"(\(not numbered yet: the engine's Numerate gives it number (\d+)\))");
    std::map<TObjeto*, stPromesa> promesas;
    for (const auto& [linea, o] : nombrados) {
        std::smatch m;
        stPromesa p;
        if (std::regex_search(linea, m, menu)) {
            p.No = std::stoi(m[1]);
            p.Si = m[3].matched ? std::stoi(m[3]) : p.No;
        } else if (std::regex_search(linea, m, motor)) {
            p.No = p.Si = std::stoi(m[1]);
            p.DelMotor = true;
        } else {
            continue;
        }
        EXPECT_TRUE(!promesas.count(o) || (promesas[o].No == p.No && promesas[o].Si == p.Si)) << linea;
        promesas[o] = p;
    }
    return promesas;
}

// The lines about elements not numbered yet.
Lista SinNumero(const Lista& lineas)
{
    Lista suyas;
    std::copy_if(lineas.begin(), lineas.end(), std::back_inserter(suyas),
                 [](const std::string& l) { return l.find("(not numbered yet: ") != std::string::npos; });
    return suyas;
}

// A small desk, with how many of its elements the check's lines promise a number, and how many
// of those promises depend on the answer to Edit > Numerate's question.
struct stDeskNumeracion {
    const char* nombre;
    std::function<void(TfrmDesk*)> construir;
    std::size_t promesas;
    std::size_t dobles;
};

TNodoSimple* Nodo(TfrmDesk* d, int x, std::int32_t numero)
{
    auto* n = new TNodoSimple(d, x, 300, 10);
    n->NumId = numero;
    return n;
}
void Tubo(TfrmDesk* d, TNodoBase* a, TNodoBase* b, std::int32_t numero)
{
    (new TTubo(d, (a->Left() + b->Left()) / 2, 300, a, b))->NumId = numero;
}

const stDeskNumeracion kDesks[] = {
    {"nothing numbered",
     [](TfrmDesk* d) {
         Tubo(d, Nodo(d, 100, 0), Nodo(d, 400, 0), 0);
         new TDepositoVolCte(d, 300, 700);
         new TDepositoVolCte(d, 700, 700);
     },
     3, 0},
    {"two nodes, the first not numbered yet, the second numbered 1",
     [](TfrmDesk* d) {
         Nodo(d, 100, 0);
         Nodo(d, 400, 1);
     },
     1, 1},
    {"nodes numbered before and after the ones not numbered yet, a pipe numbered, a plenum not",
     [](TfrmDesk* d) {
         // Nodes without pipes, each with a fault of its own.
         for (const std::int32_t numero : {2, 0, 5, 0})
             Nodo(d, 100 + 100 * numero, numero);
         Tubo(d, Nodo(d, 1100, 6), Nodo(d, 1300, 7), 0);
         Tubo(d, Nodo(d, 1500, 8), Nodo(d, 1700, 9), 1);
         new TDepositoVolCte(d, 300, 700);
     },
     4, 3},
    {"an engine's cylinders, the first numbered, and a pipe",
     [](TfrmDesk* d) {
         auto* motor = new TMotor4T(d, 100, 600);
         for (int i = 0; i < 3; ++i) {
             auto* cilindro = new TCilindro4T(d, motor, 0, 0);
             cilindro->NumId = i == 0 ? 1 : 0;
             cilindro->Sensores[0].ConstanteTiempo = -1;  // a fault that names the cylinder
         }
         Tubo(d, Nodo(d, 500, 0), Nodo(d, 800, 0), 0);
     },
     3, 0},
};

// Every number a line promises is the one the numbering gives, run as the user runs it on copies
// of the desk: Edit > Numerate answered Yes on one copy and No on another (asked only when
// something is numbered), and the engine's Numerate on a third for its cylinders.
TEST_F(NombresValidacionTest, EveryPromisedNumberIsTheOneNumerateGivesWhicheverTheAnswer)
{
    QTemporaryDir carpeta;
    int copias = 0;
    for (const stDeskNumeracion& caso : kDesks) {
        SCOPED_TRACE(caso.nombre);
        desk = NuevoDesk();
        caso.construir(desk);
        const Lista lineas = TValidacionCaso(*desk).Validar().Mensajes();
        const std::map<TObjeto*, stPromesa> promesas = Promesas(Nombrados(SinNumero(lineas)));
        EXPECT_EQ(promesas.size(), caso.promesas);
        EXPECT_EQ(std::count_if(promesas.begin(), promesas.end(), [](const auto& p) { return p.second.No != p.second.Si; }),
                  static_cast<std::ptrdiff_t>(caso.dobles));
        const bool pregunta = PreguntaIncluirNumerados(ListasNumeracion(desk->Objetos()));
        const std::string fichero = carpeta.filePath("desk.pcs").toStdString();
        ASSERT_TRUE(desk->GuardarFicheroPCS(fichero));
        for (const int respuesta : {int{platform::IDYES}, int{platform::IDNO}, 0}) {
            SCOPED_TRACE(respuesta == 0 ? "the engine's Numerate" : respuesta == platform::IDYES ? "Yes" : "No");
            auto* copia = new TfrmDesk(fichero, principal);
            principal->MostrarDesk(copia);
            ++copias;
            // The copy is the desk the user read: the same lines (a project keeps its elements
            // by kind, so the lines about different kinds may come in another order), naming its
            // own elements.
            const Lista suyas = TValidacionCaso(*copia).Validar().Mensajes();
            ASSERT_EQ(std::multiset<std::string>(suyas.begin(), suyas.end()),
                      std::multiset<std::string>(lineas.begin(), lineas.end()));
            const std::map<TObjeto*, stPromesa> prometidos = Promesas(Nombrados(SinNumero(suyas), copia));
            const auto motores = copia->BuscarObjetosPorTipo<TMotor>();
            if (respuesta == 0 && motores.empty())
                continue;
            if (respuesta == 0) {
                ui->ChooseMenuEntry("mnuNumerar");
                copia->AbrirMenuContextual(motores.front());
            } else {
                if (pregunta)
                    ui->AnswerBoxes({respuesta});
                copia->mnuNumerarObjetos->trigger();
            }
            ui->CheckBoxes();
            for (const auto& [o, p] : prometidos) {
                if (p.DelMotor != (respuesta == 0))
                    continue;
                EXPECT_EQ(o->NumId, respuesta == platform::IDNO ? p.No : p.Si) << o->ObtenerNombreTipo();
            }
        }
    }
    EXPECT_GE(copias, 12);
}

} // namespace
