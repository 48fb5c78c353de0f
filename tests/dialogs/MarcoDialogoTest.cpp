// The frame every data and result-request dialog stands on, as a user meets it on a screen: OK
// and Cancel from the keyboard, and a window that can be resized and opens at the size its
// pages need, within the screen, with every header and label whole, and that grows as its
// pages grow.
#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include "DialogosFixture.h"
#include "TextosEnteros.h"
#include "dialogs/data/FrmDefinirDatosEjecucion.h"
#include "dialogs/data/FrmDefinirDatosMotor4T.h"
#include "dialogs/data/FrmDefinirDatosTubo.h"
#include "dialogs/data/FrmDefinirPerdidaPresion.h"
#include "dialogs/results/FrmDefinirResMedios.h"
#include "dialogs/results/FrmDefinirResTubo.h"
#include "model/Ejecucion.h"
#include "model/Motor.h"
#include "model/NodoPerdidaPresion.h"
#include "model/Tubo.h"
#include "model/Turbina.h"
#include "platform/Text.h"

namespace {

class MarcoDialogoTest : public testsupport::DialogosFixture {
protected:
    static void Mostrar(QDialog* d)
    {
        d->show();
        d->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(d));
    }
};

struct CasoTecla {
    const char* nombre;
    Qt::Key tecla;
    Qt::KeyboardModifiers modificadores;
    bool cierra;
    bool acepta;
};

// With the line editor open on a typed value: Ctrl+Return (and Enter of the keypad) and Alt with
// OK's underlined letter accept what was typed; Alt with Cancel's letter refuses it; Return
// alone only ends the edit, the dialog stays open.
TEST_F(MarcoDialogoTest, OkYCancelarDesdeElTeclado)
{
    const CasoTecla casos[] = {
        {"Ctrl+Return", Qt::Key_Return, Qt::ControlModifier, true, true},
        {"Ctrl+Enter", Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier, true, true},
        {"Alt+A", Qt::Key_A, Qt::AltModifier, true, true},
        {"Alt+C", Qt::Key_C, Qt::AltModifier, true, false},
        {"Return", Qt::Key_Return, Qt::NoModifier, false, false},
    };
    for (const CasoTecla& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        auto* nodo = new TNodoPerdidaPresion(desk, 300, 300, TNodoPerdidaPresion::kTipoLaminar);
        nodo->CoefPerdida = 4;
        bool aceptado = false;
        TfrmDefinirPerdidaPresion d(nodo, &aceptado, {});
        Mostrar(&d);
        d.sgDatos->setFocus();
        QTest::keyClick(d.sgDatos, Qt::Key_F2);
        ASSERT_NE(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), "0.123456");
        QTest::keyClick(QApplication::focusWidget(), caso.tecla, caso.modificadores);
        // A button pressed by its letter is animated before it clicks: a closing key is waited
        // for until the dialog has gone, however long the machine takes.
        if (caso.cierra)
            EXPECT_TRUE(QTest::qWaitFor([&d] { return !d.isVisible(); }, 20000));
        else
            QCoreApplication::processEvents();
        EXPECT_EQ(d.isVisible(), !caso.cierra);
        EXPECT_EQ(aceptado, caso.acepta);
        EXPECT_EQ(nodo->CoefPerdida, caso.acepta ? 0.123456f : 4.0f);
        if (!caso.cierra) {
            EXPECT_EQ(d.sgDatos->Cells(1, 1), "0.123456");
        }
        d.close();
        delete nodo;
    }
}

bool Fijo(const QWidget* w) { return w->minimumSize() == w->maximumSize(); }

// A dialog shown on the screen: resizable, at the size its pages need when the screen has room
// for it and never larger than the screen, its headers whole, and its grids wider when it is.
void ComprobarTamano(QDialog* d)
{
    const QSize disponible = QGuiApplication::primaryScreen()->availableGeometry().size();
    d->show();
    QApplication::processEvents();
    EXPECT_FALSE(Fijo(d));
    EXPECT_LE(d->width(), disponible.width());
    EXPECT_LE(d->height(), disponible.height());
    auto* marco = dynamic_cast<TfrmDatosBase*>(d);
    ASSERT_NE(marco, nullptr);
    const QSize necesario = marco->TamanoNecesario();
    if (necesario.width() < disponible.width() - 60 && necesario.height() < disponible.height() - 80)
        EXPECT_EQ(d->size(), necesario);
    else
        EXPECT_TRUE(d->width() > disponible.width() * 3 / 4 || d->height() > disponible.height() * 3 / 4);
    EXPECT_EQ(testsupport::TextosCortados(d), std::vector<std::string>{});
    d->resize(d->size() + QSize(120, 60));
    QApplication::processEvents();
    for (TAdvStringGrid* sg : d->findChildren<TAdvStringGrid*>()) {
        if (sg->isVisible()) {
            EXPECT_GT(sg->width(), sg->minimumWidth());
        }
    }
    d->close();
}

TEST_F(MarcoDialogoTest, LosDialogosSePuedenRedimensionarYAbrenAlTamanoQueNecesitanDentroDeLaPantalla)
{
    bool aceptado = false;
    {
        SCOPED_TRACE("pressure loss");
        auto* nodo = new TNodoPerdidaPresion(desk, 300, 300, TNodoPerdidaPresion::kTipoLaminar);
        TfrmDefinirPerdidaPresion d(nodo, &aceptado, {});
        ComprobarTamano(&d);
    }
    {
        SCOPED_TRACE("run settings");
        TfrmDefinirDatosEjecucion d(desk->BuscarObjetosPorTipo<TEjecucion>().front(), {}, &aceptado);
        d.PageControl1->setCurrentWidget(d.tsCompAtmosferica);
        ComprobarTamano(&d);
    }
    {
        SCOPED_TRACE("pipe with wall layers");
        auto* t = new TTubo(desk, 300, 300, nullptr, nullptr);
        t->Capas = {stCapaTubo{1, 0, 0.002f, 7800, 460, 50, 0, 0}};
        TfrmDefinirDatosTubo d(t, &aceptado, {}, &t->ModeloCalculo, &t->CompInicial);
        d.PageControl1->setCurrentWidget(d.tsCapas);
        ComprobarTamano(&d);
    }
    {
        SCOPED_TRACE("engine");
        auto* m = new TMotor4T(desk, 600, 600);
        TfrmDefinirDatosMotor4T d(m, &m->Datos, &m->PerdidasVehiculo, &m->CompInicial, &m->SistemaInyeccion,
                                  &aceptado);
        ComprobarTamano(&d);
    }
    {
        SCOPED_TRACE("turbine results");
        auto* t = new TTurbina(desk, nullptr, 300, 300, 0);
        bool visto = false;
        ui->OnDialog("TfrmDefinirResMediosTurbina", [&](QDialog* d) {
            visto = true;
            ComprobarTamano(d);
            return 0;
        });
        DefinirResMedios(t, {});
        EXPECT_TRUE(visto);
    }
}

} // namespace
// A dialog opened on its first page is already the size its other pages need: the run
// settings' composition page shows all its rows when chosen, without the dialog growing.
TEST_F(MarcoDialogoTest, UnDialogoAbreAlTamanoDeTodasSusPaginas)
{
    bool aceptado = false;
    TfrmDefinirDatosEjecucion d(desk->BuscarObjetosPorTipo<TEjecucion>().front(), {}, &aceptado);
    ASSERT_NE(d.PageControl1->currentWidget(), d.tsCompAtmosferica);
    d.show();
    QApplication::processEvents();
    const QSize abierto = d.size();
    d.PageControl1->setCurrentWidget(d.tsCompAtmosferica);
    QApplication::processEvents();
    EXPECT_EQ(d.TamanoNecesario(), abierto);
    d.close();
}

// A row added, or a group shown, makes the pages ask for more: the dialog grows by as much, so
// that they show whole. A dialog the user made smaller stays as much smaller as it was.
TEST_F(MarcoDialogoTest, UnDialogoCreceConSusPaginas)
{
    bool aceptado = false;
    auto* t = new TTubo(desk, 300, 300, nullptr, nullptr);
    TfrmDefinirResInstantTubo d(t, {}, &aceptado, nullptr);
    auto asentar = [] {
        for (int i = 0; i < 8; ++i)
            QApplication::processEvents();
    };
    d.show();
    asentar();
    ASSERT_FALSE(d.gbVariables->isVisible()) << "no measuring point yet";
    const QSize abierto = d.size();
    d.cmdAddDistancia->click();
    asentar();
    ASSERT_TRUE(d.gbVariables->isVisible());
    EXPECT_EQ(d.size(), d.TamanoNecesario());
    EXPECT_GT(d.height(), abierto.height());
    EXPECT_EQ(testsupport::TextosCortados(&d), std::vector<std::string>{});

    const QSize menor = d.size() - QSize(40, 60);
    d.resize(menor);
    asentar();
    const QSize antes = d.TamanoNecesario();
    for (int i = 0; i < 25; ++i)
        d.cmdAddDistancia->click();
    asentar();
    const QSize despues = d.TamanoNecesario();
    ASSERT_GT(despues.height(), antes.height()) << "the distances grid asks for its rows";
    EXPECT_EQ(d.size(), menor + (despues - antes)) << "grown by what the pages asked for more";
    d.close();
}

// A table that stretches its columns over the room it is given still asks for the room of its
// columns as they were: a wall layer added to a pipe grows the dialog to the width of the layers
// table, and giving the dialog more room makes the pages ask for no more. Asked by its stretched
// width the table would ask for all it was given, and the dialog would grow to the screen.
TEST_F(MarcoDialogoTest, UnaTablaEstiradaNoPideMasDeLoQueOcupanSusColumnas)
{
    bool aceptado = false;
    auto* t = new TTubo(desk, 300, 300, nullptr, nullptr);
    t->DatosGenerales.TipoConducto = 1;
    t->DatosGenerales.CalculoTempPared = 1;
    TfrmDefinirDatosTubo d(t, &aceptado, {}, &t->ModeloCalculo, &t->CompInicial);
    auto asentar = [] {
        for (int i = 0; i < 8; ++i)
            QApplication::processEvents();
    };
    d.show();
    d.PageControl1->setCurrentWidget(d.tsCapas);
    asentar();
    d.cmdAddCapa->click();
    asentar();
    asentar();
    const QSize necesario = d.TamanoNecesario();
    const int disponible = d.screen()->availableGeometry().width();
    ASSERT_LT(necesario.width(), disponible) << "the layers table fits the screen";
    EXPECT_EQ(d.width(), necesario.width()) << "the dialog is as wide as its pages ask";
    d.resize(d.size() + QSize(200, 0));
    asentar();
    EXPECT_EQ(d.TamanoNecesario(), necesario) << "more room given, no more asked for";
    d.cmdAddCapa->click();
    asentar();
    EXPECT_EQ(d.TamanoNecesario().width(), necesario.width()) << "a second layer is no wider";
    d.close();
}
