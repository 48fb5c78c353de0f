// Shows the bound widgets' test form in one of its looks, for a look at it on a real screen:
//   widgets_muestra lista    the list cell selected and its list open
//   widgets_muestra fichero  the file cell selected, with its "..." button
//   widgets_muestra nota     the out-of-range cell selected, with its two-line note
//   widgets_muestra cajas    the check-box page
#include <QApplication>
#include <QComboBox>
#include <QTimer>
#include <cstring>

#include "FormularioPrueba.h"
#include "platform/Platform.h"
#include "widgets/AdvStringGrid.h"
#include "widgets/PageControl.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    platform::InitPlatform({});
    TFormularioPrueba forma;
    forma.move(40, 40);
    forma.show();
    const char* vista = argc > 1 ? argv[1] : "lista";
    QTimer::singleShot(300, [&] {
        if (std::strcmp(vista, "cajas") == 0) {
            forma.PageControl1->SeleccionarPagina(1);
        } else if (std::strcmp(vista, "nota") == 0) {
            forma.sgDatos->SeleccionarCelda(1, TFormularioPrueba::fCoeficiente);
        } else if (std::strcmp(vista, "fichero") == 0) {
            forma.sgDatos->SeleccionarCelda(1, TFormularioPrueba::fFichero);
        } else {
            forma.sgDatos->SeleccionarCelda(1, TFormularioPrueba::fTipo);
            forma.sgDatos->GetCombo(1, TFormularioPrueba::fTipo)->showPopup();
        }
    });
    return app.exec();
}
