#pragma once
// A form that shows the bound widgets the way a data dialog uses them: a property grid for two
// elements at once (one row whose elements differ, a disabled row, a value out of range, a
// list, a yes/no list, file and folder cells, a two-line note) and a page of check boxes with a
// grayed master and its dependent, on pages with their tabs at the bottom.
#include <QWidget>
#include <string>

class TAdvCheckBox;
class TAdvStringGrid;
class TPageControl;

struct ElementoPrueba {
    std::int32_t numero = 3;
    float longitud = 0.25f;
    float diametro = 0.05f;
    std::string nombre = "Intake runner";
    std::int32_t tipo = 1;
    bool activo = true;
    std::string fichero = "/home/user/maps/turbo.cmp";
    std::string carpeta = "/home/user/results";
    float coeficiente = 1.5f;
    float temperatura = 300;
    bool calor = true;
    bool radiacion = false;
};

class TFormularioPrueba : public QWidget {
    Q_OBJECT
public:
    explicit TFormularioPrueba(QWidget* parent = nullptr);

    // Grid rows.
    enum Fila { fNumero = 1, fLongitud, fDiametro, fNombre, fTipo, fActivo, fFichero, fCarpeta, fCoeficiente,
                fTemperatura, kFilas };

    ElementoPrueba primero;
    ElementoPrueba segundo;
    TPageControl* PageControl1;
    TAdvStringGrid* sgDatos;
    TAdvCheckBox* chkCalor;
    TAdvCheckBox* chkRadiacion;

    void Aceptar();
};
