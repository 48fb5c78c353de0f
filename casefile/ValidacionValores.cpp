// The check step that refuses element data no engine can have: a negative length, diameter,
// area, volume, thickness, mass or absolute pressure, a temperature below absolute zero. The
// dialogs refuse such values where they are typed; an imported case or an older project can
// still hold them. Each element gets one error, naming it and the rows that hold such values
// (labelled as its data dialog labels them).
//
// A zero, which a dialog refuses for a quantity that cannot be zero, passes here: new elements
// hold 0 in the fields a user has not filled yet, and in those their kind or model does not
// use (the pressure of a closed end), which the check cannot tell apart.
#include <algorithm>
#include <string>
#include <vector>

#include "casefile/TextosValidacion.h"
#include "casefile/ValidacionCaso.h"
#include "casefile/ValidacionValores.h"
#include "model/Compresor.h"
#include "model/CompresorTornillo.h"
#include "model/DepositoVolCte.h"
#include "model/DepositoVolVariable.h"
#include "model/DiscoRotativo.h"
#include "model/Ejecucion.h"
#include "model/Lamina.h"
#include "model/Motor.h"
#include "model/NodoExtremoInyeccion.h"
#include "model/NodoHibrido.h"
#include "model/NodoSimple.h"
#include "model/RangoValido.h"
#include "model/Tubo.h"
#include "model/Turbina.h"
#include "model/Valvula.h"
#include "model/ValvulaMariposa.h"
#include "model/ValvulaSwirl.h"

using namespace textosvalidacion;
using namespace magnitud;

namespace {

// One value of an element: its label message, the value as its dialog shows it (stored value
// times the display factor), and what it can hold.
struct stValor {
    int Etiqueta;
    long double Mostrado;
    const stRangoValido& Rango;
};

template <class T>
struct stCampo {
    int Etiqueta;
    float T::*Campo;
    const stRangoValido& Rango;
    long double Factor = 1.0L;
};

template <class T>
void Agregar(std::vector<stValor>& valores, const T& registro, const std::vector<stCampo<T>>& campos)
{
    for (const stCampo<T>& c : campos)
        valores.push_back({c.Etiqueta, static_cast<long double>(registro.*c.Campo) * c.Factor, c.Rango});
}

void ValoresTubo(const TTubo& t, std::vector<stValor>& v)
{
    using D = stGFDatosTubo;
    Agregar<D>(v, t.DatosGenerales,
               {{2825, &D::DiametroEntrada, kDiametro, 1000.0L},
                {2803, &D::Rugosidad, kDistancia},
                {2804, &D::TempInicialPared, kTemperaturaC},
                {2805, &D::TempInicialGas, kTemperaturaC},
                {2841, &D::PresionInicial, kPresionAbsoluta},
                {2851, &D::TempAguaRefrigeracion, kTemperaturaC}});
    for (const stTramoTubo& tramo : t.Tramos)
        Agregar<stTramoTubo>(v, tramo,
                             {{2828, &stTramoTubo::Longitud, kLongitud, 1000.0L},
                              {2829, &stTramoTubo::DiametroSalida, kDiametro, 1000.0L}});
    for (const stCapaTubo& capa : t.Capas)
        Agregar<stCapaTubo>(v, capa, {{2830, &stCapaTubo::Espesor, kEspesor}});
}

void ValoresMotor(const TMotor& m, std::vector<stValor>& v)
{
    using D = stDatosMotor;
    Agregar<D>(v, m.Datos,
               {{1509, &D::RegimenInicial, kRegimenMotor},
                {1510, &D::PresionCierreAdmision, kPresionAbsoluta},
                {1511, &D::MasaCierreAdmision, kMasa, 1000.0L},
                {1512, &D::PresionCierreEscape, kPresionAbsoluta},
                {1513, &D::MasaCombustible, kMasa, 1000000.0L},
                {1531, &D::LongitudBiela, kLongitud, 1000.0L},
                {1532, &D::Carrera, kLongitud, 1000.0L},
                {1533, &D::Diametro, kDiametro, 1000.0L},
                {1535, &D::DiametroBowl, kDistancia, 1000.0L},
                {1536, &D::AlturaBowl, kDistancia, 1000.0L},
                {1537, &D::DistanciaValvulas, kDistancia, 1000.0L},
                {19107, &D::DiametroBulon, kDistancia},
                {19109, &D::AlturaPiston, kDistancia},
                {19111, &D::MasaBiela, kMasa},
                {19113, &D::MasaPiston, kMasa},
                {1545, &D::EspesorCilindro, kEspesor, 1000.0L},
                {1551, &D::EspesorPiston, kEspesor, 1000.0L},
                {1557, &D::EspesorCulata, kEspesor, 1000.0L},
                {1563, &D::AreaPiston, kArea, 10000.0L},
                {1564, &D::TempPiston, kTemperaturaC},
                {1565, &D::AreaCulata, kArea, 10000.0L},
                {1566, &D::TempCulata, kTemperaturaC},
                {1567, &D::TempCilindro, kTemperaturaC},
                {1573, &D::TempAguaRefrigeracion, kTemperaturaC}});
    using P = stPerdidasVehiculoMotor;
    Agregar<P>(v, m.PerdidasVehiculo,
               {{1664, &P::AreaFrontal, kMedidaOpcional},
                {1667, &P::MasaVehiculo, kMasa},
                {1668, &P::MasaTransmision, kMasa},
                {1669, &P::MasaRuedas, kMasa}});
}

// The values of an element that its kind limits, empty for other kinds, and the message that
// names the kind.
std::vector<stValor> Valores(const TObjeto& o, int& nombre)
{
    std::vector<stValor> v;
    nombre = 0;
    if (const auto* t = dynamic_cast<const TTubo*>(&o)) {
        ValoresTubo(*t, v);
        nombre = 13487;
    } else if (const auto* m = dynamic_cast<const TMotor*>(&o)) {
        ValoresMotor(*m, v);
        nombre = 13488;
    } else if (const auto* d = dynamic_cast<const TDepositoVolCteBase*>(&o)) {
        using D = stGFDatosDeposito;
        Agregar<D>(v, d->Datos,
                   {{2601, &D::Volumen, kVolumen, 1.0e6L},
                    {2602, &D::TempInicial, kTemperaturaC},
                    {2603, &D::PresionInicial, kPresionAbsoluta}});
        nombre = 13489;
    } else if (const auto* d = dynamic_cast<const TDepositoVolVariable*>(&o)) {
        using D = stDatosDepositoVolVariable;
        Agregar<D>(v, d->Datos,
                   {{2701, &D::Volumen, kVolumen, 1.0e6L},
                    {2702, &D::TempInicial, kTemperaturaC},
                    {2703, &D::PresionInicial, kPresionAbsoluta},
                    {2706, &D::LongitudBiela, kLongitud, 1000.0L},
                    {2707, &D::Carrera, kLongitud, 1000.0L},
                    {2708, &D::Diametro, kDiametro, 1000.0L}});
        nombre = 13489;
    } else if (const auto* e = dynamic_cast<const TEjecucion*>(&o)) {
        using D = stDatosEjecucion;
        Agregar<D>(v, e->Datos, {{6107, &D::PresionAmbiente, kPresionAbsoluta}, {6108, &D::TemperaturaAmbiente, kTemperaturaC}});
        nombre = 13490;
    } else if (const auto* c = dynamic_cast<const TCompresorTornillo*>(&o)) {
        using D = stDatosCompresorTornillo;
        Agregar<D>(v, c->Datos,
                   {{10502, &D::PresionEntrada, kPresionAbsoluta}, {10503, &D::TemperaturaEntrada, kTemperaturaC}});
        nombre = 13491;
    } else if (const auto* n = dynamic_cast<const TNodoHibrido*>(&o)) {
        using D = stDatosNodoHibrido;
        Agregar<D>(v, n->DatosHibrido,
                   {{11906, &D::PresionMedia, kPresionAbsoluta},
                    {11907, &D::TempEntropia, kTemperaturaC},
                    {11908, &D::TempMedia, kTemperaturaC},
                    {11913, &D::DistanciaRuido, kDistancia, 1000.0L},
                    {11914, &D::DiametroCanula, kDiametro, 1000.0L},
                    {11932, &D::TempBancoImpulsos, kTemperaturaC}});
        nombre = 13492;
    } else if (const auto* n = dynamic_cast<const TNodoSimple*>(&o)) {
        using D = stDatosNodoSimple;
        Agregar<D>(v, n->Datos, {{22002, &D::Presion, kPresionAbsoluta}, {22003, &D::Temperatura, kTemperaturaC}});
        nombre = 13493;
    } else if (const auto* n = dynamic_cast<const TNodoExtremoInyeccion*>(&o)) {
        using D = stDatosExtremoInyeccion;
        Agregar<D>(v, n->DatosInyeccion, {{3002, &D::TempFluido, kTemperaturaC}});
        nombre = 13494;
    }
    return v;
}

// The range with its lower end closed: 0 passes where only values above it are typed.
stRangoValido ConCero(stRangoValido rango)
{
    rango.MinimoAbierto = false;
    return rango;
}

} // namespace

std::vector<int> EtiquetasFueraDeRango(const TObjeto& elemento, int* nombre)
{
    int mensaje = 0;
    std::vector<int> etiquetas;
    for (const stValor& v : Valores(elemento, mensaje))
        if (!ConCero(v.Rango).Admite(v.Mostrado) &&
            std::find(etiquetas.begin(), etiquetas.end(), v.Etiqueta) == etiquetas.end())
            etiquetas.push_back(v.Etiqueta);
    if (nombre)
        *nombre = mensaje;
    return etiquetas;
}

void TValidacionCaso::ValoresImposibles()
{
    for (TObjeto* o : r_.Objetos) {
        int nombre = 0;
        const std::vector<int> etiquetas = EtiquetasFueraDeRango(*o, &nombre);
        if (etiquetas.empty())
            continue;
        std::string filas;
        for (int e : etiquetas)
            filas += (filas.empty() ? "" : "; ") + platform::Trim(M(e));
        // The run settings are one of a kind, named without a number.
        const std::string numero = dynamic_cast<const TEjecucion*>(o) ? std::string() : N(o->NumId);
        Error(M(nombre) + numero + M(13495) + filas);
    }
}
