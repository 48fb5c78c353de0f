#pragma once
// The engine and cylinder dialogs on a real desk: an engine with its dialogs opened through the
// pop-up entries, and the records that tell whether a dialog left the elements as they were.
#include <QDialog>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "DeskFixture.h"
#include "Elementos.h"
#include "model/Motor.h"
#include "platform/Stream.h"

namespace testsupport {

class MotorFixture : public UnDeskFixture {
protected:
    void SetUp() override
    {
        UnDeskFixture::SetUp();
        MostrarPrincipal(1600, 1200);
        motor = new TMotor4T(desk, 300, 200);
    }
    // Chooses the entry in the element's pop-up; the dialog is answered by the handler set
    // with Responder.
    void Elegir(TObjeto* o, const std::string& entrada)
    {
        ui->ChooseMenuEntry(entrada);
        QTest::mouseClick(desk->pnlFondo, Qt::RightButton, Qt::NoModifier, Centro(o));
    }
    template <class Dialogo>
    void Responder(const char* clase, std::function<void(Dialogo*)> manejar)
    {
        ui->OnDialog(clase, [manejar](QDialog* d) {
            manejar(static_cast<Dialogo*>(d));
            return d->result();
        });
    }
    std::size_t Instantaneas() const { return desk->PilaDeshacer.size(); }
    std::string UltimaInstantanea() const { return desk->PilaDeshacer.back().Descripcion; }
    // The records of the engine and of its cylinders, links included.
    std::vector<std::uint8_t> Registros() const
    {
        platform::MemoryStream s;
        motor->Guardar(s);
        for (TCilindro* c : motor->Cilindros())
            c->Guardar(s);
        return s.TakeBytes();
    }

    TMotor* motor = nullptr;
};

} // namespace testsupport
