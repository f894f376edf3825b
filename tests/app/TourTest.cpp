// The tour's course over the sites and tabs, the picture names made from site
// names, and the start of the station's transfer script, without a window.

#include "app/Tour.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {
// The window's side of the tour over plain values: each step takes the
// picture of the tab and site it shows, then follows the move.
struct TourRun {
    QStringList sites;
    int shownTab = tabGlobe;
    int selected = 0;
    TourState tour;
    QStringList pictures; // one per step
    int transfers = 0;
    int sunDays = 0;

    void step() {
        pictures << TourPictureName(shownTab, sites.value(selected));
        const TourMove m = NextTourMove(tour, int(sites.size()), shownTab);
        if (m.changeTab)
            shownTab = m.tab;
        transfers += m.startTransfer;
        selected = m.site;
        sunDays += m.calcSunDay;
    }
};

QStringList siteNames(int n) {
    QStringList names;
    for (int i = 0; i < n; ++i)
        names << QStringLiteral("S%1").arg(i);
    return names;
}
} // namespace

// Once the tour is past its first step (the picture of whatever was shown when
// it was switched on), every cycle is n GLOBE, n SKY, n SUN pictures and one
// forecast, and then the next cycle begins on GLOBE with the first site.
TEST(Tour, EveryCycleTakesEachSiteOnThreeTabsAndTheForecastOnce) {
    for (int n : {1, 3, 21}) {
        SCOPED_TRACE(n);
        TourRun run;
        run.sites = siteNames(n);
        run.selected = n - 1;
        run.step(); // the site shown at the start
        const int cycle = 3 * n + 1;
        for (int i = 0; i < 2 * cycle; ++i)
            run.step();
        const QStringList second = run.pictures.mid(1 + cycle, cycle);
        QStringList expected;
        for (const char* suffix : {".jpg", "asc.jpg", "sun.jpg"})
            for (const QString& site : run.sites)
                expected << site + suffix;
        expected << "NOAAfcst.jpg";
        EXPECT_EQ(second, expected);
        EXPECT_EQ(run.pictures.mid(1, cycle), expected);
        // The script goes once a cycle, with the change to the forecast; the
        // SUN tab is computed for each of its sites.
        EXPECT_EQ(run.transfers, 2);
        EXPECT_EQ(run.sunDays, 2 * n);
        EXPECT_EQ(run.shownTab, tabGlobe);
        EXPECT_EQ(run.selected, 0);
    }
}

// The user shows another tab during the tour: those pictures have no name,
// and the tour still moves on through its sites and back to its own tab.
TEST(Tour, AnotherTabShownByTheUserDoesNotStopTheTour) {
    for (int userTab : {int(tabSettings), int(tabHelp)}) {
        TourRun run;
        run.sites = siteNames(3);
        run.step();
        run.step();
        run.shownTab = userTab;
        run.step();
        EXPECT_EQ(run.pictures.last(), QString());
        EXPECT_EQ(run.selected, 2);
        // The last site, still on the user's tab; the GLOBE round is over and
        // the tour shows its next tab.
        run.step();
        EXPECT_EQ(run.pictures.last(), QString());
        EXPECT_EQ(run.shownTab, tabSky);
        run.step();
        EXPECT_EQ(run.pictures.last(), "S0asc.jpg");
    }
}

TEST(Tour, NoSitesStillCyclesThroughTheTabs) {
    TourRun run;
    QList<int> tabs;
    for (int i = 0; i < 5; ++i) {
        run.step();
        tabs << run.shownTab;
    }
    EXPECT_EQ(tabs, QList<int>({tabSky, tabSun, tabFcst, tabGlobe, tabSky}));
}

TEST(SnapshotNames, SiteNamesBecomeFileNamesInsideTheFolder) {
    struct Case {
        QString site, stem;
    } cases[] = {
        {"Alta", "Alta"},
        {"Tromsø", "Tromsø"},
        {"Ny-Ålesund 2", "Ny-Ålesund 2"},
        {"St. Petersburg+", "St. Petersburg+"},
        {"../x", "x"},
        {"..\\..\\x", "x"},
        {"/etc/passwd", "etcpasswd"},
        {"a/b", "ab"},
        {"..", "Site"},
        {"", "Site"},
        {"   ", "Site"},
        {" . Alta  ", "Alta"},
        {"Kiruna, SE", "Kiruna SE"},
        {"東京", "Site"},
        {"a\nb\tc", "abc"},
        {QString(300, 'x'), QString(SnapshotStemMaxLength, 'x')},
        {QString(200, ' ') + "Alta", "Alta"},
    };
    const QTemporaryDir dir;
    const QString folder = QDir(dir.path()).canonicalPath();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.site.toStdString());
        EXPECT_EQ(SnapshotStem(c.site), c.stem);
        for (int tab : {int(tabGlobe), int(tabSky), int(tabSun)}) {
            const QString name = TourPictureName(tab, c.site);
            EXPECT_FALSE(name.startsWith('.'));
            EXPECT_LT(name.toUtf8().size(), 256);
            const QFileInfo file(QDir(folder).filePath(name));
            EXPECT_EQ(QDir::cleanPath(file.absolutePath()), folder);
        }
    }
}

TEST(SnapshotNames, EachTabHasItsName) {
    EXPECT_EQ(TourPictureName(tabGlobe, "Alta"), "Alta.jpg");
    EXPECT_EQ(TourPictureName(tabSky, "Alta"), "Altaasc.jpg");
    EXPECT_EQ(TourPictureName(tabSun, "Alta"), "Altasun.jpg");
    EXPECT_EQ(TourPictureName(tabFcst, "Alta"), "NOAAfcst.jpg");
    for (int tab : {int(tabSettings), int(tabHelp), int(tabHidden), -1})
        EXPECT_EQ(TourPictureName(tab, "Alta"), QString());
    EXPECT_EQ(ScreenshotName(0), "Screenshot_0.jpg");
    EXPECT_EQ(ScreenshotName(12), "Screenshot_12.jpg");
}

namespace {
bool waitForFile(const QString& path, int ms = 5000) {
    QElapsedTimer t;
    t.start();
    while (!QFile::exists(path) && t.elapsed() < ms)
        QThread::msleep(20);
    QThread::msleep(50); // the script closes its file
    return QFile::exists(path);
}

void writeScript(const QString& path, const QByteArray& text, QFile::Permissions perms) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
    f.close();
    ASSERT_TRUE(f.setPermissions(perms));
}
} // namespace

// The script runs as the station wrote it: in the Snapshots folder, with no
// argument from the program, and the program does not wait for it.
TEST(TransferScript, RunsInTheSnapshotsFolderWithoutArguments) {
    QTemporaryDir dir;
    const QString folder = dir.filePath("Snapshots with 'quote'; $HOME");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString script = QDir(folder).filePath(TransferScriptName);
    writeScript(script, "#!/bin/sh\nsleep 1\necho \"$# $(pwd)\" > ran.txt\n",
                QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_TRUE(TransferScriptReady(folder));
    QElapsedTimer t;
    t.start();
    EXPECT_TRUE(StartTransferScript(folder));
    EXPECT_LT(t.elapsed(), 900) << "the tour waited for the script";
    ASSERT_TRUE(waitForFile(QDir(folder).filePath("ran.txt")));
    QFile ran(QDir(folder).filePath("ran.txt"));
    ASSERT_TRUE(ran.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(ran.readAll()).trimmed(), "0 " + QDir(folder).canonicalPath());
}

TEST(TransferScript, NothingStartsUnlessTheFileIsThereAndExecutable) {
    QTemporaryDir dir;
    const QString folder = dir.path();
    EXPECT_FALSE(TransferScriptReady(folder));
    EXPECT_FALSE(StartTransferScript(folder));
    EXPECT_FALSE(StartTransferScript(dir.filePath("missing folder")));

    const QString script = QDir(folder).filePath(TransferScriptName);
    writeScript(script, "#!/bin/sh\ntouch ran.txt\n", QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_FALSE(TransferScriptReady(folder));
    EXPECT_FALSE(StartTransferScript(folder));
    QThread::msleep(300);
    EXPECT_FALSE(QFile::exists(QDir(folder).filePath("ran.txt")));

    // A folder by that name is no script, even with its execute bits.
    QFile::remove(script);
    ASSERT_TRUE(QDir().mkpath(script));
    EXPECT_FALSE(TransferScriptReady(folder));
}
