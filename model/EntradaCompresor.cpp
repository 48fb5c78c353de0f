/*
 * Ends a pipe at a compressor, with a pointer held on each side of the tie. Both constructors join
 * the compressor before they draw, because the warning badge depends on whether the join held. In
 * the stream the tie is the compressor's key, looked up among the elements already read.
 */
#include "model/EntradaCompresor.h"

#include "model/Compresor.h"
#include "model/Leidos.h"
#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/Stream.h"
#include "platform/Text.h"

using namespace platform;

namespace {
constexpr std::int32_t kVersionEntradaCompresor = 1;
} // namespace

TEntradaCompresor::TEntradaCompresor(TDesk* desk, std::int32_t x, std::int32_t y, TCompresor* compresor)
    : TNodoBase(desk, x, y, kTipo)
{
    MaxTubos = 1;
    UnirseACompresor(compresor);
    Recolocar();
}

TEntradaCompresor::TEntradaCompresor(TDesk* desk, Stream& stream, const std::vector<TObjeto*>& leidos,
                                     const TGestorReferenciasPCS* gestor)
    : TNodoBase(desk, stream, kTipo)
{
    MaxTubos = 1;
    try {
        const std::int32_t version = stream.ReadInt32();
        if (version != kVersionEntradaCompresor)
            throw Exception(LoadStr(6604));
        UnirseACompresor(EnlaceLeido<TCompresor>(leidos, gestor, stream.ReadInt32()));
    } catch (const Exception& e) {
        RaiseWithTrail(e, kNombreClase);
    }
    Recolocar();
}

TEntradaCompresor::~TEntradaCompresor()
{
    // The compressor lets go first, so that it does not keep a pointer to a destroyed inlet.
    if (compresor_)
        compresor_->QuitarEntrada(this);
    compresor_ = nullptr;
}

void TEntradaCompresor::UnirseACompresor(TCompresor* compresor)
{
    if (!compresor)
        return;
    compresor_ = compresor;
    // AsignarEntrada returns no result that is used here, so the outcome is read back: if the
    // compressor still names another inlet, this side drops its pointer too and the two sides
    // agree.
    compresor->AsignarEntrada(this);
    if (compresor->ObtenerEntrada() != this)
        compresor_ = nullptr;
}

void TEntradaCompresor::Recolocar()
{
    TNodoBase::Recolocar();
    if (!compresor_)
        DibujarIconoAviso();
}

void TEntradaCompresor::Guardar(Stream& stream)
{
    TNodoBase::Guardar(stream);
    stream.WriteInt32(kVersionEntradaCompresor);
    stream.WriteInt32(compresor_ ? compresor_->IdPersistente : 0);
}

std::int32_t TEntradaCompresor::ObtenerCodigoContorno()
{
    if (!compresor_)
        return 0;
    // The digits are joined, not added: compressor 3 gives 623 and compressor 12 gives 6212.
    return StrToInt("62" + IntToStr(compresor_->NumCompresor));
}

TObjeto* TEntradaCompresor::Portador() const { return compresor_; }

void TEntradaCompresor::ObjetosReferidos(std::vector<const TObjeto*>& referidos) const
{
    TNodoBase::ObjetosReferidos(referidos);
    if (compresor_)
        referidos.push_back(compresor_);
}
