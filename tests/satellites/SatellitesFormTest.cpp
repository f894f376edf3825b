// The satellites in the main window: the built-in set on a first run, the
// weekly decision, loading, the marks and their update, the go-to and the
// following camera, a click on a mark, the controls, and downloads against the
// local server.

#include "globe/GlobeMath.h"
#include "kit/2D/AnimationClock.h"
#include "kit/rtl/LinkedList.h"
#include "kit/rtl/NumberFormat.h"
#include "kit/rtl/TextFile.h"
#include "kit/scene/Mesh3D.h"
#include "kit/scene/OffscreenRender3D.h"
#include "kit/scene/Sphere3D.h"
#include "satellites/form/SatellitesPanel.h"
#include "tests/app/FormFixture.h"
#include "tests/support/HttpTestServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>
#include <QThread>
#include <QTimer>
#include <cmath>

using kvl::EncodeDateTime;
using kvl::test::answer;
using kvl::test::HttpTestServer;

namespace {

const char* const kQueryPath = "/NORAD/elements/gp.php?NAME=ISS&FORMAT=TLE";

class SatellitesForm : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        if (IsSkipped())
            return;
        kit::AnimationClock::SetDefault(&animations);
        make();
        activate();
    }
    void TearDown() override {
        waitFor([this] { return !form || !form->SatellitePanel->DownloadRunning(); });
        FormTest::TearDown();
        kit::AnimationClock::SetDefault(nullptr);
    }
    static void waitFor(const std::function<bool()>& done, int ms = 8000) {
        QElapsedTimer t;
        t.start();
        while (!done() && t.elapsed() < ms) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(5);
        }
    }
    kvl::SatellitesPanel& panel() { return *form->SatellitePanel; }
    QString file() const { return kvl::test::dataFolder() + "/Satellites.txt"; }
    void writeFile(const char* repoFile) {
        QByteArray bytes;
        ASSERT_TRUE(kvl::test::ReadRepoFile(repoFile, bytes));
        ASSERT_TRUE(kvl::WriteAnsiLines(file(), kvl::SplitLines(QString::fromLatin1(bytes))));
    }
    void setFileTime(kvl::TDateTime ut) {
        QFile f(file());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(kvl::ToQDateTimeUtc(ut), QFileDevice::FileModificationTime));
    }
    // The built-in set loaded and tracked with every mark shown, the ISS selected.
    void loadStations() {
        writeFile("tests/data/tle/stations-2025-05.txt");
        form->Tick(); // the first tick's state: the track box acts from here on
        AppState = asRunning;
        form->CheckSatellites->SetChecked(true);
        form->ShowAllSatellites->SetChecked(true);
        SelectedSatellite = 0;
        PickedKind = pkNothing; // the built-in settings pick a satellite
        form->LoadSatellites(false, file());
        ASSERT_TRUE(SatellitesLoaded);
    }
    // The go-to flight to a satellite, which the camera then follows: its
    // mark stands in the middle of the view.
    void flyTo(int index) {
        form->ComboBoxSatellites->SetItemIndex(index);
        form->UpdateSatellites(issMoment, 69.65, 18.96);
        form->GotoSatClick(form->GotoSat);
        animations.Advance(1.1);
        form->UpdateSatellites(issMoment, 69.65, 18.96);
    }
    double radius(const kit::Vec3& p) { return std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z); }
    void press(QPointF p) {
        QMouseEvent e(QEvent::MouseButtonPress, p, form->Viewport3D1->mapToGlobal(p),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(form->Viewport3D1, &e);
    }

    kit::AnimationClock animations{kit::AnimationClock::Mode::Manual};
    const kvl::TDateTime issMoment = EncodeDateTime(2025, 5, 18, 10, 0, 0);
};

} // namespace

TEST_F(SatellitesForm, FirstRunWithoutNetworkInstallsAndLoadsTheBuiltInSet) {
    tick(); // the first tick installs the built-in set
    QFile installed(file()), resource(":/SAT1");
    ASSERT_TRUE(installed.open(QIODevice::ReadOnly) && resource.open(QIODevice::ReadOnly));
    const QByteArray bytes = installed.readAll();
    EXPECT_EQ(bytes, resource.readAll());
    EXPECT_EQ(bytes.size(), 2184);
    EXPECT_EQ(bytes.count("\r\n"), 39);
    // 19 May 2025 00:00 local time, one hour east of UT.
    EXPECT_EQ(QFileInfo(file()).lastModified().toUTC(),
              QDateTime(QDate(2025, 5, 18), QTime(23, 0), Qt::UTC));

    const kvl::TDateTime lastDownload = LastTLEDownloadUTC;
    tick(10); // the eleventh tick: the old file asks for a download, which gets no answer
    waitFor([&] { return SatellitesLoaded; });
    EXPECT_EQ(form->Text1->Text(), "Failed loading Satellites!");
    EXPECT_EQ(form->Label16->Text(), "13 Satellites loaded.");
    EXPECT_EQ(LastTLEDownloadUTC, lastDownload);
    ASSERT_EQ(form->ComboBoxSatellites->Count(), 13);
    EXPECT_EQ(form->ComboBoxSatellites->itemText(0), "ISS (ZARYA)             ");
    EXPECT_EQ(form->ComboBoxSatellites->itemText(12), "SHENZHOU-20 (SZ-20)     ");
    EXPECT_TRUE(form->TLEButton->Enabled());
    EXPECT_TRUE(form->CheckSatellites->isEnabled());
    EXPECT_TRUE(form->GotoSat->Visible());
    EXPECT_EQ(form->CountTrackedSatellites(), 13);
}

TEST_F(SatellitesForm, EmptyMissingAndUnusableFiles) {
    form->Label16->SetText("before");
    form->LoadSatellites(false, file()); // missing
    EXPECT_FALSE(SatellitesLoaded);
    EXPECT_EQ(SatelliteList, nullptr);
    EXPECT_EQ(form->Label16->Text(), "before");

    ASSERT_TRUE(kvl::WriteAnsiLines(file(), {}));
    form->LoadSatellites(false, file());
    EXPECT_TRUE(SatellitesLoaded);
    EXPECT_EQ(form->Label16->Text(), "0 Satellites loaded.");
    EXPECT_FALSE(form->ComboBoxSatellites->isEnabled());
    EXPECT_FALSE(form->TLEButton->Enabled());
    EXPECT_FALSE(form->EditTLE->isEnabled());

    // A set with a blank mean motion between two good ones keeps its place
    // and says why it has no mark.
    QByteArray bytes;
    ASSERT_TRUE(kvl::test::ReadRepoFile("tests/data/tle/stations-2025-05.txt", bytes));
    QStringList lines = kvl::SplitLines(QString::fromLatin1(bytes)).mid(0, 9);
    lines[5].replace(52, 11, "           ");
    ASSERT_TRUE(kvl::WriteAnsiLines(file(), lines));
    form->LoadSatellites(true, file());
    EXPECT_EQ(form->Label16->Text(), "3 Satellites updated.");
    ASSERT_EQ(form->ComboBoxSatellites->Count(), 3);
    const TSatellites bad = SatelliteByIndex(1);
    ASSERT_NE(bad, nullptr);
    EXPECT_EQ(bad->Body, nullptr);
    EXPECT_EQ(form->ComboBoxSatellites->itemData(1, Qt::ToolTipRole).toString(),
              "Elements unreadable");
    EXPECT_NE(SatelliteByIndex(2)->Body, nullptr);
    form->UpdateSatellites(issMoment, 69.65, 18.96);
    EXPECT_TRUE(SatellitesLoaded);
    EXPECT_GT(SatelliteByIndex(2)->Altitude, 300);
}

TEST_F(SatellitesForm, ALoadShowsTheMarksWhenTrackedAndDrawsTheGlobeOnlyForWhatShows) {
    // The load lets the window breathe after each set: a mark made visible
    // before it is hidden would have each of those breaths draw the globe.
    writeFile("tests/data/tle/stations-2025-05.txt");
    ASSERT_TRUE(ShowOnScreen(*form));
    form->Tick();
    AppState = asRunning;
    waitFor([&] { return form->Viewport3D1->framesRendered() > 0; });
    ASSERT_GT(form->Viewport3D1->framesRendered(), 0);
    const struct {
        bool tracked;
        int mostPasses; // the list before freed, the new marks shown
    } cases[] = {{false, 0}, {true, 2}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.tracked ? "tracked" : "not tracked");
        form->CheckSatellites->SetChecked(k.tracked);
        ProcessEventsFor(50);
        const int passes = form->Viewport3D1->framesRendered();
        form->LoadSatellites(false, file());
        ASSERT_TRUE(SatellitesLoaded);
        QCoreApplication::processEvents();
        EXPECT_LE(form->Viewport3D1->framesRendered() - passes, k.mostPasses);
        // Untracked, no update would ever hide a mark shown now.
        ASSERT_NE(SatelliteByIndex(0)->Body, nullptr);
        EXPECT_EQ(SatelliteByIndex(0)->Body->isVisible(), k.tracked);
        EXPECT_EQ(SatelliteByIndex(0)->Touch->isVisible(), k.tracked);
    }
}

TEST_F(SatellitesForm, WeeklyDecisionTakesTheFileDateAsLocalTime) {
    struct Case {
        const char* what;
        int offsetHours;
        double fileAgeDays, downloadAgeDays;
        bool downloads;
    } cases[] = {
        {"UTC-5, written 6 d 20 h ago", -5, 6 + 20 / 24.0, 1, true},
        {"UTC+2, written 7 d 1 h ago", 2, 7 + 1 / 24.0, 1, false},
        {"three days and three days", 1, 3, 3, false},
        {"fresh file, last download a week ago", 1, 0.01, 7, true},
    };
    writeFile("tests/data/tle/stations-2025-05.txt");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clock->setOffset(c.offsetHours * 3600);
        const kvl::TDateTime now = clock->nowUT();
        setFileTime(now - c.fileAgeDays);
        LastTLEDownloadUTC = now - c.downloadAgeDays;
        SatellitesLoaded = false;
        form->GetSatelliteData();
        EXPECT_EQ(panel().DownloadRunning(), c.downloads);
        EXPECT_EQ(SatellitesLoaded, !c.downloads);
        if (!c.downloads)
            EXPECT_EQ(form->Label16->Text(), "13 Satellites loaded.");
        waitFor([&] { return !panel().DownloadRunning() && SatellitesLoaded; });
    }
}

TEST_F(SatellitesForm, MarksFollowTheSatellitesAndTheGoToFollowsTheSelectedOne) {
    loadStations();
    const TSatellites iss = SatelliteByIndex(0);
    ASSERT_NE(iss->Body, nullptr);
    EXPECT_EQ(iss->Body->vertexCount(), 15);
    EXPECT_EQ(iss->Body->indexCount(), 21);
    EXPECT_EQ(iss->Body->parent(), form->Globe->SphereEarth);
    EXPECT_EQ(iss->Touch->parent(), iss->Body);

    // Not placed yet: the go-to fails, with the observer already at (0, 0).
    form->GotoSatClick(form->GotoSat);
    EXPECT_EQ(form->Label11->Text(), "Failed to track Satellite");
    EXPECT_EQ(Observer.latitude, 0);
    EXPECT_FALSE(FlyAlong);

    // The selected satellite is drawn like the others until it is picked.
    PickedKind = pkNothing;
    form->UpdateSatellites(issMoment, 69.65, 18.96);
    EXPECT_TRUE(iss->Body->isVisible());
    EXPECT_TRUE(iss->Touch->hitTest());
    // At its height in the Earth sphere's frame, drawn fainter than a high orbit.
    EXPECT_NEAR(radius(iss->Body->position()), (iss->Altitude + 6378.137) / 12742, 1e-12);
    EXPECT_NEAR(iss->Body->opacity(), 0.3 + iss->Altitude / 6378.137, 1e-12);
    EXPECT_EQ(iss->Body->material(), form->Globe->ColorMaterialSource[7]);
    // Laid flat over the sub-point: its face points away from the centre.
    const kit::Vec3 face = iss->Body->worldMatrix().mapVector({0, 0, 1});
    const kit::Vec3 out = iss->Body->absolutePosition();
    EXPECT_GT((face.x * out.x + face.y * out.y + face.z * out.z) / radius(face) / radius(out),
              0.999);

    form->GotoSatClick(form->GotoSat);
    EXPECT_TRUE(FlyAlong);
    EXPECT_EQ(PickedKind, pkSatellite);
    EXPECT_EQ(form->TabControl1->currentIndex(), tabGlobe);
    EXPECT_DOUBLE_EQ(Observer.latitude, iss->Latitude);
    int nodes = 0;
    for (GroundTrackNode* n = GroundTrack; n; n = n->Next)
        ++nodes;
    EXPECT_EQ(nodes, 93);
    animations.Advance(1.1);
    EXPECT_NEAR(form->CameraDistance(), -radius(iss->Body->absolutePosition()) - 2 * ZoomStep,
                1e-9);

    // Following: the next tick's update turns the globe under the satellite
    // at once and draws it as the selected one.
    form->UpdateSatellites(issMoment + 1 / 1440.0, 69.65, 18.96);
    const kvl::GlobeFlightTarget t = kvl::GlobeFlightTargets(iss->Latitude, iss->Longitude, 0);
    EXPECT_NEAR(form->Globe->DummyY->rotation().y, t.rotationY, 1e-9);
    EXPECT_NEAR(form->Globe->DummyX->rotation().x, t.rotationX, 1e-9);
    EXPECT_DOUBLE_EQ(Observer.Longitude, iss->Longitude);
    EXPECT_EQ(iss->Body->material(), form->Globe->ColorMaterialSource[2]);
    EXPECT_DOUBLE_EQ(iss->Body->opacity(), 0.8);

    // Another selection with the picked kind still 3 is not followed; the ISS
    // goes back to silver.
    form->ComboBoxSatellites->SetItemIndex(3);
    EXPECT_EQ(SelectedSatellite, 3);
    form->UpdateSatellites(issMoment + 2 / 1440.0, 69.65, 18.96);
    EXPECT_EQ(iss->Body->material(), form->Globe->ColorMaterialSource[7]);
}

// All marks are drawn in one batch: each where its mesh is, turned as it is,
// in its material's colour at its opacity, as the mesh itself would draw it.
TEST_F(SatellitesForm, TheBatchDrawsEveryMarkAsItsMeshWould) {
    KVL_REQUIRE_GUI();
    kit::OffscreenRender3D gl;
    if (!gl.isValid())
        GTEST_SKIP() << "no OpenGL 3.3 core context";
    loadStations();
    SelectedSatellite = 3;
    PickedKind = pkSatellite; // one yellow, the others silver
    form->UpdateSatellites(issMoment, 69.65, 18.96);
    const TSatellites iss = SatelliteByIndex(0);
    const kvl::GlobeFlightTarget t = kvl::GlobeFlightTargets(iss->Latitude, iss->Longitude, 0);
    form->Globe->DummyX->setRotationX(t.rotationX);
    form->Globe->DummyY->setRotationY(t.rotationY);
    form->Globe->CameraZ->setPosition({0, 0, -radius(iss->Body->absolutePosition()) - 1.5});
    kit::Scene3D& scene = form->Viewport3D1->scene();
    const int W = 400, H = 400;
    const auto render = [&] { return gl.render(scene, W, H); };
    const auto setDrawnItself = [](bool on) {
        for (TSatellites p = SatelliteList; p; p = p->Next)
            if (p->Body)
                p->Body->setDrawnItself(on);
    };

    const QImage batch = render();
    setDrawnItself(true);
    const QImage own = render();
    iss->Body->setVisible(false);
    const QImage without = render();
    iss->Body->setVisible(true);
    setDrawnItself(false);
    ASSERT_FALSE(batch.isNull());

    // The ISS's mark shows under the camera, and nowhere do the two frames part.
    const kit::ScreenPoint at = scene.worldToScreen(iss->Body->absolutePosition(), W, H);
    EXPECT_NE(own.pixel(int(at.x), int(at.y)), without.pixel(int(at.x), int(at.y)));
    int differing = 0, marked = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const QRgb a = batch.pixel(x, y), b = own.pixel(x, y);
            marked += b != without.pixel(x, y);
            differing += std::abs(qRed(a) - qRed(b)) > 2 || std::abs(qGreen(a) - qGreen(b)) > 2 ||
                         std::abs(qBlue(a) - qBlue(b)) > 2;
        }
    EXPECT_GT(marked, 20);
    EXPECT_EQ(differing, 0);
}

TEST_F(SatellitesForm, ClickOnAMarkShowsItsHintAndTrackAndStopsFollowing) {
    // The debris flies alone; the vehicles docked at a station share its place.
    loadStations();
    flyTo(3);
    ASSERT_TRUE(FlyAlong);
    form->ComboBoxSatellites->SetItemIndex(-1);
    FreeGroundTrackNodes(GroundTrack);
    const double rotationY = form->Globe->DummyY->rotation().y;

    const TSatellites debris = SatelliteByIndex(3);
    const kit::ScreenPoint at = form->Viewport3D1->worldToScreen(debris->Touch->absolutePosition());
    ASSERT_EQ(form->Viewport3D1->objectAt(at.x, at.y), debris->Touch);
    // The pointer over the mark names it and says where it is.
    QMouseEvent move(QEvent::MouseMove, QPointF(at.x, at.y),
                     form->Viewport3D1->mapToGlobal(QPointF(at.x, at.y)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(form->Viewport3D1, &move);
    EXPECT_EQ(debris->Touch->tagString(),
              "FREGAT DEB               " + QString(debris->Latitude >= 0 ? "N" : "S") +
                  kvl::FormatFixed(std::fabs(debris->Latitude), 4, 1) + "° " +
                  (debris->Longitude >= 0 ? "E" : "W") +
                  kvl::FormatFixed(std::fabs(debris->Longitude), 4, 1) + "° " +
                  kvl::FormatFixed(debris->Altitude, 4, 0) + "km");
    press({at.x, at.y});
    EXPECT_EQ(SelectedSatellite, 3);
    EXPECT_EQ(form->ComboBoxSatellites->ItemIndex(), 3);
    EXPECT_EQ(PickedKind, pkSatellite);
    EXPECT_FALSE(FlyAlong);
    EXPECT_TRUE(form->HintText->Visible());
    EXPECT_EQ(form->HintText->Text(), "FREGAT DEB              \n" +
                                          kvl::FormatFixed(debris->Altitude, 4, 0) + " km\n" +
                                          kvl::FormatFixed(debris->Velocity, 4, 1) + " km/s");
    EXPECT_DOUBLE_EQ(debris->Body->opacity(), 1);
    EXPECT_TRUE(InfoLink.endsWith("49271"));
    EXPECT_DOUBLE_EQ(form->Image2->Opacity(), 1);
    EXPECT_NE(GroundTrack, nullptr);
    // The camera stays where following left it.
    form->UpdateSatellites(issMoment + 1 / 1440.0, 69.65, 18.96);
    EXPECT_EQ(form->Globe->DummyY->rotation().y, rotationY);

    // While the globe is dragged no touch sphere takes the press.
    form->SetSatelliteHitTest(false);
    EXPECT_FALSE(debris->Touch->hitTest());
    form->SetSatelliteHitTest(true);
    EXPECT_TRUE(debris->Touch->hitTest());
}

TEST_F(SatellitesForm, TrackAndShowAllBoxes) {
    loadStations();
    form->UpdateSatellites(issMoment, 69.65, 18.96);
    const TSatellites iss = SatelliteByIndex(0);
    form->ShowAllSatellites->SetChecked(false);
    EXPECT_FALSE(iss->Body->isVisible());
    form->ShowAllSatellites->SetChecked(true);
    EXPECT_TRUE(iss->Body->isVisible());

    form->CheckSatellites->SetChecked(false);
    EXPECT_FALSE(form->GotoSat->Enabled());
    EXPECT_FALSE(form->ShowAllSatellites->isEnabled());
    EXPECT_FALSE(iss->Body->isVisible());
    form->GotoSatClick(form->GotoSat);
    EXPECT_FALSE(FlyAlong);
    EXPECT_NE(PickedKind, pkSatellite);
    form->CheckSatellites->SetChecked(true);
    EXPECT_TRUE(form->GotoSat->Enabled());
    EXPECT_TRUE(iss->Body->isVisible());
}

TEST_F(SatellitesForm, DownloadsThroughTheControls) {
    KVL_REPO_FILE(alternates, "tests/data/tle/stations-2025-05_alternates.txt");
    HttpTestServer server;
    kvl::test::PointServicesAtLoopback(server.url().toString());
    kvl::HttpClient::allowRequests();
    loadStations();
    const QByteArray stations = [&] {
        QFile f(file());
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    const QByteArray noaa = "/NORAD/elements/gp.php?NAME=NOAA%2019&FORMAT=TLE";
    auto delayed = answer(200, alternates);
    delayed.delayMs = 400;
    server.setAnswer(noaa, delayed);

    // Another key does nothing; Enter takes the name as typed, encoded.
    form->EditTLE->setText("NOAA 19");
    form->EditTLEKeyDown(form->EditTLE, Qt::Key_A);
    EXPECT_FALSE(panel().DownloadRunning());
    form->EditTLEKeyDown(form->EditTLE, Qt::Key_Return);
    EXPECT_TRUE(TLEURL.endsWith(noaa));
    EXPECT_TRUE(panel().DownloadRunning());
    // A second request while it runs is held off.
    form->TLEButtonClick(form->TLEButton);
    waitFor([&] { return !panel().DownloadRunning(); });
    EXPECT_EQ(server.requestCount("GET"), 1);
    EXPECT_EQ(server.requests().last().path, noaa);
    EXPECT_EQ(form->Label16->Text(), "5 Satellites updated.");
    EXPECT_EQ(LastTLEDownloadUTC, clock->nowUT());

    // An error page keeps the sets just downloaded, byte for byte.
    QFile f(file());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray downloaded = f.readAll();
    f.close();
    EXPECT_NE(downloaded, stations);
    form->EditTLE->setText("ISS");
    server.setAnswer(kQueryPath, answer(404, "<html>Not found</html>"));
    form->TLEButtonClick(form->TLEButton);
    waitFor([&] { return !panel().DownloadRunning(); });
    EXPECT_EQ(form->Text1->Text(), "Failed loading Satellites!");
    EXPECT_EQ(form->Label16->Text(), "5 Satellites loaded.");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), downloaded);

    // A disabled button does nothing.
    form->TLEButton->SetEnabled(false);
    const int gets = server.requestCount("GET");
    form->TLEButtonClick(form->TLEButton);
    EXPECT_FALSE(panel().DownloadRunning());
    EXPECT_EQ(server.requestCount("GET"), gets);
}

TEST_F(SatellitesForm, ALoadAskedForDuringALoadRunsAfterIt) {
    writeFile("tests/data/tle/stations-2025-05.txt");
    const QString second = kvl::test::dataFolder() + "/second.txt";
    QByteArray bytes;
    ASSERT_TRUE(kvl::test::ReadRepoFile("tests/data/tle/stations-2025-05_alternates.txt", bytes));
    ASSERT_TRUE(kvl::WriteAnsiLines(second, kvl::SplitLines(QString::fromLatin1(bytes))));
    int marksSeenInside = -1;
    QTimer::singleShot(0, form.get(), [&] {
        form->LoadSatellites(true, second);
        marksSeenInside = kvl::CountLinkedList(SatelliteList);
    });
    form->LoadSatellites(false, file());
    EXPECT_GE(marksSeenInside, 1);
    // The later request's file is the one in the list, each mark once.
    EXPECT_EQ(form->Label16->Text(), "5 Satellites updated.");
    EXPECT_EQ(kvl::CountLinkedList(SatelliteList), 5);
    int marks = 0;
    kit::Sphere3D* earth = form->Globe->SphereEarth;
    for (int i = 0; i < earth->childCount(); ++i)
        marks += earth->child(i)->name().startsWith("Satellite") ? 1 : 0;
    EXPECT_EQ(marks, 5);
}

// A close asked for while a long file loads waits for the load, and the load
// stops there rather than reading the rest of the file (and a load asked for
// meanwhile) only to free it.
TEST_F(SatellitesForm, ACloseDuringALoadEndsTheLoadAndThenCloses) {
    QByteArray bytes;
    ASSERT_TRUE(kvl::test::ReadRepoFile("tests/data/tle/stations-2025-05.txt", bytes));
    const QStringList sets = kvl::SplitLines(QString::fromLatin1(bytes));
    QStringList many;
    for (int i = 0; i < 200; ++i)
        many << sets;
    ASSERT_TRUE(kvl::WriteAnsiLines(file(), many));
    const QString second = kvl::test::dataFolder() + "/second.txt";
    ASSERT_TRUE(kvl::WriteAnsiLines(second, sets));
    bool closedInside = true;
    QTimer::singleShot(0, form.get(), [&] {
        form->LoadSatellites(true, second);
        form->close();
        closedInside = form->IsClosing();
    });
    form->LoadSatellites(false, file());
    EXPECT_FALSE(closedInside);
    EXPECT_FALSE(SatellitesLoaded);
    EXPECT_LT(kvl::CountLinkedList(SatelliteList), int(many.size() / 3));
    EXPECT_NE(form->Label16->Text(), "13 Satellites updated.");
    waitFor([&] { return form->IsClosing(); }, 3000);
    EXPECT_TRUE(form->IsClosing());
}

// The info button opens the page of the satellite last clicked on the globe,
// as the SKY tab does: the whole address, found by the reachability check, so
// the status line keeps what the click wrote.
TEST_F(SatellitesForm, TheInfoButtonAfterAClickOnAMarkOpensTheSatellitesPage) {
    HttpTestServer server;
    server.setDefaultAnswer(answer(200, ""));
    kvl::HttpClient::allowRequests();
    kvl::test::PointServicesAtLoopback(server.url().toString());
    QStringList opened;
    LinksPanel::UrlOpener = [&opened](const QUrl& url) {
        opened << url.toString();
        return true;
    };
    loadStations();
    flyTo(3);
    form->ComboBoxSatellites->SetItemIndex(-1);
    const TSatellites debris = SatelliteByIndex(3);
    const kit::ScreenPoint at = form->Viewport3D1->worldToScreen(debris->Touch->absolutePosition());
    ASSERT_EQ(form->Viewport3D1->objectAt(at.x, at.y), debris->Touch);
    press({at.x, at.y});
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at.x, at.y),
                        form->Viewport3D1->mapToGlobal(QPointF(at.x, at.y)), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(form->Viewport3D1, &release);
    ASSERT_EQ(SelectedSatellite, 3);
    const QString line = form->Text1->Text();
    ASSERT_NE(line, "No Internet");

    const QPointF button = form->Image2->LocalToAbsolute(form->Image2->LocalRect().center());
    form->GlobeLayer->MouseDown(button, Qt::LeftButton, Qt::LeftButton);
    form->GlobeLayer->MouseUp(button, Qt::LeftButton, Qt::NoButton);
    waitFor([] { return kvl::WorkerRegistry::instance().runningWorkers() == 0; });
    QCoreApplication::processEvents();
    const QString page =
        QStringLiteral("http://127.0.0.1:%1/satellite/?s=49271").arg(server.port());
    EXPECT_EQ(opened, QStringList{page});
    EXPECT_EQ(InfoLink, page);
    ASSERT_EQ(server.requestCount("HEAD"), 1);
    EXPECT_EQ(server.requests().front().path, "/satellite/?s=49271");
    EXPECT_EQ(form->Text1->Text(), line);
    EXPECT_TRUE(form->Image2->Enabled());
    kvl::test::PointServicesAtLoopback();
}

TEST_F(SatellitesForm,
       APickedSatelliteTwoHundredYearsFromItsEpochHasNoMarkNoTrackAndIsNotFollowed) {
    loadStations();
    flyTo(0);
    ASSERT_TRUE(FlyAlong);
    ASSERT_NE(GroundTrack, nullptr);
    const TSatellites iss = SatelliteByIndex(0);
    const TSatellites css = SatelliteByIndex(1);

    const kvl::TDateTime far = issMoment + 200.01 * 365.25;
    const double latitude = Observer.latitude, longitude = Observer.Longitude;
    form->UpdateSatellites(far, 69.65, 18.96);
    EXPECT_FALSE(iss->Body->isVisible());
    EXPECT_FALSE(iss->Touch->isVisible());
    EXPECT_FALSE(css->Body->isVisible());
    EXPECT_EQ(Observer.latitude, latitude);
    EXPECT_EQ(Observer.Longitude, longitude);
    EXPECT_TRUE(form->MakeGroundTrack(far));
    EXPECT_EQ(GroundTrack, nullptr);
    EXPECT_TRUE(SatellitesLoaded);

    // Back within reach the mark is where it was.
    form->UpdateSatellites(issMoment, 69.65, 18.96);
    EXPECT_TRUE(iss->Body->isVisible());
    EXPECT_GT(iss->Altitude, 300);
}
