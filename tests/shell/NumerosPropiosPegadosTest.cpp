// A pasted or dropped element gets a free number of its own wherever it keeps one besides the
// desk's: no two elements of a kind share one, and the check names the original and the copy
// apart. A copy whose number no element of its kind holds keeps it.
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

#include "DeskFixture.h"
#include "casefile/ValidacionCaso.h"
#include "model/Compresor.h"
#include "model/CompresorTornillo.h"
#include "model/Controlador.h"
#include "model/Decisor.h"
#include "model/NodoSimple.h"
#include "model/Puerto.h"
#include "model/Sensor.h"
#include "model/Tabla1D.h"
#include "model/TiposObjeto.h"
#include "model/Tubo.h"
#include "model/Turbina.h"
#include "model/Venturi.h"
#include "platform/Messages.h"
#include "platform/Text.h"

using namespace platform;

namespace {

class NumerosPropiosPegadosTest : public testsupport::UnDeskFixture {
protected:
    std::string Biblioteca() const { return PathFromQ(carpeta.filePath(QStringLiteral("objeto.PCS"))); }
    // Copies the elements, and stores them as a library object, from desk d.
    void CopiarYGuardar(TfrmDesk* d, std::initializer_list<TObjeto*> objetos)
    {
        d->DeseleccionarTodo();
        for (TObjeto* o : objetos)
            o->AsignarSeleccionado(true);
        d->mnuCopiarClick();
        d->EscribirObjetosPCS(Biblioteca(), false, -9999, -9999);
    }
    // The desk's elements of the type codes, in panel order, and their own numbers.
    static std::vector<TObjeto*> DeTipos(TfrmDesk* d, std::initializer_list<std::int16_t> tipos)
    {
        std::vector<TObjeto*> objetos;
        for (TObjeto* o : d->Objetos())
            if (std::find(tipos.begin(), tipos.end(), o->TipoObjeto) != tipos.end())
                objetos.push_back(o);
        return objetos;
    }
    static std::vector<std::int32_t> Numeros(TfrmDesk* d, std::initializer_list<std::int16_t> tipos)
    {
        std::vector<std::int32_t> numeros;
        for (TObjeto* o : DeTipos(d, tipos)) {
            const stNumeroPropio n = o->NumeroPropio();
            numeros.push_back(n.Numero ? *n.Numero : -1);
        }
        return numeros;
    }
    std::vector<std::string> Lineas() const { return TValidacionCaso(*desk).Validar().Mensajes(); }
    bool Dice(const std::string& texto) const
    {
        const std::vector<std::string> lineas = Lineas();
        return std::any_of(lineas.begin(), lineas.end(),
                           [&](const std::string& l) { return l.find(texto) != std::string::npos; });
    }

    QTemporaryDir carpeta;
};

// Each kind that keeps a number of its own (by the tool that places it), the original numbered 1:
// a paste gives the copy 2, a library drop 3; pasted on a desk where no element of its kind
// holds 1, the copy keeps it. A number not given (0) is no one's: a copy keeps it.
TEST_F(NumerosPropiosPegadosTest, EveryKindWithANumberOfItsOwnGetsAFreeOne)
{
    const struct {
        const char* nombre;
        std::int16_t herramienta;
        std::initializer_list<std::int16_t> tipos;  // the codes its elements may carry
    } kinds[] = {
        {"sensor", TSensor::kTipo, {TSensor::kTipo}},
        {"controller", TControlador::kTipo, {TControlador::kTipo}},
        {"1-D table", TTabla1D::kTipo, {TTabla1D::kTipo}},
        {"decisor", TDecisor::kTipo, {TDecisor::kTipo}},
        {"compressor", TCompresor::kTipo, {TCompresor::kTipo}},
        {"screw compressor", TCompresorTornillo::kTipo, {TCompresorTornillo::kTipo}},
        {"turbine", TTurbina::kTipo, {TTurbina::kTipo, TTurbina::kTipoTwin}},
        {"twin-entry turbine", TTurbina::kTipoTwin, {TTurbina::kTipo, TTurbina::kTipoTwin}},
        {"venturi", TVenturi::kTipo, {TVenturi::kTipo}},
        {"external-calculation connection", 58, {58}},
    };
    TfrmDesk* d = desk;
    const auto vaciar = [d] {
        d->mnuSeleccionarTodoClick();
        d->mnuBorrarClick();
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.nombre);
        vaciar();
        TObjeto* original = CrearObjetoPorTipo(d, k.herramienta, 300, 300);
        ASSERT_NE(original, nullptr);
        ASSERT_NE(original->NumeroPropio().Numero, nullptr) << "a number of its own";
        *original->NumeroPropio().Numero = 1;
        CopiarYGuardar(d, {original});
        d->mnuPegarClick();
        EXPECT_EQ(Numeros(d, k.tipos), (std::vector<std::int32_t>{1, 2})) << "pasted";
        testsupport::SoltarObjetoBiblioteca(d, Biblioteca(), 800, 800);
        EXPECT_EQ(Numeros(d, k.tipos), (std::vector<std::int32_t>{1, 2, 3})) << "dropped from the library";

        vaciar();
        d->mnuPegarClick();
        EXPECT_EQ(Numeros(d, k.tipos), std::vector<std::int32_t>{1}) << "free: kept";
        TObjeto* copia = DeTipos(d, k.tipos).front();
        *copia->NumeroPropio().Numero = 0;
        CopiarYGuardar(d, {copia});
        d->mnuPegarClick();
        EXPECT_EQ(Numeros(d, k.tipos), (std::vector<std::int32_t>{0, 0})) << "none given";
    }
}

// The sensors S1 and S2 the user wired, with a PID and a 1-D table, copied and pasted (or
// dropped from the library): the copies take 3 and 4, each keeping its order, and the check's
// lines about the unwired copies name them, not the user's wired sensors.
TEST_F(NumerosPropiosPegadosTest, TheCheckNamesTheOriginalAndTheCopyApart)
{
    auto* a = new TNodoSimple(desk, 100, 700, 10);
    auto* b = new TNodoSimple(desk, 400, 700, 10);
    auto* tubo = new TTubo(desk, 250, 700, a, b);
    auto* s1 = new TSensor(desk, 200, 200);
    auto* s2 = new TSensor(desk, 200, 400);
    for (TSensor* s : {s1, s2})
        dynamic_cast<TPuertoEntrada*>(s->ObtenerPuertoEntrada())->AsignarPuertoSalida(tubo);
    new TControlador(desk, 500, 200);
    new TTabla1D(desk, 500, 400);
    ASSERT_EQ(s2->NumSensor, 2);
    EXPECT_FALSE(Dice(JoinNumber(LoadStr(13466), 1, LoadStr(13467))));
    desk->GuardarDeshacer(LoadStr(314));

    for (const char* como : {"pasted", "dropped from the library"}) {
        SCOPED_TRACE(como);
        ASSERT_EQ(desk->BuscarObjetosPorTipo<TSensor>().size(), 2u);
        CopiarYGuardar(desk, {desk->BuscarObjetosPorTipo<TSensor>()[0], desk->BuscarObjetosPorTipo<TSensor>()[1],
                              desk->BuscarObjetosPorTipo<TControlador>()[0], desk->BuscarObjetosPorTipo<TTabla1D>()[0]});
        if (como == std::string("pasted"))
            desk->mnuPegarClick();
        else
            testsupport::SoltarObjetoBiblioteca(desk, Biblioteca(), 900, 900);
        const std::vector<TSensor*> sensores = desk->BuscarObjetosPorTipo<TSensor>();
        ASSERT_EQ(sensores.size(), 4u);
        EXPECT_EQ(sensores[2]->NumSensor, 3);
        EXPECT_EQ(sensores[3]->NumSensor, 4);
        for (int n : {3, 4})
            EXPECT_TRUE(Dice(JoinNumber(LoadStr(13466), n, LoadStr(13467)))) << "the copy " << n;
        for (int n : {1, 2})
            EXPECT_FALSE(Dice(JoinNumber(LoadStr(13466), n, LoadStr(13467)))) << "the wired sensor " << n;
        const std::vector<TControlador*> pids = desk->BuscarObjetosPorTipo<TControlador>();
        ASSERT_EQ(pids.size(), 2u);
        EXPECT_NE(pids[0]->NumControlador, pids[1]->NumControlador);
        // The next round starts from the user's own network again.
        desk->mnuDeshacerClick();
    }
}

} // namespace
