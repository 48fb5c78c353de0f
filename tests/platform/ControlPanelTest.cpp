// Graphic controls on a panel: order, hit test, painting, and the drag rules driven through
// real mouse events.
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/Application.h"
#include "platform/ControlPanel.h"
#include "ScriptedUiDriver.h"

#include <QAction>
#include <QMenu>

using namespace platform;

namespace {

// Builds a small white panel with coloured controls on it, pokes it with painting and mouse
// events, and compares pixels, pointers and event logs with expected values. The helper at the
// head owns both the panel and its controls, and the tests keep plain pointers to what it hands
// out. Drag tests add a source and a target whose handlers write to one shared log, so the order
// of calls can be checked as a list of strings. Override cursors and the application's hint hook
// are program-wide, so a test that sets them also checks or restores them before it ends.
struct Panel {
    Panel()
    {
        panel.resize(300, 200);
        panel.Background() = QImage(300, 200, QImage::Format_RGB32);
        panel.Background().fill(Qt::white);
        panel.show();
    }
    // Hands back a plain pointer; the control stays owned by the controls vector. It stays valid
    // when later calls grow the vector, because only the unique_ptr moves and not the control it
    // holds.
    GraphicControl* Add(int l, int t, int w, int h, QColor color)
    {
        controls.push_back(std::make_unique<GraphicControl>(&panel));
        GraphicControl* c = controls.back().get();
        c->SetBounds(l, t, w, h);
        c->Picture() = QImage(w, h, QImage::Format_RGB32);
        c->Picture().fill(color);
        return c;
    }
    ControlPanel panel;
    // Declared after panel so that it is destroyed first: the controls go while the panel they
    // were made on still exists.
    std::vector<std::unique_ptr<GraphicControl>> controls;
};

TEST(ControlPanelTest, PaintsInPanelOrderAndHitsTheTopmost)
{
    Panel p;
    GraphicControl* a = p.Add(10, 10, 50, 50, Qt::red);
    // The first control covers 10 to 59 on both axes and this one 30 to 79, so (40, 40) lies in
    // both, (15, 15) only in the first and (5, 5) in neither. Being added later puts this one on
    // top.
    GraphicControl* b = p.Add(30, 30, 50, 50, Qt::blue);
    EXPECT_EQ(p.panel.ControlAt({40, 40}), b);
    EXPECT_EQ(p.panel.ControlAt({15, 15}), a);
    EXPECT_EQ(p.panel.ControlAt({5, 5}), nullptr);
    EXPECT_EQ(p.panel.grab().toImage().pixelColor(40, 40), QColor(Qt::blue));

    a->BringToFront();
    // The back of Controls() is the topmost control: painted last and hit first.
    ASSERT_EQ(p.panel.Controls().back(), a);
    EXPECT_EQ(p.panel.ControlAt({40, 40}), a);
    EXPECT_EQ(p.panel.grab().toImage().pixelColor(40, 40), QColor(Qt::red));

    // A hidden control is neither hit nor painted. At (40, 40) the blue one answers again, and at
    // (15, 15), where only the hidden one was, the white background shows.
    a->SetVisible(false);
    EXPECT_EQ(p.panel.ControlAt({40, 40}), b);
    EXPECT_EQ(p.panel.grab().toImage().pixelColor(15, 15), QColor(Qt::white));
}

// A fill promised to a control's picture shows wherever the picture is needed (painted, asked
// for), the last promise winning; a new picture drops it; the key apart from fills stays through
// fills only.
TEST(ControlPanelTest, APromisedFillShowsWhenThePictureIsNeeded)
{
    Panel p;
    GraphicControl* c = p.Add(10, 10, 20, 10, Qt::red);
    const qint64 clave = c->KeyApartFromFills();
    // Each run is a row, a first column and an end column that is left out. {2, 3, 8} fills
    // columns 3 to 7 of row 2, and {5, 0, 20} fills the whole of row 5 in this picture 20 pixels
    // wide.
    const auto tramos = std::make_shared<const std::vector<GraphicControl::FillRun>>(
        std::vector<GraphicControl::FillRun>{{2, 3, 8}, {5, 0, 20}});
    c->SetPendingFill(tramos, qRgb(0, 0, 255));
    // Painting is the first need for the picture. The control sits at (10, 10), so its pixel (5,
    // 2) is at (15, 12) on the panel; column 8 must still be red because the run ends before it.
    const QImage pantalla = p.panel.grab().toImage();
    EXPECT_EQ(pantalla.pixelColor(10 + 5, 10 + 2), QColor(Qt::blue));
    EXPECT_EQ(pantalla.pixelColor(10 + 8, 10 + 2), QColor(Qt::red));
    EXPECT_EQ(pantalla.pixelColor(10 + 19, 10 + 5), QColor(Qt::blue));
    // Replaces the blue fill over the same runs, and this time the picture is asked for instead of
    // painted. Column 3 is the first of its run and turns green, while column 2 is just before it
    // and keeps the red.
    c->SetPendingFill(tramos, qRgb(0, 255, 0));
    EXPECT_EQ(c->PictureUnderOverlay().pixelColor(3, 2), QColor(Qt::green));
    EXPECT_EQ(c->Picture().pixelColor(2, 2), QColor(Qt::red));
    EXPECT_EQ(c->KeyApartFromFills(), clave);
    // A pixel written through Picture() is a change of the picture itself, so the key must differ,
    // unlike after the two fills above.
    c->Picture().setPixel(0, 0, qRgb(0, 0, 0));
    EXPECT_NE(c->KeyApartFromFills(), clave);

    c->SetPendingFill(tramos, qRgb(0, 0, 255));
    QImage nueva(20, 10, QImage::Format_RGB32);
    nueva.fill(Qt::red);
    // The fill promised just before belonged to the old picture. Pixel (5, 2) lies inside the
    // first run, so it would turn blue if the promise outlived the change.
    c->SetPicture(nueva);
    EXPECT_EQ(c->Picture().pixelColor(5, 2), QColor(Qt::red));
}

// The controls of one kind come out in panel order, however the order changed since they were
// made: bringing to the front, placing after another, removing.
TEST(ControlPanelTest, ControlsOfOneKindFollowThePanelOrder)
{
    ControlPanel panel;
    std::vector<std::unique_ptr<GraphicControl>> controls;
    // Indexes 0, 3 and 6 get kind 0 and the other five get kind 7, so the two kinds are
    // interleaved and a move of one kind crosses controls of the other.
    for (int i = 0; i < 8; ++i)
        controls.push_back(std::make_unique<GraphicControl>(&panel, i % 3 == 0 ? 0 : 7));
    auto kind7 = [&panel] {
        std::vector<GraphicControl*> found;
        panel.ControlsOfKind(7, found);
        return found;
    };
    // The reference answer: a plain walk over the panel's whole order that keeps kind 7. Comparing
    // with it after each change shows whether the per-kind list still agrees with the order.
    auto expected = [&panel] {
        std::vector<GraphicControl*> found;
        for (GraphicControl* c : panel.Controls())
            if (c->Kind() == 7)
                found.push_back(c);
        return found;
    };
    ASSERT_EQ(kind7().size(), 5u);
    EXPECT_EQ(kind7(), expected());

    controls[1]->BringToFront();  // kind 7 to the front
    controls[3]->BringToFront();  // kind 0 to the front
    EXPECT_EQ(kind7().back(), controls[1].get());
    EXPECT_EQ(kind7(), expected());
    // Before this the order is 0, 2, 4, 5, 6, 7, 1, 3. Placing 7 after 0 and then 6 after 4 gives
    // 0, 7, 2, 4, 6, 5, 1, 3, so 7 becomes the first of its kind.
    controls[7]->PlaceAfter(controls[0].get());
    controls[6]->PlaceAfter(controls[4].get());
    EXPECT_EQ(kind7().front(), controls[7].get());
    EXPECT_EQ(kind7(), expected());
    // Destroying a control takes it out of the panel. One of each kind goes, which leaves 7, 4, 5,
    // 1 as the controls of kind 7.
    controls[2].reset();
    controls[0].reset();
    EXPECT_EQ(kind7(), expected());
    EXPECT_EQ(kind7().size(), 4u);
}

// Placing a control after another and bringing one to the front move it alone; the panel
// counts and remembers the moves that changed its order, and no more than it can keep.
TEST(ControlPanelTest, MovesChangeTheOrderAsAskedAndAreRemembered)
{
    ControlPanel panel;
    std::vector<std::unique_ptr<GraphicControl>> c;
    for (int i = 0; i < 6; ++i)
        c.push_back(std::make_unique<GraphicControl>(&panel, 0));
    // Turns the panel's pointers into their indexes in c, so the order can be compared with the
    // lists written below.
    auto orden = [&] {
        std::vector<int> o;
        for (GraphicControl* g : panel.Controls())
            o.push_back(int(std::find_if(c.begin(), c.end(), [g](auto& p) { return p.get() == g; }) - c.begin()));
        return o;
    };
    struct Paso {
        int control, ancla;  // ancla -1: to the front
        std::vector<int> orden;
    };
    // Each step starts from the order the one before it left. The third asks for 3 after 2, where
    // it already is, and the last brings 0 to the front, where it already is; those two leave the
    // order alone, so four of the six count as moves.
    const Paso pasos[] = {
        {1, 4, {0, 2, 3, 4, 1, 5}}, {5, 0, {0, 5, 2, 3, 4, 1}}, {3, 2, {0, 5, 2, 3, 4, 1}},
        {0, -1, {5, 2, 3, 4, 1, 0}}, {2, 1, {5, 3, 4, 1, 2, 0}}, {0, -1, {5, 3, 4, 1, 2, 0}},
    };
    for (const Paso& p : pasos) {
        if (p.ancla < 0)
            c[p.control]->BringToFront();
        else
            c[p.control]->PlaceAfter(c[p.ancla].get());
        EXPECT_EQ(orden(), p.orden) << "control " << p.control << " after " << p.ancla;
    }
    // The moves that left the order as it was are not counted.
    ASSERT_EQ(panel.Moves(), 4u);
    const auto movidos = panel.MovedSince(0);
    ASSERT_TRUE(movidos);
    EXPECT_EQ(std::vector<const GraphicControl*>(movidos->begin(), movidos->end()),
              (std::vector<const GraphicControl*>{c[1].get(), c[5].get(), c[0].get(), c[2].get()}));
    // Four moves have been counted, so asking from 2 gives the last two.
    EXPECT_EQ(panel.MovedSince(2)->size(), 2u);
    EXPECT_FALSE(panel.MovedSince(5)) << "a count of moves the panel never reached";
    // The first pass does nothing, as c[0] is already at the front; the rest take turns and each
    // one counts. That adds kMovesRemembered - 1 moves to the four before, three more in total
    // than are remembered, so a list from 0 can't be given in full.
    for (std::size_t i = 0; i < ControlPanel::kMovesRemembered; ++i)
        c[i % 2]->BringToFront();
    EXPECT_FALSE(panel.MovedSince(0)) << "the first moves are forgotten";
    const auto ultimos = panel.MovedSince(panel.Moves() - 2);
    ASSERT_TRUE(ultimos);
    EXPECT_EQ(std::vector<const GraphicControl*>(ultimos->begin(), ultimos->end()),
              (std::vector<const GraphicControl*>{c[0].get(), c[1].get()}));
    EXPECT_EQ(panel.Removals(), 0u);
    c[3].reset();
    EXPECT_EQ(panel.Removals(), 1u);
}

// The pointer takes the cursor of the topmost control under it, or the background's; off the
// panel it is over no control, even one that reaches past the panel's edge.
TEST(ControlPanelTest, HoverCursorIsTheControlsUnderThePointerOnly)
{
    ControlPanel panel;
    panel.resize(200, 200);
    panel.SetBackgroundCursor(QCursor(Qt::IBeamCursor));
    GraphicControl dentro(&panel, 0), borde(&panel, 0);
    dentro.SetBounds(10, 10, 50, 50);
    dentro.Cursor = QCursor(Qt::CrossCursor);
    // Covers x from -20 to 29 and so sticks out at the left edge. The point (10, 120) is on its
    // visible part, while (-5, 120) is within its bounds but off the panel, and must give the
    // background's cursor.
    borde.SetBounds(-20, 100, 50, 50);
    borde.Cursor = QCursor(Qt::SizeAllCursor);
    const std::pair<QPoint, Qt::CursorShape> casos[] = {
        {{20, 20}, Qt::CrossCursor}, {{100, 20}, Qt::IBeamCursor}, {{10, 120}, Qt::SizeAllCursor},
        {{-5, 120}, Qt::IBeamCursor}, {{20, 230}, Qt::IBeamCursor},
    };
    for (const auto& [punto, forma] : casos) {
        // Sent straight to the panel, so points outside its rectangle reach it as written and the
        // real pointer plays no part.
        QMouseEvent mover(QEvent::MouseMove, QPointF(punto), QPointF(punto), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&panel, &mover);
        EXPECT_EQ(panel.cursor().shape(), forma) << punto.x() << "," << punto.y();
    }
}

struct DragLog {
    std::vector<std::string> events;
    QPoint dropAt;
    // The answer each bound control gives while a drag is over it; a test clears it to have drops
    // refused.
    bool accept = true;
};

// The handlers keep a reference to log but their own copy of name, so the log must still exist
// whenever one of them runs.
void Bind(GraphicControl* c, DragLog& log, const std::string& name)
{
    c->OnMouseDown = [&log, name](GraphicControl* s, MouseButton, int, int, int) {
        log.events.push_back("down " + name);
        // Pressing only arms the drag: Dragging() stays false until the pointer has moved past the
        // threshold.
        s->BeginDrag(false);
    };
    c->OnDragOver = [&log, name](GraphicControl*, DragSource*, int, int, bool& accept) {
        // Repeated reports from the same control are logged once, so the expected lists don't
        // depend on how many mouse events reach it.
        if (log.events.empty() || log.events.back() != "over " + name)
            log.events.push_back("over " + name);
        accept = log.accept;
    };
    c->OnDragDrop = [&log, name](GraphicControl*, DragSource*, int x, int y) {
        log.events.push_back("drop on " + name);
        log.dropAt = {x, y};
    };
    c->OnEndDrag = [&log, name](GraphicControl*, DragSource*, bool accepted) {
        log.events.push_back(std::string("end ") + name + (accepted ? " accepted" : " refused"));
    };
}

// A source at (10, 10) and a target at (100, 100), both logging their events.
struct DragPanel : Panel {
    DragPanel()
    {
        s = Add(10, 10, 30, 30, Qt::red);
        t = Add(100, 100, 40, 40, Qt::blue);
        Bind(s, log, "S");
        Bind(t, log, "T");
    }
    // A single move both passes the threshold and lands on the destination, so the source gets no
    // drag-over of its own on the way: the log goes from "down S" to "over T".
    void Drag(QPoint from, QPoint to)
    {
        QTest::mousePress(&panel, Qt::LeftButton, {}, from);
        QTest::mouseMove(&panel, to);
        QTest::mouseRelease(&panel, Qt::LeftButton, {}, to);
    }
    GraphicControl* s;
    GraphicControl* t;
    DragLog log;
};

TEST(ControlPanelTest, DragStartsPastTheThresholdAndDropsInTargetCoordinates)
{
    DragPanel p;
    GraphicControl* s = p.s;
    DragLog& log = p.log;
    QTest::mousePress(&p.panel, Qt::LeftButton, {}, {20, 20});
    // Moves 3 and 2 pixels from the press, which is too little; the next point is 6 pixels away
    // and starts the drag. It is still inside the source, which is why "over S" is expected.
    QTest::mouseMove(&p.panel, {23, 22});
    EXPECT_FALSE(s->Dragging()) << "under the 5-pixel threshold";
    QTest::mouseMove(&p.panel, {26, 20});
    EXPECT_TRUE(s->Dragging());
    QTest::mouseMove(&p.panel, {110, 115});
    QTest::mouseRelease(&p.panel, Qt::LeftButton, {}, {110, 115});

    const std::vector<std::string> expected = {"down S", "over S", "over T", "drop on T", "end S accepted"};
    EXPECT_EQ(log.events, expected);
    // The target starts at (100, 100), so a release at (110, 115) on the panel arrives as (10,
    // 15).
    EXPECT_EQ(log.dropAt, QPoint(10, 15));
    EXPECT_FALSE(s->Dragging());
}

TEST(ControlPanelTest, RefusedDropAndClickWithoutMovementDropNothing)
{
    DragPanel p;
    DragLog& log = p.log;
    log.accept = false;
    p.Drag({20, 20}, {110, 110});
    EXPECT_EQ(log.events.back(), "end S refused");
    EXPECT_EQ(std::count(log.events.begin(), log.events.end(), "drop on T"), 0);

    log.events.clear();
    // A press without movement still ends what BeginDrag started: the source hears of the end,
    // refused, though no control got a drag-over.
    QTest::mouseClick(&p.panel, Qt::LeftButton, {}, {20, 20});
    const std::vector<std::string> expected = {"down S", "end S refused"};
    EXPECT_EQ(log.events, expected);
}

TEST(ControlPanelTest, ReleaseOverAnotherWidgetDropsNothingAndEscCancels)
{
    DragPanel p;
    p.panel.move(0, 0);
    bool fondo = false;
    // The background accepts whatever comes, so the refusal further down can only come from the
    // pointer being over another window.
    p.panel.OnBackgroundDragOver = [](DragSource*, int, int, bool& accept) { accept = true; };
    p.panel.OnBackgroundDragDrop = [&](DragSource*, int, int) { fondo = true; };
    QWidget otro;
    otro.setGeometry(400, 0, 200, 200);
    otro.show();
    // Given in the panel's own coordinates, since the panel goes on receiving the mouse events
    // after the press on it. The panel ends at x = 300 and the other window starts at 400, so they
    // don't overlap.
    const QPoint sobreOtro = p.panel.mapFromGlobal(otro.mapToGlobal(QPoint(50, 50)));
    QTest::mousePress(&p.panel, Qt::LeftButton, {}, {20, 20});
    // (60, 60) lies between the source and the target, so it is the background that accepts here.
    QTest::mouseMove(&p.panel, {60, 60});
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::DragMoveCursor);
    QTest::mouseMove(&p.panel, sobreOtro);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::ForbiddenCursor) << "nothing accepts it there";
    QTest::mouseRelease(&p.panel, Qt::LeftButton, {}, sobreOtro);
    EXPECT_FALSE(fondo);
    EXPECT_EQ(p.log.events.back(), "end S refused");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // Esc ends the drag without a drop; the release that follows does nothing.
    p.log.events.clear();
    QTest::mousePress(&p.panel, Qt::LeftButton, {}, {20, 20});
    QTest::mouseMove(&p.panel, {110, 110});
    QTest::keyClick(&p.panel, Qt::Key_Escape);
    EXPECT_FALSE(p.s->Dragging());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    QTest::mouseRelease(&p.panel, Qt::LeftButton, {}, {110, 110});
    const std::vector<std::string> expected = {"down S", "over T", "end S refused"};
    EXPECT_EQ(p.log.events, expected);
}

TEST(ControlPanelTest, BackgroundGetsItsOwnEventsInPanelCoordinates)
{
    Panel p;
    p.Add(10, 10, 30, 30, Qt::red);
    std::vector<QPoint> downs, ups;
    p.panel.OnBackgroundMouseDown = [&](MouseButton, int, int x, int y) { downs.push_back({x, y}); };
    p.panel.OnBackgroundMouseUp = [&](MouseButton, int, int x, int y) { ups.push_back({x, y}); };
    QTest::mouseClick(&p.panel, Qt::LeftButton, {}, {200, 150});
    QTest::mouseClick(&p.panel, Qt::LeftButton, {}, {20, 20});
    // The second click falls on the control at (10, 10), so the background hears only of the
    // first.
    EXPECT_EQ(downs, std::vector<QPoint>{QPoint(200, 150)});
    EXPECT_EQ(ups, std::vector<QPoint>{QPoint(200, 150)});
}

TEST(ControlPanelTest, DestroyingTheSourceDuringTheDropIsSafe)
{
    DragPanel p;
    // Takes the place of the target's logging handler and destroys the source, the first control
    // added, in the middle of its own drag. Its end handler went with it, so no accepted end may
    // be logged, and only the target is left on the panel.
    p.t->OnDragDrop = [&](GraphicControl*, DragSource*, int, int) { p.controls.front().reset(); };
    p.Drag({20, 20}, {110, 110});
    EXPECT_EQ(p.panel.Controls().size(), 1u);
    EXPECT_EQ(std::count(p.log.events.begin(), p.log.events.end(), "end S accepted"), 0);
}

TEST(ControlPanelTest, HintHookChangesTextAndColour)
{
    Panel p;
    GraphicControl* c = p.Add(10, 10, 30, 30, Qt::red);
    c->SetHint("plain");
    // Receives the control's own text in hint and fills in what will be shown, so "plain" comes
    // out as "plain and more".
    Application::Instance().OnShowHint = [](std::string& hint, bool&, HintInfo& info) {
        info.hint = hint + " and more";
        info.color = clAqua;
    };
    HintInfo info;
    ASSERT_TRUE(p.panel.PrepareHint({20, 20}, info));
    EXPECT_EQ(info.hint, "plain and more");
    EXPECT_EQ(info.color, clAqua);
    EXPECT_EQ(info.control, c);
    HintInfo none;
    EXPECT_FALSE(p.panel.PrepareHint({200, 150}, none));
    // The hook belongs to the one application object, so it would otherwise act on hints in later
    // tests.
    Application::Instance().OnShowHint = nullptr;
}

TEST(ControlPanelTest, RightClickOpensThePopupOfWhatItWentDownOn)
{
    testsupport::ScriptedUiDriver ui;
    Panel p;
    GraphicControl* a = p.Add(10, 10, 50, 50, Qt::red);
    GraphicControl* b = p.Add(100, 10, 50, 50, Qt::blue);
    QMenu menuA, menuFondo;
    menuA.setObjectName("menuA");
    menuFondo.setObjectName("menuFondo");
    QAction* entrada = menuA.addAction("entrada");
    entrada->setObjectName("entrada");
    int ejecutada = 0;
    QObject::connect(entrada, &QAction::triggered, [&] { ++ejecutada; });
    a->PopupMenu = &menuA;
    p.panel.BackgroundPopupMenu = &menuFondo;
    std::vector<std::string> eventos;
    a->OnMouseDown = [&](GraphicControl*, MouseButton, int, int, int) { eventos.push_back("down"); };
    QObject::connect(&menuA, &QMenu::aboutToShow, [&] {
        eventos.push_back("popup");
        // Checked while the menu is about to show, because handlers of its entries need to know by
        // then which control it was opened for.
        EXPECT_EQ(p.panel.PopupComponent(), a);
    });

    QTest::mouseClick(&p.panel, Qt::LeftButton, {}, QPoint(30, 30));
    EXPECT_TRUE(ui.popups.empty()) << "a left click opens nothing";
    // The choice is set before the click, since the menu is opened and answered while the click is
    // being handled.
    ui.ChooseMenuEntry("entrada");
    QTest::mouseClick(&p.panel, Qt::RightButton, {}, QPoint(30, 30));
    // The first "down" is the left click's. For the right click the mouse handler runs before the
    // menu opens.
    EXPECT_EQ(eventos, (std::vector<std::string>{"down", "down", "popup"}));
    EXPECT_EQ(ejecutada, 1);
    // A control without a menu of its own opens nothing, and the background's menu doesn't stand
    // in for it; the next click, on bare panel, does open that one.
    QTest::mouseClick(&p.panel, Qt::RightButton, {}, QPoint(b->Left() + 20, b->Top() + 20));
    QTest::mouseClick(&p.panel, Qt::RightButton, {}, QPoint(250, 150));
    EXPECT_EQ(ui.popups, (std::vector<std::string>{"menuA", "menuFondo"})) << "b has no pop-up";
    EXPECT_EQ(p.panel.PopupComponent(), nullptr) << "the background's";

    entrada->setEnabled(false);
    ui.ChooseMenuEntry("entrada");
    // Choosing a disabled entry is refused and runs nothing, so the count stays at 1. The menu did
    // open for the first control, which makes it the remembered one until it is erased below.
    QTest::mouseClick(&p.panel, Qt::RightButton, {}, QPoint(30, 30));
    EXPECT_EQ(ejecutada, 1);
    EXPECT_EQ(ui.entriesRefused, std::vector<std::string>{"entrada"});
    p.controls.erase(p.controls.begin());
    EXPECT_EQ(p.panel.PopupComponent(), nullptr) << "forgotten with its control";
}

} // namespace
