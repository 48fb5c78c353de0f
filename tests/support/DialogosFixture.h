#pragma once
// Data dialogs opened as the user opens them: a shown desk, an element's pop-up entry chosen
// with a right click, the dialog answered by a handler that acts through its entry points, and
// the undo steps it left.
#include <QDialog>
#include <QTest>
#include <functional>
#include <string>

#include "DeskFixture.h"
#include "Elementos.h"

namespace testsupport {

class DialogosFixture : public UnDeskFixture {
protected:
    void SetUp() override
    {
        UnDeskFixture::SetUp();
        MostrarPrincipal(3200, 2400);
    }
    // Chooses the entry in the element's pop-up; the dialog is answered by the handler set
    // with Responder.
    void Elegir(TObjeto* o, const std::string& entrada)
    {
        ui->ChooseMenuEntry(entrada);
        QTest::mouseClick(desk->pnlFondo, Qt::RightButton, Qt::NoModifier, Centro(o));
    }
    // How the next dialogs of the class are answered.
    template <class Dialogo>
    void Responder(std::function<void(Dialogo*)> manejar)
    {
        ui->OnDialog(Dialogo::staticMetaObject.className(), [manejar](QDialog* d) {
            manejar(static_cast<Dialogo*>(d));
            return d->result();
        });
    }
    template <class Dialogo>
    void Responder(const char* clase, std::function<void(Dialogo*)> manejar)
    {
        EXPECT_STREQ(clase, Dialogo::staticMetaObject.className());
        Responder<Dialogo>(std::move(manejar));
    }
    static void Seleccionar(std::initializer_list<TObjeto*> objetos)
    {
        for (TObjeto* o : objetos)
            o->AsignarSeleccionado(true);
    }
    std::size_t Instantaneas() const { return desk->PilaDeshacer.size(); }
    std::string UltimaInstantanea() const { return desk->PilaDeshacer.back().Descripcion; }
};

} // namespace testsupport
