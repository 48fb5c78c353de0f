// Drags between a control panel and a tree in another window, through real mouse events: the
// widget under the pointer decides where the drag is.
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "platform/ControlPanel.h"
#include "platform/DragTree.h"

using namespace platform;

namespace {

// Sets up a panel and a tree in two windows side by side and drags between them in both
// directions. Mouse events keep going to the widget that was pressed, in its own coordinates, so a
// point in the other window is first converted through global coordinates. The handlers of both
// sides write to one log, which shows who got the drop and how the control's drag ended. The
// panel's background takes only sources that carry a file, and the tree takes only the control,
// and only over an item.
struct Ventanas {
    Ventanas()
    {
        panel.setGeometry(0, 0, 300, 200);
        panel.Background() = QImage(300, 200, QImage::Format_RGB32);
        panel.Background().fill(Qt::white);
        s = std::make_unique<GraphicControl>(&panel);
        s->SetBounds(10, 10, 30, 30);
        s->OnMouseDown = [](GraphicControl* c, MouseButton, int, int, int) { c->BeginDrag(false); };
        s->OnEndDrag = [this](GraphicControl*, DragSource*, bool ok) { log.push_back(ok ? "end accepted" : "end refused"); };
        panel.OnBackgroundDragOver = [this](DragSource* src, int, int, bool& accept) {
            accept = !src->DraggedFile().empty();
        };
        panel.OnBackgroundDragDrop = [this](DragSource* src, int x, int y) {
            log.push_back("panel drop " + src->DraggedFile());
            dropAt = {x, y};
        };
        panel.show();

        arbol.setGeometry(400, 0, 200, 200);
        grupo = new QTreeWidgetItem(&arbol, QStringList{"Intake"});
        objeto = new QTreeWidgetItem(grupo, QStringList{"Runner"});
        // Only this item carries a file; its parent has none, which is what makes the panel refuse
        // the parent.
        DragTree::SetItemFile(objeto, "/lib/Intake/Runner.PCS");
        // The rectangle of an item under a collapsed parent is not valid, and the drags aim at the
        // centre of these rectangles.
        arbol.expandAll();
        arbol.OnDragOver = [this](DragSource* src, QTreeWidgetItem* item, bool& accept) {
            // item is null where the tree has no item under the pointer. Refusing there also means
            // the drop handler below can use item without a check.
            accept = item && src == s.get();
        };
        arbol.OnDragDrop = [this](DragSource*, QTreeWidgetItem* item) {
            log.push_back("tree drop on " + item->text(0).toStdString());
        };
        arbol.show();
    }
    QPoint EnPanel(QTreeWidgetItem* item) const
    {
        // visualItemRect works in the coordinates of the viewport, not of the tree widget, so the
        // conversion starts from the viewport.
        return panel.mapFromGlobal(arbol.viewport()->mapToGlobal(arbol.visualItemRect(item).center()));
    }
    QPoint EnArbol(QPoint panelPoint) const
    {
        return arbol.viewport()->mapFromGlobal(panel.mapToGlobal(panelPoint));
    }
    // Drags an item of the tree to a point of the panel.
    void ArrastrarItem(QTreeWidgetItem* item, QPoint destino)
    {
        // Item views get their mouse events on the viewport, so the press and the moves are sent
        // there.
        QWidget* v = arbol.viewport();
        const QPoint desde = arbol.visualItemRect(item).center();
        QTest::mousePress(v, Qt::LeftButton, {}, desde);
        // Passes the drag threshold while still near the press; the next move then carries a drag
        // already under way.
        QTest::mouseMove(v, desde + QPoint(8, 0));
        QTest::mouseMove(v, EnArbol(destino));
        QTest::mouseRelease(v, Qt::LeftButton, {}, EnArbol(destino));
    }

    ControlPanel panel;
    std::unique_ptr<GraphicControl> s;
    DragTree arbol;
    // Both items belong to the tree, which deletes them, so these pointers are good for as long as
    // it lives.
    QTreeWidgetItem* grupo;
    QTreeWidgetItem* objeto;
    std::vector<std::string> log;
    QPoint dropAt;
};

TEST(DragTreeTest, PanelControlDroppedOnATreeItemInAnotherWindow)
{
    Ventanas w;
    QTest::mousePress(&w.panel, Qt::LeftButton, {}, {20, 20});
    // Moves 10 pixels, enough to start the drag while still inside the control, which spans 10 to
    // 39.
    QTest::mouseMove(&w.panel, {30, 20});
    QTest::mouseMove(&w.panel, w.EnPanel(w.grupo));
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_NE(QApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);
    QTest::mouseRelease(&w.panel, Qt::LeftButton, {}, w.EnPanel(w.grupo));
    // The drop is reported to the tree before the control hears of its end.
    EXPECT_EQ(w.log, (std::vector<std::string>{"tree drop on Intake", "end accepted"}));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // Below the items nothing accepts it.
    w.log.clear();
    // 100 pixels under the last item, where the handler gets no item and so leaves the drag
    // refused.
    const QPoint vacio = w.EnPanel(w.objeto) + QPoint(0, 100);
    QTest::mousePress(&w.panel, Qt::LeftButton, {}, {20, 20});
    QTest::mouseMove(&w.panel, {30, 20});
    QTest::mouseMove(&w.panel, vacio);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);
    QTest::mouseRelease(&w.panel, Qt::LeftButton, {}, vacio);
    EXPECT_EQ(w.log, std::vector<std::string>{"end refused"});
}

TEST(DragTreeTest, TreeItemDroppedOnThePanelInItsCoordinatesOnlyWhenItCarriesAFile)
{
    Ventanas w;
    // The point is clear of the control, so the background gets it. It goes to global and viewport
    // coordinates and must come back as the same (150, 120).
    w.ArrastrarItem(w.objeto, {150, 120});
    EXPECT_EQ(w.log, std::vector<std::string>{"panel drop /lib/Intake/Runner.PCS"});
    EXPECT_EQ(w.dropAt, QPoint(150, 120));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(w.arbol.Dragging());

    w.log.clear();
    w.ArrastrarItem(w.grupo, {150, 120});
    EXPECT_TRUE(w.log.empty()) << "a group carries no file";

    // A press and release without moving by the threshold is a click, not a drag.
    QWidget* v = w.arbol.viewport();
    const QPoint desde = w.arbol.visualItemRect(w.objeto).center();
    QTest::mousePress(v, Qt::LeftButton, {}, desde);
    // Only 3 pixels, against the 8 that start a drag in the helper. The press still selects, so
    // the item ends up current.
    QTest::mouseMove(v, desde + QPoint(3, 0));
    EXPECT_FALSE(w.arbol.Dragging());
    QTest::mouseRelease(v, Qt::LeftButton, {}, desde + QPoint(3, 0));
    EXPECT_TRUE(w.log.empty());
    EXPECT_EQ(w.arbol.currentItem(), w.objeto);
}

} // namespace
