#include "DeskFixture.h"

#include <QCoreApplication>
#include <QFile>

#include "platform/Messages.h"
#include "platform/Registry.h"
#include "platform/Text.h"

namespace testsupport {

void BorrarConfiguracion()
{
    platform::Registry registro;
    registro.DeleteKey(TfrmPrincipal::kClaveRegistro);
}

void DeskFixture::SetUp()
{
    // Every desk starts from the settings of a first start: a setting another test left behind
    // (the small version's smaller desk) must not change what this one sees.
    BorrarConfiguracion();
    ui = std::make_unique<ScriptedUiDriver>();
    principal = new TfrmPrincipal;
}

void DeskFixture::TearDown()
{
    delete principal;
    principal = nullptr;
    ui.reset();
}

TfrmDesk* DeskFixture::NuevoDesk()
{
    auto* desk = new TfrmDesk(principal);
    principal->MostrarDesk(desk);
    return desk;
}

TfrmDesk* DeskFixture::ImportarCaso(const std::string& fichero, const std::string& texto)
{
    QFile q(platform::PathToQ(fichero));
    EXPECT_TRUE(q.open(QIODevice::WriteOnly));
    q.write(texto.data(), static_cast<qint64>(texto.size()));
    q.close();
    auto* desk = new TfrmDesk(fichero, principal);
    principal->MostrarDesk(desk);
    return desk;
}

void DeskFixture::MostrarPrincipal(int ancho, int alto)
{
    principal->setGeometry(0, 0, ancho, alto);
    principal->show();
    // The start-up runs from the event queue once the window shows; drop it.
    QCoreApplication::removePostedEvents(principal, QEvent::MetaCall);
    principal->activateWindow();
    QCoreApplication::processEvents();
}

void UnDeskFixture::SetUp()
{
    DeskFixture::SetUp();
    desk = NuevoDesk();
}

int DeskFixture::Mostrados(int mensaje) const
{
    int n = 0;
    for (const ShownBox& b : ui->boxes)
        if (b.text == platform::LoadStr(mensaje))
            ++n;
    return n;
}

bool Soltar(TfrmDesk* desk, TObjeto* s, TObjeto* t)
{
    bool aceptar = false;
    desk->imgPlantillaDragOver(t, s, 5, 5, aceptar);
    if (aceptar)
        desk->imgPlantillaDragDrop(t, s, 5, 5);
    // The drag ends on the dragged element, as the panel ends it (an emptied node goes then).
    desk->imgPlantillaEndDrag(s, aceptar ? t : nullptr, aceptar);
    return aceptar;
}

std::string CasoMotorCon(const std::string& de, const std::string& a)
{
    QFile f(QString::fromUtf8(QUARIX_TEST_DATA_DIR) + QStringLiteral("/caso-motor.VETRA"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    std::string texto = f.readAll().toStdString();
    if (de.empty())
        return texto;
    const std::size_t donde = texto.find(de);
    EXPECT_NE(donde, std::string::npos) << de;
    if (donde != std::string::npos)
        texto.replace(donde, de.size(), a);
    return texto;
}

void SoltarObjetoBiblioteca(TfrmDesk* desk, const std::string& fichero, int x, int y)
{
    FicheroArrastrado fuente(fichero);
    bool aceptar = false;
    desk->imgFondoDragOver(&fuente, x, y, aceptar);
    EXPECT_TRUE(aceptar);
    if (aceptar)
        desk->imgFondoDragDrop(&fuente, x, y);
}

} // namespace testsupport
