#pragma once
// Parametric-study variables. An element embeds one variable per datum that a parametric study
// may vary; the variable is bound to that field of the element and carries its labels, display
// rules, the user's choice and label text, the study values and a saved copy of the field. The
// study windows go through the virtual operations only, so they treat every variable alike.
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace platform {
class Stream;
}
struct stFilasLimitadas;

// The labels, flags and optional bound integer. Its own value operations do nothing or give
// empty answers; stVarEstParametrico<float> fills them in.
struct stVarEstParametricoBase {
    stVarEstParametricoBase() = default;
    // Elements hold their variables as members and hand out base pointers; the destructor is
    // virtual so that a base pointer can never be a trap, and the base alone stays usable.
    virtual ~stVarEstParametricoBase() = default;

    // The fields a project record writes (Parametrico, Texto, and the values that follow in
    // stVarEstParametrico) come last, next to one another: an element holds many variables, and
    // writing a large network then reads fewer cache lines of each.
    std::int32_t EnteroSalvado = 0;
    std::int32_t IdNombre = 0;      // message id of the name with its unit
    std::int32_t IdTipoObjeto = 0;  // message id of the owning element kind
    std::int32_t Decimales = 0;
    // The connections to plenums bind their data-type id here; everyone else leaves it null.
    std::int32_t* pEntero = nullptr;
    const std::int32_t* pNumObjeto = nullptr;  // the owning element's number
    bool Disponible = false;
    float Factor = 1.0f;  // shown value = stored value x Factor
    bool Parametrico = false;
    std::string Texto;  // the user's case label (Latin-1)

    virtual int ContarValores();
    virtual void AgregarValor(float valor);
    // Gives the value list n values: new ones are 0, surplus ones are dropped.
    virtual void RedimensionarValores(int n);
    virtual std::string ObtenerTextoValor(int indice);
    virtual void AsignarTextoValor(int indice, const std::string& texto);
    virtual std::string ObtenerTextoValorSalvado();
    virtual std::string ObtenerTextoValorActual();
    virtual void AsignarTextoValorActual(const std::string& texto);
    // The values as held, never through their shown texts (which the decimals may round to 0):
    // the bound field takes the study's value of an index, or the value of an index takes the
    // field's current value (nothing out of the list); the field's current and saved values
    // (none when it is not bound).
    virtual void AsignarValorActual(int indice);
    virtual void TomarValorActual(int indice);
    // The study's value of an index (none out of the list).
    virtual std::optional<float> ObtenerValor(int indice);
    virtual std::optional<float> ObtenerValorActual();
    virtual std::optional<float> ObtenerValorSalvado();
    // Why the study's value of an index cannot reach the case file: it is no finite float of full
    // precision, held or as the case file writes it (in the form of the row of filas that limits
    // the bound field, the writer's own text read back). "" when it can.
    virtual std::string MotivoNoEscribible(int indice, const stFilasLimitadas& filas);
    virtual std::int32_t ObtenerEntero();
    virtual void AsignarEntero(std::int32_t valor);
    virtual void SalvarValorActual();
    virtual void RestaurarValorActual();
    virtual void Inicializar(bool parametrico, const std::int32_t* numObjeto, std::int32_t* entero,
                             std::int32_t idNombre, std::int32_t idTipoObjeto, std::int32_t decimales,
                             float factor);

    // A shown text back to a stored value; raises EConvertError when it is not a number, or
    // when the value is beyond the largest float or not 0 and below the smallest normal float
    // (then with the sizes it may have, as shown).
    float ConvertirTexto(const std::string& texto) const;
    // The refusal of a value a float cannot hold: two texts around the smallest size.
    static constexpr int kMensajeFueraDeTamano = 31010;

protected:
    // The shown text of a stored value: value x Factor with Decimales optional decimals.
    std::string FormatearValor(float valor) const;
    // "<texto> is out of range: the value must be 0 or of a size between ..." with the sizes a
    // float holds, shown.
    std::string TextoFueraDeTamano(const std::string& texto) const;
};

// A variable bound to one field of its element. Only float is stored in project files, so it
// is the only instance (built in VarEstParametrico.cpp).
template <typename T>
struct stVarEstParametrico : stVarEstParametricoBase {
    static_assert(std::is_same_v<T, float>, "study variables are bound to float fields");

    std::vector<T> Valores;  // the study values, in the element's stored units
    T* pValor = nullptr;     // the bound field
    T ValorSalvado = 0;

    int ContarValores() override;
    void AgregarValor(float valor) override;
    void RedimensionarValores(int n) override;
    std::string ObtenerTextoValor(int indice) override;
    void AsignarTextoValor(int indice, const std::string& texto) override;
    std::string ObtenerTextoValorSalvado() override;
    std::string ObtenerTextoValorActual() override;
    void AsignarTextoValorActual(const std::string& texto) override;
    void AsignarValorActual(int indice) override;
    void TomarValorActual(int indice) override;
    std::optional<float> ObtenerValor(int indice) override;
    std::optional<float> ObtenerValorActual() override;
    std::optional<float> ObtenerValorSalvado() override;
    std::string MotivoNoEscribible(int indice, const stFilasLimitadas& filas) override;
    void SalvarValorActual() override;
    void RestaurarValorActual() override;

    // Initialises the labels and binds the field. Elements call it from both constructors with
    // parametrico false (reading the value part sets it again); binding again later passes the
    // current Parametrico so the user's choice survives.
    void Vincular(bool parametrico, T* valor, const std::int32_t* numObjeto, std::int32_t* entero,
                  std::int32_t idNombre, std::int32_t idTipoObjeto, std::int32_t decimales, float factor);

    // Value part: Parametrico (1 byte), int32 count, count float32 values. Reading appends.
    void GuardarValores(platform::Stream& stream) const;
    void LeerValores(platform::Stream& stream);
    // Text part: int32 length, then the 8-bit characters without terminator.
    void GuardarTexto(platform::Stream& stream) const;
    void LeerTexto(platform::Stream& stream);
};

extern template struct stVarEstParametrico<float>;
