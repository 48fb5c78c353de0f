#pragma once
// The frequency-domain viewer: one instantaneous result file, from which the user computes the
// spectra of single waves and the acoustic response between an incident and a response wave,
// estimates the noise an outlet radiates, and sends any of their results as curves to a graph
// window. The calculations run to their end before any other command of the window can run.
#include <QWidget>
#include <string>
#include <vector>

#include "viewers/TablaResultados.h"

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QMdiArea;
class QMenu;
class QPushButton;
class QTreeWidget;
class TAdvStringGrid;
class TCalculadorEspectro;
class TCalculadorResAcustica;
class TfrmGrafVectorResults;

class TfrmGestorResFrecuencia : public QWidget {
    Q_OBJECT
public:
    // Shows itself and reads the file; new graph windows join area. The window frees itself
    // when closed.
    TfrmGestorResFrecuencia(const std::string& fichero, QMdiArea* area, QWidget* owner = nullptr);
    ~TfrmGestorResFrecuencia() override;

    TAdvStringGrid* sgDatos;
    QGroupBox* GroupBox1;
    QLabel *lblAngulo, *lblOndaIncidente, *lblOndaRespuesta, *lblCalculoEspectros, *lblCalculoResAcustica;
    QComboBox *cmbAngulo, *cmbOndaIncidente, *cmbOndaRespuesta;
    QPushButton *cmdCalcularOndaIncidente, *cmdCalcularOndaRespuesta, *cmdCalcularResAcustica;
    QTreeWidget *lvCalculoEspectro, *lvCalculoResAcustica;
    QMenu *mnuCalculoEspectro, *mnuCalculoResAcustica, *mnuCalcularEstimacionRuido;
    QAction *mnuVerAmplitud, *mnuVerModulo, *mnuVerArgumento, *mnuVerParteReal, *mnuVerParteImaginaria,
        *mnuModeloMonopolar, *mnuEjeXFrec, *mnuEjeXFrecAdim, *mnuPropiedades, *mnuDefinirColorEspectro,
        *mnuEliminarEspectro;
    QAction *mnuVerTL, *mnuVerModuloCoefRespuesta, *mnuVerArgumentoCoefRespuesta, *mnuVerParteRealCoefRespuesta,
        *mnuVerParteImagCoefRespuesta, *mnuEjeXFrec2, *mnuEjeXFrecAdim2, *mnuPropiedades2,
        *mnuDefinirColorResAcustica, *mnuEliminarResAcustica;
    // The plots of the incident and of the response spectrum of an acoustic result, by mode.
    QAction* mnuVerIncidente[5];
    QAction* mnuVerRespuesta[5];

    // Reads the table of the file and fills the three lists; on failure they stay empty.
    void LeerFicheroResultados(const std::string& fichero);
    void cmbAnguloChange();
    void cmdCalcularOndaIncidenteClick();
    void cmdCalcularOndaRespuestaClick();
    void cmdCalcularResAcusticaClick();
    void sgDatosExitCell();
    // Curves of the selected rows to a chosen graph window. modo: 0 level (TL), 1 modulus,
    // 2 argument, 3 real part, 4 imaginary part; cual: 0 the incident, 1 the response spectrum.
    void MostrarEspectros(const std::string& texto, int modo);
    void MostrarResAcustica(const std::string& texto, int modo);
    void MostrarEspectrosResAcustica(const std::string& texto, int cual, int modo);
    void mnuModeloMonopolarClick();
    void mnuPropiedadesClick();
    void mnuPropiedades2Click();
    void mnuDefinirColorEspectroClick();
    void mnuDefinirColorResAcusticaClick();
    void mnuEliminarEspectroClick();
    void mnuEliminarResAcusticaClick();
    void mnuEjeXFrecClick();
    void mnuEjeXFrecAdimClick();
    void mnuCalculoEspectroPopup();
    void mnuCalculoResAcusticaPopup();

    const stTablaResultados& Tabla() const { return tabla_; }
    // The object of a list row (still owned by the row).
    TCalculadorEspectro* Espectro(int fila) const;
    TCalculadorResAcustica* ResAcustica(int fila) const;
    float Regimen() const { return regimen_; }
    float Temperatura() const { return temperatura_; }
    float DiametroEntrada() const { return diametroEntrada_; }
    float DiametroSalida() const { return diametroSalida_; }
    float FrecuenciaMaxima() const { return frecuenciaMaxima_; }
    int ModoEjeX() const { return modoEjeX_; }

private:
    // The rows of sgDatos.
    static constexpr int kFilaRegimen = 1;
    static constexpr int kFilaTemperatura = 2;
    static constexpr int kFilaDiametroEntrada = 3;
    static constexpr int kFilaDiametroSalida = 4;
    static constexpr int kFilaFrecuenciaMaxima = 5;

    void CrearControles();
    void CrearMenus();
    void CalcularEspectro(QComboBox* onda, int mensajeOnda);
    // A maximum frequency the calculation corrected becomes the viewer's, and its cell shows it.
    void TomarFrecuenciaCorregida(const TCalculadorEspectro& espectro);
    // The check of a calculation's choices and parameters; false after its message.
    bool Comprobar(const std::vector<std::pair<bool, int>>& fallos) const;
    // The graph window the user chooses for new curves; null when cancelled.
    TfrmGrafVectorResults* ElegirVentana();
    void MostrarVentana(TfrmGrafVectorResults* ventana) const;
    void AnadirCurva(TfrmGrafVectorResults* ventana, std::vector<float> x, std::vector<float> y,
                     const std::string& nombreY, int color) const;
    std::vector<int> Seleccionadas(QTreeWidget* lista) const;

    QMdiArea* area_;
    stTablaResultados tabla_;
    float regimen_ = 0.0f;
    float temperatura_ = 0.0f;
    float diametroEntrada_ = 0.0f;
    float diametroSalida_ = 0.0f;
    float frecuenciaMaxima_ = 5000.0f;
    int modoEjeX_ = 0;
};
