// How the case check names the elements it speaks of, on a desk made as a user makes it: a pipe
// dragged between two atmosphere ends, two plenums, a turbo group with its compressor and
// turbine, and three connections, each placed by a click with its palette tool. Every line
// about an element names one element the user can find, each element by a name of its own, and
// no two lines are alike; an element not numbered yet is named by the number the Edit menu's
// numbering then gives it.
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>

#include "DeskFixture.h"
#include "casefile/NombresElementos.h"
#include "casefile/RecogidaCaso.h"
#include "casefile/ValidacionCaso.h"
#include "model/NodoSimple.h"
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
    std::map<std::string, TObjeto*> Nombres() const
    {
        const stRecogidaCaso r = RecogerRed(*desk);
        const TNombresElementos nombres(r);
        std::map<std::string, TObjeto*> porNombre;
        for (TObjeto* o : r.Objetos) {
            const std::string nombre = nombres.Nombre(*o);
            EXPECT_TRUE(porNombre.emplace(nombre, o).second) << "two elements named " << nombre;
        }
        return porNombre;
    }
    // The element each line names: the one whose name the line begins with, the longest such.
    std::map<std::string, TObjeto*> Nombrados(const Lista& lineas) const
    {
        const std::map<std::string, TObjeto*> nombres = Nombres();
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

} // namespace
