// Which list choices put a limited row in use, read from what the dialog's lists say rather than
// from the kind's own rows: a table written from the lists' texts (a wall that keeps its
// temperature has no layers to compute; a cooling water temperature needs water). Each kind's
// in-use conditions must say the same for every item of the list, and the dialog must enable
// the row for exactly those items, so that a wrong condition fails here even though the dialog
// and the case check, which both read it, agree with it. A list that lives in another kind's
// dialog (the run settings' species, which every composition page follows) is read there.
#include <QComboBox>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

#include "DialogosFixture.h"
#include "UnoDeCadaTipo.h"
#include "dialogs/data/DialogoDatos.h"
#include "model/Tubo.h"
#include "platform/Messages.h"
#include "platform/Text.h"

using namespace platform;

namespace {

// A row (its label or its table column's header), the list row it depends on, and the items of
// that list, by their texts, that put it in use.
struct stUso {
    int Fila;
    int Lista;
    std::vector<int> Items;
};

const stUso kUsos[] = {
    // Pipe: the wall layers are computed only for a wall temperature that varies.
    {2830, 1625, {1626, 1627}},
    {2832, 1625, {1626, 1627}},
    {2833, 1625, {1626, 1627}},
    {2831, 1625, {1626, 1627}},
    {2858, 1625, {1626, 1627}},
    {2859, 1625, {1626, 1627}},
    // A layer's own fluid-layer choice: a solid layer ("No") has a density and a specific heat,
    // a fluid one ("Yes") emissivities.
    {2832, 2857, {3209}},
    {2833, 2857, {3209}},
    {2858, 2857, {3210}},
    {2859, 2857, {3210}},
    {2851, 2847, {2850}},  // cooling water temperature: water
    {6169, 6149, {6153}},  // the CE-SE parameter: CE-SE
    // Engine: the heat-release laws, while it burns by them.
    {1715, 19119, {19121}},
    {1716, 19119, {19121}},
    {1724, 19119, {19121}},
    {1710, 19119, {19121}},
    {1711, 19119, {19121}},
    {1712, 19119, {19121}},
    {1713, 19119, {19121}},
    // Turbine: its map's rack positions and points, for a map turbine.
    {3133, 3101, {3121}},
    {3135, 3101, {3121}},
    {3136, 3101, {3121}},
    {3137, 3101, {3121}},
    {3138, 3101, {3121}},
    // Compressor map: the curve form's speed and mass-flow grid, for that form.
    {13206, 13244, {13245}},
    {13207, 13244, {13245}},
    {13208, 13244, {13245}},
    {13209, 13244, {13245}},
    {13210, 13244, {13245}},
    {13211, 13244, {13245}},
    // Turbine: the fixed-blade efficiency curve, for a fixed geometry of a real curve.
    {1201, 3101, {3111}},
    {1202, 3101, {3111}},
    {1203, 3101, {3111}},
    {1201, 3105, {3119}},
    {1202, 3105, {3119}},
    {1203, 3105, {3119}},
    // Reed valve: the 1-D model's sizes, then the 2-D model's.
    {3705, 3703, {3728}},
    {3708, 3703, {3728}},
    {3738, 3703, {3729}},
    {3740, 3703, {3729}},
    {3744, 3703, {3729}},
    {3746, 3703, {3729}},
    // Engine: an imposed exhaust-closing pressure; the injected mass of a compression-ignited
    // engine; the vehicle of a transient at variable speed.
    {1512, 19100, {19102}},
    {1513, 1507, {1644}},
    {1660, 1508, {1648}},
    {1661, 1508, {1648}},
    {1662, 1508, {1648}},
    {1663, 1508, {1648}},
    {1664, 1508, {1648}},
    {1665, 1508, {1648}},
    {1666, 1508, {1648}},
    {1667, 1508, {1648}},
    {1668, 1508, {1648}},
    {1669, 1508, {1648}},
    {1670, 1508, {1648}},
    {1671, 1508, {1648}},
    {1672, 1508, {1648}},
    {1673, 1508, {1648}},
    {1674, 1508, {1648}},
    {1675, 1508, {1648}},
    {1676, 1508, {1648}},
    {1677, 1508, {1648}},
    // Engine: its walls' materials, for a wall temperature that varies.
    {1546, 1625, {1626, 1627}},
    {1547, 1625, {1626, 1627}},
    {1548, 1625, {1626, 1627}},
    {1552, 1625, {1626, 1627}},
    {1553, 1625, {1626, 1627}},
    {1554, 1625, {1626, 1627}},
    {1558, 1625, {1626, 1627}},
    {1559, 1625, {1626, 1627}},
    {1560, 1625, {1626, 1627}},
    // Turbo group: an inertia for a variable speed.
    {13506, 13501, {13503}},
    {3204, 3203, {3210}},  // node to plenum: an active reference diameter
    // Hybrid node: noise, when calculated; the impulse bench, for incident and reflected waves.
    {11913, 11912, {3210}},
    {11914, 11912, {3210}},
    {11932, 11931, {11935}},
    // Turbine: the sizes and rack points of a map turbine.
    {3122, 3101, {3121}},
    {3123, 3101, {3121}},
    {3124, 3101, {3121}},
    {3139, 3101, {3121}},
    {3150, 3101, {3121}},
    // Speed control: a speed of its own when self-controlled (or externally driven), a ratio to
    // the engine's speed when driven by the engine.
    {10535, 10531, {10532}},
    {10537, 10531, {10533}},
    {2737, 2733, {2734}},
    {2739, 2733, {2735}},
    {3624, 3620, {3621}},
    {3626, 3620, {3622}},
    {3331, 3327, {3328}},
    {3333, 3327, {3329}},
    // Run settings: the transient sampling in cycles belongs to the output mode in cycles.
    {4005, 4004, {4014}},
    // Reed valve: damping for either model; stiffness for the 1-D one; the petals' material and
    // count for the 2-D one.
    {3706, 3703, {3728, 3729}},
    {3707, 3703, {3728}},
    {3734, 3703, {3729}},
    {3736, 3703, {3729}},
    {3742, 3703, {3729}},
    // Engine: cycles without thermal inertia in any transient; the fuel-to-air ratio of a
    // spark-ignited engine; the mixture constant and the nozzle of the ACT combustion model.
    {1633, 1508, {1647, 1648, 1654}},
    {1514, 1507, {1645}},
    {19123, 19119, {19122}},
    {19125, 19119, {19122}},
    {19127, 19119, {19122}},
    // Composition pages: the detailed species for an extended species calculation, the two
    // simplified ones otherwise, the fuel when the fuel species is considered.
    {19000, 6146, {6194}},
    {19001, 6146, {6194}},
    {19002, 6146, {6194}},
    {19003, 6146, {6194}},
    {19004, 6146, {6194}},
    {19005, 6146, {6194}},
    {19006, 6146, {6194}},
    {19007, 6146, {6194}},
    {19016, 6146, {6193}},
    {19017, 6146, {6193}},
    {6199, 6195, {6119}},
};

const stUso* Uso(int fila, int lista)
{
    for (const stUso& u : kUsos)
        if (u.Fila == fila && u.Lista == lista)
            return &u;
    return nullptr;
}

// The pop-up entries of the dialogs that hold the rows and their lists.
const std::map<std::int16_t, std::vector<const char*>> kEntradas = {
    {11, {"mnuMapaCompresor"}},
    {2, {"mnuDefinirDepositoVolCteBase"}},
    {4, {"mnuDefinirDepositoVolVariable"}},
    {5, {"mnuDatosTurbina"}},
    {6, {"mnuDefinirDepositoVolCteBase"}},
    {43, {"mnuDefinirDepositoVolCteBase"}},
    {9, {"mnuDefinirTubo"}},
    {19, {"mnuDatosMotor"}},
    {26, {"mnuDatosMotor"}},
    {3, {"mnuDefinirDatosUnionADepositoBase"}},
    {20, {"mnuDefinirDatosUnionADepositoBase"}},
    {28, {"mnuDefinirDatosUnionADepositoBase"}},
    {30, {"mnuDefinirDatosUnionADepositoBase"}},
    {31, {"mnuDefinirDatosUnionADepositoBase"}},
    {55, {"mnuDefinirDatosUnionADepositoBase"}},
    {37, {"mnuNodoHibrido"}},
    {39, {"mnuDatosCompresorTornillo"}},
    {23, {"mnuDefinirDatosTurboGrupo"}},
    {25, {"mnuDefinirEjecucion", "mnuDefinirResultadosEjecucion"}},
};

// Lists that live in another kind's dialog, by that kind: the species lists of the run settings,
// which every composition page follows. The run settings' own atmosphere composition page is
// enabled by them, so a composition row is checked there.
const std::map<int, std::int16_t> kListasDe = {
    {6146, 25},
    {6195, 25},
};

struct stCelda {
    TAdvStringGrid* Rejilla;
    int Col, Fila;
};

// The cells of the kind's row: its label's row in a property grid, or its header's column in a
// table (a pipe's external emissivity is both, as two rows).
std::vector<stCelda> Celdas(const std::vector<TAdvStringGrid*>& rejillas, const stFilaLimitada& f)
{
    std::vector<stCelda> celdas;
    for (TAdvStringGrid* sg : rejillas) {
        if (const int fila = FilaEtiquetada(*sg, f.Etiqueta); fila >= 0 && !f.EnTabla)
            celdas.push_back({sg, 1, fila});
        if (const int col = ColumnaEtiquetada(*sg, f.Etiqueta); col >= 0 && f.EnTabla)
            for (int fila = sg->FixedRows(); fila < sg->RowCount(); ++fila)
                celdas.push_back({sg, col, fila});
    }
    return celdas;
}

// Whether the table names a list item, by its text, as one that puts the row in use.
bool NombraItem(const stUso& uso, const std::string& texto)
{
    return std::any_of(uso.Items.begin(), uso.Items.end(), [&texto](int m) { return LoadStr(m) == texto; });
}

class CondicionesUsoTest : public testsupport::DialogosFixture {
protected:
    // Opens each dialog of the element's kind (dueno) from its pop-up entries and reviews it;
    // whether one of them showed the list.
    bool Recorrer(TObjeto* elemento, std::int16_t dueno, const std::function<void(QDialog*, bool&)>& revisar)
    {
        const auto entradas = kEntradas.find(dueno);
        EXPECT_NE(entradas, kEntradas.end()) << "name the pop-up entry of the kind's dialog";
        if (entradas == kEntradas.end())
            return false;
        bool vista = false;
        for (const char* entrada : entradas->second) {
            ui->OnOtherDialogs([&](QDialog* d) {
                revisar(d, vista);
                return mrCancel;
            });
            elemento->AsignarSeleccionado(false);
            Elegir(elemento, entrada);
            ui->CheckBoxes();
        }
        return vista;
    }

    // Each item of the list, by its text: the kind's condition holds for it exactly when the
    // table names it, and the dialog enables the row's cells then (a row with one condition).
    void Revisar(QDialog* d, const stFilaLimitada& f, const stCondicionUso& c, const stUso& uso, bool& vista)
    {
        const QList<TAdvStringGrid*> lista = d->findChildren<TAdvStringGrid*>();
        const std::vector<TAdvStringGrid*> rejillas(lista.begin(), lista.end());
        for (TAdvStringGrid* sg : rejillas) {
            const int fila = FilaEtiquetada(*sg, c.Etiqueta);
            QComboBox* combo = fila >= 0 ? sg->GetCombo(1, fila) : nullptr;
            if (!combo)
                continue;
            vista = true;
            const int antes = sg->ItemElegido(1, fila);
            for (int item = 0; item < combo->count(); ++item) {
                const std::string texto = FromQ(combo->itemText(item));
                SCOPED_TRACE(Trim(texto));
                const bool enUso = NombraItem(uso, texto);
                EXPECT_EQ(c.Cumple(item), enUso) << "the kind's condition";
                if (f.Condiciones.size() != 1 || !f.Disponible)
                    continue;
                sg->ElegirEnLista(1, fila, item);
                for (const stCelda& celda : Celdas(rejillas, f)) {
                    const auto capa = static_cast<std::size_t>(celda.Fila - celda.Rejilla->FixedRows());
                    EXPECT_EQ(celda.Rejilla->EstaHabilitada(celda.Col, celda.Fila), enUso && f.EnUsoEnFila(capa))
                        << "the dialog";
                }
            }
            sg->ElegirEnLista(1, fila, antes);
        }
    }

    // The same for a choice each table row holds for its own cell: each item of that row's list,
    // by its text, puts the cell in use exactly when the table names it.
    void RevisarPorFila(QDialog* d, const stFilaLimitada& f, const stCondicionPorFila& c, const stUso& uso,
                        bool& vista)
    {
        const QList<TAdvStringGrid*> lista = d->findChildren<TAdvStringGrid*>();
        const std::vector<TAdvStringGrid*> rejillas(lista.begin(), lista.end());
        for (const stCelda& celda : Celdas(rejillas, f)) {
            const int col = ColumnaEtiquetada(*celda.Rejilla, c.Etiqueta);
            QComboBox* combo = col >= 0 ? celda.Rejilla->GetCombo(col, celda.Fila) : nullptr;
            if (!combo)
                continue;
            vista = true;
            const int antes = celda.Rejilla->ItemElegido(col, celda.Fila);
            for (int item = 0; item < combo->count(); ++item) {
                const std::string texto = FromQ(combo->itemText(item));
                SCOPED_TRACE(Trim(texto));
                const bool enUso = NombraItem(uso, texto);
                EXPECT_EQ(c.Cumple(item), enUso) << "the kind's condition";
                celda.Rejilla->ElegirEnLista(col, celda.Fila, item);
                EXPECT_EQ(celda.Rejilla->EstaHabilitada(celda.Col, celda.Fila), f.EnUso() && enUso) << "the dialog";
            }
            celda.Rejilla->ElegirEnLista(col, celda.Fila, antes);
        }
    }
};

TEST_F(CondicionesUsoTest, EachKindPutsItsRowsInUseForTheChoicesItsListsNameForThem)
{
    const testsupport::stUnoDeCadaTipo red = testsupport::UnoDeCadaTipo(desk, *ui);
    // A layer, so that the layers' table has a row to enable.
    red.Tubo->Capas = {stCapaTubo{1, 0, 0.002f, 7800, 460, 50, 0, 0}};
    int condiciones = 0;
    for (std::int16_t codigo : testsupport::CodigosRegistrados()) {
        TObjeto* o = codigo == TTubo::kTipo ? red.Tubo : red.PorCodigo(codigo);
        if (!o)
            continue;
        const stFilasLimitadas limitadas = o->FilasLimitadas();
        for (const stFilaLimitada& f : limitadas.Filas)
            for (const stCondicionUso& c : f.Condiciones) {
                SCOPED_TRACE("kind " + std::to_string(codigo) + ": " + Trim(LoadStr(f.Etiqueta)) + " / " +
                             Trim(LoadStr(c.Etiqueta)));
                const stUso* uso = Uso(f.Etiqueta, c.Etiqueta);
                ASSERT_NE(uso, nullptr) << "name the list's items that put the row in use";
                const auto ajena = kListasDe.find(c.Etiqueta);
                const std::int16_t dueno = ajena == kListasDe.end() ? codigo : ajena->second;
                TObjeto* conLista = dueno == codigo ? o : red.PorCodigo(dueno);
                ASSERT_NE(conLista, nullptr);
                EXPECT_TRUE(Recorrer(conLista, dueno, [&](QDialog* d, bool& vista) { Revisar(d, f, c, *uso, vista); }))
                    << "no dialog shows the list";
                ++condiciones;
            }
        for (const stFilaLimitada& f : limitadas.Filas)
            for (const stCondicionPorFila& c : f.CondicionesPorFila) {
                SCOPED_TRACE("kind " + std::to_string(codigo) + ": " + Trim(LoadStr(f.Etiqueta)) + " / each row's " +
                             Trim(LoadStr(c.Etiqueta)));
                const stUso* uso = Uso(f.Etiqueta, c.Etiqueta);
                ASSERT_NE(uso, nullptr) << "name the list's items that put the row in use";
                EXPECT_TRUE(Recorrer(o, codigo, [&](QDialog* d, bool& vista) { RevisarPorFila(d, f, c, *uso, vista); }))
                    << "no dialog shows the list";
                ++condiciones;
            }
    }
    ui->OnOtherDialogs({});
    EXPECT_GE(condiciones, 100);
}

} // namespace
