#pragma once
// A shown desk holding a small network that the case check passes (atmosphere ends, numbered
// pipes, a plenum with cam valves), a working folder, and the study window built on it with a
// destination that writes through the desk and records what the window asked of it.
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextEdit>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "DeskFixture.h"
#include "TuboCaso.h"
#include "dialogs/desk/FrmMostrarMensaje.h"
#include "model/DepositoVolCte.h"
#include "model/Ejecucion.h"
#include "model/NodoSimple.h"
#include "model/Tubo.h"
#include "model/Valvula.h"
#include "platform/Text.h"
#include "runs/DestinoEstudio.h"
#include "runs/FrmCrearEstudioParam.h"
#include "runs/FrmDefinirInfoEstudioParam.h"

namespace testsupport {

class DestinoPrueba : public TDestinoEstudio {
public:
    explicit DestinoPrueba(TfrmDesk* desk) : desk_(desk) {}
    std::int32_t GuardarFicheroDatos(const std::string& fichero) override
    {
        ++escrituras;
        if (alEscribir)
            alEscribir();
        if (rechazados.count(escrituras))
            return 1;
        return desk_->GuardarFicheroDatos(fichero);
    }
    bool GuardarFicheroPCS(const std::string& fichero) override { return desk_->GuardarFicheroPCS(fichero); }
    std::int32_t ObtenerNuevoIdTipo() override { return desk_->ObtenerNuevoIdTipo(); }
    void MarcarCambiado() override { ++marcados; }
    std::vector<std::string> FicherosProyecto() override { return {desk_->NombreFicheroPCS, desk_->NombreFicheroDatos}; }

    int escrituras = 0;
    int marcados = 0;
    std::set<int> rechazados;            // case files (counted from 1) the writer refuses
    std::function<void()> alEscribir;   // runs while the case's values are in the elements

private:
    TfrmDesk* desk_;
};

class EstudioFixture : public UnDeskFixture {
protected:
    void SetUp() override
    {
        UnDeskFixture::SetUp();
        ASSERT_TRUE(carpeta.isValid());
        dir = platform::PathFromQ(carpeta.path()) + "/";
        ui->OnDialog("TfrmMostrarMensaje", [this](QDialog* d) {
            mensajesCaso.push_back(platform::FromQ(static_cast<TfrmMostrarMensaje*>(d)->reMensaje->toPlainText()));
            return 1;
        });
        Preparar();
    }
    // The window goes before the desk that is its parent.
    void TearDown() override
    {
        ventana.reset();
        UnDeskFixture::TearDown();
    }
    void Preparar()
    {
        desk->NombreFicheroDatos = dir + "engine.VETRA";
        TEjecucion* ejecucion = desk->BuscarObjetosPorTipo<TEjecucion>().at(0);
        ejecucion->Resultados.IntervaloMuestreo = 1;
        ejecucion->Datos.PresionAmbiente = 1;
        ejecucion->Datos.Ciclos = 1;
        destino = std::make_unique<DestinoPrueba>(desk);
    }

    // Starts again on a new desk.
    void Vaciar()
    {
        ventana.reset();
        desk = NuevoDesk();
        tubos_ = nodos_ = 0;
        Preparar();
    }
    // Pipes, nodes and connections are numbered 1, 2, ... in the order they are made, as the
    // case check wants.
    TTubo* Tubo()
    {
        auto* a = Extremo();
        return TuboCaso(desk, a, Extremo(), ++tubos_);
    }
    TNodoSimple* Extremo()
    {
        auto* n = new TNodoSimple(desk, x_ += 60, 300, 10);
        n->NumId = ++nodos_;
        return n;
    }
    TDepositoVolCte* Deposito()
    {
        auto* d = new TDepositoVolCte(desk, 400, 100);
        d->NumId = 1;
        d->Datos.Volumen = 0.001f;
        d->Datos.PresionInicial = 1;
        return d;
    }
    // A cam valve on the plenum at the end of a new pipe.
    TValvula* Valvula(TDepositoVolCte* deposito)
    {
        auto* v = new TValvula(desk, TUnionADepositoBase::kOrdenAlFinal, TUnionADepositoBase::kUbicacionDeposito,
                               TUnionADepositoBase::kLadoDerecho, nullptr, deposito);
        TNodoSimple* extremo = Extremo();
        v->NumId = ++nodos_;
        TuboCaso(desk, extremo, v, ++tubos_);
        v->Datos = {0.04f, 10.0f, 0.035f, 2.0f, 0.5f, 1, 100.0f, 0.5f};
        for (int i = 0; i < 25; ++i)
            v->Levantamientos.push_back(static_cast<float>(i));
        v->CoefFlujo = {{0.1f, 0.2f, 0.3f}, {0.4f, 0.5f, 0.6f}};
        return v;
    }
    // Marks the variable for the study with these values.
    static void Marcar(stVarEstParametrico<float>& v, std::vector<float> valores, const std::string& etiqueta = "")
    {
        v.Parametrico = true;
        v.Valores = std::move(valores);
        v.Texto = etiqueta;
    }

    TfrmCrearEstudioParam* Ventana()
    {
        objetos = desk->Objetos();
        ventana = std::make_unique<TfrmCrearEstudioParam>(desk, *destino, desk->NombreFicheroDatos, grupos, objetos);
        return ventana.get();
    }
    // How the output settings dialog is answered: preparar fills it, then OK.
    void Ajustes(std::function<void(TfrmDefinirInfoEstudioParam*)> preparar = {})
    {
        ui->OnDialog("TfrmDefinirInfoEstudioParam", [preparar](QDialog* d) {
            auto* a = static_cast<TfrmDefinirInfoEstudioParam*>(d);
            if (preparar)
                preparar(a);
            a->cmdAceptarClick();
            return d->result();
        });
    }
    bool Existe(const std::string& ruta) const { return QFile::exists(platform::PathToQ(ruta)); }
    static std::string Texto(const std::string& ruta)
    {
        QFile f(platform::PathToQ(ruta));
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
    }

    std::vector<std::string> mensajesCaso;  // what the case writer's message window showed
    QTemporaryDir carpeta;
    std::string dir;
    std::unique_ptr<DestinoPrueba> destino;
    std::set<std::string> grupos;
    std::vector<TObjeto*> objetos;
    std::unique_ptr<TfrmCrearEstudioParam> ventana;

private:
    int x_ = 20;
    std::int32_t tubos_ = 0, nodos_ = 0;
};

} // namespace testsupport
