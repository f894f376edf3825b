// The SUN tab in the window: the day's scan and picture, the strip's rebuild,
// an hour picked by a click on the picture, and the failure texts.

#include "FormFixture.h"

#include "astro/Planets.h"
#include "kit/2D/AnimationClock.h"
#include "kit/thread/WorkerRegistry.h"
#include "skyviews/SkyColoru.h"
#include "skyviews/SunPlot.h"
#include "spaceweather/ForecastParser.h"
#include "spaceweather/ForecastSlots.h"
#include "tests/support/PumpEvents.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QSemaphore>
#include <atomic>
#include <cmath>
#include <stdexcept>

namespace {

const TDateTime Now = kvl::EncodeDateTime(2026, 12, 31, 10, 0, 0);

// Counts the strips' workers and holds the first one just before its
// hand-over while `hold` is set, until released.
struct StripGate {
    QSemaphore arrived, released;
    std::atomic<int> workers{0};
    std::atomic<bool> hold{false};
    void pass() {
        if (workers++ == 0 && hold) {
            arrived.release();
            released.acquire();
        }
    }
};

class SunTabTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        if (IsSkipped())
            return;
        kit::AnimationClock::SetDefault(&animations);
        SunPanel::BeforeStripHandOver = [this] { gate.pass(); };
        make();
        form->FormResize();
        AppState = asRunning; // the date and time boxes act only once the program runs
        UniversalTime = Now;
        Observer.latitude = 69.65; // Tromsø
        Observer.Longitude = 18.96;
        form->Text2->SetText("Tromsø 69.65N 18.96E");
        TimeChosenSinceSunStrip = false;
        ForecastValid = true;
        ForecastTimes = ForecastSlotStarts(kvl::EncodeDateTime(2026, 12, 30, 22, 30, 0));
        for (int i = 0; i < 24; ++i)
            ForecastKp[size_t(i)] = 1 + (i % 7) * 0.75; // a wrong slot shows in the Kp
    }
    void TearDown() override {
        gate.released.release(10);
        // Strips still on their way hand over to the main thread first.
        kvl::test::pumpUntil([] { return kvl::WorkerRegistry::instance().runningWorkers() == 0; },
                             10000);
        SunPanel::BeforeStripHandOver = nullptr;
        FormTest::TearDown();
        kit::AnimationClock::SetDefault(nullptr);
        kvl::WorkerRegistry::instance().resetForTests();
    }
    SunPanel& sun() { return *form->Sun; }
    // Strips started so far, once every one has handed over.
    int strips() {
        EXPECT_TRUE(kvl::test::pumpUntil(
            [] { return kvl::WorkerRegistry::instance().runningWorkers() == 0; }, 10000));
        QCoreApplication::processEvents();
        return gate.workers;
    }
    // The colour the strip shows for the Sun of the observer at that time,
    // at an elevation.
    static std::uint32_t skyAt(kvl::TDateTime t, double elevation) {
        kvl::TBodies bodies;
        double obliquity = 0, azimuth = 0, sunElevation = 0;
        kvl::AltAz(bodies, obliquity, kvl::SunIndex, Observer.latitude, Observer.Longitude, t,
                   azimuth, sunElevation);
        return kvl::SkyColor(sunElevation, azimuth, elevation, azimuth);
    }
    // The strip's pixel in the middle of the cell of time step i and
    // elevation step J, on the scale of a day's lowest elevation.
    std::uint32_t stripCell(int i, int J, double plotMin) {
        const QImage& b = form->Image66->Bitmap();
        if (b.isNull())
            return 0;
        const kvl::ElevationScale s = kvl::SunPlotScale(plotMin);
        const double x = 320.0 / 90 * (i + 0.5), y = 240 * s.Fraction(3 * J + 1.5);
        return b.pixel(int(x), int(y));
    }
    StripGate gate;
    kit::AnimationClock animations{kit::AnimationClock::Mode::Manual};
    // A press of the left button over picture pixel (px, py) of the shown plot,
    // sent to the tab's surface as the user's click would be.
    void clickPixel(double px, double py) {
        kit::ImageNode* img = form->Image59;
        const QPointF local(px / 449 * (img->Width() - 1), py / 674 * (img->Height() - 1));
        const QPointF at = img->LocalToAbsolute(local);
        QMouseEvent press(QEvent::MouseButtonPress, at, form->SunHost->mapToGlobal(at),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(form->SunHost, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, form->SunHost->mapToGlobal(at),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(form->SunHost, &release);
    }
};

} // namespace

TEST_F(SunTabTest, ScanDrawsThePlotAndRebuildsTheStripOnlyForANewPlaceOrTime) {
    form->TabControl1->setCurrentIndex(3); // SUN
    EXPECT_EQ(form->Image59->Bitmap().size(), QSize(450, 675));
    EXPECT_EQ(sun().Day.SunPlotHour, 10);
    EXPECT_DOUBLE_EQ(sun().Day.SunDayTimes[0], std::floor(Now));
    // Tromsø at the year's end: polar night.
    EXPECT_EQ(sun().Day.SunRiseText, "No rise");
    EXPECT_EQ(strips(), 1);
    EXPECT_EQ(sun().PlotKey, form->Text2->Text());
    // The strip is painted first, beneath the plot's curves.
    kit::Node* page = form->Image59->ParentNode();
    ASSERT_EQ(form->Image66->ParentNode(), page);
    EXPECT_EQ(page->Child(0), form->Image66);

    form->CalcSunMoonDay();
    EXPECT_EQ(strips(), 1);
    TimeChosenSinceSunStrip = true; // a time was chosen meanwhile
    form->CalcSunMoonDay();
    EXPECT_EQ(strips(), 2);
    EXPECT_FALSE(TimeChosenSinceSunStrip); // the strip shows it
    form->Text2->SetText("Oslo 59.91N 10.75E");
    form->CalcSunMoonDay();
    EXPECT_EQ(strips(), 3);
    form->CalcSunMoonDay();
    EXPECT_EQ(strips(), 3);
}

TEST_F(SunTabTest, ClickPicksTheHourOrOnlyRedraws) {
    form->CalcSunMoonDay();
    struct Case {
        const char* name;
        double px, py;
        int hour;     // picked, or -1
        bool redrawn; // the picture drawn again
    };
    const Case cases[] = {
        {"hour 12", 240, 200, 12, true},
        {"beyond the plot's right edge: hour 24", 393, 200, 24, true},
        {"on the first gridline", 70, 200, -1, true},
        {"below the plot", 200, 330, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form->DateEdit1->SetChecked(false); // its handler changes the time: first
        sun().Day.SunPlotHour = 10;
        TimeMode = tmRealTime;
        CurrentKp = 3;
        RefreshCounter = 0;
        ChosenTime = 0;
        TimeChosenSinceSunStrip = false;
        form->Image67->SetOpacity(0.5);
        form->Image59->ClearBitmap();
        clickPixel(c.px, c.py);

        EXPECT_EQ(!form->Image59->Bitmap().isNull(), c.redrawn);
        if (!c.redrawn) {
            // Kept for the next picture, which rings the body nearer to it.
            EXPECT_EQ(sun().PendingPickRow, int(c.py));
            EXPECT_EQ(form->Image67->Opacity(), 0.5);
        } else {
            EXPECT_EQ(sun().PendingPickRow, 0);
            EXPECT_EQ(form->Image67->Opacity(), 1);
        }
        if (c.hour < 0) {
            EXPECT_EQ(sun().Day.SunPlotHour, 10);
            EXPECT_EQ(TimeMode, 0);
            EXPECT_EQ(RefreshCounter, 0);
            EXPECT_FALSE(TimeChosenSinceSunStrip);
            continue;
        }
        const TDateTime picked = sun().Day.SunDayTimes[size_t(c.hour)];
        EXPECT_EQ(sun().Day.SunPlotHour, c.hour);
        EXPECT_NEAR(ChosenTime, picked, 1.0 / kvl::SecsPerDay);
        EXPECT_NEAR(form->DateEdit1->Date() + form->TimeEdit1->Time(), picked,
                    1.0 / kvl::SecsPerDay);
        EXPECT_TRUE(form->DateEdit1->IsChecked());
        EXPECT_EQ(TimeMode, 3);
        EXPECT_EQ(RefreshCounter, 15);
        EXPECT_TRUE(TimeChosenSinceSunStrip); // the strip is of another time now
        EXPECT_EQ(SelectedSlot, Find3DKpIndex(ForecastTimes, picked));
        ASSERT_GE(SelectedSlot, 0);
        EXPECT_EQ(CurrentKp, ForecastKp[size_t(SelectedSlot)]);
        EXPECT_DOUBLE_EQ(form->Image8->RotationAngle(), CurrentKp * 20 - 90); // the gauges follow
        EXPECT_EQ(form->TimeOfDay1->Value(), kvl::SecondOfTheDay(picked));
        EXPECT_EQ(form->TimeOfDay2->Value(), kvl::SecondOfTheDay(picked));
    }
}

TEST_F(SunTabTest, FailuresShowTheirTexts) {
    form->CalcSunMoonDay();
    const QString key = sun().PlotKey;

    // A drawing that fails part-way still shows what it drew.
    sun().PlotStep = [](const char* stage) {
        if (std::string(stage) == "sun")
            throw std::runtime_error("no more");
    };
    form->Text2->SetText("Oslo 59.91N 10.75E");
    form->Image59->ClearBitmap();
    form->CalcSunMoonDay();
    EXPECT_EQ(form->Text1->Text(), "Failed to make Moon Sun Elevation - Perez");
    EXPECT_FALSE(form->Image59->Bitmap().isNull());
    EXPECT_EQ(sun().PlotKey, key); // the observer line was not drawn
    sun().PlotStep = nullptr;

    // A scan that fails draws nothing.
    UniversalTime = std::nan("");
    form->Image59->ClearBitmap();
    form->CalcSunMoonDay();
    EXPECT_EQ(form->Text1->Text(), "Failed to Calculate Moon Sun Elevation");
    EXPECT_TRUE(form->Image59->Bitmap().isNull());
}

TEST_F(SunTabTest, StripShowsTheDaysSkyOnThePlotsAxesAndFadesIn) {
    UniversalTime = kvl::EncodeDateTime(2026, 3, 20, 10, 0, 0); // the Sun rises
    TimeChosenSinceSunStrip = true;
    form->CalcSunMoonDay();
    ASSERT_EQ(strips(), 1);
    const QImage& strip = form->Image66->Bitmap();
    ASSERT_EQ(strip.size(), QSize(320, 240));
    EXPECT_FALSE(TimeChosenSinceSunStrip);
    const kvl::TDateTime day0 = sun().Day.SunDayTimes[0];
    // Columns every 16 minutes, rows every 3 degrees up the Sun's vertical.
    for (auto [i, J] : {std::pair{45, 15}, std::pair{30, 0}, std::pair{60, 29}, std::pair{0, 10}}) {
        SCOPED_TRACE(i * 100 + J);
        EXPECT_EQ(stripCell(i, J, sun().Day.SunPlotMin), skyAt(day0 + i / 90.0, 3 * J));
    }
    // Below the horizon the plot's brown shows through.
    const kvl::ElevationScale s = kvl::SunPlotScale(sun().Day.SunPlotMin);
    EXPECT_EQ(qAlpha(strip.pixel(160, int(240 * s.Fraction(-3)))), 0);

    EXPECT_EQ(form->Image66->Opacity(), 0);
    animations.Advance(0.25);
    EXPECT_NEAR(form->Image66->Opacity(), 0.5, 0.05);
    animations.Advance(0.3);
    EXPECT_EQ(form->Image66->Opacity(), 1);
    EXPECT_FALSE(sun().FloatAnimationPerez->Enabled());
}

TEST_F(SunTabTest, OfTwoStripsTheLastHandedOverIsShown) {
    const kvl::TDateTime march = kvl::EncodeDateTime(2026, 3, 20, 10, 0, 0);
    const kvl::TDateTime june = kvl::EncodeDateTime(2026, 6, 21, 10, 0, 0);
    gate.hold = true;
    UniversalTime = march;
    form->CalcSunMoonDay(); // held before its hand-over
    ASSERT_TRUE(gate.arrived.tryAcquire(1, 10000));
    const double marchLowest = sun().Day.SunPlotMin;
    UniversalTime = june;
    TimeChosenSinceSunStrip = true;
    form->CalcSunMoonDay();
    const kvl::TDateTime noon = std::floor(june) + 0.5;
    ASSERT_NE(skyAt(noon, 45), skyAt(std::floor(march) + 0.5, 45));
    const double juneLowest = sun().Day.SunPlotMin;
    ASSERT_TRUE(
        kvl::test::pumpUntil([&] { return stripCell(45, 15, juneLowest) == skyAt(noon, 45); }));
    // The first one started hands over last, and stays.
    gate.released.release();
    ASSERT_EQ(strips(), 2);
    EXPECT_EQ(stripCell(45, 15, marchLowest), skyAt(std::floor(march) + 0.5, 45));
}

TEST_F(SunTabTest, StripOfAWindowThatIsGoneHandsNothingOver) {
    gate.hold = true;
    form->CalcSunMoonDay();
    ASSERT_TRUE(gate.arrived.tryAcquire(1, 10000));
    form.reset();
    gate.released.release();
    EXPECT_TRUE(kvl::test::pumpUntil(
        [] { return kvl::WorkerRegistry::instance().runningWorkers() == 0; }, 10000));
}

// The plot grows with the window; a click on it still picks the hour drawn
// under the pointer.
TEST_F(SunTabTest, AnEnlargedPlotPicksTheHourUnderThePointer) {
    for (QSize s : {QSize(1000, 1000), QSize(1920, 1080)}) {
        SCOPED_TRACE(testing::Message() << s.width() << " x " << s.height());
        form->resize(s);
        form->FormResize();
        ASSERT_GT(form->Image59->Height(), 525);
        form->CalcSunMoonDay();
        sun().Day.SunPlotHour = 10;
        clickPixel(240, 200);
        EXPECT_EQ(sun().Day.SunPlotHour, 12);
    }
}
