// The main window's entries that open result files in the results viewers, and where those
// viewers open.
#include <QComboBox>
#include <QMdiArea>
#include <QMenu>
#include <QScreen>
#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>

#include "DeskFixture.h"
#include "platform/Messages.h"
#include "shell/FrmPrincipal.h"
#include "viewers/FrmGestorResET.h"
#include "viewers/FrmGestorResFrecuencia.h"
#include "viewers/FrmGestorResInstant.h"

TEST(ResultadosPrincipal, TheFileEntryOpensTheChosenFilesInANewViewer)
{
    testsupport::BorrarConfiguracion();
    testsupport::ScriptedUiDriver ui;
    TfrmPrincipal principal;
    QTemporaryDir carpeta;
    const std::string a = carpeta.filePath("aMED.DAT").toStdString(), b = carpeta.filePath("aINS.DAT").toStdString();
    std::ofstream(a, std::ios::binary) << "TIME P *\n0 1";
    std::ofstream(b, std::ios::binary) << "ANGLE P T *\n0 1 2";
    principal.mnuArchivoClick();
    ASSERT_TRUE(principal.mnuAbrirArchivoResInstant->isEnabled());
    ui.AnswerOpenFile({});
    principal.mnuAbrirArchivoResInstant->trigger();
    EXPECT_TRUE(principal.findChildren<TfrmGestorResInstant*>().isEmpty()) << "cancelled: no viewer";
    ASSERT_EQ(ui.fileRequests.size(), 1u);
    EXPECT_EQ(ui.fileRequests[0].title, platform::LoadStr(132) + "...");
    EXPECT_EQ(ui.fileRequests[0].filter, platform::LoadStr(203));
    EXPECT_TRUE(ui.fileRequests[0].multiSelect);

    ui.AnswerOpenFile({a, b});
    principal.mnuAbrirArchivoResInstant->trigger();
    const auto visores = principal.findChildren<TfrmGestorResInstant*>();
    ASSERT_EQ(visores.size(), 1);
    EXPECT_TRUE(visores[0]->isVisible());
    EXPECT_EQ(visores[0]->Tablas().size(), 2u);
    EXPECT_EQ(visores[0]->cmbEjeX->count(), 3);
}

namespace {

class VisoresTest : public testsupport::UnDeskFixture {};

// With the main window filling the screen there is no room beside it: the viewers open inside
// the screen and under the main window's menus and tool bars, the first one in the top right
// corner of its document area.
TEST_F(VisoresTest, TheViewersOpenUnderTheMainWindowsMenusAndToolBars)
{
    const QRect pantalla = principal->screen()->availableGeometry();
    MostrarPrincipal(pantalla.width(), pantalla.height());
    QTemporaryDir carpeta;
    const std::string tabla = carpeta.filePath("aINS.DAT").toStdString();
    const std::string espacio = carpeta.filePath("a.PRE").toStdString();
    std::ofstream(tabla, std::ios::binary) << "ANGLE P T *\n0 1 2\n1 2 3";
    std::ofstream(espacio, std::ios::binary) << "0 0 1\n3\n2\n2\n0 1 2\n90 2 3";
    principal->mnuArchivoClick();
    ui->AnswerOpenFile({tabla});
    principal->mnuAbrirArchivoResInstant->trigger();
    ui->AnswerOpenFile({tabla});
    principal->mnuGestionResDominioFrecuencia->trigger();
    ui->AnswerOpenFile({espacio});
    principal->mnuAbrirArchivoResEspacioTemporales->trigger();
    const std::vector<QWidget*> visores{principal->findChild<TfrmGestorResInstant*>(),
                                        principal->findChild<TfrmGestorResFrecuencia*>(),
                                        desk->findChild<TfrmGestorResET*>()};
    const QRect trabajo(principal->mdiArea->mapToGlobal(QPoint(0, 0)), principal->mdiArea->size());
    for (QWidget* v : visores) {
        ASSERT_NE(v, nullptr);
        SCOPED_TRACE(v->objectName().toStdString());
        EXPECT_GE(v->frameGeometry().top(), trabajo.top());
        EXPECT_TRUE(pantalla.contains(v->frameGeometry()));
    }
    // The work area's right end, as far as the screen reaches.
    EXPECT_EQ(visores[0]->frameGeometry().topRight(), QPoint(std::min(trabajo.right(), pantalla.right()), trabajo.top()));
}

} // namespace
