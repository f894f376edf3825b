#include "kit/2D/AnimationClock.h"
#include "tests/app/FormFixture.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QFile>
#include <QGraphicsOpacityEffect>
#include <QKeyEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <QWindow>
#include <cmath>

TEST_F(FormTest, EachTabHoldsItsNamedControls) {
    TForm1& f = make();
    ASSERT_EQ(f.TabControl1->count(), 7);
    const char* captions[] = {"", "GLOBE", "SKY", "SUN", "FCST", "?", "x"};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(f.TabControl1->tabText(i), QString(captions[i])) << i;
    EXPECT_FALSE(f.TabControl1->isTabVisible(6));
    EXPECT_EQ(f.TabControl1->currentIndex(), 1);
    struct Where {
        QObject* control;
        QWidget* tab;
    } where[] = {{f.ComboBoxSite, f.TabItem3},   {f.MagEpoch, f.TabItem3},
                 {f.Viewport3D1, f.TabItem1},    {f.TimeOfDay1, f.TabItem1},
                 {f.SkyHost, f.TabItem5},        {f.TimeOfDay2, f.TabItem5},
                 {f.ArcDial1, f.TabItem5},       {f.SunHost, f.TabItem7},
                 {f.FcstHost, f.TabItem6},       {f.WebInfo, f.TabItem4},
                 {f.Label11, f.TabitemSetting1}, {f.Label16, f.TabitemSetting2}};
    for (const auto& w : where) {
        SCOPED_TRACE(w.control->objectName().toStdString());
        EXPECT_TRUE(w.tab->isAncestorOf(qobject_cast<QWidget*>(w.control)));
    }
    // Painted controls belong to their page's layer.
    EXPECT_EQ(f.Image34->RootNode(), f.GlobeLayer->Root());
    EXPECT_EQ(f.Image52->RootNode(), f.SkyHost->Root());
    EXPECT_EQ(f.Image58->RootNode(), f.FcstHost->Root());
    EXPECT_EQ(StarSphere, ssStarMap);
    EXPECT_EQ(SkyFigureLines, flHidden);
    EXPECT_FALSE(f.Image43->Visible());
    EXPECT_FALSE(f.HintText->Visible());
    EXPECT_DOUBLE_EQ(f.Image10->Opacity(), 0.7);
    EXPECT_FALSE(f.ComboBoxRockets->isEnabled());
    EXPECT_FALSE(f.CheckSatellites->isEnabled());
    EXPECT_EQ(f.Image5->Width(), 49);
}

TEST_F(FormTest, ComboFilledFromCodeStaysUnselectedAndCodeRunsHandlers) {
    TForm1& f = make();
    kit::ComboBox box;
    int changes = 0;
    box.OnChange = [&](QObject* sender) {
        EXPECT_EQ(sender, &box);
        ++changes;
    };
    box.AddItem("a");
    box.AddItem("b");
    EXPECT_EQ(box.ItemIndex(), -1);
    EXPECT_EQ(changes, 0);
    box.SetItemIndex(1);
    EXPECT_EQ(changes, 1);
    box.SetItemIndex(1); // no change, no handler
    EXPECT_EQ(changes, 1);
    // The settings file set the boxes from code and their handlers ran.
    EXPECT_EQ(f.ComboBoxSite->ItemIndex(), 4);
    EXPECT_EQ(SiteName, QString("Longyearbyen"));
}

TEST_F(FormTest, ResizeScalesAndEnforcesTheMinimum) {
    TForm1& f = make();
    activate();
    // Raised from the 320 x 542 of the settings at the first showing.
    EXPECT_EQ(f.size(), QSize(400, 649));
    EXPECT_FLOAT_EQ(f.Scales.LayoutScaleFit, 1.0f);
    EXPECT_LT(f.Scales.LayoutScaleMin, 1.0f);

    f.resize(800, 1249);
    f.FormResize();
    EXPECT_FLOAT_EQ(f.Scales.LayoutScaleX, 2.0f);
    EXPECT_FLOAT_EQ(f.Scales.LayoutScaleMin, 1.8f);
    EXPECT_DOUBLE_EQ(f.amenu->ScaleX(), 2.0);
    EXPECT_DOUBLE_EQ(f.Menu2->ScaleX(), 2.0);
    EXPECT_NEAR(f.Text1->ScaleX(), 1.8, 1e-6);
    EXPECT_NEAR(f.Rectangle5->ScaleY(), 1.8, 1e-6);
    // The button column stays at the right edge of the tab control, which
    // fills the form (a hidden form has not laid out its children yet).
    EXPECT_NEAR(f.amenu->X() + f.amenu->AbsoluteWidth(), f.width(), 1.0);

    f.resize(300, 500);
    f.FormResize();
    EXPECT_EQ(f.size(), QSize(400, 649));
}

TEST_F(FormTest, LargeWindowScalesEachControlByItsRule) {
    TForm1& f = make();
    activate();
    f.resize(800, 1249);
    f.FormResize();
    const double fit = 2, min = 1.8, y = 1249 / 600.0;
    struct Case {
        kit::Node* node;
        double scale;
    } cases[] = {
        {f.amenu, fit},      {f.Menu2, fit},      {f.Rectangle10, fit}, {f.Rectangle9, fit},
        {f.Label22, min},    {f.Label1, min},     {f.Image10, min},     {f.Text1, min},
        {f.Text2, min},      {f.Text3, min},      {f.Rectangle5, min},  {f.HintText, min},
        {f.Image13a, min},   {f.Image62, min},    {f.Image63, min},     {f.Image64, min},
        {f.RecText1, min},   {f.RecText2, min},   {f.RecText4, min},    {f.RecText5, min},
        {f.Rectangle6, min}, {f.Rectangle1, min}, {f.Rectangle4, min},  {f.Rectangle3, y},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.node->objectName().toStdString());
        EXPECT_NEAR(c.node->ScaleX(), c.scale, 1e-5);
        EXPECT_NEAR(c.node->ScaleY(), c.scale, 1e-5);
    }
    // The columns keep to the right edge; the ticker runs the page's height.
    for (kit::Node* n : {f.amenu, f.Menu2, f.Rectangle10, f.Rectangle9}) {
        SCOPED_TRACE(n->objectName().toStdString());
        EXPECT_NEAR(n->X() + n->AbsoluteWidth(), 800, 1e-3);
        EXPECT_DOUBLE_EQ(n->Y(), 0);
    }
    EXPECT_NEAR(f.Rectangle3->AbsoluteHeight(), 1200, 1e-3);
    EXPECT_NEAR(f.Text10->FontSize(), 12 * y, 1e-4);
    EXPECT_NEAR(f.Rectext6->FontSize(), 12 * y, 1e-4);
    // The settings rows are widgets: their scale is in their fonts.
    EXPECT_EQ(f.ComboBoxSite->font().pixelSize(), 28);
    EXPECT_EQ(f.MagEpoch->font().pixelSize(), 28);
    EXPECT_EQ(f.Label11->font().pixelSize(), int(std::nearbyint(13 * min)));
    EXPECT_EQ(f.Label56->font().pixelSize(), int(std::nearbyint(14 * min)));
    // The SUN strip sits in the sky area of the plot.
    EXPECT_NEAR(f.Image66->X() - f.Image59->X(), 70.0 / 450 * f.Image59->Width(), 1e-9);
    EXPECT_NEAR(f.Image66->Height(), 240.0 / 675 * f.Image59->Height(), 1e-9);
}

// The window's own resize runs the layout, and a window made too small is
// raised before anything is scaled.
TEST_F(FormTest, ResizeEventsRunTheLayout) {
    TForm1& f = make();
    auto resizeTo = [&](QSize s) {
        const QSize old = f.size();
        f.resize(s);
        QResizeEvent e(f.size(), old);
        QCoreApplication::sendEvent(&f, &e);
    };
    resizeTo(QSize(800, 1249));
    EXPECT_FLOAT_EQ(f.Scales.LayoutScaleX, 1.0f) << "before the first showing only the reset";
    activate();
    resizeTo(QSize(800, 1249));
    EXPECT_FLOAT_EQ(f.Scales.LayoutScaleFit, 2.0f);
    EXPECT_DOUBLE_EQ(f.amenu->ScaleX(), 2.0);
    resizeTo(QSize(300, 500));
    EXPECT_EQ(f.size(), QSize(400, 649));
    EXPECT_FLOAT_EQ(f.Scales.LayoutScaleFit, 1.0f);
    EXPECT_FLOAT_EQ(f.Scales.LayoutScaleMin, 0.9f * 649 / 600);
    EXPECT_NEAR(f.amenu->X() + f.amenu->AbsoluteWidth(), 400, 1e-3);
}

// Which PrintScreen gives the clean picture is seen in the pictures
// themselves (TourFormTest); here each press makes one.
TEST_F(FormTest, KeysOfTheWindow) {
    TForm1& f = make();
    for (Qt::KeyboardModifiers mods :
         {Qt::KeyboardModifiers(Qt::ShiftModifier), Qt::ShiftModifier | Qt::ControlModifier,
          Qt::KeyboardModifiers(Qt::NoModifier)}) {
        const int before = ScreenshotCounter;
        f.FormKeyUp(Qt::Key_Print, mods);
        EXPECT_EQ(ScreenshotCounter, before + 1);
        EXPECT_TRUE(QFile::exists(SnapshotDir + QStringLiteral("/Screenshot_%1.jpg").arg(before)));
    }
    f.FormKeyUp(Qt::Key_F11, Qt::NoModifier);
    EXPECT_FALSE(f.Globe->Night->isVisible());
    f.FormKeyUp(Qt::Key_F12, Qt::NoModifier);
    EXPECT_TRUE(f.Globe->Night->isVisible());
    int dialogs = 0;
    f.OpenDialog1 = [&](const QString&) {
        ++dialogs;
        return QString();
    };
    f.FormKeyUp(Qt::Key_F1, Qt::NoModifier);
    EXPECT_EQ(dialogs, 1);
    // Back leaves a tab for GLOBE, and is consumed; the others are not.
    f.TabControl1->setCurrentIndex(3);
    EXPECT_TRUE(f.FormKeyUp(Qt::Key_Back, Qt::NoModifier));
    EXPECT_EQ(f.TabControl1->currentIndex(), 1);
    EXPECT_FALSE(f.FormKeyUp(Qt::Key_F12, Qt::NoModifier));
}

// A key released in a focused child reaches the form once, however far the
// event travels up the parents.
TEST_F(FormTest, KeysReachTheFormWhateverChildHasTheFocus) {
    TForm1& f = make();
    f.show();
    f.Timer1->stop();
    f.activateWindow();
    f.TabControl1->setCurrentIndex(0);
    for (int i = 0; i < 100 && !f.isActiveWindow(); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (!f.isActiveWindow())
        GTEST_SKIP() << "the window system gives the window no focus";
    f.Timer1->stop();
    f.ComboBoxSite->setFocus();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), f.ComboBoxSite);
    QKeyEvent shot(QEvent::KeyRelease, Qt::Key_Print, Qt::ShiftModifier);
    QApplication::sendEvent(f.ComboBoxSite, &shot);
    EXPECT_EQ(ScreenshotCounter, 1);
    EXPECT_TRUE(QFile::exists(SnapshotDir + "/Screenshot_0.jpg"));
    QKeyEvent f11(QEvent::KeyRelease, Qt::Key_F11, Qt::NoModifier);
    QApplication::sendEvent(f.ComboBoxSite, &f11);
    EXPECT_FALSE(f.Globe->Night->isVisible());
    // Back from the settings tab returns to GLOBE.
    QKeyEvent back(QEvent::KeyRelease, Qt::Key_Back, Qt::NoModifier);
    QApplication::sendEvent(f.ComboBoxSite, &back);
    EXPECT_EQ(f.TabControl1->currentIndex(), 1);
    f.close();
}

TEST_F(FormTest, SettingsPagesAndHover) {
    TForm1& f = make();
    activate();
    tick();
    f.ListBoxItem16Click(nullptr);
    EXPECT_EQ(f.TabControl2->currentIndex(), 1);
    f.Image32Click(nullptr);
    EXPECT_EQ(f.TabControl2->currentIndex(), 0);
    f.TabControl2->setCurrentIndex(1);
    f.TabControl1->setCurrentIndex(0);
    EXPECT_EQ(f.TabControl2->currentIndex(), 0);
    // Pointing at the reset button dims the sky oval overlay at once.
    f.SkyOverlayOpacity = 0.8;
    f.Image12->OnMouseEnter(f.Image12);
    EXPECT_DOUBLE_EQ(f.Image65->Opacity(), 0.5);
    f.Image12->OnMouseLeave(f.Image12);
    EXPECT_DOUBLE_EQ(f.Image65->Opacity(), 0.8);
}

namespace {
// Hover feedback plays on a clock the test moves.
struct ManualAnimations {
    kit::AnimationClock clock{kit::AnimationClock::Mode::Manual};
    ManualAnimations() { kit::AnimationClock::SetDefault(&clock); }
    ~ManualAnimations() { kit::AnimationClock::SetDefault(nullptr); }
};
} // namespace

TEST_F(FormTest, HoverFadesEachButtonLinearlyOverAFifthOfASecond) {
    TForm1& f = make();
    activate();
    tick();
    ManualAnimations anim;
    struct Case {
        kit::Node* node;
        double enter, leave;
    } cases[] = {
        {f.Image2, 1, 0.5},  {f.Image24, 1, 0.5},     {f.Image34, 1, 0.5}, {f.Image45, 1, 0.5},
        {f.Image29, 1, 0.5}, {f.Image52, 1, 0.5},     {f.Image27, 1, 0.5}, {f.Image32, 1, 0.5},
        {f.Image67, 1, 0.5}, {f.GetKpButton, 1, 0.5}, {f.Image12, 1, 0.5}, {f.Image10, 1, 0.7},
        {f.Image7, 1, 0.6},  {f.Image9, 1, 0.6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.node->objectName().toStdString());
        c.node->SetOpacity(c.leave);
        ASSERT_TRUE(c.node->OnMouseEnter);
        c.node->OnMouseEnter(c.node);
        anim.clock.Advance(0.1);
        EXPECT_NEAR(c.node->Opacity(), (c.enter + c.leave) / 2, 0.01);
        // A frame past the fifth of a second: the clock's sum of frames may
        // fall a hair short of 0.2.
        anim.clock.Advance(0.11);
        EXPECT_DOUBLE_EQ(c.node->Opacity(), c.enter);
        c.node->OnMouseLeave(c.node);
        anim.clock.Advance(0.25);
        EXPECT_DOUBLE_EQ(c.node->Opacity(), c.leave);
    }
    // The pointer over a button reaches its handler through the page's layer.
    f.Image2->SetOpacity(0.5);
    f.GlobeLayer->MouseMove(f.Image2->LocalToAbsolute(QPointF(20, 20)), Qt::NoButton);
    anim.clock.Advance(0.25);
    EXPECT_DOUBLE_EQ(f.Image2->Opacity(), 1);

    // The video button of the "?" tab is a widget and fades the same way.
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(f.Image61->graphicsEffect());
    ASSERT_NE(effect, nullptr);
    EXPECT_DOUBLE_EQ(effect->opacity(), 0.5);
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(f.Image61, &enter);
    anim.clock.Advance(0.1);
    EXPECT_NEAR(effect->opacity(), 0.75, 0.01);
    anim.clock.Advance(0.11);
    EXPECT_NEAR(effect->opacity(), 1, 1e-9);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(f.Image61, &leave);
    anim.clock.Advance(0.25);
    // The effect ignores a step too small for a fuzzy compare.
    EXPECT_NEAR(effect->opacity(), 0.5, 1e-9);
}

// The GLOBE hint clears itself only while the constellation sphere is shown,
// after more than seven ticks; with the star map it stays.
TEST_F(FormTest, GlobeHintClearsAfterMoreThanSevenTicksWithTheSphereShown) {
    TForm1& f = make();
    activate();
    tick();
    struct Case {
        TStarSphere sphere;
        int ticks;
        bool visible;
    } cases[] = {{ssConstellations, 7, true}, {ssConstellations, 8, false}, {ssStarMap, 12, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "sphere " << c.sphere << ", " << c.ticks);
        StarSphere = c.sphere;
        HintTicks = 0;
        f.HintText->SetText("Orion");
        f.HintText->SetVisible(true);
        tick(c.ticks);
        EXPECT_EQ(f.HintText->Visible(), c.visible);
        EXPECT_EQ(f.HintText->Text().isEmpty(), !c.visible);
        if (!c.visible)
            EXPECT_EQ(HintTicks, 0);
    }
}

TEST_F(FormTest, ScreenshotOfEachTab) {
    TForm1& f = make();
    ASSERT_TRUE(ShowOnScreen(f));
    f.Timer1->stop();
    const QString dir = QCoreApplication::applicationDirPath() + "/screenshots";
    QDir().mkpath(dir);
    for (int i = 0; i < 6; ++i) {
        if (!f.TabControl1->isTabEnabled(i))
            continue;
        f.TabControl1->setCurrentIndex(i);
        ProcessEventsFor(200);
        QImage shot = f.grab().toImage();
        if (i == 1) {
            // The grab holds the 3D pass; the painted controls go over it as the
            // view paints them, which keeps the picture free of other windows.
            QPainter p(&shot);
            p.translate(f.Viewport3D1->mapTo(&f, QPoint(0, 0)));
            f.GlobeLayer->Paint(p);
        }
        EXPECT_EQ(shot.size(), QSize(400, 649) * shot.devicePixelRatio());
        EXPECT_TRUE(shot.save(dir + QString("/tab%1.png").arg(i)));
        if (i == 0) {
            f.ListBoxItem16Click(nullptr);
            ProcessEventsFor(200);
            EXPECT_TRUE(f.grab().toImage().save(dir + "/tab0-advanced.png"));
        }
    }
    f.close();
}
