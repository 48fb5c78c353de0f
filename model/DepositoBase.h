#pragma once
// TDepositoBase: the base of every volume of the network (plenums, turbines, venturis,
// directional unions, cylinders). A volume is a square symbol whose height grows about its
// centre to make room for its connections, which sit outside its left and right borders,
// stacked from the top in the order of the volume's connection list. The volume keeps that
// list, the connections for which it is the secondary volume, the compressor linked to it,
// its sensors and its space-time results request.
//
// Construction: the first level that gives CrearMenuContextual (each family) calls
// FinalizarConstruccion() first thing in each of its constructors; the most-derived
// constructor calls Recolocar() at its end.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "model/Objeto.h"
#include "model/DatosSensor.h"

class TUnionADepositoBase;
class TCompresor;
class TNumerador;

// One sensor of a volume; stored as 12 bytes: Activado, 3 padding bytes, Ganancia,
// ConstanteTiempo.
using stSensorDepositoBase = stSensor;

// The volume's sensors in order: pressure, temperature, then the mass fractions of N2, O2,
// CO2, H2O, HC, soot, NOx, CO, fresh air, burnt gas, EGR and fuel.
struct stSensoresDepositoBase {
    static constexpr int kNumSensores = 14;
    std::array<stSensorDepositoBase, kNumSensores> Sensor{};
};

class TDepositoBase;

// The new-connection constructor of a connection kind as a volume calls it: (desk, sort key,
// location, side, secondary volume, main volume).
using FabricaUnionADeposito = TUnionADepositoBase* (*)(TDesk* desk, std::int32_t orden, std::uint8_t ubicacion,
                                                       std::uint8_t lado, TDepositoBase* secundario,
                                                       TDepositoBase* principal);
// Lets CrearUnionADeposito build a connection kind. Only the kinds a volume may create on
// itself are taken (3, 20, 28 to 35, 38); any other code is refused (false).
bool RegistrarUnionADeposito(std::int16_t tipo, FabricaUnionADeposito fabrica);
// Whether a volume can create connections of this type code (its class is registered).
bool ExisteUnionADeposito(std::int16_t tipo);

class TDepositoBase : public TObjeto {
public:
    static constexpr int kNombreClase = 8700;

    // A new volume of type code tipo centred at (x, y), without connections.
    TDepositoBase(TDesk* desk, std::int32_t x, std::int32_t y, std::int16_t tipo);
    // A volume read from the project stream (element section, then this level's section).
    // Its connections and compressor attach themselves as they are read.
    TDepositoBase(TDesk* desk, platform::Stream& stream, std::int16_t tipo);
    // Leaves the connections (5 pixels off the border, unattached) and the compressor on the
    // desk, and makes the other elements drop their references to the volume.
    ~TDepositoBase() override;

    TCompresor* Compresor = nullptr;
    bool SensoresDefinidos = false;
    stSensoresDepositoBase Sensores{};
    bool ObtenerResET = false;

    // The sensors the element's sensor dialog edits: these, unless the kind has its own.
    virtual std::span<stSensor> SensoresPropios() { return Sensores.Sensor; }

    // Width = Height = 60 at zoom 100.
    void CalcularTamano() override;
    // Grows the height for the connections (about the centre, always even), draws frame,
    // connections' places, number, results badge and selection. Families add their badges.
    void Recolocar() override;
    // The element's number; the connections between two volumes that show it are redrawn.
    bool AsignarNumero(std::int32_t numero) override;
    void Guardar(platform::Stream& stream) override;
    void ObjetosReferidos(std::vector<const TObjeto*>& referidos) const override;

    // Attaches a connection to this volume as its main volume, in the list after every
    // connection with an equal or smaller OrdenEnDeposito, and lays the volume out again.
    // Nothing when the connection's main volume already is this one. Families that fix the
    // location or side override it and then call this.
    virtual void AgregarUnion(TUnionADepositoBase* unionDeposito);
    // Makes this volume the connection's secondary volume.
    virtual void AgregarUnionSecundaria(TUnionADepositoBase* unionDeposito);
    // Whether the connection may be dropped on this volume: false for nullptr, true for one of
    // the volume's own connections, otherwise by the connection's type code.
    virtual bool EsUnionPermitida(TUnionADepositoBase* unionDeposito) = 0;
    // The volume's step of the numbering walk, by family.
    virtual void Numerar(TNumerador& numerador) = 0;

    // Creates a connection of type code tipo on this volume (sort key 9999, given side and
    // location); an unknown code, or one whose class has not joined yet, reports message 7501
    // and gives nullptr. The new connection is drawn and laid out.
    TUnionADepositoBase* CrearUnionADeposito(std::int16_t tipo, std::uint8_t lado, std::uint8_t ubicacion);
    // Remove a connection from the list of main / secondary connections and relayout; one
    // that is not there reports message 7502.
    void QuitarUnion(TUnionADepositoBase* unionDeposito);
    void QuitarUnionSecundaria(TUnionADepositoBase* unionDeposito);
    // The drop of one of the volume's own connections at (x, y) of the volume's picture:
    // changes its side when dropped beyond the middle and its place in the list by the
    // heights of the other connections' centres. Returns whether anything changed (then the
    // volume is relaid out). A connection not in the list: message 7502 and false.
    bool MoverUnion(TUnionADepositoBase* unionDeposito, std::int32_t x, std::int32_t y);
    // Places every connection on the border, in list order.
    void ColocarUniones();
    // 1-based position of the connection among all connections of the list, or only those on
    // its side (porLado), or only those of its location (porUbicacion), or both; message 7502
    // and 0 when it is not in the list.
    std::int32_t ObtenerOrdinalUnion(const TUnionADepositoBase* unionDeposito, bool porLado,
                                     bool porUbicacion) const;
    // The connection at a 0-based index; past the end, message 7504 and nullptr.
    TUnionADepositoBase* ObtenerUnion(std::int32_t indice) const;
    std::int32_t ContarUniones() const;
    std::int32_t ContarUnionesTipo(std::int16_t tipo) const;
    std::int32_t ContarUnionesLado(std::uint8_t lado) const;
    std::int32_t ContarUnionesUbicacion(std::uint8_t ubicacion) const;
    // The compressor's half of linking calls this with itself or with nullptr.
    void AsignarCompresor(TCompresor* compresor) { Compresor = compresor; }
    // Every side of a compressor that names this volume is noted here, so that the volume's
    // destruction clears them all: two compressors, or both sides of one, may name the same
    // plenum, while Compresor keeps only one of them.
    void AnotarCompresor(TCompresor* compresor) { compresores_.push_back(compresor); }
    void RetirarCompresor(TCompresor* compresor);

    const std::vector<TUnionADepositoBase*>& Uniones() const { return uniones_; }
    const std::vector<TUnionADepositoBase*>& UnionesSecundarias() const { return unionesSecundarias_; }

protected:
    // The stream's sensor block of a version: 1 byte (pressure activation), 12 bytes
    // (pressure), 24 bytes (pressure and temperature, the latter dropped) or all 168 bytes.
    static stSensoresDepositoBase LeerSensores(platform::Stream& stream, std::int32_t version);
    static void EscribirSensores(platform::Stream& stream, const stSensoresDepositoBase& sensores);
    // Moves one of the volume's connections to a 0-based index of its list (clamped to the
    // list), without laying the volume out; false when it is not in the list.
    bool MoverUnionAIndice(TUnionADepositoBase* unionDeposito, std::size_t indice);

private:
    std::vector<TUnionADepositoBase*> uniones_;
    std::vector<TUnionADepositoBase*> unionesSecundarias_;
    std::vector<TCompresor*> compresores_;
    // While the volume is destroyed its family's keyword is gone: layouts draw nothing.
    bool desmontando_ = false;
};
