// The SKY tab as the user handles it: a click where a star, a body or the
// zenith is drawn and what the view then shows, a drag that turns the sky,
// the zoom buttons and the wheel, the reset, the figure switch, the oval icon
// of the GLOBE tab and the dial over the compass.

#include "FormFixture.h"

#include "app/Links.h"
#include "app/Services.h"
#include "astro/Planets.h"
#include "kit/scene/Mesh3D.h"
#include "kit/thread/WorkerRegistry.h"
#include "kit/widgets/CheckBox.h"
#include "kit/widgets/ComboBox.h"
#include "satellites/Satelliteu.h"
#include "skyviews/SkyPicking.h"
#include "skyviews/SkyProjection.h"
#include "stars/Stars.h"
#include "tests/support/PumpEvents.h"

#include <QCoreApplication>
#include <QDial>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QWheelEvent>
#include <cmath>

namespace {

// The whole fixture runs at this one moment, so star and body positions repeat from run to run.
// The zenith test also depends on it being deep night at the observer's place: with the Sun
// higher, a zenith pick would have something to describe and its last check would fail.
const TDateTime Night = kvl::EncodeDateTime(2026, 12, 31, 22, 0, 0);

// Tests here act through synthetic Qt events sent to the sky host or the dial, and then read the
// form's nodes and the program's globals. Picture positions are in pixels of the 640 by 640 sky
// bitmap, whose middle (320, 320) is the zenith; onScreen turns them into surface positions.
class SkyInteractionTest : public AnimatedFormTest {
protected:
    void SetUp() override {
        AnimatedFormTest::SetUp();
        // A skip in the base class only returns from its own SetUp, so it has to be tested here
        // before the form is made.
        if (IsSkipped())
            return;
        make();
        activate();
        Observer.latitude = 69.65; // Tromsø
        Observer.Longitude = 18.96;
        // The clock and UniversalTime are set to the same moment, and both place and time are set
        // before the ephemerides are computed, since the positions depend on them.
        clock->set(Night);
        UniversalTime = Night;
        form->ComputeTickEphemerides();
        form->LoadStarsAndConstellations();
        // Counts drawings by one step of the drawing, so a test can tell none, one and two redraws
        // apart without comparing pictures.
        form->SkyViewer->DrawStep = [this](const char* step) {
            if (std::string(step) == "ring")
                ++drawings;
        };
        // One drawing up front gives the stars and bodies the picture positions that loneStar
        // reads. The counter is cleared afterwards, so each test counts only the drawings it
        // causes itself.
        form->MakeSkyView();
        drawings = 0;
    }
    void TearDown() override {
        // GoogleTest runs TearDown after a skipped SetUp too, and then there may be no form.
        // Otherwise the records that placeSatellites allocated are released here.
        if (form)
            FreeSatelliteRecords();
        // Workers are waited for while the form still exists; the registry is reset only after the
        // base class has finished its own teardown.
        kvl::WorkerRegistry::instance().waitForWorkers(10000);
        AnimatedFormTest::TearDown();
        kvl::WorkerRegistry::instance().resetForTests();
    }

    // Where a picture pixel is on the tab's surface now, after any turn and zoom.
    QPointF onScreen(QPointF picturePixel) const {
        // The mapping takes first pixel to first pixel and last to last, hence the minus ones:
        // with a 640 pixel picture on a layer 500 wide, pixel 320 lands at 320 / 639 * 499 =
        // 249.9. LocalToAbsolute then adds the layer's place and turn.
        kit::ImageNode* v = form->Image6;
        const QSize b = v->Bitmap().size();
        const QPointF local(picturePixel.x() / (b.width() - 1) * (v->Width() - 1),
                            picturePixel.y() / (b.height() - 1) * (v->Height() - 1));
        return v->LocalToAbsolute(local);
    }
    // button is the one that changed and held is the set still down after the event, so a release
    // passes no held button. sendEvent delivers at once, which lets a test check the result on the
    // next line.
    void send(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent e(type, at, form->SkyHost->mapToGlobal(at), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(form->SkyHost, &e);
    }
    // The place is worked out once, before the press, so press and release hit the same point even
    // if the press changes the view.
    void clickPicture(QPointF picturePixel) {
        const QPointF at = onScreen(picturePixel);
        send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    }
    // A click in the middle of a button of the tab.
    void clickNode(kit::Node* n) {
        const QPointF at = n->LocalToAbsolute({n->Width() / 2, n->Height() / 2});
        // Confirms that no other node covers the button. Being a fatal check inside a helper, it
        // leaves only clickNode when it fails; the calling test goes on.
        ASSERT_EQ(form->SkyHost->Layer().NodeAt(at), n);
        send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    }
    // Needs at least one point: the first is the press, the last is both the final move and the
    // release.
    void dragScreen(const std::vector<QPointF>& path) {
        send(QEvent::MouseButtonPress, path.front(), Qt::LeftButton, Qt::LeftButton);
        for (size_t i = 1; i < path.size(); ++i)
            send(QEvent::MouseMove, path[i], Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, path.back(), Qt::LeftButton, Qt::NoButton);
    }
    void wheel(int delta) {
        // Aimed at the zenith pixel, so the pointer is over the sky however it is turned or
        // zoomed. A delta of 120 is one notch of an ordinary wheel in Qt's units.
        const QPointF at = onScreen({320, 320});
        QWheelEvent e(at, form->SkyHost->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(form->SkyHost, &e);
    }
    // A drawn star well away from the middle with no other star near it.
    const Stars_rec* loneStar() const {
        // Returns the first match in list order, or null when there is none, so callers assert on
        // the result before using it.
        for (const Stars_rec* s = StarList; s; s = s->Next) {
            // A position of exactly (0, 0) is taken as not drawn.
            if (s->X == 0 && s->Y == 0)
                continue;
            // The lower bound keeps clear of the zenith, which can itself be picked; the upper one
            // stays well within the circle that takes clicks.
            const double r = std::hypot(s->X - 320, s->Y - 320);
            if (r < 60 || r > 200)
                continue;
            bool alone = true;
            // Another star is too near only if it is within 8 pixels both across and down: one 20
            // across and 3 down does not count. Bodies get the same test with 40 pixels.
            for (const Stars_rec* o = StarList; o && alone; o = o->Next)
                alone = o == s || std::abs(o->X - s->X) > 8 || std::abs(o->Y - s->Y) > 8;
            for (const auto& b : kvl::Bodies)
                alone = alone && (std::abs(b.X - s->X) > 40 || std::abs(b.Y - s->Y) > 40);
            if (alone)
                return s;
        }
        return nullptr;
    }
    // Satellites where the last drawing left them: picture position and
    // elevation, in list order, with the satellite box listing them.
    void placeSatellites(const std::vector<kvl::SkySatellite>& list) {
        // tail always points at the link to fill next, which keeps the list in the order given
        // without a special case for the first record. It starts at the head itself, replacing
        // whatever was there, so call this once per test.
        TSatellites* tail = &SatelliteList;
        form->ComboBoxSatellites->clear();
        for (const kvl::SkySatellite& p : list) {
            auto* t = new Satellites_rec;
            t->index = p.index;
            t->NORADID = p.noradId;
            t->Name = p.name;
            t->X = p.X;
            t->Y = p.Y;
            t->Elevation = p.Elevation;
            // Any height above zero will do here; the status line test uses zero for a satellite
            // without a position.
            t->Altitude = 400;
            *tail = t;
            tail = &t->Next;
            // Rows are added in step with the list, so a row number in the box is also the place
            // in the list.
            form->ComboBoxSatellites->AddItem(p.name);
        }
        SatellitesLoaded = true;
    }
    // No button is held, which is what sets a hover apart from the moves of dragScreen.
    void hoverPicture(QPointF picturePixel) {
        send(QEvent::MouseMove, onScreen(picturePixel), Qt::NoButton, Qt::NoButton);
    }
    // Built from position and size alone, so a turned layer gives the same box as an unturned one.
    QRectF layerBox(kit::Node* n) const { return {n->Position(), QSizeF(n->Width(), n->Height())}; }

    int drawings = 0;
};

} // namespace

// Covers the full path of a pick: the globals it sets, the link, the info box and the status line,
// then the same star again on a turned and zoomed sky.
TEST_F(SkyInteractionTest, ClickOnADrawnStarPicksItAndTheViewNamesIt) {
    const Stars_rec* star = loneStar();
    ASSERT_NE(star, nullptr);
    // Lowered first, so that the full opacity expected below can only come from the click.
    form->Image22->SetOpacity(0.5);
    clickPicture({double(star->X), double(star->Y)});
    EXPECT_EQ(PickedKind, pkStar);
    EXPECT_EQ(PickedStar, star->Info.hd);
    // A star outside every figure gives null here, and the link is then expected to be empty.
    const TAsterisms figure = LastConstellationWithStar(star->Info.hd);
    EXPECT_EQ(InfoLink, figure ? figure->www : QString());
    EXPECT_EQ(form->Image22->Opacity(), 1);
    // Press and release together must cost a single redraw.
    EXPECT_EQ(drawings, 1);
    EXPECT_TRUE(form->Rectangle1->Visible());
    EXPECT_TRUE(form->RecText5->Text().startsWith(star->Info.bayer.trimmed() + " " +
                                                  star->Info.cons.trimmed()))
        << form->RecText5->Text().toStdString();

    // The info box lets a click through to the sky beneath it.
    kit::Node* box = form->Rectangle1;
    // Tested 10 units below the top edge of the box, at half its width.
    EXPECT_EQ(form->SkyHost->Layer().NodeAt(box->LocalToAbsolute({box->Width() / 2, 10})),
              form->Image6);

    // Turned and zoomed, the star is still picked where it is seen.
    PickedKind = pkNothing;
    // The kind was cleared just before, so the pick checked at the end cannot be left over from
    // the first click. Two zoom steps then make the layer 50 wider.
    clickNode(form->Image21);
    clickNode(form->Image21);
    const QPointF mid =
        form->Image6->LocalToAbsolute({form->Image6->Width() / 2, form->Image6->Height() / 2});
    // From straight above the middle to its right is a quarter turn clockwise, which counts as
    // +90.
    dragScreen({mid + QPointF(0, -100), mid + QPointF(100, 0)});
    ASSERT_NEAR(form->Image6->RotationAngle(), 90, 0.5);
    clickPicture({double(star->X), double(star->Y)});
    EXPECT_EQ(PickedKind, pkStar);
    EXPECT_EQ(PickedStar, star->Info.hd);
}

TEST_F(SkyInteractionTest, ClicksBeyondTheCircleOnNothingAndAtTheZenith) {
    const Stars_rec* star = loneStar();
    ASSERT_NE(star, nullptr);
    clickPicture({double(star->X), double(star->Y)});
    ASSERT_EQ(PickedKind, pkStar);
    ASSERT_TRUE(form->Rectangle1->Visible());

    // Just beyond the horizon ring: the pick stays, both boxes go, the view is redrawn.
    drawings = 0;
    // The limit for clicks lies between 238.5 pixels from the middle, where another test still
    // picks a satellite, and the 241 used here.
    clickPicture({320 + 241, 320});
    EXPECT_EQ(PickedKind, pkStar);
    EXPECT_EQ(PickedStar, star->Info.hd);
    EXPECT_FALSE(form->Rectangle1->Visible());
    EXPECT_FALSE(form->Rectangle4->Visible());
    EXPECT_EQ(drawings, 1);

    // Inside the circle where nothing is drawn: no pick.
    QPointF empty;
    // Searches a grid of 7 pixel steps. Both loops stop at the first hit because empty is no
    // longer null; grid points start at 120, so a found one can never look like the null point.
    for (int y = 120; y < 520 && empty.isNull(); y += 7)
        for (int x = 120; x < 520 && empty.isNull(); x += 7) {
            const kvl::SkyPick p = kvl::PickSkyPoint({x, y}, {640, 640}, StarList, kvl::Bodies, {});
            // The limit has to be tested as well, because the grid's corners lie outside the
            // circle: (120, 120) is about 283 pixels from the middle. There a click would keep the
            // old pick instead of clearing it.
            if (p.kind == pkNothing && kvl::WithinSkyPickLimit({x, y}, {640, 640}))
                empty = QPointF(x, y);
        }
    ASSERT_FALSE(empty.isNull());
    clickPicture(empty);
    EXPECT_EQ(PickedKind, pkNothing);
    EXPECT_FALSE(form->Rectangle1->Visible());

    // The zenith at night: a pick, but nothing in view to describe.
    clickPicture({326, 314});
    // The click was 6 pixels right of and 6 above the middle, about 8.5 away, so the zenith has
    // some reach.
    EXPECT_EQ(PickedKind, pkZenith);
    EXPECT_FALSE(form->Rectangle1->Visible()) << "the Sun is far below -18 degrees";
}

TEST_F(SkyInteractionTest, DragTurnsTheSkyColourOverlayAndRingTogetherAndBackAgain) {
    const QPointF mid =
        form->Image6->LocalToAbsolute({form->Image6->Width() / 2, form->Image6->Height() / 2});
    const QPointF top = mid + QPointF(0, -120), right = mid + QPointF(120, 0);
    dragScreen({top, right});
    EXPECT_NEAR(form->Image6->RotationAngle(), 90, 0.5);
    // Compared for exact equality, unlike the angle itself: the layers must share one value, or
    // sky and overlays would drift apart over many drags.
    for (kit::Node* n :
         {static_cast<kit::Node*>(form->Image13a), static_cast<kit::Node*>(form->Image14),
          static_cast<kit::Node*>(form->Image65)})
        EXPECT_EQ(n->RotationAngle(), form->Image6->RotationAngle());
    EXPECT_EQ(form->Image13->RotationAngle(), 0) << "the bezel keeps its place";
    EXPECT_EQ(form->Text13->Text(), kvl::RotationText(form->Image13a->RotationAngle()));
    EXPECT_EQ(drawings, 1) << "only the press redraws";

    // Around the middle and back: the turn it started with.
    const double before = form->Image6->RotationAngle();
    // The steps are +90, +90, -90 and -90 degrees, which add up to nothing. The tight tolerance
    // means that the moves of a drag must not pile up an error.
    dragScreen(
        {right, mid + QPointF(0, 120), mid + QPointF(-120, 0), mid + QPointF(0, 120), right});
    EXPECT_NEAR(form->Image6->RotationAngle(), before, 1e-6);
}

TEST_F(SkyInteractionTest, ZoomStepsRestoreTheSizeAndAGlobePinchLeavesThemAlone) {
    const QRectF start = layerBox(form->Image6);
    for (int i = 0; i < 3; ++i)
        clickNode(form->Image21);
    // Three clicks of 25 each. The centre must hold still, so each step also shifts the layer by
    // half of what it grows.
    EXPECT_EQ(layerBox(form->Image6).width(), start.width() + 75);
    EXPECT_EQ(layerBox(form->Image6).center(), start.center());
    for (kit::Node* n :
         {static_cast<kit::Node*>(form->Image13), static_cast<kit::Node*>(form->Image14),
          static_cast<kit::Node*>(form->Image65)})
        EXPECT_EQ(layerBox(n), layerBox(form->Image6));

    // A zoom gesture on the globe comes between zooming in and out. If it touched anything the
    // sky's zoom uses, the three steps back would not end at the starting box.
    kit::Gesture3D pinch;
    pinch.kind = kit::Gesture3D::Kind::Zoom;
    pinch.distance = 400;
    form->ViewPortGesture(pinch);
    UserInteracting = true;
    for (int i = 0; i < 3; ++i)
        clickNode(form->Image20);
    EXPECT_EQ(layerBox(form->Image6), start);
    EXPECT_FALSE(UserInteracting) << "the buttons end a gesture";

    // The wheel: a notch away from the user zooms in, towards out; it leaves
    // a gesture in progress alone.
    UserInteracting = true;
    // The flag was raised again just before, to show the difference from the buttons, which clear
    // it. One notch equals one button click, 25 units.
    wheel(120);
    EXPECT_TRUE(UserInteracting);
    EXPECT_EQ(form->Image6->Width(), start.width() + 25);
    wheel(-120);
    EXPECT_EQ(layerBox(form->Image6), start);
    // Eight zoom steps have gone by, three in, three out and two by wheel, without one drawing.
    EXPECT_EQ(drawings, 0) << "the control scales the picture";
}

// Twenty steps of 25 would take 500 off the width, so the lower bound on the layer size has to
// stop them.
TEST_F(SkyInteractionTest, TwentyZoomOutsLeaveAViewThatStillTakesClicks) {
    for (int i = 0; i < 20; ++i)
        clickNode(form->Image20);
    EXPECT_GE(form->Image6->Width(), kvl::MinSkyLayerSize);
    EXPECT_GE(form->Image6->Height(), kvl::MinSkyLayerSize);
    clickPicture({320, 320});
    EXPECT_EQ(PickedKind, pkZenith);
    clickNode(form->Image21);
    // An exact check: it holds only if the layer had stopped at the minimum itself and the next
    // click in takes effect at once.
    EXPECT_EQ(form->Image6->Width(), kvl::MinSkyLayerSize + 25);
}

TEST_F(SkyInteractionTest, ResetAfterTurnAndZoom) {
    clickNode(form->Image21);
    const QPointF mid =
        form->Image6->LocalToAbsolute({form->Image6->Width() / 2, form->Image6->Height() / 2});
    dragScreen({mid + QPointF(0, -100), mid + QPointF(-100, 0)});
    // The drag went to the left, anticlockwise; only a turn different from zero matters, not how
    // it is expressed.
    ASSERT_NE(form->Image6->RotationAngle(), 0);
    UserInteracting = true;

    clickNode(form->Image12);
    const double w = form->Rectangle2->Width(), h = form->Rectangle2->Height();
    // After a reset the layers are squares as wide as Rectangle2, centred in its height and then
    // raised by 24. For a width of 500 and a height of 700, the top is at 100 - 24 = 76.
    for (kit::Node* n :
         {static_cast<kit::Node*>(form->Image6), static_cast<kit::Node*>(form->Image13),
          static_cast<kit::Node*>(form->Image14), static_cast<kit::Node*>(form->Image65)})
        EXPECT_EQ(layerBox(n), QRectF(0, (h - w) / 2 - 24, w, w));
    // Not the same set as above: Image13 is the bezel and does not turn, while Image13a and
    // Image63 turn but are not held to the box.
    for (kit::Node* n :
         {static_cast<kit::Node*>(form->Image6), static_cast<kit::Node*>(form->Image13a),
          static_cast<kit::Node*>(form->Image14), static_cast<kit::Node*>(form->Image65),
          static_cast<kit::Node*>(form->Image63)})
        EXPECT_EQ(n->RotationAngle(), 0);
    // The readout has a space before the digit, and the degree sign is given by its code point.
    EXPECT_EQ(form->Text13->Text(), QString(" 0") + QChar(0x00B0));
    EXPECT_FALSE(form->Image63->Visible());
    EXPECT_FALSE(UserInteracting);
}

TEST_F(SkyInteractionTest, FigureSwitchDrawsOnceOrTwiceAndFlipsBack) {
    // Kept so the two clicks can be checked as a change and a return.
    const TFigureLines lines = SkyFigureLines;
    StarSphere = ssStarMap;
    clickNode(form->Image52);
    EXPECT_EQ(drawings, 1);
    EXPECT_NE(SkyFigureLines, lines);
    EXPECT_TRUE(form->Globe->Starmap->isVisible());

    drawings = 0;
    StarSphere = ssConstellations;
    // The number of drawings depends on which star sphere is active when the icon is clicked: one
    // from the star map, two from the constellations. StarSphere is therefore set by hand before
    // each click.
    clickNode(form->Image52);
    EXPECT_EQ(drawings, 2);
    EXPECT_EQ(SkyFigureLines, lines);
    EXPECT_TRUE(form->Globe->Aster->isVisible());
    EXPECT_EQ(RefreshCounter, 15);
}

TEST_F(SkyInteractionTest, OvalIconOpensTheSkyTabWithTheCatalogueCount) {
    // Starts on the other tab, so that the change of tab can only be the icon's doing.
    form->TabControl1->setCurrentIndex(tabGlobe);
    kit::Node* icon = form->Image10;
    const QPointF at = icon->LocalToAbsolute({icon->Width() / 2, icon->Height() / 2});
    ASSERT_EQ(form->GlobeLayer->NodeAt(at), icon);
    // The icon belongs to the globe's layer, which clickNode does not reach since it sends to the
    // sky host; the events go to the layer directly.
    form->GlobeLayer->MouseDown(at, Qt::LeftButton, Qt::LeftButton);
    form->GlobeLayer->MouseUp(at, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(form->TabControl1->currentIndex(), int(tabSky));
    // Checked on its own first, so a changed catalogue is not mistaken for a fault in the text
    // that repeats the number.
    ASSERT_EQ(CountConstellations(), 89);
    EXPECT_EQ(form->RecText5->Text(),
              "89 Constellations with " + QString::number(CountStars()) + " Stars");
}

TEST_F(SkyInteractionTest, DialTurnsTheSkyTheWayThePointerMoves) {
    QDial* dial = form->ArcDial1;
    const QPointF c(dial->width() / 2.0, dial->height() / 2.0);
    const double r = dial->width() / 3.0;
    // Bearings run clockwise from the top. Screen y grows downwards, hence the minus: at(90) is
    // right of the centre and at(180) is below it.
    auto at = [&](double bearing) {
        return c + QPointF(r * std::sin(bearing * M_PI / 180), -r * std::cos(bearing * M_PI / 180));
    };
    auto sendDial = [&](QEvent::Type t, QPointF p, Qt::MouseButtons held) {
        QMouseEvent e(t, p, dial->mapToGlobal(p), Qt::LeftButton, held, Qt::NoModifier);
        QCoreApplication::sendEvent(dial, &e);
    };
    // Grab at the right, turn a quarter clockwise to the bottom.
    sendDial(QEvent::MouseButtonPress, at(90), Qt::LeftButton);
    EXPECT_NEAR(form->Image13a->RotationAngle(), 0, 1) << "a grab alone turns nothing";
    sendDial(QEvent::MouseMove, at(135), Qt::LeftButton);
    sendDial(QEvent::MouseMove, at(180), Qt::LeftButton);
    sendDial(QEvent::MouseButtonRelease, at(180), Qt::NoButton);
    // Two moves of 45 degrees each add up to the quarter turn.
    EXPECT_NEAR(form->Image13a->RotationAngle(), 90, 1);
    EXPECT_EQ(form->Image6->RotationAngle(), form->Image13a->RotationAngle());
    EXPECT_EQ(form->Image14->RotationAngle(), form->Image13a->RotationAngle());
    EXPECT_EQ(form->Image65->RotationAngle(), form->Image13a->RotationAngle());
    EXPECT_EQ(form->Text13->Text(), kvl::RotationText(form->Image13a->RotationAngle()));

    // A second grab elsewhere goes on from there, anticlockwise this time.
    sendDial(QEvent::MouseButtonPress, at(0), Qt::LeftButton);
    // This move crosses the top, from bearing 0 to 315, and has to count as 45 degrees back rather
    // than 315 forward. With the next one the sky returns from 90 to about 0.
    sendDial(QEvent::MouseMove, at(315), Qt::LeftButton);
    sendDial(QEvent::MouseMove, at(270), Qt::LeftButton);
    sendDial(QEvent::MouseButtonRelease, at(270), Qt::NoButton);
    // The second turn starts from wherever the first one ended, so the deviations of both can add
    // up; the tolerance is wider for that.
    EXPECT_NEAR(form->Image13a->RotationAngle(), 0, 1.5);
}

TEST_F(SkyInteractionTest, DialHoverAndClick) {
    QDial* dial = form->ArcDial1;
    // A value unlike the others in this test, so the check after leaving shows that the overlay
    // returns to this setting and not to a fixed opacity.
    form->SkyOverlayOpacity = 0.8;
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(dial, &enter);
    // The overlay changes at once, before any animation time passes, whereas the ring reaches its
    // opacity only after the 0.25 advanced next.
    EXPECT_EQ(form->Image65->Opacity(), 0.5);
    animations.Advance(0.25);
    EXPECT_DOUBLE_EQ(form->Image13a->Opacity(), 1);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(dial, &leave);
    EXPECT_EQ(form->Image65->Opacity(), 0.8);
    animations.Advance(0.25);
    EXPECT_DOUBLE_EQ(form->Image13a->Opacity(), 0.7);

    // A click takes the tilt of the moment as level.
    TiltPitch = 0.2;
    TiltRoll = -0.1;
    CompassHeading = 30;
    // Press and release share this point with no move between, so the dial sees a click and not a
    // turn.
    const QPointF p(dial->width() / 2.0, 10);
    QMouseEvent press(QEvent::MouseButtonPress, p, dial->mapToGlobal(p), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(dial, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, p, dial->mapToGlobal(p), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(dial, &release);
    EXPECT_EQ(TiltRefPitch, 0.2);
    EXPECT_EQ(TiltRefRoll, -0.1);
    EXPECT_EQ(CompassHeading, 0);
}

TEST_F(SkyInteractionTest, CompassPicturesAreDrawnAndTheHorizonTakesTheZenithColour) {
    // The ring's picture has twice as many pixels each way as the 125 units it is shown at.
    EXPECT_EQ(form->Image13a->Bitmap().size(), QSize(250, 250));
    ASSERT_EQ(form->Image62->Bitmap().size(), QSize(250, 250));
    EXPECT_EQ(form->Image13a->Width(), 125);
    EXPECT_EQ(form->Text13->ParentNode(), form->Image13a) << "the readout turns with the ring";
    // The sky half of the disc is the zenith's colour of the last drawing.
    const QColor sky = form->Image62->Bitmap().pixelColor(125, 95);
    const QColor zenith = QColor::fromRgba(ZenithSkyColor);
    // Compared channel by channel with a little slack, so the drawn pixel need not match the
    // computed colour exactly.
    EXPECT_NEAR(sky.red(), zenith.red(), 3);
    EXPECT_NEAR(sky.green(), zenith.green(), 3);
    EXPECT_NEAR(sky.blue(), zenith.blue(), 3);
}

TEST_F(SkyInteractionTest, SatelliteJustBelowTheHorizonCanBePickedAndOpensItsPage) {
    // Places at those distances from the middle where no star or body is drawn.
    auto clearAt = [](double radius) {
        // Goes round the circle in 5 degree steps, clockwise from the top, and returns the first
        // free place. The null point after the loop means that none was free, which the caller
        // asserts against.
        for (int a = 0; a < 360; a += 5) {
            const QPointF p(320 + radius * std::sin(a * M_PI / 180),
                            320 - radius * std::cos(a * M_PI / 180));
            const QPoint at(int(std::lround(p.x())), int(std::lround(p.y())));
            if (kvl::PickSkyPoint(at, {640, 640}, StarList, kvl::Bodies, {}).kind == pkNothing)
                return p;
        }
        return QPointF();
    };
    const QPointF low = clearAt(238.5), high = clearAt(100);
    ASSERT_FALSE(low.isNull() || high.isNull());
    // The first satellite sits exactly where it will be clicked, with a negative elevation. The
    // second lies 10 pixels across and 10 down from its click, about 14 in all, and must still be
    // picked.
    placeSatellites({{0, 25544, "ISS (ZARYA)", low.x(), low.y(), -1.5},
                     {1, 20580, "HST", high.x() - 10, high.y() + 10, 40}});
    form->Image22->SetOpacity(0.5);
    clickPicture(low); // just outside the horizon ring
    EXPECT_EQ(PickedKind, pkSatellite);
    EXPECT_EQ(SelectedSatellite, 0);
    EXPECT_EQ(form->ComboBoxSatellites->ItemIndex(), 0);
    EXPECT_EQ(InfoLink, SatelliteInfoLink(Services().SatelliteInfo, 25544));
    EXPECT_EQ(form->Image22->Opacity(), 1);

    clickPicture(high);
    EXPECT_EQ(PickedKind, pkSatellite);
    EXPECT_EQ(SelectedSatellite, 1);
    EXPECT_EQ(form->ComboBoxSatellites->ItemIndex(), 1);
}

TEST_F(SkyInteractionTest, HoverNamesASatelliteUpButNotOneBelowTheHorizonBeforeIt) {
    // Three pixels apart, so a hover at (101, 100) is 1 from the first and 2 from the second and
    // has both within reach. List order matters here.
    placeSatellites({{0, 1, "DOWN", 100, 100, -1}, {1, 2, "UP", 103, 100, 10}});
    {
        // The boxes change state without running what is connected to them; the blockers end with
        // the inner scope, and signals work again.
        const QSignalBlocker a(form->CheckSatellites), b(form->ShowAllSatellites);
        form->CheckSatellites->setChecked(true);
        form->ShowAllSatellites->setChecked(true);
    }
    form->Rectangle4->SetVisible(true);
    // The box was shown just before, so finding it hidden proves that the hover hid it.
    hoverPicture({101, 100});
    EXPECT_FALSE(form->Rectangle4->Visible()) << "the one below comes first and hides the hint";

    SatelliteHintDrawings = 3;
    // Now 10 pixels from the lower satellite and 7 from the upper, so only the upper one is in
    // reach. The point is about 304 pixels from the middle.
    hoverPicture({110, 100}); // outside the pick circle: hovers have no limit
    EXPECT_TRUE(form->Rectangle4->Visible());
    EXPECT_EQ(SatelliteHintDrawings, 0);
    EXPECT_EQ(form->Text12->Text(), "UP");

    // Without "Show all" there is no hint, and the last one stays as it was.
    {
        const QSignalBlocker b(form->ShowAllSatellites);
        form->ShowAllSatellites->setChecked(false);
    }
    // The same point hid the box earlier; with the switch off, the hover must not touch it at all.
    hoverPicture({101, 100});
    EXPECT_TRUE(form->Rectangle4->Visible());
    EXPECT_EQ(drawings, 0);
}

// A satellite picked while overhead: the status line follows it below the
// horizon, where its mark is no longer drawn, and names it alone once it has
// no position at all.
TEST_F(SkyInteractionTest, TheStatusLineFollowsAPickedSatelliteAfterItSets) {
    // The name is padded with blanks, which must not show up in the status line. The picture
    // position is left at zero because the drawing below works it out.
    placeSatellites({{0, 25544, "ISS (ZARYA)             ", 0, 0, 80.3}});
    kit::Mesh3D mark; // placed on the globe, so the SKY view draws it
    mark.setPosition({0, 3, 3});
    TSatellites iss = SatelliteList;
    iss->Body = &mark;
    {
        const QSignalBlocker a(form->CheckSatellites), b(form->ShowAllSatellites);
        form->CheckSatellites->setChecked(true);
        form->ShowAllSatellites->setChecked(true);
    }
    // Overhead, where no star or body would take the click.
    QPointF at;
    for (int a = 0; a < 360 && at.isNull(); a += 7) {
        // Tries azimuths in 7 degree steps at the fixed elevation. The extra 0.1 gives the status
        // line a decimal to show.
        const QPointF p = kvl::SkyImagePosition(a + 0.1, 80.3);
        const QPoint px(int(std::lround(p.x())), int(std::lround(p.y())));
        if (kvl::PickSkyPoint(px, {640, 640}, StarList, kvl::Bodies, {}).kind == pkNothing) {
            // The azimuth is stored together with the point, so the next drawing puts the mark
            // exactly where the click will go.
            iss->Azimuth = a + 0.1;
            at = p;
        }
    }
    ASSERT_FALSE(at.isNull());
    iss->Elevation = 80.3;
    form->MakeSkyView();
    // Confirms that the drawing computed the position from azimuth and elevation; the click that
    // follows relies on it.
    ASSERT_NEAR(iss->X, at.x(), 1e-9);
    ASSERT_TRUE(qAlpha(form->Image6->Bitmap().pixel(at.toPoint())) > 0) << "the mark is drawn";
    const QString overhead =
        QString("ISS (ZARYA) AZ %1\u00B0 EL 80.3\u00B0").arg(iss->Azimuth, 0, 'f', 1);

    clickPicture(at);
    ASSERT_EQ(PickedKind, pkSatellite);
    EXPECT_EQ(form->RecText5->Text(), overhead);
    EXPECT_TRUE(form->Rectangle1->Visible());

    // Each row is one later moment and the line expected for it. They cover rounding (250.44 to
    // 250.4, 3.06 to 3.1), a negative azimuth brought into the circle (-20 to 340.0) and height
    // zero, where only the name is left.
    const struct {
        const char* what;
        double altitude, azimuth, elevation;
        const char* line;
    } later[] = {
        {"low in the west", 410, 250.44, 3.06, "ISS (ZARYA) AZ 250.4\u00B0 EL 3.1\u00B0"},
        {"set", 410, 262.0, -12.6, "ISS (ZARYA) AZ 262.0\u00B0 EL -12.6\u00B0"},
        {"below the horizon, turned negative", 405, -20, -40,
         "ISS (ZARYA) AZ 340.0\u00B0 EL -40.0\u00B0"},
        {"no position", 0, 262.0, -12.6, "ISS (ZARYA)"},
    };
    for (const auto& c : later) {
        SCOPED_TRACE(c.what);
        iss->Altitude = c.altitude;
        iss->Azimuth = c.azimuth;
        iss->Elevation = c.elevation;
        // Only a redraw, no new click: the pick made overhead has to keep feeding the status line.
        form->MakeSkyView();
        EXPECT_EQ(form->RecText5->Text(), QString::fromUtf8(c.line));
        // The info box needs a position and an elevation above zero, so of the four rows only the
        // first shows it.
        EXPECT_EQ(form->Rectangle1->Visible(), c.altitude > 0 && c.elevation > 0);
    }
    // A star picked afterwards keeps its own rule: the satellite no longer writes.
    const Stars_rec* star = loneStar();
    ASSERT_NE(star, nullptr);
    // The last row left the height at zero. With a position again the satellite would have a full
    // line to write, so the star's text below shows that it no longer does.
    iss->Altitude = 410;
    clickPicture({double(star->X), double(star->Y)});
    ASSERT_EQ(PickedKind, pkStar);
    EXPECT_TRUE(form->RecText5->Text().startsWith(star->Info.bayer.trimmed() + " " +
                                                  star->Info.cons.trimmed()));
}
