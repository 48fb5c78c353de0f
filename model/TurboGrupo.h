#pragma once
// TTurboGrupo: the turbocharger shaft. It ties one turbine and one compressor together (both
// separate elements, linked to it by a navy line when connections are shown) and holds the
// shaft data (how the turbo speed is calculated, the initial speed, the inertia), a speed
// sensor, the shaft's result requests and the links of the controllers that drive it.
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include <QPoint>

#include "model/DatosSensor.h"
#include "model/EnlacesControlador.h"
#include "model/Objeto.h"
#include "model/VarEstParametrico.h"

class TCompresor;
class TGestorReferenciasPCS;
class TTurbina;

class TTurboGrupo : public TObjeto, public TControlado<TTurboGrupo> {
public:
    static constexpr std::int16_t kTipo = 23;
    static constexpr int kNombreClase = 6900;
    static constexpr int kNombreElemento = 128;  // "Turbocharger ", the kind named by study variables
    static constexpr std::uint8_t kVariableRegimen = 0;

    // A new group centred at (x, y), without turbine or compressor.
    TTurboGrupo(TDesk* desk, std::int32_t x, std::int32_t y);
    // A group read from the project stream (type code already read), versions 1 to 9. Its
    // turbine and compressor join it when they are read after it.
    TTurboGrupo(TDesk* desk, platform::Stream& stream, TGestorReferenciasPCS* gestor);
    // The turbine and the compressor leave the group.
    ~TTurboGrupo() override;

    std::int32_t TipoCalculoRegimen = 0;  // 0 variable speed, 1 fixed speed
    float RegimenInicial = 0.0f;
    float MomentoInercia = 0.0f;  // kg m2
    bool ResMedios = false;
    bool ResMediosPedidos = false;
    bool ResInstant = false;
    bool ResInstantPedidos = false;
    bool SensoresDefinidos = false;
    stSensor SensorRegimen{};
    stVarEstParametrico<float> VarRegimenInicial;
    stVarEstParametrico<float> VarMomentoInercia;

    void CalcularTamano() override;
    void CrearMenuContextual() override;
    std::string ObtenerNombreTipo() override { return "TURBOGRUPO"; }
    // Frame, results badge, selection, warning while the turbine or the compressor is
    // missing, controlled badge; no number.
    void Recolocar() override;
    // "Turbocharger number" and the group's position among the desk's groups.
    void ObtenerTextoAyuda() override;
    void Guardar(platform::Stream& stream) override;
    void ObtenerVariablesParametricas(std::vector<stVarEstParametricoBase*>& variables) override;
    // Named by its place among the desk's turbo groups, as the case check names it.
    stFilasLimitadas FilasLimitadas() override;

    // Takes the turbine and returns where it goes (below the group), drawing its link. A group
    // that has a turbine refuses with message 6901 and gives (0, 0). Called by the turbine.
    QPoint AsignarTurbina(TTurbina* turbina);
    // Lets the turbine go; another turbine is refused with message 6902.
    void QuitarTurbina(TTurbina* turbina);
    // As AsignarTurbina for the compressor, which goes twice as far down (message 6903).
    QPoint AsignarCompresor(TCompresor* compresor);
    void QuitarCompresor(TCompresor* compresor);  // message 6904
    TTurbina* ObtenerTurbina() const { return turbina_; }
    TCompresor* ObtenerCompresor() const { return compresor_; }

    // One controller link at most: the desk refuses a second.
    bool TieneControladores() const { return !controladores_.Vacia(); }
    static std::string ObtenerNombreVariableControlada(std::uint8_t variable);
    void OlvidarObjeto(TObjeto* objeto) override { OlvidarControlador(objeto); }
    void ObjetosReferidos(std::vector<const TObjeto*>& referidos) const override;
    bool CompletarLectura() override
    {
        DescartarEnlacesSinPuerto();
        return true;
    }
    int OrdenControlado() const override { return OrdenControlado::TurboGrupo; }
    // "Turbocharger number " and the group's number for each link.
    void AnadirTextosControlados(const TObjeto* salida, std::vector<stParTextos>& textos) const override;

private:
    void VincularVariables();
    void LeerSeccion(platform::Stream& stream, TGestorReferenciasPCS* gestor);
    // The placement below the group, veces group widths x 1.7 down.
    QPoint PuntoBajo(int veces) const;
    // Takes the turbine or compressor into its field and returns its place below the group;
    // a field already taken refuses with the message and gives (0, 0).
    template <class T>
    QPoint Asignar(T*& campo, T* elemento, int rechazo, int veces);
    // Empties the field when it holds the element, else shows the message.
    template <class T>
    void Quitar(T*& campo, T* elemento, int rechazo);

    TTurbina* turbina_ = nullptr;
    TCompresor* compresor_ = nullptr;
    bool desmontando_ = false;
};

// A turbine's or compressor's half of joining the group g (nullptr: none) through its own group
// field: returns the place the group gives it. A group that refuses it (it has another one)
// leaves the field empty, so that no link is kept on either side.
template <class T>
QPoint UnirAGrupo(T* elemento, TTurboGrupo*& campo, TTurboGrupo* g)
{
    campo = g;
    if (!g)
        return QPoint(0, 0);
    QPoint p;
    bool tomado = false;
    if constexpr (std::is_same_v<T, TTurbina>) {
        p = g->AsignarTurbina(elemento);
        tomado = g->ObtenerTurbina() == elemento;
    } else {
        p = g->AsignarCompresor(elemento);
        tomado = g->ObtenerCompresor() == elemento;
    }
    if (!tomado)
        campo = nullptr;
    return p;
}
