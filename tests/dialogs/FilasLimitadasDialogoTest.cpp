// The dialogs and the case check read one list: the limited rows each element kind names
// (TObjeto::FilasLimitadas). Generated from those rows for every registered kind: each dialog
// the desk opens on the element limits a cell only where the kind names the row, with the
// kind's range and display factor (so it refuses exactly what the check refuses), and every
// other number cell is a row the kind names free with its reason; every limited row of the
// kind is shown limited by one of its dialogs, refuses a value typed just outside its range,
// and is enabled exactly while the kind says it is in use, for each choice of the lists it
// depends on.
#include <QComboBox>
#include <QTabWidget>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "DialogosFixture.h"
#include "EntradasDialogos.h"
#include "FilasLimitadasPrueba.h"
#include "UnoDeCadaTipo.h"
#include "dialogs/data/DialogoDatos.h"
#include "dialogs/data/FrmDefinirLeyesQuemado.h"
#include "model/DepositoVolCte.h"
#include "model/DepositoVolVariable.h"
#include "model/NodoADeposito.h"
#include "model/TiposObjeto.h"
#include "platform/Messages.h"
#include "platform/Text.h"

using namespace platform;

namespace {

const std::map<std::int16_t, std::vector<const char*>>& kEntradas = testsupport::EntradasDialogos();

// Every number row of a kind, in every dialog above, is limited or named free, so that a new row
// that is neither fails; a kind listed here is excused from that.
const std::set<std::int16_t> kSinNombrarTodas = {};

bool Iguales(const stRangoValido& a, const stRangoValido& b)
{
    return a.Minimo == b.Minimo && a.MinimoAbierto == b.MinimoAbierto && a.Maximo == b.Maximo &&
           a.MaximoAbierto == b.MaximoAbierto && a.Marca == b.Marca;
}

// A cell of a dialog's grid.
struct stCelda {
    TAdvStringGrid* Rejilla;
    int Col, Fila;
};

bool Numerica(const TAdvStringGrid& sg, int col, int fila)
{
    const TInfoCelda* info = sg.Info(col, fila);
    return info && (info->Tipo == tcEntero || info->Tipo == tcReal);
}

// The number cells that show the kind's row: its label's row in a property grid, its header's
// column in a table (a yes/no row may read alike: the quantities a pipe's sensors measure; a
// table's column and a property row may share a label: a pipe's external emissivity).
std::vector<stCelda> Celdas(const std::vector<TAdvStringGrid*>& rejillas, const stFilaLimitada& f)
{
    const int etiqueta = f.Etiqueta;
    std::vector<stCelda> celdas;
    for (TAdvStringGrid* sg : rejillas) {
        if (const int fila = FilaEtiquetada(*sg, etiqueta); fila >= 0 && Numerica(*sg, 1, fila) && !f.EnTabla)
            celdas.push_back({sg, 1, fila});
        if (const int col = ColumnaEtiquetada(*sg, etiqueta); col >= 0 && f.EnTabla)
            for (int fila = sg->FixedRows(); fila < sg->RowCount(); ++fila)
                if (Numerica(*sg, col, fila))
                    celdas.push_back({sg, col, fila});
    }
    return celdas;
}

// The kind's rows that a limited cell shows, by the label of its row in a property grid or the
// header of its column in a table (rows of two dialogs may read alike: the pipe's mean-result and
// sensor points; a sensor table's rows read as the composition's).
std::vector<const stFilaLimitada*> FilasDe(const stFilasLimitadas& limitadas, const stCelda& c)
{
    std::vector<const stFilaLimitada*> filas;
    for (const stFilaLimitada& f : limitadas.Filas) {
        const std::string texto = LoadStr(f.Etiqueta);
        const bool enFila = !f.EnTabla && c.Col == 1 && c.Rejilla->Cells(0, c.Fila) == texto;
        const bool enColumna = f.EnTabla && c.Rejilla->FixedRows() > 0 && c.Rejilla->Cells(c.Col, 0) == texto;
        if (enFila || enColumna)
            filas.push_back(&f);
    }
    return filas;
}

// Whether the cell's row is in use for the choices the grids show now, its table row's own
// choices included.
bool EnUsoSegunRejillas(const std::vector<TAdvStringGrid*>& rejillas, const stFilaLimitada& f, const stCelda& celda)
{
    bool enUso = f.Disponible;
    for (const stCondicionUso& c : f.Condiciones)
        for (TAdvStringGrid* sg : rejillas)
            if (const int fila = FilaEtiquetada(*sg, c.Etiqueta); fila >= 0)
                enUso = enUso && c.Cumple(sg->ItemElegido(1, fila));
    for (const stCondicionPorFila& c : f.CondicionesPorFila) {
        const int col = ColumnaEtiquetada(*celda.Rejilla, c.Etiqueta);
        enUso = enUso && col >= 0 && c.Cumple(celda.Rejilla->ItemElegido(col, celda.Fila));
    }
    return enUso;
}

// The stored in-use of the cell: its table row's for a column.
bool EnUsoGuardado(const stFilaLimitada& f, const stCelda& c)
{
    return f.EnTabla ? f.EnUso(static_cast<std::size_t>(c.Fila - c.Rejilla->FixedRows())) : f.EnUso();
}

// Whether the widget lies on a page whose tab its dialog hides.
bool EnPaginaOculta(QDialog* d, QWidget* w)
{
    for (QTabWidget* paginas : d->findChildren<QTabWidget*>())
        for (int i = 0; i < paginas->count(); ++i)
            if (!paginas->isTabVisible(i) && paginas->widget(i)->isAncestorOf(w))
                return true;
    return false;
}

// Whether the kind names the cell's row, or its column, free.
bool Libre(const stFilasLimitadas& limitadas, const stCelda& c)
{
    for (const stFilaLibre& l : limitadas.Libres) {
        const std::string texto = LoadStr(l.Etiqueta);
        if (c.Rejilla->Cells(0, c.Fila) == texto || (c.Rejilla->FixedRows() > 0 && c.Rejilla->Cells(c.Col, 0) == texto))
            return true;
    }
    return false;
}

class FilasLimitadasDialogoTest : public testsupport::DialogosFixture {
protected:
    // A value just outside the row's range, typed in its first cell, is refused with the
    // range's words (as the rows it goes with narrow it), and the cell keeps what it held.
    void Refusa(const stCelda& c, const stFilaLimitada& f, const stRangoValido& rango)
    {
        if (!c.Rejilla->EstaHabilitada(c.Col, c.Fila))
            return;
        for (long double fuera : testsupport::FueraDe(f.Rango)) {
            const std::string texto = FloatToStr(fuera);
            ASSERT_TRUE(c.Rejilla->SeleccionarCelda(c.Col, c.Fila));
            // A text the cell shows already is no edit: a value in range (as the rows it goes with
            // narrow it) goes first.
            if (c.Rejilla->Cells(c.Col, c.Fila) == texto) {
                EXPECT_TRUE(c.Rejilla->TerminarEdicion(c.Col, c.Fila, FloatToStr(testsupport::DentroDe(rango))));
            }
            const std::string antes = c.Rejilla->Cells(c.Col, c.Fila);
            ui->ExpectBox(MensajeFueraDeRango(rango, texto));
            EXPECT_FALSE(c.Rejilla->TerminarEdicion(c.Col, c.Fila, texto)) << texto;
            ui->CheckBoxes();
            EXPECT_EQ(c.Rejilla->Cells(c.Col, c.Fila), antes);
        }
    }

    // What a dialog shows of the element's limited rows: every limited cell is one of them,
    // with its range (narrowed by the rows it goes with, as the grids show them) and factor;
    // every row's cells are enabled while it is in use, as each of the lists it depends on is set
    // to each of its items.
    void Revisar(QDialog* d, const stFilasLimitadas& limitadas, std::set<int>& vistas, bool todas)
    {
        const QList<TAdvStringGrid*> lista = d->findChildren<TAdvStringGrid*>();
        const std::vector<TAdvStringGrid*> rejillas(lista.begin(), lista.end());
        for (TAdvStringGrid* sg : rejillas)
            for (int col = 0; col < sg->ColCount(); ++col)
                for (int fila = 0; fila < sg->RowCount(); ++fila) {
                    const TInfoCelda* info = sg->Info(col, fila);
                    if (!info || !info->Rango.Activo())
                        continue;
                    const std::vector<const stFilaLimitada*> filas = FilasDe(limitadas, {sg, col, fila});
                    // A page the dialog hides from the element's kind is no row of it (a union of
                    // two pipes has no composition).
                    EXPECT_TRUE(!filas.empty() || EnPaginaOculta(d, sg))
                        << "a limited cell the kind does not name: " << sg->Cells(0, fila) << " / " << sg->Cells(col, 0);
                    for (const stFilaLimitada* f : filas) {
                        SCOPED_TRACE(LoadStr(f->Etiqueta));
                        EXPECT_TRUE(Iguales(info->Rango, RangoEnRejillas(rejillas, limitadas, *f)));
                        EXPECT_EQ(info->Factor, f->Factor);
                        vistas.insert(f->Etiqueta);
                    }
                }
        for (TAdvStringGrid* sg : rejillas)
            for (int col = 0; col < sg->ColCount() && todas; ++col)
                for (int fila = 0; fila < sg->RowCount(); ++fila) {
                    const TInfoCelda* info = sg->Info(col, fila);
                    if (!info || !info->Enlazada() || (info->Tipo != tcEntero && info->Tipo != tcReal) ||
                        info->Rango.Activo())
                        continue;
                    EXPECT_TRUE(Libre(limitadas, {sg, col, fila}))
                        << "a number the kind neither limits nor names free: " << sg->Cells(0, fila) << " / "
                        << (sg->FixedRows() > 0 ? sg->Cells(col, 0) : std::string());
                }
        for (const stFilaLimitada& f : limitadas.Filas) {
            const std::vector<stCelda> celdas = Celdas(rejillas, f);
            if (celdas.empty())
                continue;
            SCOPED_TRACE(LoadStr(f.Etiqueta));
            for (const stCelda& c : celdas)
                EXPECT_EQ(c.Rejilla->EstaHabilitada(c.Col, c.Fila), EnUsoGuardado(f, c)) << "as opened";
            Refusa(celdas.front(), f, RangoEnRejillas(rejillas, limitadas, f));
            // Each table row's own list, set to each of its items, rules that row's cell.
            for (const stCondicionPorFila& condicion : f.CondicionesPorFila)
                for (const stCelda& c : celdas) {
                    const int col = ColumnaEtiquetada(*c.Rejilla, condicion.Etiqueta);
                    ASSERT_GE(col, 0) << "no column " << LoadStr(condicion.Etiqueta);
                    const int antes = c.Rejilla->ItemElegido(col, c.Fila);
                    for (int item = 0; item < c.Rejilla->GetCombo(col, c.Fila)->count(); ++item) {
                        c.Rejilla->ElegirEnLista(col, c.Fila, item);
                        EXPECT_EQ(c.Rejilla->EstaHabilitada(c.Col, c.Fila), EnUsoSegunRejillas(rejillas, f, c))
                            << Trim(LoadStr(condicion.Etiqueta)) << " = item " << item;
                    }
                    c.Rejilla->ElegirEnLista(col, c.Fila, antes);
                }
            for (const stCondicionUso& condicion : f.Condiciones)
                for (TAdvStringGrid* sg : rejillas) {
                    const int lista = FilaEtiquetada(*sg, condicion.Etiqueta);
                    if (lista < 0)
                        continue;
                    const int antes = sg->ItemElegido(1, lista);
                    for (int item = 0; item < sg->GetCombo(1, lista)->count(); ++item) {
                        sg->ElegirEnLista(1, lista, item);
                        for (const stCelda& c : Celdas(rejillas, f))
                            EXPECT_EQ(c.Rejilla->EstaHabilitada(c.Col, c.Fila), EnUsoSegunRejillas(rejillas, f, c))
                                << Trim(LoadStr(condicion.Etiqueta)) << " = item " << item;
                    }
                    sg->ElegirEnLista(1, lista, antes);
                }
        }
    }
};

TEST_F(FilasLimitadasDialogoTest, EachDialogLimitsExactlyTheKindsRowsWithTheKindsRangesAndUse)
{
    const testsupport::stUnoDeCadaTipo red = testsupport::UnoDeCadaTipo(desk, *ui);
    testsupport::UnionEntreDepositos(red);
    int filas = 0;
    for (std::int16_t codigo : testsupport::CodigosRegistrados()) {
        TObjeto* o = red.PorCodigo(codigo);
        if (!o)
            continue;
        const stFilasLimitadas limitadas = o->FilasLimitadas();
        const auto entradas = kEntradas.find(codigo);
        // A kind whose dialogs are named here is walked even if it limits nothing: every number
        // it shows must then be named free.
        if (limitadas.Filas.empty() && entradas == kEntradas.end())
            continue;
        SCOPED_TRACE("kind " + std::to_string(codigo));
        ASSERT_NE(entradas, kEntradas.end()) << "name the pop-up entries of the kind's dialogs";
        std::set<int> vistas;
        for (const char* entrada : entradas->second) {
            SCOPED_TRACE(entrada);
            const std::size_t abiertos = ui->dialogs.size();
            ui->OnOtherDialogs([&](QDialog* d) {
                const bool todas = kSinNombrarTodas.count(codigo) == 0;
                // The laws' grids show the law chosen in the tree: its operating point, then its
                // first function.
                if (auto* leyes = dynamic_cast<TfrmDefinirLeyesQuemado*>(d)) {
                    QTreeWidgetItem* ley = leyes->tvLeyesQuemadoTrans->topLevelItem(0);
                    EXPECT_TRUE(ley && ley->child(0)) << "the engine has a law with a function";
                    for (QTreeWidgetItem* nodo : {ley, ley ? ley->child(0) : nullptr})
                        if (nodo) {
                            leyes->tvLeyesQuemadoTrans->setCurrentItem(nodo);
                            Revisar(d, limitadas, vistas, todas);
                        }
                    return mrCancel;
                }
                Revisar(d, limitadas, vistas, todas);
                return mrCancel;
            });
            o->AsignarSeleccionado(false);
            Elegir(o, entrada);
            EXPECT_EQ(ui->dialogs.size(), abiertos + 1) << "the entry opened no dialog";
            ui->CheckBoxes();
        }
        for (const stFilaLimitada& f : limitadas.Filas) {
            EXPECT_TRUE(vistas.count(f.Etiqueta)) << "no dialog limits " << LoadStr(f.Etiqueta);
            ++filas;
        }
        for (const stFilaLibre& l : limitadas.Libres)
            EXPECT_GT(std::string(l.Motivo).size(), 10u) << "free without a reason: " << LoadStr(l.Etiqueta);
    }
    ui->OnOtherDialogs({});
    EXPECT_GE(filas, 60);
}

} // namespace
