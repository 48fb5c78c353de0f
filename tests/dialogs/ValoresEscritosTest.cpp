// Rows at their edges as the case file writes them: a value a step inside a row's range (or the
// range another row leaves it) whose seven significant digits land on the edge is refused where
// it is typed, the refusal saying what the file would hold; the same value stored in a project
// (saved and opened again, as typed) and the same value written by hand with more digits in an
// imported case are refused by the check, naming the row, and no case file is made. A value one
// digit further inside is taken. The example case as it stands is written (byte for byte, as its
// own tests show).
#include <QFile>
#include <QTemporaryDir>
#include <QTextEdit>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

#include "DialogosFixture.h"
#include "FilasLimitadasPrueba.h"
#include "dialogs/data/DialogoDatos.h"
#include "dialogs/desk/FrmMostrarMensaje.h"
#include "model/Ejecucion.h"
#include "model/Motor.h"
#include "model/Tubo.h"
#include "platform/Messages.h"
#include "platform/Text.h"

using namespace platform;

namespace {

struct stCelda {
    int Etiqueta;
    const char* Texto;
};

struct stCaso {
    const char* nombre;
    // The element whose row it is, on a desk of the example case.
    std::function<TObjeto*(TfrmDesk&)> elemento;
    const char* entrada;  // the pop-up entry of its dialog
    std::vector<stCelda> antes;  // typed first (the other row of a relation)
    stCelda fila;                // refused
    const char* mensaje;         // the refusal
    const char* dentro;          // a step further inside: taken
    std::pair<std::string, std::string> enFichero;  // the example's text and the hand-written one
    std::string linea;           // the check's line
};

template <class T>
TObjeto* Primero(TfrmDesk& d)
{
    return d.BuscarObjetosPorTipo<T>().at(0);
}

TObjeto* TuboNumero1(TfrmDesk& d)
{
    for (TTubo* t : d.BuscarObjetosPorTipo<TTubo>())
        if (t->NumId == 1)
            return t;
    return nullptr;
}

const std::string kMotor = "ERROR: The engine holds values it cannot have: ";

const std::vector<stCaso>& Casos()
{
    static const std::vector<stCaso> casos = {
        {"a compression ratio written as 1", Primero<TMotor>, "mnuDatosMotor", {}, {1534, "1.0000001"},
         "1.0000001 is out of range: the case file would hold it as 1, and the value must be greater than 1.",
         "1.000001",
         {"8.000000e-02 1.750000e+01 ", "8.000000e-02 1.0000001 "}, kMotor + "Compression ratio"},
        {"a cylinder head written at absolute zero", Primero<TMotor>, "mnuDatosMotor", {}, {1566, "-273.14997"},
         "-273.14997 is out of range: the case file would hold it as -273.15, and the value must be greater than "
         "-273.15.",
         "-273.1499",
         {"2.450000e+02 2.150000e+02 ", "2.450000e+02 -273.14997 "}, kMotor + "Cylinder head mean temperature (\xb0" "C)"},
        // The stroke too is judged as written: 100 mm, whose half the rod lies above by a step.
        {"a connecting rod written as half the stroke", Primero<TMotor>, "mnuDatosMotor", {{1532, "100.00004"}},
         {1531, "50.0000045"},
         "50.0000045 is out of range: the case file would hold it as 50, and the value must be greater than 50 (a "
         "connecting rod is longer than the crank radius, half the piston stroke).",
         "50.00001",
         {"1.450000e-01 8.600000e-02 ", "5.0000004e-02 1.0000004e-01 "},
         kMotor + "Connecting-rod length (mm) with Piston stroke (mm) (a connecting rod is longer than the crank "
                  "radius, half the piston stroke)"},
        {"an ambient temperature written at absolute zero", Primero<TEjecucion>, "mnuDefinirEjecucion", {},
         {6108, "-273.14997"},
         "-273.14997 is out of range: the case file would hold it as -273.15, and the value must be greater than "
         "-273.15.",
         "-273.1499",
         {"1.200000e+01 9.950000e-01 2.450000e+01 ", "1.200000e+01 9.950000e-01 -273.14997 "},
         "ERROR: The run settings holds values it cannot have: Ambient temperature (\xb0" "C)"},
        {"a pipe's gas written at absolute zero", TuboNumero1, "mnuDefinirTubo", {}, {2805, "-273.14997"},
         "-273.14997 is out of range: the case file would hold it as -273.15, and the value must be greater than "
         "-273.15.",
         "-273.1499",
         {"<TUBO id='1'>\n1 4 1 1 5.000000e-03 3.000000e+01 3.500000e+01 ",
          "<TUBO id='1'>\n1 4 1 1 5.000000e-03 3.000000e+01 -273.14997 "},
         "ERROR: Duct number 1 holds values it cannot have: Initial gas temperature (\xb0" "C)"},
    };
    return casos;
}

class ValoresEscritosTest : public testsupport::DialogosFixture {
protected:
    void SetUp() override
    {
        DialogosFixture::SetUp();
        QFile f(QString::fromUtf8(QUARIX_TEST_DATA_DIR) + QStringLiteral("/caso-motor.VETRA"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        ejemplo = f.readAll().toStdString();
        ui->OnDialog("TfrmMostrarMensaje", [this](QDialog* d) {
            lista = FromQ(static_cast<TfrmMostrarMensaje*>(d)->reMensaje->toPlainText());
            return mrOk;
        });
    }

    std::string Ruta(const char* nombre) const { return PathFromQ(dir.filePath(QString::fromUtf8(nombre))); }

    // Writes the desk's case file: refused (no file made) with the line in the list, or written.
    void Escribe(TfrmDesk* d, const std::string& linea)
    {
        const std::string ruta = Ruta("escrito.VETRA");
        QFile::remove(PathToQ(ruta));
        lista.clear();
        const bool refusado = !linea.empty();
        EXPECT_EQ(d->GuardarFicheroDatos(ruta), refusado ? 1 : 0) << lista;
        EXPECT_EQ(QFile::exists(PathToQ(ruta)), !refusado);
        if (refusado) {
            EXPECT_NE(lista.find(linea), std::string::npos) << lista;
        }
    }

    // Types the texts in the cells labelled so in the dialog's grids: each taken or refused.
    void Teclear(QDialog* d, const stCelda& c, bool tomado)
    {
        const QList<TAdvStringGrid*> rejillas = d->findChildren<TAdvStringGrid*>();
        for (TAdvStringGrid* sg : rejillas)
            if (const int fila = FilaEtiquetada(*sg, c.Etiqueta); fila >= 0) {
                ASSERT_TRUE(sg->SeleccionarCelda(1, fila));
                const std::string antes = sg->Cells(1, fila);
                EXPECT_EQ(sg->TerminarEdicion(1, fila, c.Texto), tomado) << c.Texto;
                EXPECT_EQ(sg->Cells(1, fila), tomado ? std::string(c.Texto) : antes);
                return;
            }
        ADD_FAILURE() << "no row " << LoadStr(c.Etiqueta);
    }

    QTemporaryDir dir;
    std::string ejemplo;
    std::string lista;
};

TEST_F(ValoresEscritosTest, AValueWrittenOnItsRowsEdgeIsRefusedInTheDialogInAStoredProjectAndInAnImportedCase)
{
    for (const stCaso& caso : Casos()) {
        SCOPED_TRACE(caso.nombre);
        TfrmDesk* importado = ImportarCaso(Ruta("ejemplo.VETRA"), ejemplo);
        Escribe(importado, "");
        TObjeto* o = caso.elemento(*importado);
        ASSERT_NE(o, nullptr);

        // Typed in its dialog.
        desk = importado;
        ui->OnOtherDialogs([&](QDialog* d) {
            for (const stCelda& c : caso.antes)
                Teclear(d, c, true);
            ui->ExpectBox(caso.mensaje);
            Teclear(d, caso.fila, false);
            ui->CheckBoxes();
            Teclear(d, {caso.fila.Etiqueta, caso.dentro}, true);
            return mrCancel;
        });
        Elegir(o, caso.entrada);
        ui->CheckBoxes();
        ui->OnOtherDialogs({});

        // Stored as typed in a project, saved and opened again.
        const stFilasLimitadas limitadas = o->FilasLimitadas();
        for (const stCelda& c : caso.antes)
            testsupport::Poner(limitadas.Buscar(c.Etiqueta)->Campos.front(), std::stold(c.Texto),
                               limitadas.Buscar(c.Etiqueta)->Factor);
        const stFilaLimitada* f = limitadas.Buscar(caso.fila.Etiqueta);
        testsupport::Poner(f->Campos.front(), std::stold(caso.fila.Texto), f->Factor);
        const long double guardado = ValorDe(f->Campos.front());
        EXPECT_EQ(static_cast<float>(guardado), static_cast<float>(std::stold(caso.fila.Texto) / f->Factor));
        const std::string proyecto = Ruta("proyecto.pcs");
        ASSERT_TRUE(importado->GuardarFicheroPCS(proyecto));
        auto* reabierto = new TfrmDesk(proyecto, principal);
        principal->MostrarDesk(reabierto);
        TObjeto* otro = caso.elemento(*reabierto);
        ASSERT_NE(otro, nullptr);
        EXPECT_EQ(ValorDe(otro->FilasLimitadas().Buscar(caso.fila.Etiqueta)->Campos.front()), guardado)
            << "kept as typed";
        Escribe(reabierto, caso.linea);

        // Written by hand with more digits in a case file, and imported.
        std::string texto = ejemplo;
        const std::size_t donde = texto.find(caso.enFichero.first);
        ASSERT_NE(donde, std::string::npos) << caso.enFichero.first;
        texto.replace(donde, caso.enFichero.first.size(), caso.enFichero.second);
        Escribe(ImportarCaso(Ruta("a-mano.VETRA"), texto), caso.linea);
    }
}

} // namespace
