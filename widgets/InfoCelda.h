#pragma once
// The binding behind one cell of the bound grid: what kind of value the cell edits, where the
// value lives (a pointer straight into an element's field or a dialog's variable), how it is
// shown, which variables of the other selected elements are written with it, and the cell's
// enabled and range state. The grid owns these records and is the only one that uses them.
#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "model/RangoValido.h"
#include "platform/UiDriver.h"

// A bound variable. Integers and reals are 32-bit; a list choice is an item index held in a
// 32-bit integer, a byte or a bool, and is read and written at that width only, so that the
// bytes beside a one-byte field are never touched.
using TPunteroDato =
    std::variant<std::monostate, std::int32_t*, float*, std::string*, bool*, std::uint8_t*>;

// The kinds of a cell (the values are those of the Tipo field).
enum TTipoCelda : std::int32_t {
    tcEntero = 0,
    tcReal = 1,
    tcTexto = 2,  // also file and folder names
    tcLista = 3,
    tcSiNo = 4,
};

// "t is out of range: the value must be ..." naming what the cell accepts.
std::string MensajeFueraDeRango(const stRangoValido& rango, const std::string& texto);
// The same for a value the range takes as stored but not as the case file would hold it
// (escrito, in shown units): "t is out of range: the case file would hold it as e, and the value
// must be ...".
std::string MensajeFueraDeRangoEscrito(const stRangoValido& rango, const std::string& texto, long double escrito);

// The chooser behind a text cell's "..." button.
enum class TSelector { Ninguno, Fichero, Carpeta };

class TInfoCelda {
public:
    std::int32_t Tipo = tcTexto;
    std::string Nota;
    std::string Formato;
    // Shown value = stored value x Factor. Kept exact (1000, 0.001, ...): products and
    // quotients are taken in extended precision and rounded to float only at the end.
    long double Factor = 1.0L;
    TPunteroDato Dato;
    bool SoloNombre = false;
    // The limits AsignarLimites gave, which became the cell's Rango.
    bool ConLimites = false;
    float Maximo = 0;
    float Minimo = 0;
    // The value shown lies outside Rango (a value stored so, from a file).
    bool FueraDeLimites = false;
    // The same field of the other elements: each of the main variable's own type and width
    // (thousands of elements may be edited at once, so each takes one pointer).
    std::vector<void*> SubDatos;
    QPointer<QComboBox> Combo;
    TSelector Selector = TSelector::Ninguno;
    platform::FileDialogRequest DialogoAbrir;  // file cells only
    QPointer<QPushButton> Boton;
    bool ValorComun = true;
    bool Habilitada = true;
    // What a number cell refuses (by default nothing).
    stRangoValido Rango;
    // The text that stands for the stored value: the one the cell showed when it was bound or
    // shown again, or the one last committed. A number cell whose text is still this one was
    // not edited and writes nothing, so that each element keeps its own value, digits beyond
    // the pattern included.
    std::string TextoMostrado;
    // A differing cell the user selected: its value goes to every element, edited or not.
    bool Forzada = false;

    void AsignarDatoEntero(std::int32_t* dato, const std::string& nota, bool comun);
    void AsignarDatoReal(float* dato, const std::string& formato, bool comun, long double factor,
                         const std::string& nota);
    void AsignarDatoTexto(std::string* dato, const std::string& nota, bool comun);
    // A folder cell passes no dialog.
    void AsignarDatoFichero(std::string* dato, const std::string& nota, bool soloNombre,
                            QPushButton* boton,
                            const std::optional<platform::FileDialogRequest>& dialogo, bool comun);
    // dato: an int32_t*, uint8_t* or bool* holding the chosen item's index.
    void AsignarDatoCombo(QComboBox* combo, TPunteroDato dato, bool comun, const std::string& nota);
    void AsignarDatoBool(QComboBox* combo, bool* dato, bool comun, const std::string& nota);
    // Forgets the variable and the editors (which go with deleteLater); range and enabled
    // state stay.
    void Desenlazar();

    bool Enlazada() const { return !std::holds_alternative<std::monostate>(Dato); }
    // The text that shows the main variable.
    std::string ObtenerTexto() const;
    // Checks an edited text; returns the text the cell is to keep: anterior when the text is
    // not a number the cell can hold (after the message).
    std::string Validar(const std::string& texto, const std::string& anterior);
    // The text of the stored value, remembered as the one the cell shows for it.
    std::string MostrarDato();
    // Writes the cell's text to the main variable and every sub-variable; sets *modificado
    // when the main variable changed (never clears it). col and fila name the cell in the
    // error message.
    void RecuperarDato(const std::string& texto, bool* modificado, int col, int fila);
    // Adds a variable of another element; true when the cell now shows differing values.
    bool AgregarSubDato(TPunteroDato dato, std::int32_t tipo);
    void AsignarLimites(float minimo, float maximo);
    void AsignarRango(const stRangoValido& rango);
    // The range state of the text the cell shows: the stored value's while it shows that, else
    // the text's as it would be stored.
    void ComprobarTexto(const std::string& texto);

private:
    void Enlazar(std::int32_t tipo, TPunteroDato dato, const std::string& nota, bool comun);
    void LiberarEditores();
    void ComprobarDato();
    void ComprobarLimites(long double valor);
    // Whether the text converts to a value the cell can hold; shows the message when not.
    bool Convertir(const std::string& texto, long double& valor, const std::string& mensajeInvalido);
    std::string TextoDe(const TPunteroDato& dato) const;
    void Escribir(const std::string& texto, bool* modificado, int col, int fila);
};
