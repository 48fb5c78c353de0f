// The engine dialog's plain data pages: geometry, mechanical losses, vehicle model, heat
// transfer, initial composition and injection system, each a grid bound to the engine's
// records.
#include <QCheckBox>
#include <QVBoxLayout>

#include "dialogs/data/FrmDefinirDatosMotor4T.h"
#include "dialogs/data/PaginaComposicion.h"
#include "model/Desk.h"
#include "platform/Messages.h"
#include "platform/Text.h"

using namespace platform;

namespace {
using M = stDatosMotor;
using P = stPerdidasVehiculoMotor;
using I = stSistemaInyeccionMotor;

constexpr int kAnchoValor = 136;
constexpr int kAnchoValorCalor = 120;
// The heat page is the one page that passes a height. Its 24 rows go through
// FijarAltoConDesplazamiento and can scroll, while the other pages built by PrepararPagina are
// sized to fit their rows.
constexpr int kAltoRejillaCalor = 300;
// Values that are mostly very small or very large (a blow-by section, an elastic modulus):
// shown with their exponent, so that their digits show and no float's noise does.
constexpr const char* kExponencial = "0.######E+00";

// Joins a member pointer to one record and gives the address of the float inside it. That address
// is good only while the record lives, so the engine's records must outlive the grids bound to
// them.
template <class T>
TPunteroDato Campo(T& registro, float T::*campo)
{
    return &(registro.*campo);
}

// A row of a grid of float fields: label, note, field, display factor, pattern.
template <class T>
stFilaDatos<T> Fila(int etiqueta, int nota, float T::*campo, long double factor = 1.0L, const char* formato = "0.###")
{
    // The lambda keeps the member pointer and no record, so one static table serves whichever
    // engine the dialog is opened on. The factor takes the stored value to the shown one: 0.095
    // with factor 1000 appears as 95.
    return {etiqueta, nota, [campo](T& r) { return Campo(r, campo); }, formato, factor};
}

// Built on the first call and then shared by later dialogs. The entries become rows in this order,
// from row 1 down, so moving an entry moves its row on the page.
const std::vector<stFilaDatos<M>>& FilasGeometria()
{
    static const std::vector<stFilaDatos<M>> filas = {
        Fila(1531, 1538, &M::LongitudBiela, 1000.0L),
        Fila(1532, 1539, &M::Carrera, 1000.0L),
        Fila(1533, 1540, &M::Diametro, 1000.0L),
        Fila(1534, 1541, &M::RelacionCompresion),
        Fila(1535, 1542, &M::DiametroBowl, 1000.0L),
        Fila(1536, 1543, &M::AlturaBowl, 1000.0L),
        Fila(1537, 1544, &M::DistanciaValvulas, 1000.0L),
        Fila(19103, 19104, &M::SeccionBlowBy, 1.0L, kExponencial),
        Fila(1637, 1638, &M::CoefBlowBy),
        Fila(19105, 19106, &M::Excentricidad),
        Fila(19107, 19108, &M::DiametroBulon),
        Fila(19109, 19110, &M::AlturaPiston),
        Fila(19111, 19112, &M::MasaBiela),
        Fila(19113, 19114, &M::MasaPiston),
        Fila(19115, 19116, &M::ModuloElasticidad, 1.0L, kExponencial),
        Fila(19117, 19118, &M::CoefDeformacion),
    };
    return filas;
}

// The two areas use a factor of 10000, so a stored 0.0057 is shown as 57, while the three
// thicknesses use 1000. The rows follow the table and not the label numbers: label 1549 comes
// last, after 1578.
const std::vector<stFilaDatos<M>>& FilasTransmisionCalor()
{
    static const std::vector<stFilaDatos<M>> filas = {
        Fila(1545, 1579, &M::EspesorCilindro, 1000.0L),
        Fila(1546, 1580, &M::ConductividadCilindro),
        Fila(1547, 1581, &M::DensidadCilindro),
        Fila(1548, 1582, &M::CalorEspecificoCilindro),
        Fila(1551, 1585, &M::EspesorPiston, 1000.0L),
        Fila(1552, 1586, &M::ConductividadPiston),
        Fila(1553, 1587, &M::DensidadPiston),
        Fila(1554, 1588, &M::CalorEspecificoPiston),
        Fila(1557, 1591, &M::EspesorCulata, 1000.0L),
        Fila(1558, 1592, &M::ConductividadCulata),
        Fila(1559, 1593, &M::DensidadCulata),
        Fila(1560, 1594, &M::CalorEspecificoCulata),
        Fila(1563, 1597, &M::AreaPiston, 10000.0L),
        Fila(1564, 1598, &M::TempPiston),
        Fila(1565, 1599, &M::AreaCulata, 10000.0L),
        Fila(1566, 1600, &M::TempCulata),
        Fila(1567, 1601, &M::TempCilindro),
        Fila(1568, 1602, &M::CoefAjusteAdmision),
        Fila(1569, 1603, &M::CoefAjusteEscape),
        Fila(1573, 1607, &M::TempAguaRefrigeracion),
        Fila(1575, 1609, &M::CW1),
        Fila(1576, 1610, &M::CW2),
        Fila(1578, 1612, &M::Xpe),
        Fila(1549, 1583, &M::ParMaximaPotencia),
    };
    return filas;
}

// All four coefficients use the exponent pattern. A value of 0.00012 reads as 1.2E-04, where the
// default three decimals would round it to 0 and hide it from the user.
const std::vector<stFilaDatos<P>>& FilasPerdidas()
{
    static const std::vector<stFilaDatos<P>> filas = {
        Fila(1656, 1678, &P::K0, 1.0L, kExponencial),
        Fila(1657, 1679, &P::K1, 1.0L, kExponencial),
        Fila(1658, 1680, &P::K2, 1.0L, kExponencial),
        Fila(1659, 1681, &P::K3, 1.0L, kExponencial),
    };
    return filas;
}

// Not in the record's order.
const std::vector<stFilaDatos<P>>& FilasModeloVehiculo()
{
    // These fields live in the same record as the loss coefficients of FilasPerdidas, but no field
    // is in both tables, so the two pages cannot overwrite each other's values.
    static const std::vector<stFilaDatos<P>> filas = {
        Fila(1660, 1682, &P::A0),
        Fila(1661, 1683, &P::B0),
        Fila(1662, 1684, &P::C0),
        Fila(1665, 1687, &P::ExponenteN),
        Fila(1663, 1685, &P::CD),
        Fila(1666, 1688, &P::DensidadAire),
        Fila(1664, 1686, &P::AreaFrontal),
        Fila(1673, 1695, &P::AnguloCarretera),
        Fila(1667, 1689, &P::MasaVehiculo),
        Fila(1668, 1690, &P::MasaTransmision),
        Fila(1669, 1691, &P::MasaRuedas),
        Fila(1670, 1692, &P::InerciaMotor),
        Fila(1671, 1693, &P::InerciaTransmision),
        Fila(1672, 1694, &P::InerciaRuedas),
        Fila(1677, 1699, &P::RadioRueda),
        Fila(1674, 1696, &P::RelacionCaja),
        Fila(1676, 1698, &P::RendimientoCaja),
        Fila(1675, 1697, &P::RelacionTransmision),
    };
    return filas;
}

// Fila accepts float members only, so even NumOrificios is edited as a float. DiametroTobera and
// D1 get six decimals because small values vanish with three: 0.00015 would be shown as 0.
const std::vector<stFilaDatos<I>>& FilasSistemaInyeccion()
{
    static const std::vector<stFilaDatos<I>> filas = {
        Fila(19125, 19126, &I::NumOrificios),
        Fila(19127, 19128, &I::DiametroTobera, 1.0L, "0.######"),
        Fila(19129, 19130, &I::CoefDescargaTobera),
        Fila(19131, 19132, &I::PresionInyeccion),
        Fila(19133, 19134, &I::A1),
        Fila(19135, 19136, &I::A2),
        Fila(19137, 19138, &I::B1),
        Fila(19139, 19140, &I::B2),
        Fila(19141, 19142, &I::C1),
        Fila(19143, 19144, &I::C2),
        Fila(19145, 19146, &I::D1, 1.0L, "0.######"),
        Fila(19147, 19148, &I::D2),
    };
    return filas;
}

// Sizes, labels and bindings of a page grid, with the engine's limited rows; row 2 current. A
// grid without a fixed height fits its rows.
template <class T>
void PrepararPagina(TAdvStringGrid& sg, T& registro, const std::vector<stFilaDatos<T>>& filas, TMotor& motor,
                    int anchoValor, int altoFijo = 0)
{
    // The rows have to exist before EnlazarFilas binds them, so the grid is sized from the table
    // first. Taking the count from the table keeps the two in step when an entry is added.
    PrepararRejillaPropiedades(sg, static_cast<int>(filas.size()), anchoValor);
    sg.SetWithMemo(true);
    // The empty list stands where the connection dialogs pass their other elements, so an edit
    // here goes to this record alone.
    EnlazarFilas<T>(&sg, registro, {}, filas, 1, motor.FilasLimitadas());
    // Zero, the default, means no fixed height.
    if (altoFijo > 0)
        FijarAltoConDesplazamiento(sg, altoFijo);
    else
        AjustarAltoRejilla(sg);
    // Row 2 needs a table of at least two entries; the shortest one passed here, the mechanical
    // losses, has four.
    sg.SetRow(2);
}
} // namespace

// The grid is dereferenced at once, so the page must have been created before this runs. The
// record is the one the heat transfer page edits too, through other fields.
void TfrmDefinirDatosMotor4T::PrepararGeometria()
{
    PrepararPagina(*sgGeometria, *datos_, FilasGeometria(), *motor_, kAnchoValor);
}

void TfrmDefinirDatosMotor4T::PrepararPerdidas()
{
    PrepararPagina(*sgPerdidas, *perdidas_, FilasPerdidas(), *motor_, kAnchoValor);
}

void TfrmDefinirDatosMotor4T::PrepararModeloVehiculo()
{
    PrepararPagina(*sgModeloVehiculo, *perdidas_, FilasModeloVehiculo(), *motor_, kAnchoValor);
}

// Differs from the other pages in its narrower value column, 120 against 136, and in its fixed
// height.
void TfrmDefinirDatosMotor4T::PrepararTransmisionCalor()
{
    PrepararPagina(*sgTransmisionCalor, *datos_, FilasTransmisionCalor(), *motor_, kAnchoValorCalor,
                   kAltoRejillaCalor);
}

void TfrmDefinirDatosMotor4T::PrepararComposicion()
{
    PrepararPaginaComposicion(*sgCompInicial, compInicial_->Composicion, {}, *motor_->Desk);
    cbImponerCompEnAE = new QCheckBox(ToQ(LoadStr(1630)), tsCompInicial);
    // Any value other than 0 ticks the box. The box is not connected to the record here, so
    // ticking it does not by itself change compInicial_.
    cbImponerCompEnAE->setChecked(compInicial_->ImponerCompEnAE != 0);
    // The cast is unchecked: the page must already have a layout, and it must be a QVBoxLayout. A
    // page built with another layout would make the insertion below undefined.
    auto* capas = static_cast<QVBoxLayout*>(tsCompInicial->layout());
    // Index 1 places the box straight after the layout's first item, ahead of whatever followed
    // it.
    capas->insertWidget(1, cbImponerCompEnAE);
}

void TfrmDefinirDatosMotor4T::PrepararSistemaInyeccion()
{
    PrepararPagina(*sgSistemaInyeccion, *sistemaInyeccion_, FilasSistemaInyeccion(), *motor_, kAnchoValor);
}
