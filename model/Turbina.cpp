#include "model/Turbina.h"
#include <tuple>
#include <utility>

#include <algorithm>

#include "model/Desk.h"
#include "model/DibujoEnlaces.h"
#include "model/GestorCambios.h"
#include "model/LecturaEscritura.h"
#include "model/Leidos.h"
#include "model/TurboGrupo.h"
#include "model/UnionADepositoBase.h"
#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/Stream.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"

using namespace platform;

namespace {
constexpr std::int32_t kVersionTurbina = 12;
constexpr std::int16_t kTipoEstator = 34;
constexpr std::int16_t kTipoRotor = 35;

template <class Campos, class Datos>
void CamposDatos(Campos&& c, Datos& d)
{
    c(d.DiametroRodete, d.ModoRendimiento, kRelleno, d.DiametroSalida, d.DiametroTuerca, d.DiametroEntrada,
      d.AnguloCritico, d.NumPuntosRack);
}

template <class Campos, class Res>
void CamposResMedios(Campos&& c, Res& r)
{
    c(r.Trabajo, r.Rendimiento, r.RelacionCinematica, r.GastoCorregido, r.RegimenCorregido, r.RelacionExpansion);
}

template <class Campos, class Res>
void CamposResInstant(Campos&& c, Res& r)
{
    c(r.Potencia, r.Rendimiento, r.RelacionCinematica, r.GastoCorregido, r.RegimenCorregido, r.RelacionExpansion);
}

// The data block of a version: 8 bytes up to version 7 (the wheel diameter and the efficiency
// method, at byte 5 up to version 6 and at byte 4 in version 7), 28 bytes in versions 8 and 9
// (without the initial rack position), 32 bytes since.
stGFDatosTurbina LeerDatos(Stream& stream, std::int32_t version)
{
    stGFDatosTurbina d;
    if (version <= 7) {
        const TBloqueBytes b(stream, 8);
        d = stGFDatosTurbina{};
        d.DiametroRodete = b.F(0);
        d.ModoRendimiento = b.U8(version == 7 ? 4 : 5);
        return d;
    }
    CamposDatos(TLectorCampos(stream), d);
    d.PosicionRackInicial = version >= 10 ? stream.ReadFloat() : 0.0f;
    return d;
}

// The type byte of versions 1 to 3: variable geometry, no longer available, is read as fixed
// geometry after a warning; in versions 2 and 3 the byte 2 stood for today's type 1.
std::uint8_t TipoAntiguo(std::uint8_t tipo, std::int32_t version)
{
    if (tipo == 0 || (version >= 2 && tipo == 2))
        return tipo == 0 ? 0 : 1;
    MessageBox(LoadStr(9103), LoadStr(405), MB_ICONWARNING | MB_TASKMODAL);
    return 0;
}

// The blocks of versions 1 to 3 that no longer mean anything: a counted list of 16-byte
// entries, 28 bytes, then eleven counted blocks of bytes.
void SaltarBloquesAntiguos(Stream& stream)
{
    const std::int32_t c = stream.ReadInt32();
    stream.CheckCount(c, 16);
    SaltarBytes(stream, static_cast<std::size_t>(c) * 16);
    SaltarBytes(stream, 28);
    for (int i = 0; i < 11; ++i) {
        const std::int32_t k = stream.ReadInt32();
        stream.CheckCount(k, 1);
        SaltarBytes(stream, static_cast<std::size_t>(k));
    }
}

// The results blocks of the older versions held power (work) and efficiency in their first
// two bytes.
template <class Res>
Res LeerResAntiguo(Stream& stream, std::size_t bytes)
{
    const TBloqueBytes b(stream, bytes);
    Res r{};
    r.Rendimiento = b.B(1);
    if constexpr (requires { r.Potencia; })
        r.Potencia = b.B(0);
    else
        r.Trabajo = b.B(0);
    return r;
}

std::size_t BytesResInstantAntiguo(std::int32_t version)
{
    switch (version) {
    case 1: case 2: return 7;
    case 3: return 5;
    case 4: case 5: return 2;
    default: return 6;
    }
}
} // namespace

TTurbina::TTurbina(TDesk* desk, TTurboGrupo* grupo, std::int32_t x, std::int32_t y, std::uint8_t tipo)
    : TDepositoVolCteBase(desk, x, y, kTipo), Tipo(tipo)
{
    VarDiametro.Vincular(false, &Datos.DiametroRodete, &NumId, nullptr, 3103, kNombreElemento, 3, 1000.0f);
    const QPoint p = UnirseAGrupo(grupo);
    NumTurbina = Desk->ObtenerOrdinalObjeto(this);
    if (x == 0 && y == 0)
        SetBounds(p.x(), p.y(), Width(), Height());
    Recolocar();
}

TTurbina::TTurbina(TDesk* desk, Stream& stream, TGestorReferenciasPCS* gestor, const std::vector<TObjeto*>& leidos)
    : TDepositoVolCteBase(desk, stream, kTipo)
{
    VarDiametro.Vincular(false, &Datos.DiametroRodete, &NumId, nullptr, 3103, kNombreElemento, 3, 1000.0f);
    CoefsAjusteRend.clear();
    try {
        LeerSeccion(stream, gestor, leidos);
    } catch (const Exception& e) {
        RaiseWithTrail(e, kNombreClase);
    }
    Recolocar();
}

TTurbina::~TTurbina()
{
    if (TurboGrupo)
        TurboGrupo->QuitarTurbina(this);
    TurboGrupo = nullptr;
}

void TTurbina::LeerSeccion(Stream& stream, TGestorReferenciasPCS* gestor, const std::vector<TObjeto*>& leidos)
{
    const std::int32_t version = stream.ReadInt32();
    if (version < 1 || version > kVersionTurbina)
        throw Exception(LoadStr(6604));
    const std::int32_t claveGrupo = stream.ReadInt32();
    NumTurbina = version >= 5 ? stream.ReadInt32() : Desk->ObtenerOrdinalObjeto(this);
    Tipo = stream.ReadUInt8();
    if (version <= 3)
        Tipo = TipoAntiguo(Tipo, version);
    Datos = LeerDatos(stream, version);
    RendFijo = LeerBloque<stRendTurbinaFija>(stream);
    const std::int32_t coeficientes = stream.ReadInt32();
    stream.CheckCount(coeficientes, sizeof(float));
    CoefsAjusteRend.resize(static_cast<std::size_t>(coeficientes));
    for (float& c : CoefsAjusteRend)
        c = stream.ReadFloat();
    if (version <= 3)
        SaltarBloquesAntiguos(stream);
    if (version >= 9)
        Mapa->Leer(stream);

    ObtenerResInstant = stream.ReadBool();
    if (version >= 7)
        CamposResInstant(TLectorCampos(stream), ResInstant);
    else
        ResInstant = LeerResAntiguo<stResInstantTurbina>(stream, BytesResInstantAntiguo(version));

    if (version >= 4) {
        ObtenerResMedios = stream.ReadBool();
        if (version >= 7)
            CamposResMedios(TLectorCampos(stream), ResMedios);
        else
            ResMedios = LeerResAntiguo<stResMediosTurbina>(stream, version == 6 ? 6 : 4);
    } else {
        // The old turbo group's record carried them; it fills these after the stream is read.
        TGestorCambios& cambios = Desk->Cambios();
        cambios.CambiosBool[2].AnadirDestino(&ResMedios.Trabajo);
        cambios.CambiosBool[2].AnadirIndicador(&ObtenerResMedios);
        cambios.CambiosBool[3].AnadirDestino(&ResMedios.Rendimiento);
        cambios.CambiosBool[3].AnadirIndicador(&ObtenerResMedios);
    }
    if (version >= 7) {
        SensoresDefinidos = stream.ReadBool();
        for (stSensor& s : Sensores.Sensor)
            s = LeerSensor(stream);
    }
    if (version == 9 || version == 10)
        controladores_.LeerClaveUnica(stream, gestor);
    else if (version >= 11)
        controladores_.Leer(stream, gestor);
    if (version >= 6)
        VarDiametro.LeerValores(stream);
    if (version >= 12)
        VarDiametro.LeerTexto(stream);
    UnirseAGrupo(EnlaceLeido<TTurboGrupo>(leidos, gestor, claveGrupo));
}

QPoint TTurbina::UnirseAGrupo(TTurboGrupo* g) { return UnirAGrupo(this, TurboGrupo, g); }

void TTurbina::AsignarTurboGrupo(TTurboGrupo* g)
{
    if (TurboGrupo)
        TurboGrupo->QuitarTurbina(this);
    UnirseAGrupo(g);
    Recolocar();
}

std::string TTurbina::ObtenerNombreTipo() { return ContarEstatores() < 2 ? "TURBINA" : "TURBINA_TWIN"; }

void TTurbina::Recolocar()
{
    TDepositoVolCteBase::Recolocar();
    if (ObtenerResMedios || ObtenerResInstant)
        DibujarIconoResultados();
    if (!TurboGrupo)
        DibujarIconoAviso();
    DibujarRotulo("T" + FormatFloat("0", NumTurbina));
    if (!controladores_.Vacia())
        DibujarIconoControlado();
}

void TTurbina::ObtenerTextoAyuda()
{
    TDepositoVolCteBase::ObtenerTextoAyuda();
    std::string texto = Hint() + "\n" + JoinNumber(LoadStr(9104), NumTurbina) + "\n";
    if (TurboGrupo)
        texto += JoinNumber(LoadStr(9105), Desk->ObtenerOrdinalObjeto(TurboGrupo));
    SetHint(texto);
}

void TTurbina::Guardar(Stream& stream)
{
    TDepositoVolCteBase::Guardar(stream);
    stream.WriteInt32(kVersionTurbina);
    stream.WriteInt32(TurboGrupo ? TurboGrupo->IdPersistente : 0);
    stream.WriteInt32(NumTurbina);
    stream.WriteUInt8(Tipo);
    CamposDatos(TEscritorCampos(stream), Datos);
    stream.WriteFloat(Datos.PosicionRackInicial);
    EscribirBloque(stream, RendFijo);
    stream.WriteInt32(static_cast<std::int32_t>(CoefsAjusteRend.size()));
    for (float c : CoefsAjusteRend)
        stream.WriteFloat(c);
    Mapa->Escribir(stream);
    stream.WriteBool(ObtenerResInstant);
    CamposResInstant(TEscritorCampos(stream), ResInstant);
    stream.WriteBool(ObtenerResMedios);
    CamposResMedios(TEscritorCampos(stream), ResMedios);
    stream.WriteBool(SensoresDefinidos);
    for (const stSensor& s : Sensores.Sensor)
        EscribirSensor(stream, s);
    controladores_.Guardar(stream);
    VarDiametro.GuardarValores(stream);
    VarDiametro.GuardarTexto(stream);
}

void TTurbina::ObtenerVariablesParametricas(std::vector<stVarEstParametricoBase*>& variables)
{
    TDepositoVolCteBase::ObtenerVariablesParametricas(variables);
    variables.push_back(&VarDiametro);
}

bool TTurbina::EsUnionPermitida(TUnionADepositoBase* u)
{
    if (!u)
        return false;
    if (u->ObtenerDepositoPrincipal() == this)
        return true;
    return u->TipoObjeto == kTipoEstator || u->TipoObjeto == kTipoRotor;
}

std::int32_t TTurbina::ContarEstatores() const { return ContarUnionesTipo(kTipoEstator); }
std::int32_t TTurbina::ContarRotores() const { return ContarUnionesTipo(kTipoRotor); }

void TTurbina::DibujarEnlaceTurboGrupo()
{
    if (TurboGrupo)
        DibujarEnlaceGrupo(*this, *TurboGrupo);
}

std::string TTurbina::ObtenerNombreVariableControlada(std::uint8_t variable)
{
    return variable == kVariableRack ? LoadStr(3156) : "0";
}

void TTurbina::ObjetosReferidos(std::vector<const TObjeto*>& referidos) const
{
    TDepositoVolCteBase::ObjetosReferidos(referidos);
    controladores_.AnadirPuertos(referidos);
    if (TurboGrupo)
        referidos.push_back(TurboGrupo);
}

void TTurbina::Redibujar(TPasoRedibujo paso)
{
    if (paso == TPasoRedibujo::EnlacesTurbinas)
        DibujarEnlaceTurboGrupo();
}

void TTurbina::AnadirTextosControlados(const TObjeto* salida, std::vector<stParTextos>& textos) const
{
    AnadirTextosEnlaces(salida, LoadStr(13056) + IntToStr(NumTurbina), textos);
}

// Its own data, then what it shares with the plenums; the map's sizes belong to a map turbine.
stFilasLimitadas TTurbina::FilasLimitadas()
{
    using namespace magnitud;
    stFilasLimitadas f = TDepositoVolCteBase::FilasLimitadas();
    std::vector<stFilaLimitada> deposito = std::move(f.Filas);
    std::vector<stFilaLibre> libres = std::move(f.Libres);
    f = {13499, NumTurbina};
    f.Fila(3103, Datos.DiametroRodete, kDiametro, 1000.0L);
    // A map turbine's wheel has an outlet and an inlet of a size; a nut may be left out.
    for (auto [etiqueta, campo, rango] : {std::tuple{3122, &Datos.DiametroSalida, kDiametro},
                                          std::tuple{3123, &Datos.DiametroTuerca, kMedidaOpcional},
                                          std::tuple{3124, &Datos.DiametroEntrada, kDiametro}})
        f.Fila(etiqueta, *campo, rango, 1000.0L).Si(3101, Tipo, {2});
    f.Fila(3139, Datos.NumPuntosRack, RangoEntre(0, kMaxPosicionesRack)).Si(3101, Tipo, {2});
    f.Libre(3125, Datos.AnguloCritico, "an angle of the blades, either way from their reference");
    stFilaLibre& ajuste = f.Libre(2504, "a fitted coefficient, whose fit gives its sign");
    for (float& c : CoefsAjusteRend)
        ajuste.Campos.push_back(&c);
    // The fixed-blade efficiency curve counts for a fixed-geometry turbine whose efficiency is a
    // real curve: it peaks at one blade speed ratio and ends at a larger one, both above 0 (a
    // curve over blade speed ratios of 0 has no span), and its peak efficiency lies above 0 and
    // at most 1 (a curve that peaks at no efficiency gives the turbine no work to use).
    for (auto [etiqueta, campo, rango] : {std::tuple{1201, &RendFijo.RelacionCinematicaRendMax, kPositiva},
                                          std::tuple{1202, &RendFijo.RelacionCinematicaMax, kPositiva},
                                          std::tuple{1203, &RendFijo.RendimientoMax, kRendimientoDivisor}})
        f.Fila(etiqueta, *campo, rango).Si(3101, Tipo, {0}).Si(3105, Datos.ModoRendimiento, {1});
    f.Relacion(1202, TOrdenFilas::Mayor, 1.0L, 1201, kMensajeCurvaRendFijo);
    // A rack position is a share of the rack's travel, from one stop (0) to the other (100): the
    // one the turbine starts at and each of its map's, which are whole numbers. The map's blades'
    // angle lies either way; its points' speeds and mass flows are never negative, expansion
    // ratios (the inlet's pressure over the outlet's) at least 1, efficiencies within 0 and 1.
    // Each row and column is filled before the next is added.
    f.Fila(3150, Datos.PosicionRackInicial, kPosicionRack).Si(3101, Tipo, {2});
    stFilaLimitada& rack = f.FilaDeVarios(3133, kPosicionRack).Si(3101, Tipo, {2});
    for (const std::unique_ptr<TCurvaRegTurbina>& c : Mapa->Curvas)
        rack.Campos.push_back(&c->PosicionRack);
    stFilaLibre& angulos = f.Libre(3134, "an angle of the blades, either way from their reference");
    for (const std::unique_ptr<TCurvaRegTurbina>& c : Mapa->Curvas)
        angulos.Campos.push_back(&c->Angulo);
    for (auto [etiqueta, campo, rango] : {std::tuple{3135, &stPtoLinRendTurbina::Regimen, kNoNegativa},
                                          std::tuple{3136, &stPtoLinRendTurbina::RelExpansion,
                                                     kRelacionExpansionMapa},
                                          std::tuple{3137, &stPtoLinRendTurbina::Gasto, kNoNegativa},
                                          std::tuple{3138, &stPtoLinRendTurbina::Rendimiento, kRendimiento}}) {
        stFilaLimitada& columna = f.Columna(etiqueta, rango).Si(3101, Tipo, {2});
        for (const std::unique_ptr<TCurvaRegTurbina>& c : Mapa->Curvas)
            for (stPtoLinRendTurbina& p : c->Puntos)
                columna.Campos.push_back(&(p.*campo));
    }
    f.Filas.insert(f.Filas.end(), deposito.begin(), deposito.end());
    f.Libres.insert(f.Libres.end(), libres.begin(), libres.end());
    // Its geometry and how its efficiency is had (for a fixed one); a map turbine's controller
    // links drive its rack.
    f.Eleccion(3101, Tipo, {0, 1, 2});
    f.Eleccion(3105, Datos.ModoRendimiento, {0, 1, 2}).Si(3101, Tipo, {0});
    FilaVariablesControladas(f, {kVariableRack}).Si(3101, Tipo, {2});
    return f;
}
