#include "app/DataFiles.h"
#include "astro/Planets.h"
#include "tests/app/FormFixture.h"

#include <QFileInfo>
#include <cmath>

using namespace kvl;

namespace {
// Index of the n-th (0-based) call of a routine in the record, -1 when absent.
int indexOf(const QStringList& calls, const QString& name, int n = 0) {
    int seen = 0;
    for (int i = 0; i < calls.size(); ++i)
        if (calls[i] == name && seen++ == n)
            return i;
    return -1;
}
} // namespace

TEST_F(FormTest, FirstTickInitializesBeforeAnythingElseAndRefreshesAtTheThird) {
    make();
    activate();
    EXPECT_EQ(AppState, 0);
    steps.clear();
    tick();
    EXPECT_EQ(AppState, 1);
    EXPECT_EQ(steps.value(0), QString("Initialize"));
    EXPECT_EQ(steps.value(1), QString("InitStarkovCoefficients"));
    EXPECT_LT(indexOf(steps, "ForecastChange"), indexOf(steps, "GotoButtonClick"));
    EXPECT_LT(indexOf(steps, "GotoButtonClick"), indexOf(steps, "ComboBoxRocketsChange"));
    EXPECT_EQ(RefreshCounter, 14); // 13 after the set-up, no refresh, then one more
    EXPECT_EQ(count("PlaceSolarSystem"), 0);
    EXPECT_EQ(count("InitStarkovCoefficients"), 1);

    steps.clear();
    tick(); // second: 14, no refresh
    EXPECT_EQ(count("PlaceSolarSystem"), 0);
    tick(); // third: the refresh
    EXPECT_EQ(count("PlaceSolarSystem"), 1);
    EXPECT_EQ(count("ovals"), 1);
    EXPECT_EQ(RefreshCounter, 1);
    steps.clear();
    tick(14);
    EXPECT_EQ(count("PlaceSolarSystem"), 0);
    tick();
    EXPECT_EQ(count("PlaceSolarSystem"), 1);
}

TEST_F(FormTest, HourlyBlockAtTheSixthTickAndSatellitesOnceAtTheEleventh) {
    make();
    activate();
    steps.clear();
    tick(5);
    EXPECT_EQ(count("GetKp3DayButtonClick"), 0);
    tick();
    EXPECT_EQ(count("GetKp3DayButtonClick"), 1);
    EXPECT_EQ(ForecastCheckCounter, 1);
    tick(4);
    EXPECT_EQ(count("GetSatelliteData"), 0);
    tick();
    EXPECT_EQ(count("GetSatelliteData"), 1);
    tick(30);
    EXPECT_EQ(count("GetSatelliteData"), 1);
    EXPECT_EQ(count("GetKp3DayButtonClick"), 1);
    ForecastCheckCounter = 3600;
    tick();
    EXPECT_EQ(count("GetKp3DayButtonClick"), 2);
}

TEST_F(FormTest, FailingStepDoesNotStopTheScheduler) {
    make();
    activate();
    failing << "Initialize"
            << "InitStarkovCoefficients"
            << "GotoButtonClick"
            << "ComputePlanets"
            << "GetKp3DayButtonClick"
            << "ovals"
            << "refresh";
    tick(6);
    EXPECT_EQ(AppState, 1);
    EXPECT_EQ(count("GetKp3DayButtonClick"), 1);
    // The steps after a failure still ran, and the texts of the tick are there.
    EXPECT_FALSE(form->Text3->Text().isEmpty());
    EXPECT_EQ(TickCount, 6);
    form->Timer1->stop();
    form->Timer1Timer();
    EXPECT_TRUE(form->Timer1->isActive()); // re-armed after the failures
    form->Timer1->stop();
}

TEST_F(FormTest, ManualModeHoldsTheChosenTimeAndShowsTheWarning) {
    TForm1& f = make();
    activate();
    tick();
    const TDateTime chosen = EncodeDateTime(2025, 3, 14, 6, 55, 0);
    f.DateEdit1->SetDate(chosen);
    f.TimeEdit1->SetTime(chosen);
    ASSERT_EQ(TimeMode, 1);
    f.TimeOfDay1->SetValue(100);
    f.DateEdit1->SetChecked(true);
    tick(3);
    EXPECT_DOUBLE_EQ(UniversalTime, chosen);
    EXPECT_TRUE(ManualMode);
    EXPECT_EQ(f.TimeOfDay1->Value(), 100); // the sliders do not follow
    EXPECT_TRUE(f.Image43->Visible());
    EXPECT_TRUE(f.Image44->Visible());
    EXPECT_EQ(f.Text15->Text(), QString("06:55"));
    EXPECT_TRUE(f.Text3->Text().startsWith("14.03.25 06:55:00 UT\n"));
    TimeMode = tmPickedTime;
    tick();
    EXPECT_FALSE(f.Image43->Visible());
}

TEST_F(FormTest, AutomaticModeWarnsOnlyAfterADownloadLeftNoForecast) {
    TForm1& f = make();
    activate();
    tick(2);
    EXPECT_FALSE(ManualMode);
    EXPECT_FALSE(f.Image43->Visible());
    EXPECT_EQ(f.TimeOfDay1->Value(), SecondOfTheDay(UniversalTime));
    ForecastDownloads = 1;
    tick();
    EXPECT_TRUE(f.Image43->Visible());
    ForecastValid = true;
    tick();
    EXPECT_FALSE(f.Image43->Visible());
    EXPECT_EQ(f.Text5->Text(), QString("Kp = 3.0"));
}

TEST_F(FormTest, TerminatorIsComputedOnlyWhileItsBoxIsTicked) {
    TForm1& f = make();
    activate();
    Terminator.fill(1234);
    tick();
    EXPECT_EQ(Terminator[0], 1234);
    f.ShowTerminator->SetChecked(true);
    tick();
    EXPECT_NE(Terminator[0], 1234);
    EXPECT_LE(std::fabs(Terminator[180]), 180.0);
}

TEST_F(FormTest, SettingsMessagesClearAfterFiveTicksOnTheSettingsTab) {
    TForm1& f = make();
    activate();
    tick();
    f.TabControl1->setCurrentIndex(0);
    ForecastValid = true; // otherwise the tick copies the forecast status into the line
    f.SaveButtonClick(nullptr);
    f.Label16->SetText("Advanced message");
    tick(4);
    EXPECT_FALSE(f.Label11->Text().isEmpty());
    tick();
    EXPECT_TRUE(f.Label11->Text().isEmpty());
    EXPECT_TRUE(f.Label16->Text().isEmpty());
    EXPECT_EQ(SettingsMessageTicks, 0);
}

TEST_F(FormTest, TabDispatchBuildsTheCatalogueOnTheSkyTab) {
    TForm1& f = make();
    activate();
    tick();
    steps.clear();
    f.TabControl1->setCurrentIndex(2);
    EXPECT_EQ(count("stars"), 1);
    EXPECT_TRUE(StarsLoaded);
    f.TabControl1->setCurrentIndex(0); // settings and SKY both need the catalogue
    EXPECT_EQ(count("stars"), 2);
    EXPECT_DOUBLE_EQ(f.Image2->Opacity(), 0.5);
    steps.clear();
    f.TabControl1->setCurrentIndex(5);
    EXPECT_EQ(count("LoadHELP"), 1);
    f.TabControl1->setCurrentIndex(3);
    EXPECT_EQ(count("CalcSunMoonDay"), 1);
}

TEST_F(FormTest, CloseSavesSitesThenSettingsAndFreesTheLists) {
    TForm1& f = make();
    activate();
    tick(2);
    QStringList order;
    SetWriteFaultInjector([&](const QString& path) {
        order << QFileInfo(path).fileName();
        return false;
    });
    steps.clear();
    EXPECT_TRUE(f.close());
    SetWriteFaultInjector(nullptr);
    EXPECT_EQ(order, QStringList({"KVLRLOCC.txt", "KVLRINIF.txt"}));
    EXPECT_EQ(StationList, nullptr);
    EXPECT_FALSE(f.Timer1->isActive());
    EXPECT_EQ(f.Text1->Text(), QString("Shutdown"));
    EXPECT_LT(indexOf(steps, "FreeGroundTrack"), indexOf(steps, "KillRockets"));
    // A tick that arrives late runs nothing.
    steps.clear();
    f.Timer1Timer();
    EXPECT_TRUE(steps.isEmpty());
}

TEST_F(FormTest, PickedBodyLineShowsTheMoonsPhaseAndOtherwiseTheDistance) {
    TForm1& f = make();
    activate();
    struct Case {
        int body;
        const char* name;
        double mv, ra, dec, phase, distance;
        const char* line;
    } cases[] = {
        {1, "Moon", -12.7, 37.5, -5.25, 64.25, 0.0026,
         "Moon m-12.7 RA 02h30'00\" DEC -5.3\xc2\xb0 64.3%"},
        {4, "Mars", 1.4, 180.0, 2.0, 100, 1.523, "Mars m+1.4 RA 12h00'00\" DEC 2.0\xc2\xb0 1.52AU"},
        {0, "Sun", 0, 270.0, -23.4, 0, 1, "Sun m0.0 RA 18h00'00\" DEC -23.4\xc2\xb0 1.00AU"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        kvl::TOrbital_Elements& b = kvl::Bodies[size_t(c.body)];
        b.Name = c.name;
        b.Mv = c.mv;
        b.RA = c.ra;
        b.DEC = c.dec;
        b.Phase = c.phase;
        b.DISTANCE = c.distance;
        b.sR = 2;
        f.BodyInfo(c.body);
        EXPECT_EQ(f.Text1->Text(), QString::fromUtf8(c.line));
        EXPECT_EQ(f.LIDAR2.target, f.Text1->Text());
        // The pointer target lies on the body's place at its scene distance.
        EXPECT_NEAR(
            std::sqrt(f.LIDAR2.X * f.LIDAR2.X + f.LIDAR2.Y * f.LIDAR2.Y + f.LIDAR2.Z * f.LIDAR2.Z),
            2.0, 1e-5);
    }
}

// Between refreshes a tick changes texts, not the globe: the kept 3D pass is
// drawn again only at the refresh. The hourly check and the satellite load
// (untracked) fall in between and change nothing that shows.
TEST_F(AnimatedFormTest, TicksBetweenRefreshesLeaveTheGlobeAsDrawn) {
    make();
    activate();
    ASSERT_FALSE(form->CheckSatellites->IsChecked());
    tick(3); // the set-up, the flight begun, the first refresh
    const kit::Scene3D& scene = form->Viewport3D1->scene();
    const auto drawn = scene.revision();
    tick(8); // the hourly check at the sixth, the satellites at the eleventh
    for (int i = 0; i < 400 && !SatellitesLoaded; ++i)
        ProcessEventsFor(20);
    ASSERT_TRUE(SatellitesLoaded);
    EXPECT_EQ(scene.revision(), drawn);
    tick(7); // the next refresh: the bodies have moved on
    EXPECT_GT(scene.revision(), drawn);
}
