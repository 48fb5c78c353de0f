/*
 * Binds four property rows to one or more sensors and refuses a measured quantity that the element
 * behind a sensor cannot supply. The constructor keeps the sensors in a list of its own so that
 * PuedeAceptar can test the chosen quantity against each one. The test looks the element's class
 * up in a table of bit masks through Admite, and the first sensor that fails stops the acceptance.
 */
#include "dialogs/data/FrmDefinirDatosSensor.h"

#include <QComboBox>
#include <QVBoxLayout>

#include "dialogs/data/ElementosEditados.h"
#include "model/DepositoBase.h"
#include "model/Ejecucion.h"
#include "model/Motor.h"
#include "model/Sensor.h"
#include "model/Tubo.h"
#include "platform/Messages.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"

using namespace platform;

namespace {
using S = TSensor;

constexpr int kFilaCantidad = 1;

const std::vector<stFilaDatos<S>>& Filas()
{
    // The position of a text in the first row's list is the quantity's number: seven texts, 0 to
    // 6, matching the bits of kCantidades. Reordering them would break the check.
    static const std::vector<stFilaDatos<S>> filas = {
        {23101, 23104, [](S& s) -> TPunteroDato { return &s.TipoSensor; }, "", 1.0L,
         {23115, 23107, 23108, 23109, 23110, 23111, 23112}},
        {23102, 23105, [](S& s) -> TPunteroDato { return &s.ConstanteTiempo; }},
        {23103, 23106, [](S& s) -> TPunteroDato { return &s.Ganancia; }, "0.#####"},
        {23113, 23114, [](S& s) -> TPunteroDato { return &s.PosicionSensor; }, "0.#####"},
    };
    return filas;
}

// The quantities each kind of measured element supplies, as a mask of bits by quantity
// (0 undefined, 1 time, 2 pressure, 3 temperature, 4 mass flow, 5 fuel, 6 speed); the first
// kind that matches rules, and any other element supplies every quantity.
struct stCantidades {
    bool (*Es)(const TObjeto*);
    unsigned Mascara;
};
// The cast also matches derived classes, so a derived kind needing its own mask must stand before
// its base in the table.
template <class T>
bool Es(const TObjeto* o)
{
    return dynamic_cast<const T*>(o) != nullptr;
}
// Bit 0 is set in every mask, so an undefined quantity passes for all. The pipe's 0b0011101 has
// bits 0, 2, 3 and 4: undefined, pressure, temperature and mass flow.
const stCantidades kCantidades[] = {
    {Es<TEjecucion>, 0b0000011},
    {Es<TTubo>, 0b0011101},
    {Es<TDepositoBase>, 0b0001101},
    {Es<TMotor>, 0b1100001},
};

// A sensor with nothing measured accepts any quantity. For a pipe, quantity 4 shifts the mask to 1
// and passes, while quantity 1 shifts it to 0b1110, whose low bit is 0, and fails. The range test
// comes first because shifting by a negative or too large count is undefined.
bool Admite(const TObjeto* medido, int cantidad)
{
    if (!medido)
        return true;
    for (const stCantidades& c : kCantidades)
        if (c.Es(medido))
            return cantidad >= 0 && cantidad < 32 && (c.Mascara >> cantidad & 1u);
    return true;
}

} // namespace

TfrmDefinirDatosSensor::TfrmDefinirDatosSensor(TSensor* sensor, bool* aceptado, const std::vector<TSensor*>& otros,
                                               QWidget* parent)
    : TfrmDatosBase(aceptado, TVarianteAceptacion::B, parent)
{
    PonerTitulo(23100, sensor->NumSensor);
    sensores_.push_back(sensor);
    sensores_.insert(sensores_.end(), otros.begin(), otros.end());

    auto* contenido = new QWidget;
    sgDatos = new TAdvStringGrid(contenido);
    auto* capas = new QVBoxLayout(contenido);
    capas->setContentsMargins(0, 0, 0, 0);
    capas->addWidget(sgDatos->Contenedor());
    PrepararRejillaPropiedades(*sgDatos, 4, 170);
    sgDatos->SetWithMemo(true);
    EnlazarFilas(sgDatos, *sensor, otros, Filas());
    AjustarAltoRejilla(*sgDatos);
    // The first sensor's limits decide which rows are enabled, also when several are edited.
    HabilitarFilasEnUso({sgDatos}, sensor->FilasLimitadas());
    FilaInicial(sgDatos, !otros.empty());

    ComprometerAlAceptar(sgDatos);
    VigilarElementos(ElementosEditados(sensor, otros));
    Disponer(contenido);
}

bool TfrmDefinirDatosSensor::PuedeAceptar()
{
    // A list whose sensors differ and that the user left alone writes nothing.
    if (!sgDatos->EsComun(1, kFilaCantidad))
        return true;
    const int cantidad = sgDatos->ItemElegido(1, kFilaCantidad);
    for (const TSensor* s : sensores_) {
        if (Admite(s->Medido(), cantidad))
            continue;
        MessageBox(LoadStr(13464) + LoadStr(13461) + IntToStr(s->NumSensor), LoadStr(3142),
                   MB_ICONINFORMATION | MB_TASKMODAL);
        if (QComboBox* lista = sgDatos->GetCombo(1, kFilaCantidad)) {
            // List and cell text are both reset so that they agree. Item 0 passes every mask, so
            // the next OK gets through unless the user picks another quantity.
            lista->setCurrentIndex(0);
            sgDatos->SetCells(1, kFilaCantidad, FromQ(lista->currentText()));
        }
        return false;
    }
    return true;
}

bool DefinirDatos(TSensor* sensor, const std::vector<TSensor*>& otros, QWidget* padre)
{
    bool aceptado = false;
    TfrmDefinirDatosSensor dialogo(sensor, &aceptado, otros, padre);
    Ui().ShowModal(&dialogo);
    return aceptado;
}
