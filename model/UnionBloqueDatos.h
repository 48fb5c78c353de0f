#pragma once
// TUnionBloqueDatos: the level shared by the connection kinds whose own record is a version
// number (always 1) and one fixed block of 4-byte fields, the kind's data. The block is also
// what CopiarDatos copies, with the data-type id, from a connection of the same class.
#include <cstdint>
#include <vector>

#include "model/LecturaEscritura.h"
#include "model/UnionADepositoBase.h"
#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/Stream.h"

template <class Clase, class TDatos>
class TUnionBloqueDatos : public TUnionADepositoBase {
public:
    static constexpr std::int32_t kVersionBloque = 1;

    TDatos Datos{};

    void Guardar(platform::Stream& stream) override
    {
        TUnionADepositoBase::Guardar(stream);
        stream.WriteInt32(kVersionBloque);
        EscribirBloque(stream, Datos);
    }

    void CopiarDatos(TObjeto* objeto) override
    {
        auto* otra = dynamic_cast<Clase*>(objeto);
        if (!otra || otra == this)
            return;
        IdTipo = otra->IdTipo;
        Datos = otra->Datos;
    }

protected:
    TUnionBloqueDatos(TDesk* desk, std::int32_t orden, std::uint8_t ubicacion, std::uint8_t lado,
                      TDepositoBase* secundario, TDepositoBase* principal)
        : TUnionADepositoBase(desk, orden, ubicacion, lado, secundario, principal, Clase::kTipo)
    {
    }

    // Any version other than 1 is refused ("Incorrect version") with the class's trail.
    TUnionBloqueDatos(TDesk* desk, platform::Stream& stream, const std::vector<TObjeto*>& leidos,
                      const TGestorReferenciasPCS* gestor)
        : TUnionADepositoBase(desk, stream, leidos, Clase::kTipo, gestor)
    {
        try {
            if (stream.ReadInt32() != kVersionBloque)
                throw platform::Exception(platform::LoadStr(6604));
            Datos = LeerBloque<TDatos>(stream);
        } catch (const platform::Exception& e) {
            platform::RaiseWithTrail(e, Clase::kNombreClase);
        }
    }
};
