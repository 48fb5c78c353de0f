// Case file: the turbocompressor block (VII) and the compressor relation block (XIII), which
// names, in the same order, what bounds each compressor.
#include "casefile/BloquesCaso.h"

#include "model/Compresor.h"
#include "model/DepositoBase.h"

namespace bloquescaso {

namespace {

// What bounds a compressor, as the check judges it (RecogidaCaso.h).
using TLimites = TLimitesCompresor;
TLimites Limites(const TCompresor& c) { return LimitesCompresor(c); }

void LineaLimites(stContextoEscritura& c, const TCompresor& k)
{
    switch (Limites(k)) {
    case TLimites::Simple:
        if (k.ObtenerDeposito1())
            c.Printf("%d %d %d\n", 0, 1, k.ObtenerDeposito1()->NumId);
        else
            c.Printf("%d %d\n", 0, 0);
        break;
    case TLimites::DosDepositos:
        c.Printf("%d %d %d\n", 1, k.ObtenerDeposito1()->NumId, k.ObtenerDeposito2()->NumId);
        break;
    case TLimites::DosTubos:
        c.Printf("%d %d %d %f %f %f %f\n", 2, c.NumeroTubo(k.IdTuboRotor), c.NumeroTubo(k.IdTuboEstator),
                 static_cast<double>(k.RadioPunta), static_cast<double>(k.RadioCubo),
                 static_cast<double>(k.RadioRodete), static_cast<double>(k.LongitudCaracteristica));
        break;
    case TLimites::Ninguno:
        break;
    }
}

// The curve map: its ranges, then per curve its points' compression ratios and its efficiency
// points, padded with zero pairs to the longest list of the map.
void MapaCurvas(stContextoEscritura& c, const TMapaCompresor& m)
{
    auto d = [](float v) { return static_cast<double>(v); };
    const std::int32_t k = m.ContarPuntosRendimientoMax();
    c.Printf("%e %e %e %e %e %e %e %e %d\n", d(m.PresionReferencia), d(m.TemperaturaReferencia), d(m.RegimenMinimo),
             d(m.RegimenMaximo), d(m.SaltoRegimen), d(m.GastoMinimo), d(m.GastoMaximo), d(m.IntervaloGasto), k);
    for (const auto& curva : m.Curvas) {
        c.Printf("%e\n", d(curva->GastoRc1));
        c.Printf("%e %e\n", d(curva->GastoBombeo), d(curva->RelCompresionBombeo));
        for (const stPtoMapaCompresor& p : curva->Puntos)
            c.Printf("%e\n", d(p.RelCompresion));
        for (std::int32_t i = 0; i < k; ++i) {
            const auto& rend = curva->PuntosRendimiento;
            const stPtoLinRendCompresor p = i < curva->ContarPuntosRend() ? rend[static_cast<std::size_t>(i)]
                                                                          : stPtoLinRendCompresor{};
            c.Printf("%e %e\n", d(p.Gasto), d(p.Rendimiento));
        }
        c.Escribir("\n");
    }
}

void MapaTabla(stContextoEscritura& c, const TMapaCompresorTabla& m)
{
    auto d = [](float v) { return static_cast<double>(v); };
    c.Printf("%e %e %d\n", d(m.PresionReferencia), d(m.TemperaturaReferencia), static_cast<int>(m.Filas.size()));
    for (const stFilaMapaCompresorTabla& f : m.Filas)
        c.Printf("%e %e %e %e\n", d(f.Regimen), d(f.Gasto), d(f.RelCompresion), d(f.Rendimiento));
}

} // namespace

void BloqueVIITurbocompresor(stContextoEscritura& c)
{
    c.Printf("%d\n", static_cast<int>(c.R.Compresores.size()));
    int p = 0;
    for (TCompresor* k : c.R.Compresores) {
        c.Printf("<COMPRESOR id='%d'>\n", ++p);
        k->Mapa->OrdenarCurvas();
        LineaLimites(c, *k);
        c.Printf("%d\n", k->TipoMapa);
        if (k->TipoMapa == 0)
            MapaCurvas(c, *k->Mapa);
        else
            MapaTabla(c, *k->MapaTabla);
        c.Escribir("</COMPRESOR>\n");
    }
}

void BloqueXIIIRelacionCompresor(stContextoEscritura& c)
{
    for (const TCompresor* k : c.R.Compresores) {
        const TDepositoBase* d1 = k->ObtenerDeposito1();
        switch (Limites(*k)) {
        case TLimites::Simple:
            if (d1)
                c.Printf("%d %d\n", 2, d1->NumId);
            else
                c.Printf("%d\n", k->ObtenerEntrada() ? 1 : 0);
            break;
        case TLimites::DosDepositos:
            c.Printf("%d %d\n", d1->NumId, k->ObtenerDeposito2()->NumId);
            break;
        case TLimites::DosTubos:
        case TLimites::Ninguno:
            break;
        }
    }
}

} // namespace bloquescaso
