/*
 * Supplies the two pipe dialogs with what sets them apart: a table of boxes and messages, and a
 * list object that reaches the measuring points of one request kind. The shared form
 * TfrmPuntosTubo receives both and sees the points only through the TListaPuntos interface. Points
 * are addressed either in a pipe or, with a null pipe, in a working copy that Copiar fills and
 * Aplicar writes to a pipe. Table rows and flag lists are matched by position, so they must be
 * changed together.
 */
#include "dialogs/results/FrmDefinirResTubo.h"

#include "dialogs/results/DialogoCajas.h"
#include "model/Tubo.h"

namespace {

// The point list of one request kind: the pipe's member and the flags in record order.
template <class P>
class TListaPuntosDe : public TListaPuntos {
public:
    // The list pointer selects the vector inside any TTubo, and banderas gives the flag of P for
    // each variable number.
    TListaPuntosDe(std::vector<P> TTubo::*lista, std::vector<bool P::*> banderas)
        : lista_(lista), banderas_(std::move(banderas))
    {
    }
    int Cuantos(const TTubo* tubo) const override { return static_cast<int>(De(tubo).size()); }
    // The address points into the vector, so it must not be kept across Anadir, Quitar or Aplicar,
    // which can move or destroy the points. The index is not checked.
    float* Distancia(TTubo* tubo, int punto) override { return &De(tubo)[static_cast<std::size_t>(punto)].Distancia; }
    bool* Bandera(TTubo* tubo, int punto, int variable) override
    {
        return &(De(tubo)[static_cast<std::size_t>(punto)].*banderas_[static_cast<std::size_t>(variable)]);
    }
    // Replaces the working copy with the pipe's points; later edits made with a null pipe leave
    // that pipe unchanged until Aplicar.
    void Copiar(const TTubo& tubo) override { copia_ = tubo.*lista_; }
    void Anadir() override { copia_.push_back(P{}); }
    // Points after the removed one move down by one, so indices held by the caller must be
    // adjusted. The point must exist.
    void Quitar(int punto) override { copia_.erase(copia_.begin() + punto); }
    // Replaces the pipe's whole list with the marked points of the working copy, in their order.
    // With three points and conservar {true, false, true}, points 0 and 2 remain. conservar needs
    // at least one entry per point. The copy itself is not altered, so it can be applied to
    // further pipes.
    void Aplicar(TTubo& tubo, const std::vector<bool>& conservar) override
    {
        std::vector<P> puntos;
        for (std::size_t i = 0; i < copia_.size(); ++i)
            if (conservar[i])
                puntos.push_back(copia_[i]);
        tubo.*lista_ = std::move(puntos);
    }

private:
    std::vector<P> TTubo::*lista_;
    std::vector<bool P::*> banderas_;
    std::vector<P> copia_;

    // A null pipe means the working copy; this is the one place where that rule is decided for
    // reading and writing.
    std::vector<P>& De(TTubo* tubo) { return tubo ? tubo->*lista_ : copia_; }
    const std::vector<P>& De(const TTubo* tubo) const { return tubo ? tubo->*lista_ : copia_; }
};

using M = stResMediosTubo;
using I = stResInstantTubo;

// Row i must describe flag i of ListaMedios. The wall temperature and film coefficient messages
// 4107, 4114, 4108 and 4117 are also used by kInstant, so changing those texts affects both
// dialogs.
const stTablaPuntos kMedios{4100, 4101, "gbDistancias", 4102, 4110, 4111, 4112, 4113,
                            {{"chkTemperaturaGas", 4103},
                             {"chkPresion", 4104},
                             {"chkVelocidad", 4105},
                             {"chkGasto", 4106},
                             {"chkTemperaturaInternaPared", 4107},
                             {"chkTemperaturaIntermediaPared", 4114},
                             {"chkTemperaturaExternaPared", 4108},
                             {"chkNITmedio", 4109},
                             {"chkCoefPeliculaInterior", 4117},
                             {"chkFraccionMasicaEspecies", 4118}},
                            {}};

// Record order: pressure, speed, gas temperature ...; the form shows the gas temperature first.
const stTablaPuntos kInstant{6000, 6001, "gbDistancia", 6002, 6016, 6017, 6018, 6019,
                             {{"chkPresion", 6004},
                              {"chkVelocidad", 6005},
                              {"chkTemperaturaGas", 6003},
                              {"chkFlujoMasico", 6006},
                              {"chkVelocidadDerecha", 6007},
                              {"chkVelocidadIzquierda", 6008},
                              {"chkPresionDerecha", 6009},
                              {"chkPresionIzquierda", 6010},
                              {"chkNIT", 6011},
                              {"chkTemperaturaInternaPared", 4107},
                              {"chkTemperaturaIntermediaPared", 4114},
                              {"chkTemperaturaExternaPared", 4108},
                              {"chkCoefPeliculaInterior", 4117},
                              {"chkFraccionMasica", 6020},
                              {"chkGamma", 6021}},
                             {2, 0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}};

// Ten flags in the row order of kMedios; for instance, row 3, chkGasto, edits Gasto.
std::unique_ptr<TListaPuntos> ListaMedios()
{
    return std::make_unique<TListaPuntosDe<M>>(
        &TTubo::ResMedios,
        std::vector<bool M::*>{&M::TempGas, &M::Presion, &M::Velocidad, &M::Gasto, &M::TempParedInterna,
                               &M::TempParedIntermedia, &M::TempParedExterna, &M::NITMedio,
                               &M::CoefTransmisionInterna, &M::FraccionesMasicas});
}

// Fifteen flags in the row order of kInstant, where some names differ: row 3, chkFlujoMasico,
// edits Gasto, and row 14, chkGamma, edits RelacionCalores. The closing index list of that table
// changes only the display: its first entry, 2, puts chkTemperaturaGas on top while its flag stays
// number 2 here.
std::unique_ptr<TListaPuntos> ListaInstant()
{
    return std::make_unique<TListaPuntosDe<I>>(
        &TTubo::ResInstant,
        std::vector<bool I::*>{&I::Presion, &I::Velocidad, &I::TempGas, &I::Gasto, &I::VelocidadGasAdelante,
                               &I::VelocidadGasAtras, &I::OndaPresionAdelante, &I::OndaPresionAtras, &I::NIT,
                               &I::TempParedInterna, &I::TempParedIntermedia, &I::TempParedExterna,
                               &I::CoefTransmisionInterna, &I::FraccionesMasicas, &I::RelacionCalores});
}

// Shared by both openers, which differ only in the dialog class. The clicked pipe and the others
// are all passed on for layout.
template <class Dialogo>
bool Abrir(TTubo* tubo, const std::vector<TTubo*>& otros, QWidget* padre)
{
    bool aceptado = false;
    Dialogo dialogo(tubo, otros, &aceptado, padre);
    return MostrarDialogoDatos(&dialogo, Elementos(tubo, otros), aceptado);
}

} // namespace

// The new list object is handed over to the base, so each dialog has its own working copy.
TfrmDefinirResMediosTubo::TfrmDefinirResMediosTubo(TTubo* tubo, const std::vector<TTubo*>& otros, bool* aceptado,
                                                   QWidget* parent)
    : TfrmPuntosTubo(kMedios, ListaMedios(), tubo, otros, aceptado, parent)
{
}

TfrmDefinirResInstantTubo::TfrmDefinirResInstantTubo(TTubo* tubo, const std::vector<TTubo*>& otros, bool* aceptado,
                                                     QWidget* parent)
    : TfrmPuntosTubo(kInstant, ListaInstant(), tubo, otros, aceptado, parent)
{
}

bool DefinirResMedios(TTubo* tubo, const std::vector<TTubo*>& otros, QWidget* padre)
{
    return Abrir<TfrmDefinirResMediosTubo>(tubo, otros, padre);
}

// Takes the same arguments as the mean-result opener, so the name alone tells which of the pipe's
// two lists is edited.
bool DefinirResInstant(TTubo* tubo, const std::vector<TTubo*>& otros, QWidget* padre)
{
    return Abrir<TfrmDefinirResInstantTubo>(tubo, otros, padre);
}
