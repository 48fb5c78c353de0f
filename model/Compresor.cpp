#include "model/Compresor.h"
#include <utility>

#include "model/Avisos.h"
#include "model/DepositoBase.h"
#include "model/Desk.h"
#include "model/DibujoEnlaces.h"
#include "model/EntradaCompresor.h"
#include "model/GestorCambios.h"
#include "model/LecturaEscritura.h"
#include "model/Leidos.h"
#include "model/TurboGrupo.h"
#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/Stream.h"
#include "platform/Text.h"

using namespace platform;

namespace {
constexpr std::int32_t kVersionCompresor = 8;

template <class Campos, class C>
void CamposRueda(Campos&& c, C& d)
{
    c(d.IdTuboRotor, d.IdTuboEstator, d.RadioPunta, d.RadioCubo, d.RadioRodete, d.LongitudCaracteristica);
}

template <std::size_t N>
void LeerFlags(Stream& stream, std::array<bool, N>& flags, std::size_t n)
{
    flags = {};
    for (std::size_t i = 0; i < n; ++i)
        flags[i] = stream.ReadBool();
}

template <std::size_t N>
void EscribirFlags(Stream& stream, const std::array<bool, N>& flags)
{
    for (bool f : flags)
        stream.WriteBool(f);
}
} // namespace

TCompresor::TCompresor(TDesk* desk, std::int32_t x, std::int32_t y, TTurboGrupo* grupo)
    : TNodoBase(desk, x, y, kTipo)
{
    MaxTubos = 2;
    const QPoint p = UnirseAGrupo(grupo);
    NumCompresor = Desk->ObtenerOrdinalObjeto(this);
    if (x == 0 && y == 0)
        SetBounds(p.x(), p.y(), Width(), Height());
    Recolocar();
}

TCompresor::TCompresor(TDesk* desk, Stream& stream, const std::vector<TObjeto*>& leidos,
                       const TGestorReferenciasPCS* gestor)
    : TNodoBase(desk, stream, kTipo)
{
    MaxTubos = 2;
    try {
        LeerSeccion(stream, leidos, gestor);
    } catch (const Exception& e) {
        RaiseWithTrail(e, kNombreClase);
    }
    AjustarCapacidad();
    Recolocar();
}

TCompresor::~TCompresor()
{
    desmontando_ = true;
    delete Entrada;  // its destructor lets this compressor go
    Entrada = nullptr;
    CambiarDeposito(Deposito1, nullptr);
    CambiarDeposito(Deposito2, nullptr);
    if (TurboGrupo)
        TurboGrupo->QuitarCompresor(this);
    TurboGrupo = nullptr;
}

void TCompresor::LeerSeccion(Stream& stream, const std::vector<TObjeto*>& leidos, const TGestorReferenciasPCS* gestor)
{
    const std::int32_t version = stream.ReadInt32();
    if (version < 1 || version > kVersionCompresor)
        throw Exception(LoadStr(6604));
    const std::int32_t claveGrupo = stream.ReadInt32();
    NumCompresor = version >= 3 ? stream.ReadInt32() : Desk->ObtenerOrdinalObjeto(this);
    TGestorCambios& cambios = Desk->Cambios();
    if (version == 1) {
        // The shaft's initial speed and inertia, which the turbo group holds today.
        cambios.CambioReal1.AnadirValor(stream.ReadFloat());
        cambios.CambioReal2.AnadirValor(stream.ReadFloat());
    }
    std::int32_t claveDeposito1 = 0, claveDeposito2 = 0;
    if (version >= 4) {
        claveDeposito1 = stream.ReadInt32();
        claveDeposito2 = stream.ReadInt32();
    }
    if (version >= 5)
        CamposRueda(TLectorCampos(stream), *this);
    LeerMapas(stream, version);

    ResInstantPedidos = stream.ReadBool();
    if (version == 1) {
        const TBloqueBytes b(stream, 3);
        ResInstant[0] = b.B(0);
        ResInstant[1] = b.B(1);
        // The group's instantaneous-results request.
        cambios.CambioBool.AnadirValor(b.B(2));
    }
    LeerFlags(stream, ResInstant, version >= 7 ? 7 : version == 6 ? 6 : 4);
    if (version == 1) {
        // The old turbo group's record carries them; they are applied after the stream is read,
        // over what the next fields hold.
        cambios.CambiosBool[0].AnadirDestino(&ResMedios[0]);
        cambios.CambiosBool[0].AnadirIndicador(&ResMediosPedidos);
        cambios.CambiosBool[1].AnadirDestino(&ResMedios[1]);
        cambios.CambiosBool[1].AnadirIndicador(&ResMediosPedidos);
    }
    ResMediosPedidos = stream.ReadBool();
    LeerFlags(stream, ResMedios, version >= 6 ? 6 : 4);

    // Every link is found (or refused) before the compressor joins anything.
    TTurboGrupo* grupo = EnlaceLeido<TTurboGrupo>(leidos, gestor, claveGrupo);
    TDepositoBase* deposito1 = EnlaceLeido<TDepositoBase>(leidos, gestor, claveDeposito1);
    TDepositoBase* deposito2 = EnlaceLeido<TDepositoBase>(leidos, gestor, claveDeposito2);
    UnirseAGrupo(grupo);
    if (deposito1)
        CambiarDeposito(Deposito1, deposito1);
    if (deposito2)
        CambiarDeposito(Deposito2, deposito2);
}

// The map in use: the table form when TipoMapa is 1 (from version 8 on), else the curve form.
void TCompresor::LeerMapas(Stream& stream, std::int32_t version)
{
    TipoMapa = version >= 8 ? stream.ReadInt32() : 0;
    if (TipoMapa == 1)
        MapaTabla->Leer(stream);
    else
        Mapa->Leer(stream);
}

void TCompresor::EscribirMapas(Stream& stream) const
{
    stream.WriteInt32(TipoMapa);
    if (TipoMapa == 1) {
        MapaTabla->Escribir(stream);
        return;
    }
    // A curve map that would not read back is refused, named as the user knows the compressor.
    try {
        Mapa->Escribir(stream);
    } catch (const EWriteError& e) {
        throw EWriteError(JoinNumber(LoadStr(13520), NumCompresor, ": ") + e.Message());
    }
}

float TCompresor::InterpolarMapaARegimen() const
{
    return TurboGrupo ? Mapa->InterpolarRelCompresionBombeo(TurboGrupo->RegimenInicial) : 0.0f;
}

QPoint TCompresor::UnirseAGrupo(TTurboGrupo* g) { return UnirAGrupo(this, TurboGrupo, g); }

void TCompresor::AsignarTurboGrupo(TTurboGrupo* g)
{
    if (g == TurboGrupo)
        return;
    if (TurboGrupo)
        TurboGrupo->QuitarCompresor(this);
    UnirseAGrupo(g);
    Recolocar();
}

void TCompresor::CambiarDeposito(TDepositoBase*& lado, TDepositoBase* deposito)
{
    TDepositoBase* anterior = lado;
    lado = deposito;
    if (anterior) {
        anterior->RetirarCompresor(this);
        // The volume's one link is cleared only when it names this compressor, and this one no
        // longer names the volume on its other side.
        if (anterior->Compresor == this && Deposito1 != anterior && Deposito2 != anterior)
            anterior->AsignarCompresor(nullptr);
    }
    if (deposito) {
        deposito->AsignarCompresor(this);
        deposito->AnotarCompresor(this);
    }
    AjustarCapacidad();
}

void TCompresor::AjustarCapacidad() { MaxTubos = Deposito2 ? 0 : Deposito1 ? 1 : 2; }

void TCompresor::AsignarDeposito1(TDepositoBase* deposito)
{
    CambiarDeposito(Deposito1, deposito);
    Recolocar();
}

void TCompresor::AsignarDeposito2(TDepositoBase* deposito)
{
    CambiarDeposito(Deposito2, deposito);
    Recolocar();
}

void TCompresor::OlvidarDeposito(TDepositoBase* deposito)
{
    if (!deposito)
        return;
    if (Deposito1 == deposito)
        CambiarDeposito(Deposito1, nullptr);
    if (Deposito2 == deposito)
        CambiarDeposito(Deposito2, nullptr);
    Recolocar();
}

void TCompresor::AsignarEntrada(TEntradaCompresor* entrada)
{
    if (Entrada) {
        MostrarError(7404);
        return;
    }
    if (entrada)
        Entrada = entrada;
    Recolocar();
}

void TCompresor::QuitarEntrada(TEntradaCompresor* entrada)
{
    if (entrada && entrada == Entrada)
        Entrada = nullptr;
    else
        MostrarError(7405);
    Recolocar();
}

void TCompresor::Recolocar()
{
    if (desmontando_)
        return;
    TNodoBase::Recolocar();
    if (!TurboGrupo)
        DibujarIconoAviso();
    if (ResInstantPedidos || ResMediosPedidos)
        DibujarIconoResultados();
    if (Entrada)
        Entrada->SetBounds(Left() - Entrada->Width(), Top(), Entrada->Width(), Entrada->Height());
    if (Deposito1) {
        DibujarLineaGris(*this, *Deposito1);
        DibujarFlechaDesde(*this, *Deposito1);
    }
    if (Deposito2)
        DibujarLineaGris(*this, *Deposito2);
    DibujarRotulo("C" + FormatFloat("0", NumCompresor));
}

void TCompresor::ObtenerTextoAyuda()
{
    std::string texto = JoinNumber(LoadStr(7408), NumCompresor) + "\n";
    if (TurboGrupo)
        texto += JoinNumber(LoadStr(9105), Desk->ObtenerOrdinalObjeto(TurboGrupo));
    SetHint(texto);
}

void TCompresor::Guardar(Stream& stream)
{
    TNodoBase::Guardar(stream);
    stream.WriteInt32(kVersionCompresor);
    stream.WriteInt32(TurboGrupo ? TurboGrupo->IdPersistente : 0);
    stream.WriteInt32(NumCompresor);
    stream.WriteInt32(Deposito1 ? Deposito1->IdPersistente : 0);
    stream.WriteInt32(Deposito2 ? Deposito2->IdPersistente : 0);
    CamposRueda(TEscritorCampos(stream), *this);
    EscribirMapas(stream);
    stream.WriteBool(ResInstantPedidos);
    EscribirFlags(stream, ResInstant);
    stream.WriteBool(ResMediosPedidos);
    EscribirFlags(stream, ResMedios);
}

std::int32_t TCompresor::ObtenerCodigoContorno() { return StrToInt("4" + IntToStr(NumCompresor)); }

void TCompresor::DibujarEnlaceTurboGrupo()
{
    if (TurboGrupo)
        DibujarEnlaceGrupo(*this, *TurboGrupo);
}

void TCompresor::Redibujar(TPasoRedibujo paso)
{
    if (paso == TPasoRedibujo::Compresores)
        Recolocar();
    else if (paso == TPasoRedibujo::EnlacesCompresores)
        DibujarEnlaceTurboGrupo();
}

void TCompresor::ObjetosReferidos(std::vector<const TObjeto*>& referidos) const
{
    TNodoBase::ObjetosReferidos(referidos);
    for (const TObjeto* o : {static_cast<const TObjeto*>(TurboGrupo), static_cast<const TObjeto*>(Entrada),
                             static_cast<const TObjeto*>(Deposito1), static_cast<const TObjeto*>(Deposito2)})
        if (o)
            referidos.push_back(o);
}

void TCompresor::SeguirIdRenovado(TClaseIdEnlace clase, std::int32_t anterior, std::int32_t nuevo)
{
    if (clase != TClaseIdEnlace::Tubo)
        return;
    if (IdTuboRotor == anterior)
        IdTuboRotor = nuevo;
    if (IdTuboEstator == anterior)
        IdTuboEstator = nuevo;
}

bool TCompresor::EntreRotorYEstator() const { return !Entrada && !Deposito1 && !Deposito2 && ContarTubos() == 2; }

// The rotor and stator sizes, used by a compressor between a rotor pipe and a stator pipe; the
// case file writes them with six decimals.
stFilasLimitadas TCompresor::FilasLimitadas()
{
    stFilasLimitadas f{13520, NumCompresor};
    const stRangoValido medida = EscritoComo(magnitud::kMedidaOpcional, TEscritura::Decimales);
    for (auto [etiqueta, campo] : {std::pair{12103, &RadioPunta}, std::pair{12104, &RadioCubo},
                                   std::pair{12105, &RadioRodete}, std::pair{12106, &LongitudCaracteristica}})
        f.Fila(etiqueta, *campo, medida).SoloSi(EntreRotorYEstator());
    AnadirFilasMapa(f);
    return f;
}

// The map editor's rows. The reference state is the one of the form in use, which the case file
// writes; the curve form's speed and mass-flow grid counts while that form is used: its speed
// lines lie above 0 and its mass flows reach above 0 (as the map needs them to have its lines,
// TMapaCompresor::EsValido), each lowest not above its highest. The measured values of both
// forms are never negative, and a compression ratio is at least 1 (0 is a point not measured);
// an efficiency point's mass flow lies above 0 (a pair of mass flow 0 is dropped as padding
// where the map is read back); an efficiency, which the compressor's work is divided by, lies
// above 0 and at most 1. The map files' readers take the same ranges.
void TCompresor::AnadirFilasMapa(stFilasLimitadas& f)
{
    using namespace magnitud;
    TMapaCompresor& m = *Mapa;
    TMapaCompresorTabla& t = *MapaTabla;
    const bool curvas = TipoMapa == 0;
    f.Fila(13204, curvas ? m.PresionReferencia : t.PresionReferencia, kPresionAbsoluta);
    f.Fila(13205, curvas ? m.TemperaturaReferencia : t.TemperaturaReferencia, kTemperaturaC);
    f.Fila(13206, m.RegimenMinimo, kPositiva).Si(13244, TipoMapa, {0});
    f.Fila(13207, m.RegimenMaximo, kPositiva).Si(13244, TipoMapa, {0});
    f.Relacion(13206, TOrdenFilas::MenorOIgual, 1.0L, 13207, 30803);
    f.Fila(13208, m.SaltoRegimen, kPaso).Si(13244, TipoMapa, {0});
    f.Fila(13209, m.GastoMinimo, kNoNegativa, 1000.0L).Si(13244, TipoMapa, {0});
    f.Fila(13210, m.GastoMaximo, kPositiva, 1000.0L).Si(13244, TipoMapa, {0});
    f.Relacion(13209, TOrdenFilas::MenorOIgual, 1.0L, 13210, 30960);
    f.Fila(13211, m.IntervaloGasto, kPaso, 1000.0L).Si(13244, TipoMapa, {0});
    // Each row is filled before the next is added: adding a row may move the others.
    const auto deCurvas = [&m](stFilaLimitada& fila, const auto& campos) {
        for (const std::unique_ptr<TCurvaRegCompresor>& l : m.Curvas)
            campos(*l, fila.Campos);
    };
    using F = stFilaMapaCompresorTabla;
    const auto deFilas = [&t](stFilaLimitada& fila, float F::*campo) {
        for (F& r : t.Filas)
            fila.Campos.push_back(&(r.*campo));
    };
    deCurvas(f.FilaDeVarios(13220, kNoNegativa, 1000.0L),
             [](TCurvaRegCompresor& l, auto& c) { c.push_back(&l.GastoBombeo); });
    deCurvas(f.FilaDeVarios(13221, kRelacionCompresionMapa),
             [](TCurvaRegCompresor& l, auto& c) { c.push_back(&l.RelCompresionBombeo); });
    deCurvas(f.FilaDeVarios(13222, kNoNegativa, 1000.0L),
             [](TCurvaRegCompresor& l, auto& c) { c.push_back(&l.GastoRc1); });
    deCurvas(f.Columna(13223, kGastoPuntoRendimiento, 1000.0L), [](TCurvaRegCompresor& l, auto& c) {
        for (stPtoLinRendCompresor& p : l.PuntosRendimiento)
            c.push_back(&p.Gasto);
    });
    stFilaLimitada& relaciones = f.Columna(13224, kRelacionCompresionMapa);
    deCurvas(relaciones, [](TCurvaRegCompresor& l, auto& c) {
        for (stPtoMapaCompresor& p : l.Puntos)
            c.push_back(&p.RelCompresion);
    });
    deFilas(relaciones, &F::RelCompresion);
    stFilaLimitada& rendimientos = f.Columna(13225, kRendimientoDivisor);
    deCurvas(rendimientos, [](TCurvaRegCompresor& l, auto& c) {
        for (stPtoLinRendCompresor& p : l.PuntosRendimiento)
            c.push_back(&p.Rendimiento);
    });
    deFilas(rendimientos, &F::Rendimiento);
    deFilas(f.Columna(13249, kVelocidadGiro), &F::Regimen);
    deFilas(f.Columna(13250, kNoNegativa), &F::Gasto);
    // The compression ratios of a map picture's axis, which only the editor keeps.
    f.FilaDeVarios(13231, kNoNegativa).EnDialogo();
    f.FilaDeVarios(13232, kNoNegativa).EnDialogo();
}
