// The clear-sky layer of the SKY tab as the window shows it: drawn from a
// worker's colours, placed under the sky view at the hand-over, the last one
// handed over shown, nothing handed over once the close began.

#include "astro/Planets.h"
#include "kit/thread/WorkerRegistry.h"
#include "skyviews/SkyColoru.h"
#include "tests/app/FormFixture.h"
#include "tests/support/PumpEvents.h"

#include <QSemaphore>
#include <QTimer>
#include <atomic>

namespace {

// Holds the first layer's worker just before its hand-over until released.
struct Gate {
    QSemaphore arrived, released;
    std::atomic<int> workers{0};
    void pass() {
        if (workers++ == 0) {
            arrived.release();
            released.acquire();
        }
    }
};

class SkyColourTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        SkyColourPanel::BeforeHandOver = [this] { gate.pass(); };
    }
    void TearDown() override {
        gate.released.release(10);
        kvl::WorkerRegistry::instance().waitForWorkers(10000);
        SkyColourPanel::BeforeHandOver = nullptr;
        FormTest::TearDown();
        kvl::WorkerRegistry::instance().resetForTests();
    }
    void lookFrom(kvl::TDateTime t) {
        Observer.latitude = 69.65;
        Observer.Longitude = 18.96;
        UniversalTime = t;
    }
    // The colour of the zenith for the Sun of the observer at that time.
    static std::uint32_t zenithColour(kvl::TDateTime t) {
        kvl::TBodies bodies;
        double obliquity = 0, azimuth = 0, elevation = 0;
        kvl::AltAz(bodies, obliquity, kvl::SunIndex, 69.65, 18.96, t, azimuth, elevation);
        return kvl::SkyColor(elevation, azimuth, 90, 0);
    }
    std::uint32_t shownZenith() const {
        const QImage& b = form->Image14->Bitmap();
        return b.isNull() ? 0 : b.pixel(320, 320);
    }
    Gate gate;
    const kvl::TDateTime day = kvl::EncodeDateTime(2025, 3, 20, 11, 0, 0);
    const kvl::TDateTime night = kvl::EncodeDateTime(2025, 3, 20, 23, 0, 0);
};

} // namespace

TEST_F(SkyColourTest, LayerLiesUnderTheViewAsItIsAtTheHandOver) {
    TForm1& f = make();
    lookFrom(day);
    f.MakePerezAllskyImage();
    EXPECT_TRUE(f.Image14->Bitmap().isNull()); // returned at once
    ASSERT_TRUE(gate.arrived.tryAcquire(1, 10000));
    // The user zooms and turns the sky while the layer is being computed.
    f.Image6->SetSize(525, 525);
    f.Image6->SetPosition(-62.5, 20);
    f.Image6->SetRotationAngle(75);
    UniversalTime = night; // read at the start, not at the hand-over
    gate.released.release();
    ASSERT_TRUE(kvl::test::pumpUntil([&] { return !f.Image14->Bitmap().isNull(); }));

    EXPECT_EQ(f.Image14->Bitmap().size(), QSize(640, 640));
    EXPECT_EQ(f.Image14->Width(), 525);
    EXPECT_EQ(f.Image14->Height(), 525);
    EXPECT_EQ(f.Image14->Position(), QPointF(-62.5, 20));
    EXPECT_EQ(f.Image14->RotationAngle(), 75);
    ASSERT_NE(zenithColour(day), zenithColour(night));
    EXPECT_EQ(shownZenith(), zenithColour(day));
}

TEST_F(SkyColourTest, OfTwoLayersTheLastHandedOverIsShown) {
    TForm1& f = make();
    lookFrom(day);
    f.MakePerezAllskyImage(); // held before its hand-over
    ASSERT_TRUE(gate.arrived.tryAcquire(1, 10000));
    lookFrom(night);
    f.MakePerezAllskyImage();
    ASSERT_TRUE(kvl::test::pumpUntil([&] { return shownZenith() == zenithColour(night); }));
    ASSERT_TRUE(kvl::test::pumpUntil(
        [&] { return kvl::WorkerRegistry::instance().runningWorkers() == 1; }));
    // The first one started hands over last, and stays.
    gate.released.release();
    ASSERT_TRUE(kvl::test::pumpUntil(
        [&] { return kvl::WorkerRegistry::instance().runningWorkers() == 0; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(shownZenith(), zenithColour(day));
}

TEST_F(SkyColourTest, CloseDuringTheWorkHandsNothingOver) {
    TForm1& f = make();
    lookFrom(day);
    f.MakePerezAllskyImage();
    ASSERT_TRUE(gate.arrived.tryAcquire(1, 10000));
    // The worker goes on while the close waits for it.
    QTimer::singleShot(200, [this] { gate.released.release(); });
    EXPECT_TRUE(f.close());
    EXPECT_EQ(kvl::WorkerRegistry::instance().runningWorkers(), 0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(f.Image14->Bitmap().isNull());
}
