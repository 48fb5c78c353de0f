/*
 * Builds the property dialogs for a turbine's rotor and stator connections from one shared base
 * constructor. The two derived classes differ in the message number they pass, from which the
 * caption, labels and notes are numbered, and in the element type they accept. The lists of rotors
 * or stators are turned into lists of the common base type before they reach the shared code.
 */
#include "dialogs/data/FrmDefinirDatosUnionTurbina.h"

#include "model/UnionTurbina.h"

namespace {
using U = TUnionTurbina;

constexpr int kCaptionRotor = 2400;
constexpr int kCaptionEstator = 2300;

// Returned by value and not kept static, because the numbers depend on titulo: with 2400 the
// labels are 2403 to 2405 and the notes 2406 to 2408; with 2300 they are 2303 to 2305 and 2306 to
// 2308.
std::vector<stFilaDatos<U>> Filas(int titulo)
{
    return {
        {titulo + 3, titulo + 6, [](U& u) -> TPunteroDato { return &u.Datos.CdEntrada; }, "0.####"},
        {titulo + 4, titulo + 7, [](U& u) -> TPunteroDato { return &u.Datos.CdSalida; }, "0.####"},
        {titulo + 5, titulo + 8, [](U& u) -> TPunteroDato { return &u.Datos.DiametroReferencia; }, "0.###", 1000.0L},
    };
}

// A vector of derived pointers does not convert to a vector of base pointers, so a new vector is
// built and each pointer converted on the way. The elements themselves are not copied.
template <class T>
std::vector<TUnionTurbina*> ComoUniones(const std::vector<T*>& otras)
{
    return {otras.begin(), otras.end()};
}
} // namespace

TfrmDefinirDatosUnionTurbina::TfrmDefinirDatosUnionTurbina(int titulo, TUnionTurbina* primera, bool* aceptado,
                                                           const std::vector<TUnionTurbina*>& otras, QWidget* parent)
    : TfrmDatosUnion(aceptado, parent), sgDeTurbinaFija(sgDatos)
{
    sgDatos->setObjectName("sgDeTurbinaFija");
    PrepararRejilla(titulo, primera->NumId, 3, 120, 355);
    EnlazarFilas(sgDatos, *primera, otras, Filas(titulo));
    TerminarRejilla(4, Editados(primera, otras), !otras.empty());
}

TfrmDefinirDatosRotorTurbina::TfrmDefinirDatosRotorTurbina(TRotorTurbina* rotor, bool* aceptado,
                                                           const std::vector<TRotorTurbina*>& otros, QWidget* parent)
    : TfrmDefinirDatosUnionTurbina(kCaptionRotor, rotor, aceptado, ComoUniones(otros), parent)
{
}

TfrmDefinirDatosEstatorTurbina::TfrmDefinirDatosEstatorTurbina(TEstatorTurbina* estator, bool* aceptado,
                                                               const std::vector<TEstatorTurbina*>& otros,
                                                               QWidget* parent)
    : TfrmDefinirDatosUnionTurbina(kCaptionEstator, estator, aceptado, ComoUniones(otros), parent)
{
}

bool DefinirDatos(TRotorTurbina* rotor, const std::vector<TRotorTurbina*>& otros, QWidget* padre)
{
    return AbrirDialogoUnion<TfrmDefinirDatosRotorTurbina>(rotor, otros, padre);
}

bool DefinirDatos(TEstatorTurbina* estator, const std::vector<TEstatorTurbina*>& otros, QWidget* padre)
{
    return AbrirDialogoUnion<TfrmDefinirDatosEstatorTurbina>(estator, otros, padre);
}
