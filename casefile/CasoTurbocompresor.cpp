// Case file: the turbocompressor block (VII) and the compressor relation block (XIII), which
// names, in the same order, what bounds each compressor.
#include "casefile/BloquesCaso.h"

#include "model/Compresor.h"
#include "model/DepositoBase.h"
#include "model/Desk.h"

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
                 D(k.RadioPunta), D(k.RadioCubo),
                 D(k.RadioRodete), D(k.LongitudCaracteristica));
        break;
    case TLimites::Ninguno:
        break;
    }
}

// The curve map: its ranges, then per curve its points' compression ratios and its efficiency
// points, padded with zero pairs to the longest list of the map.
void MapaCurvas(stContextoEscritura& c, const TMapaCompresor& m)
{
    const std::int32_t k = m.ContarPuntosRendimientoMax();
    c.Printf("%e %e %e %e %e %e %e %e %d\n", D(m.PresionReferencia), D(m.TemperaturaReferencia), D(m.RegimenMinimo),
             D(m.RegimenMaximo), D(m.SaltoRegimen), D(m.GastoMinimo), D(m.GastoMaximo), D(m.IntervaloGasto), k);
    for (const auto& curva : m.Curvas) {
        c.Printf("%e\n", D(curva->GastoRc1));
        c.Printf("%e %e\n", D(curva->GastoBombeo), D(curva->RelCompresionBombeo));
        for (const stPtoMapaCompresor& p : curva->Puntos)
            c.Printf("%e\n", D(p.RelCompresion));
        for (std::int32_t i = 0; i < k; ++i) {
            const auto& rend = curva->PuntosRendimiento;
            const stPtoLinRendCompresor p = i < curva->ContarPuntosRend() ? rend[static_cast<std::size_t>(i)]
                                                                          : stPtoLinRendCompresor{};
            c.Printf("%e %e\n", D(p.Gasto), D(p.Rendimiento));
        }
        c.Escribir("\n");
    }
}

void MapaTabla(stContextoEscritura& c, const TMapaCompresorTabla& m)
{
    c.Printf("%e %e %d\n", D(m.PresionReferencia), D(m.TemperaturaReferencia), static_cast<int>(m.Filas.size()));
    for (const stFilaMapaCompresorTabla& f : m.Filas)
        c.Printf("%e %e %e %e\n", D(f.Regimen), D(f.Gasto), D(f.RelCompresion), D(f.Rendimiento));
}

// The curve map's efficiency points go to the file sorted by mass flow, and the map keeps them
// so; a map whose order changed leaves the project changed.
void OrdenarMapa(stContextoEscritura& c, TMapaCompresor& m)
{
    std::vector<float> antes;
    for (const auto& curva : m.Curvas)
        for (const stPtoLinRendCompresor& p : curva->PuntosRendimiento)
            antes.push_back(p.Gasto);
    m.OrdenarCurvas();
    std::size_t i = 0;
    bool cambiado = false;
    for (const auto& curva : m.Curvas)
        for (const stPtoLinRendCompresor& p : curva->PuntosRendimiento)
            cambiado |= p.Gasto != antes[i++];
    if (cambiado)
        c.Desk.MarcarCambiado();
}

} // namespace

void BloqueVIITurbocompresor(stContextoEscritura& c)
{
    c.Printf("%d\n", static_cast<int>(c.R.Compresores.size()));
    int p = 0;
    for (TCompresor* k : c.R.Compresores) {
        c.Printf("<COMPRESOR id='%d'>\n", ++p);
        OrdenarMapa(c, *k->Mapa);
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
