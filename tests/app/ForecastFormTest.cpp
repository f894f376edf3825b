// The forecast download end to end against the local HTTP server: the files it
// writes, the state it publishes, and what every kind of bad answer leaves.

#include "app/DataFiles.h"
#include "app/Services.h"
#include "kit/net/HttpClient.h"
#include "kit/rtl/TextFile.h"
#include "kit/thread/WorkerRegistry.h"
#include "spaceweather/ForecastParser.h"
#include "tests/app/ForecastFixtures.h"
#include "tests/app/FormFixture.h"
#include "tests/support/HttpTestServer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QSettings>
#include <QTabBar>
#include <QTimer>
#include <functional>
#include <stdexcept>

using kvl::EncodeDateTime;
using kvl::test::HttpTestAnswer;
using kvl::test::HttpTestServer;

namespace {

QByteArray rawFile(const QString& name) {
    QFile f(DataFilePath(name));
    if (!f.open(QIODevice::ReadOnly))
        return "<missing>";
    return f.readAll();
}

class ForecastFormTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        if (IsSkipped())
            return;
        kvl::HttpClient::allowRequests();
        // Only the forecast service moves to our server; every other one stays
        // on the loopback port where nothing answers, now that requests are allowed.
        {
            QSettings ini(DataFilePath("Services.ini"), QSettings::IniFormat);
            ini.setValue("Services/ForecastService", server.url().toString());
        }
        ReloadServices();
        ASSERT_TRUE(Services().TLEProvider.startsWith("http://127.0.0.1"));
        good.body = fixtureBytes("forecast-storm-tags-2025-06-01.txt");
        server.setDefaultAnswer(good);
        // Inside the fixture's three days: 2 June 2025 10:15 UT is slot 11.
        clock->set(EncodeDateTime(2025, 6, 2, 10, 15, 0));
    }
    void TearDown() override {
        waitForDownload();
        FormTest::TearDown();
        kvl::test::PointServicesAtLoopback();
    }
    // Runs the main loop until the running download has published.
    bool waitForDownload(int ms = 10000) {
        QDeadlineTimer deadline(ms);
        while (form && form->ForecastDownloadRunning()) {
            if (deadline.hasExpired())
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        return true;
    }
    TForm1& download() {
        TForm1& f = form ? *form : make();
        f.ForceGetKp3DayButtonClick(nullptr);
        EXPECT_TRUE(waitForDownload());
        return f;
    }

    HttpTestServer server;
    HttpTestAnswer good;
};

} // namespace

TEST_F(ForecastFormTest, DownloadPublishesTheForecastAndWritesItsFiles) {
    TForm1& f = make();
    const int counterBefore = ForecastCounter;
    download();
    EXPECT_EQ(server.requestCount("HEAD"), 1);
    EXPECT_EQ(server.requestCount("GET"), 1);
    EXPECT_EQ(server.requests().last().path, "/text/3-day-forecast.txt");

    EXPECT_TRUE(ForecastValid);
    EXPECT_EQ(ForecastDownloads, 1);
    EXPECT_EQ(ForecastStatus, "Forecast data valid #1");
    EXPECT_EQ(f.Text18->Text(), "Forecast data valid #1");
    EXPECT_TRUE(f.TabItem6->isEnabled());
    EXPECT_DOUBLE_EQ(ForecastIssueTime, EncodeDateTime(2025, 6, 1, 12, 30, 0));
    EXPECT_EQ(ForecastCounter, counterBefore + 1);
    // Kp follows the slot of the present (slot 11: 2 June 09-12 UT) and the two after.
    EXPECT_EQ(SelectedSlot, 11);
    EXPECT_DOUBLE_EQ(CurrentKp, 4.67);
    EXPECT_DOUBLE_EQ(KpForecast3h, 5.33);
    EXPECT_DOUBLE_EQ(KpForecast6h, 3.00);
    EXPECT_DOUBLE_EQ(KpForecastMax, 9.00);
    EXPECT_EQ(StormCount, 10);
    EXPECT_FALSE(ManualMode);
    // The chart is drawn, the program is back in real time and the ticker runs.
    EXPECT_FALSE(f.Image58->Bitmap().isNull());
    EXPECT_EQ(TimeMode, 0);
    EXPECT_FALSE(f.DateEdit1->IsChecked());
    EXPECT_TRUE(f.Rectangle3->Visible());

    // The downloaded text, saved with CR LF.
    EXPECT_TRUE(rawFile("3-day-forecast.txt").startsWith(":Product: 3-Day Forecast\r\n"));
    QStringList fcst, dec, msg;
    ASSERT_TRUE(kvl::ReadAnsiLines(DataFilePath("KVLRFCST.txt"), fcst));
    ASSERT_TRUE(kvl::ReadAnsiLines(DataFilePath("Kp3DsDecimal.txt"), dec));
    ASSERT_TRUE(kvl::ReadAnsiLines(DataFilePath("Message.txt"), msg));
    ASSERT_EQ(fcst.size(), 48);
    EXPECT_EQ(fcst[0].trimmed(), "45809.000000");
    EXPECT_EQ(fcst[1].trimmed(), "6.67000000000000E+0000");
    EXPECT_EQ(fcst[46].trimmed(), "45811.875000");
    ASSERT_EQ(dec.size(), 48);
    EXPECT_EQ(dec[0], "01.06.2025 00:00:00");
    EXPECT_EQ(dec[1], "6.67");
    EXPECT_EQ(dec[22], "02.06.2025 09:00:00");
    EXPECT_EQ(dec[23], "4.67");
    ASSERT_GE(msg.size(), 2);
    EXPECT_EQ(msg[0], QString::number(ForecastCounter));
    EXPECT_EQ(msg[1], "G3 (Strong) geomagnetic storms are likely on 01 Jun due to the "
                      "arrival of a coronal mass ejection.");
}

// A time the user chose on the GLOBE slider, in force from the next tick on.
static void chooseTimeOnTheSlider(TForm1& f) {
    f.TimeOfDay1->SetValue(3600);
    f.TimeOfDay1->OnRelease(f.TimeOfDay1);
    f.Timer1Timer();
    f.Timer1->stop();
    ASSERT_TRUE(f.DateEdit1->IsChecked());
    ASSERT_TRUE(ManualMode);
    ASSERT_EQ(TimeMode, 3);
}

// A newly published forecast returns a chosen time to real time, whether or
// not the new table holds the present.
TEST_F(ForecastFormTest, ANewForecastEndsAChosenTime) {
    const struct {
        const char* name;
        TDateTime now; // UT
    } cases[] = {{"the present in the new table", EncodeDateTime(2025, 6, 2, 10, 15, 0)},
                 {"the present after the new table", EncodeDateTime(2025, 6, 10, 10, 15, 0)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        form.reset(); // one window at a time: they share the state
        clock->set(c.now);
        TForm1& f = make();
        activate();
        tick();
        ASSERT_NO_FATAL_FAILURE(chooseTimeOnTheSlider(f));
        UserInteracting = true;
        f.HintText->SetVisible(true);
        download();
        ASSERT_TRUE(ForecastValid);
        EXPECT_FALSE(f.DateEdit1->IsChecked());
        EXPECT_FALSE(ManualMode);
        EXPECT_NE(TimeMode, 3); // the sliders follow the clock again
        EXPECT_FALSE(UserInteracting);
        EXPECT_FALSE(f.HintText->Visible());
        tick();
        EXPECT_NEAR(UniversalTime, clock->nowUT() - 1.0 / 86400, 1e-9);
    }
}

// The hourly block, finding the present in the held table, leaves a chosen
// time at once, while the new forecast is still on its way.
TEST_F(ForecastFormTest, TheHourlyBlockEndsAChosenTimeBeforeTheDownloadEnds) {
    HttpTestAnswer slow = good;
    slow.delayMs = 1500;
    server.setAnswer("/", slow);
    TForm1& f = make();
    activate();
    tick();
    ForecastTimes = ForecastSlotStarts(EncodeDateTime(2025, 6, 1, 12, 30, 0));
    ForecastKp.fill(4);
    ASSERT_NO_FATAL_FAILURE(chooseTimeOnTheSlider(f));
    ForecastCheckCounter = 3600;
    tick();
    ASSERT_TRUE(f.ForecastDownloadRunning()) << "the held forecast is old: one is fetched";
    EXPECT_FALSE(f.DateEdit1->IsChecked());
    EXPECT_FALSE(ManualMode);
    EXPECT_NE(TimeMode, 3);
    EXPECT_DOUBLE_EQ(CurrentKp, 4);
}

TEST_F(ForecastFormTest, BadAnswersLeaveTheHeldForecastAsItWas) {
    struct Case {
        const char* name;
        QByteArray path; // "/" for the check, the product path for the fetch
        HttpTestAnswer answer;
    };
    auto with = [](int status, QByteArray body) {
        HttpTestAnswer a;
        a.status = status;
        a.body = std::move(body);
        return a;
    };
    HttpTestAnswer cut = good;
    cut.truncateAfter = 700;
    HttpTestAnswer noIssueTime = good;
    noIssueTime.body.replace("2025 Jun 01 1230", "2025 JUN 01 1230");
    // Kp off the scale, in the column the value stands in.
    HttpTestAnswer hugeKp = good, largeKp = good;
    hugeKp.body.replace("15-18UT       8.00 (G4)", "15-18UT      1E+308    ");
    largeKp.body.replace("15-18UT       8.00 (G4)", "15-18UT       1E+5     ");
    HttpTestAnswer garbage = with(200, QByteArray(4000, '\0'));
    for (int i = 0; i < garbage.body.size(); ++i)
        garbage.body[i] = char((i * 7919) & 0xff);
    const Case cases[] = {
        {"check refused", "/", with(503, "")},
        {"product missing", "/text/3-day-forecast.txt", with(404, "<html>Not Found</html>")},
        {"server error", "/text/3-day-forecast.txt", with(500, "")},
        {"an HTML page", "/text/3-day-forecast.txt",
         with(200, "<!DOCTYPE html><html><body>Moved</body></html>")},
        {"empty body", "/text/3-day-forecast.txt", with(200, "")},
        {"cut off", "/text/3-day-forecast.txt", cut},
        {"megabytes", "/text/3-day-forecast.txt", with(200, QByteArray(3 << 20, 'k'))},
        {"binary garbage", "/text/3-day-forecast.txt", garbage},
        {"issue time unreadable", "/text/3-day-forecast.txt", noIssueTime},
        {"a Kp of 1E+308", "/text/3-day-forecast.txt", hugeKp},
        {"a Kp of 1E+5", "/text/3-day-forecast.txt", largeKp},
    };
    TForm1& f = make();
    const auto timesBefore = ForecastTimes;
    const auto kpBefore = ForecastKp;
    const TDateTime issueBefore = ForecastIssueTime;
    const QByteArray fcstBefore = rawFile("KVLRFCST.txt");
    const QByteArray msgBefore = rawFile("Message.txt");
    const bool tabBefore = f.TabItem6->isEnabled();
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.setDefaultAnswer(good);
        server.setAnswer(c.path, c.answer);
        download();
        server.setAnswer(c.path, good);
        EXPECT_EQ(ForecastDownloads, ++n);
        EXPECT_FALSE(ForecastValid);
        EXPECT_EQ(f.Text18->Text(), "No valid forcast");
        EXPECT_EQ(ForecastTimes, timesBefore);
        EXPECT_EQ(ForecastKp, kpBefore);
        EXPECT_EQ(ForecastIssueTime, issueBefore);
        EXPECT_EQ(rawFile("KVLRFCST.txt"), fcstBefore);
        EXPECT_EQ(rawFile("Message.txt"), msgBefore);
        EXPECT_EQ(f.TabItem6->isEnabled(), tabBefore);
    }
    // Every finished download counts, the failed ones too.
    download();
    EXPECT_EQ(ForecastStatus, QStringLiteral("Forecast data valid #%1").arg(n + 1));
}

TEST_F(ForecastFormTest, ASecondDownloadIsHeldOffWhileOneRuns) {
    HttpTestAnswer slow = good;
    slow.delayMs = 400;
    server.setAnswer("/", slow);
    TForm1& f = make();
    f.ForceGetKp3DayButtonClick(nullptr);
    EXPECT_TRUE(f.ForecastDownloadRunning());
    f.ForceGetKp3DayButtonClick(nullptr);
    TourRunning = true; // the tour's twin is held off too
    f.GetKp3DayButtonClick(nullptr);
    TourRunning = false;
    ASSERT_TRUE(waitForDownload());
    EXPECT_EQ(server.requestCount("HEAD"), 1);
    EXPECT_EQ(ForecastDownloads, 1);
    EXPECT_TRUE(ForecastValid);
}

TEST_F(ForecastFormTest, TourTwinRunsNoHandlerWhileItWaits) {
    TForm1& f = make();
    ForecastIssueTime = EncodeDateTime(1966, 12, 10, 0, 0, 0);
    TourRunning = true;
    bool handlerRan = false;
    QTimer::singleShot(0, [&] { handlerRan = true; });
    f.GetKp3DayButtonClick(nullptr);
    TourRunning = false;
    // Published before returning, and nothing of the loop ran meanwhile.
    EXPECT_EQ(ForecastDownloads, 1);
    EXPECT_TRUE(ForecastValid);
    EXPECT_DOUBLE_EQ(ForecastIssueTime, EncodeDateTime(2025, 6, 1, 12, 30, 0));
    EXPECT_FALSE(handlerRan);
}

TEST_F(ForecastFormTest, TheFcstTabOpensFromItsLabelOnceAForecastIsHeld) {
    TForm1& f = make();
    activate();
    f.show();
    QCoreApplication::processEvents();
    QTabBar* bar = f.TabControl1->tabBar();
    const auto clickLabel = [&] {
        const QPoint at = bar->tabRect(f.TabControl1->indexOf(f.TabItem6)).center();
        for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(t, at, bar->mapToGlobal(at), Qt::LeftButton,
                          t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
            QCoreApplication::sendEvent(bar, &e);
        }
    };
    clickLabel();
    EXPECT_NE(f.TabControl1->currentWidget(), f.TabItem6); // grey until a forecast is held
    download();
    clickLabel();
    EXPECT_EQ(f.TabControl1->currentWidget(), f.TabItem6);
    EXPECT_TRUE(f.TabItem6->isVisible());
}

TEST_F(ForecastFormTest, HourlyCheck) {
    TForm1& f = make();
    // At most half a day old: confirmed without a request.
    ForecastIssueTime = EncodeDateTime(2025, 6, 1, 22, 15, 0);
    ForecastTimes = ForecastSlotStarts(ForecastIssueTime);
    f.GetKp3DayButtonClick(nullptr);
    EXPECT_TRUE(ForecastValid);
    EXPECT_EQ(f.Text18->Text(), "3-day forecast is up to date");
    EXPECT_TRUE(f.TabItem6->isEnabled());
    EXPECT_FALSE(f.Image58->Bitmap().isNull());
    EXPECT_EQ(TimeMode, 0);
    // Old, at 12:30 UT: no request, and the flag stays down.
    ForecastIssueTime = EncodeDateTime(2025, 5, 30, 0, 0, 0);
    clock->set(EncodeDateTime(2025, 6, 2, 12, 30, 20));
    f.GetKp3DayButtonClick(nullptr);
    EXPECT_FALSE(ForecastValid);
    EXPECT_FALSE(f.ForecastDownloadRunning());
    EXPECT_EQ(server.requestCount(), 0);
    // A minute later it downloads.
    clock->set(EncodeDateTime(2025, 6, 2, 12, 31, 0));
    f.GetKp3DayButtonClick(nullptr);
    ASSERT_TRUE(waitForDownload());
    EXPECT_EQ(server.requestCount("HEAD"), 1);
    EXPECT_TRUE(ForecastValid);
}

TEST_F(ForecastFormTest, SlotLookupsOnTheHeldTable) {
    TForm1& f = make();
    ForecastTimes = ForecastSlotStarts(EncodeDateTime(2025, 6, 1, 12, 30, 0));
    for (int i = 0; i < 24; ++i)
        ForecastKp[i] = i;
    EXPECT_EQ(f.Find3DKpIndex(ForecastTimes[7]), 7);
    EXPECT_DOUBLE_EQ(f.Find3DKp(ForecastTimes[7]), 7);
    EXPECT_DOUBLE_EQ(f.Find3DKp(ForecastTimes[0] - 1), 0);
    EXPECT_EQ(f.Find3DKpIndexNow(), 11);
    // Slot 22: the lookup finds it, the current-slot step does not take it.
    clock->set(ForecastTimes[22] + 0.01);
    SelectedSlot = -1;
    EXPECT_EQ(f.Find3DKpIndexNow(), 22);
    EXPECT_FALSE(f.GetCurrentKp3Day());
    EXPECT_EQ(SelectedSlot, -1);
    EXPECT_DOUBLE_EQ(KpForecastMax, 23);
}

TEST_F(ForecastFormTest, AFailureInsideTheDownloadStillPublishesAndFreesTheNextOne) {
    struct Case {
        const char* name;
        std::function<bool(const QString&)> injector;
    };
    const Case cases[] = {
        {"the text cannot be saved", [](const QString&) { return true; }},
        {"saving it throws",
         [](const QString& path) -> bool {
             if (path.endsWith("3-day-forecast.txt"))
                 throw std::runtime_error("disk gone");
             return false;
         }},
    };
    TForm1& f = make();
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kvl::SetWriteFaultInjector(c.injector);
        f.ForceGetKp3DayButtonClick(nullptr);
        const bool finished = waitForDownload();
        kvl::SetWriteFaultInjector(nullptr);
        ASSERT_TRUE(finished);
        EXPECT_EQ(ForecastDownloads, ++n);
        EXPECT_FALSE(ForecastValid);
        EXPECT_EQ(f.Text18->Text(), "No valid forcast");
    }
    download();
    EXPECT_TRUE(ForecastValid);
}
