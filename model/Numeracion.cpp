// Each family's step of the numbering walk (TNumerador): nodes, pipes, connections to
// volumes, plenums, cylinders and the engine that starts the walk.
#include "model/Cilindro.h"
#include "model/Compresor.h"
#include "model/EntradaCompresor.h"
#include "model/DepositoVolCte.h"
#include "model/DepositoVolVariable.h"
#include "model/Motor.h"
#include "model/NodoBase.h"
#include "model/Numerador.h"
#include "model/TiposObjeto.h"
#include "model/Tubo.h"
#include "model/UnionADepositoBase.h"

namespace {
constexpr std::int8_t kConductoIndefinido = 0;
constexpr std::int8_t kConductoAdmision = 1;

// Pass 1 numbers every pipe but intake pipes; pass 2 intake pipes and undefined ones.
bool TuboDeLaPasada(const TTubo* tubo, bool primeraPasada)
{
    const std::int8_t tipo = tubo->DatosGenerales.TipoConducto;
    return primeraPasada ? tipo != kConductoAdmision : tipo == kConductoAdmision || tipo == kConductoIndefinido;
}

// Steps shared by the plenum families: the volume's number, then its connections queued.
void NumerarDeposito(TDepositoBase& deposito, TNumerador& numerador)
{
    deposito.AsignarNumero(numerador.SiguienteNumeroDeposito());
    bool cedido = false;
    for (TUnionADepositoBase* u : deposito.Uniones()) {
        if (u->NumId != 0)
            continue;
        // A plenum reached first through an intake pipe is numbered from the intake side.
        if (u->ContarTubos() > 0 && numerador.PrimeraPasada &&
            u->ObtenerTubo(0)->DatosGenerales.TipoConducto == kConductoAdmision) {
            deposito.NumId = 0;
            deposito.Recolocar();
            cedido = true;
        } else {
            numerador.AnadirNodo(u);
        }
    }
    // The number given up goes back to the counter, so plenum numbers keep no gaps (the
    // case check refuses a case whose plenum numbers skip one).
    if (cedido)
        numerador.DevolverNumeroDeposito();
    for (TUnionADepositoBase* u : deposito.UnionesSecundarias())
        if (u->NumId == 0)
            numerador.AnadirNodo(u);
}
} // namespace

void TNodoBase::Numerar(TNumerador& numerador)
{
    if ((TipoObjeto == CodigoTipo::Ramificacion || TipoObjeto == CodigoTipo::ExtremoRemanso) && !numerador.Drenando) {
        numerador.AnadirNodo(this);
        return;
    }
    if (NumId == 0) {
        NumId = numerador.SiguienteNumeroNodo();
        Recolocar();
    }
    numerador.Drenando = false;
    // Numbering a pipe walks on through its nodes, which may change this node's pipe list.
    const std::vector<TTubo*> tubos = Tubos();
    for (TTubo* tubo : tubos)
        if (tubo->NumId == 0 && TuboDeLaPasada(tubo, numerador.PrimeraPasada))
            tubo->Numerar(numerador);
}

void TTubo::Numerar(TNumerador& numerador)
{
    NumId = numerador.SiguienteNumeroTubo();
    Recolocar();
    NodoIzquierdo->Numerar(numerador);
    NodoDerecho->Numerar(numerador);
}

void TUnionADepositoBase::Numerar(TNumerador& numerador)
{
    TNodoBase::Numerar(numerador);
    if (depositoPrincipal_ && depositoPrincipal_->NumId == 0)
        depositoPrincipal_->Numerar(numerador);
    if (depositoSecundario_ && depositoSecundario_->NumId == 0)
        depositoSecundario_->Numerar(numerador);
}

void TDepositoVolCteBase::Numerar(TNumerador& numerador)
{
    NumerarDeposito(*this, numerador);
    if (Compresor && Compresor->NumId == 0)
        numerador.AnadirNodo(Compresor);
}

void TCompresor::Numerar(TNumerador& numerador)
{
    TNodoBase::Numerar(numerador);
    if (Entrada)
        numerador.AnadirNodo(Entrada);
}

void TDepositoVolVariable::Numerar(TNumerador& numerador) { NumerarDeposito(*this, numerador); }

void TCilindro::Numerar(TNumerador& numerador)
{
    if (NumId == 0)
        AsignarNumero(numerador.SiguienteNumeroCilindro());
    const std::uint8_t ubicacion =
        numerador.PrimeraPasada ? TUnionADepositoBase::kUbicacionEscape : TUnionADepositoBase::kUbicacionAdmision;
    // The walk may relay the list out; go over the connections as they were.
    const std::vector<TUnionADepositoBase*> uniones = Uniones();
    for (TUnionADepositoBase* u : uniones)
        if (u->Ubicacion == ubicacion)
            u->Numerar(numerador);
}

void TMotor::NumerarCilindros(TNumerador& numerador)
{
    for (TCilindro* cilindro : Cilindros())
        cilindro->Numerar(numerador);
}
