#pragma once
// The engine and cylinder dialogs on a real desk: an engine with its dialogs opened through the
// pop-up entries, and the records that tell whether a dialog left the elements as they were.
#include <QDialog>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "DialogosFixture.h"
#include "Elementos.h"
#include "model/Motor.h"
#include "platform/Stream.h"

namespace testsupport {

class MotorFixture : public DialogosFixture {
protected:
    void SetUp() override
    {
        DialogosFixture::SetUp();
        motor = new TMotor4T(desk, 300, 200);
    }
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
