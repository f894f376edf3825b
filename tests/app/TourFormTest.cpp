// Snapshots and the tour in the window: pictures painted from the window into
// the Snapshots folder, the controls hidden for them and shown again, the tour
// button, and a whole tour cycle driven by the test clock.

#include "app/DataFiles.h"
#include "app/panels/TourPanel.h"
#include "kit/2D/ImageFiles.h"
#include "kit/rtl/TextFile.h"
#include "tests/app/FormFixture.h"
#include <QElapsedTimer>

#include <QDir>
#include <QFile>
#include <QTabBar>
#include <cmath>

namespace {
QString snapshot(const QString& name) {
    return QDir(SnapshotDir).filePath(name);
}

// Mean brightness and the share of lit pixels in a box of a picture.
struct BoxLook {
    double mean = 0;
    double lit = 0; // share of pixels brighter than 40 of 255
};
BoxLook look(const QImage& img, const QRect& box) {
    BoxLook l;
    int n = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const QColor c = img.pixelColor(x, y);
            const double v = (c.red() + c.green() + c.blue()) / 3.0;
            l.mean += v;
            l.lit += v > 40;
            ++n;
        }
    l.mean /= n;
    l.lit /= n;
    return l;
}

// The middle of the globe's view, clear of the controls.
const QRect EarthBox(60, 120, 280, 300);

double meanDifference(const QImage& a, const QImage& b, const QRect& box) {
    double d = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            d += std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) +
                 std::abs(p.blue() - q.blue());
        }
    return d / (3.0 * box.width() * box.height());
}
} // namespace

class TourFormTest : public FormTest {
protected:
    // The window on the X server, as the user has it: the 3D view needs it.
    TForm1& shown() {
        TForm1& f = make();
        if (!ShowOnScreen(f))
            ADD_FAILURE() << "the window was never shown";
        f.Timer1->stop();
        // Every start flies the camera from afar to the chosen site in about a
        // second, and a picture taken meanwhile rightly shows the flight (the
        // Earth small in the middle of the view): the pictures here are of the
        // site, as the user sees it once the flight has landed.
        EXPECT_TRUE(flightLanded(f));
        return f;
    }
    // Runs the main loop until the camera's flight has ended; false when it
    // never does.
    static bool flightLanded(TForm1& f) {
        const kvl::GlobeScene& g = *f.Globe;
        QElapsedTimer waited;
        waited.start();
        while (g.FloatAnimationX->Running() || g.FloatAnimationY->Running() ||
               g.FloatAnimationZ->Running()) {
            if (waited.elapsed() > 10000)
                return false;
            ProcessEventsFor(20);
        }
        return true;
    }
    // Where a painted node's centre lies in a picture of the client area
    // below the tab strip.
    QPoint inPicture(TForm1& f, QWidget* surface, kit::Node* n) {
        const QPointF c = n->LocalToAbsolute(n->LocalRect().center());
        const int strip = f.TabControl1->tabBar()->height();
        return surface->mapTo(&f, c.toPoint()) - QPoint(0, strip);
    }
    std::vector<kit::Node*> overlay() {
        TForm1& f = *form;
        return {f.Image1,   f.Image2,  f.Image3,  f.Image4,   f.Image7,   f.Image9,  f.Image10,
                f.Image13a, f.Image23, f.Image25, f.Image34,  f.Image45,  f.Image12, f.Image20,
                f.Image21,  f.Image22, f.Image28, f.Image52,  f.Image67,  f.Image68, f.Text1,
                f.Text4,    f.Text5,   f.Text10,  f.RecText4, f.RecText5, f.Rectext6};
    }
};

// PrintScreen paints the window below the tab strip, the globe and the
// controls over it included; with Shift the controls are left out. Each
// press gives the next number; a new run starts again at 0.
TEST_F(TourFormTest, PrintScreenSavesTheWindowBelowTheTabStrip) {
    TForm1& f = shown();
    ASSERT_EQ(f.TabControl1->currentIndex(), tabGlobe);
    f.FormKeyUp(Qt::Key_Print, Qt::NoModifier);
    f.FormKeyUp(Qt::Key_Print, Qt::ControlModifier | Qt::ShiftModifier);
    f.FormKeyUp(Qt::Key_Print, Qt::ShiftModifier);
    EXPECT_EQ(ScreenshotCounter, 3);
    const QImage normal = kit::LoadImageFile(snapshot("Screenshot_0.jpg"));
    const QImage again = kit::LoadImageFile(snapshot("Screenshot_1.jpg"));
    const QImage clean = kit::LoadImageFile(snapshot("Screenshot_2.jpg"));
    ASSERT_FALSE(normal.isNull());
    ASSERT_FALSE(again.isNull());
    ASSERT_FALSE(clean.isNull());
    EXPECT_EQ(normal.size(), QSize(400, 600));

    // The Earth in the middle of the view, not a black frame.
    const BoxLook earth = look(normal, EarthBox);
    EXPECT_GT(earth.mean, 20);
    EXPECT_GT(earth.lit, 0.15);
    // The info button is in the normal picture and not in the clean one;
    // the globe beside it is the same in both.
    const QRect button =
        QRect(inPicture(f, f.Viewport3D1, f.Image2) - QPoint(14, 14), QSize(28, 28));
    EXPECT_LT(meanDifference(normal, again, button), 4);
    EXPECT_GT(meanDifference(normal, clean, button), 8);
    EXPECT_LT(meanDifference(normal, clean, QRect(170, 220, 60, 60)), 4);
    for (kit::Node* n : overlay())
        EXPECT_TRUE(n->Visible()) << n->objectName().toStdString();
    EXPECT_FALSE(f.Image43->Visible()); // hidden in automatic mode, and left so

    form->close();
    form.reset();
    TForm1& next = make();
    EXPECT_EQ(ScreenshotCounter, 0);
    QFile::remove(snapshot("Screenshot_0.jpg"));
    next.Screenshot();
    EXPECT_TRUE(QFile::exists(snapshot("Screenshot_0.jpg")));
    EXPECT_FALSE(QFile::exists(snapshot("Screenshot_3.jpg")));
}

// A picture that cannot be written says so and leaves every control shown,
// and its number is not used up.
TEST_F(TourFormTest, AFailedPictureShowsItsFailureAndTheControlsAgain) {
    TForm1& f = shown();
    ASSERT_TRUE(QDir().mkpath(snapshot("Screenshot_0.jpg"))); // a folder in the file's way
    f.Text1->SetText(QString());
    f.ScreenshotClean();
    EXPECT_EQ(f.Text1->Text(), "Failed to Snapshot");
    EXPECT_EQ(ScreenshotCounter, 0);
    for (kit::Node* n : overlay())
        EXPECT_TRUE(n->Visible()) << n->objectName().toStdString();
    EXPECT_TRUE(f.Image61->isVisibleTo(f.WebInfo));

    ASSERT_TRUE(QDir().mkpath(snapshot(TourPictureName(tabGlobe, SiteName))));
    f.Text1->SetText(QString());
    f.TourSnapshot();
    EXPECT_EQ(f.Text1->Text(), "Failed to Snapshot");
    for (kit::Node* n :
         {f.Image1, f.Image2, f.Image3, f.Image4, f.Image34, f.Image45, f.Image12, f.Image20,
          f.Image21, f.Image22, f.Image28, f.Image52, f.Image67, f.Image68})
        EXPECT_TRUE(n->Visible()) << n->objectName().toStdString();

    // No Snapshots folder can be made where a file is.
    ASSERT_TRUE(QDir(SnapshotDir).removeRecursively());
    QFile blocker(SnapshotDir);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    f.Text1->SetText(QString());
    f.Screenshot();
    EXPECT_EQ(f.Text1->Text(), "Failed to Snapshot");
    EXPECT_EQ(ScreenshotCounter, 0);
}

// The tour button as the user meets it: a double click on the drawn button
// switches the tour, a single click on either tour button ends a gesture.
TEST_F(TourFormTest, TheTourButtonSwitchesTheTour) {
    TForm1& f = shown();
    activate();
    kit::NodeLayer& globe = *f.GlobeLayer;
    auto centre = [](kit::Node* n) { return n->LocalToAbsolute(n->LocalRect().center()); };
    auto doubleClick = [&](QPointF at) {
        globe.MouseDown(at, Qt::LeftButton, Qt::LeftButton);
        globe.MouseUp(at, Qt::LeftButton, Qt::NoButton);
        globe.MouseDown(at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier, true);
        globe.MouseUp(at, Qt::LeftButton, Qt::NoButton);
    };
    TourSiteCounter = 5;
    TourTabCounter = 2;
    UserInteracting = true;
    doubleClick(centre(f.Image24));
    EXPECT_TRUE(TourRunning);
    EXPECT_EQ(f.Text7->Text(), "...");
    EXPECT_EQ(TourSiteCounter, 0);
    EXPECT_EQ(TourTabCounter, 0);
    EXPECT_FALSE(UserInteracting);
    TourSiteCounter = 2;
    doubleClick(centre(f.Image24));
    EXPECT_FALSE(TourRunning);
    EXPECT_EQ(f.Text7->Text(), ".");
    EXPECT_EQ(TourSiteCounter, 2);

    for (auto [layer, button] :
         {std::pair{&globe, f.Image24}, std::pair{&f.SkyHost->Layer(), f.Image26}}) {
        UserInteracting = true;
        const QPointF at = centre(button);
        layer->MouseDown(at, Qt::LeftButton, Qt::LeftButton);
        layer->MouseUp(at, Qt::LeftButton, Qt::NoButton);
        EXPECT_FALSE(UserInteracting) << button->objectName().toStdString();
    }
    EXPECT_FALSE(TourRunning);
}

// The settings can ask for the tour at the eleventh tick; without a current
// forecast it then takes no picture, however long it is on.
TEST_F(TourFormTest, TourAtStartButNoStepWithoutACurrentForecast) {
    TForm1& f = make();
    TourAtStart = 1;
    activate();
    tick(10);
    EXPECT_FALSE(TourRunning);
    tick();
    EXPECT_TRUE(TourRunning);
    EXPECT_EQ(f.Text7->Text(), "...");
    ASSERT_FALSE(ForecastValid);
    tick(25);
    EXPECT_FALSE(QDir(SnapshotDir).exists() && !QDir(SnapshotDir).isEmpty());
    EXPECT_EQ(TourSiteCounter, 0);
}

// A whole cycle over three sites, on the scheduler's ticks and the test
// clock: every site on GLOBE, SKY and SUN and the forecast once, real
// pictures of the views, the station's script started with the forecast,
// and a site named to escape the folder kept inside it.
TEST_F(TourFormTest, ACycleOfThreeSitesPicturesEveryView) {
    ASSERT_TRUE(QDir().mkpath(DataFolderPath()));
    QStringList sites;
    for (const char* site : {"Alta", "69.9689", "23.2716", "10", "-9", "../x", "60.0", "10.0", "0",
                             "-9", "Tromsø", "69.6492", "18.9553", "0", "-9"})
        sites << QString::fromUtf8(site);
    ASSERT_TRUE(kvl::WriteAnsiLines(DataFilePath("KVLRLOCC.txt"), sites));
    // Late morning in the north, inside the built-in forecast.
    clock->set(kvl::EncodeDateTime(2020, 10, 27, 10, 0, 0));
    TForm1& f = shown();
    ASSERT_EQ(f.ComboBoxSite->Count(), 3);
    tick(12);
    ASSERT_TRUE(ForecastValid);
    ASSERT_TRUE(flightLanded(f)); // the first tick's flight home
    ASSERT_TRUE(QDir().mkpath(SnapshotDir));
    QFile script(snapshot(TransferScriptName));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\necho ran >> transfers.txt\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    f.Image24DblClick(f.Image24);
    QStringList shownTabs;
    for (int i = 0; i < 160 && !(QFile::exists(snapshot("NOAAfcst.jpg")) &&
                                 f.TabControl1->currentIndex() == tabGlobe);
         ++i) {
        tick();
        ProcessEventsFor(5);
    }
    ASSERT_TRUE(QFile::exists(snapshot("NOAAfcst.jpg")));
    QStringList expected;
    for (const char* stem : {"Alta", "x", "Tromsø"})
        for (const char* suffix : {".jpg", "asc.jpg", "sun.jpg"})
            expected << QString::fromUtf8(stem) + suffix;
    for (const QString& name : expected)
        EXPECT_TRUE(QFile::exists(snapshot(name))) << name.toStdString();
    EXPECT_FALSE(QFile::exists(DataFilePath("x.jpg")));
    EXPECT_FALSE(QFile::exists(DataFilePath("xasc.jpg")));

    const QImage globe = kit::LoadImageFile(snapshot("Alta.jpg"));
    ASSERT_EQ(globe.size(), QSize(400, 600));
    const BoxLook earth = look(globe, EarthBox);
    EXPECT_GT(earth.mean, 20);
    EXPECT_GT(earth.lit, 0.15);
    const QImage sky = kit::LoadImageFile(snapshot("Altaasc.jpg"));
    ASSERT_EQ(sky.size(), QSize(400, 600));
    // The sky disc: its middle lit, the page beyond its horizon dark (the
    // clear-sky colours come from a worker and may not be in yet).
    const BoxLook disc = look(sky, QRect(170, 220, 60, 60));
    const BoxLook beyond = look(sky, QRect(280, 80, 40, 30));
    EXPECT_GT(disc.mean, beyond.mean + 10);
    EXPECT_GT(disc.lit, 0.05);

    ProcessEventsFor(300);
    QFile transfers(snapshot("transfers.txt"));
    ASSERT_TRUE(transfers.open(QIODevice::ReadOnly));
    EXPECT_EQ(transfers.readAll(), "ran\n");

    // The user looks at the settings during the tour: that picture fails,
    // and the tour goes on with its next site.
    f.TabControl1->setCurrentIndex(tabSettings);
    f.Text1->SetText(QString());
    const int next = TourSiteCounter;
    f.TourStep();
    EXPECT_EQ(f.Text1->Text(), "Failed to Snapshot");
    EXPECT_EQ(TourSiteCounter, next + 1);
    EXPECT_TRUE(TourRunning);
}
