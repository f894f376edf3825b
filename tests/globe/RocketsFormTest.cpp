// The rocket box as the user meets it: a flight chosen on the settings page
// is installed in the data folder once, read from there ever after, and held
// alone, with the release points only for the flight that carries them.

#include "globe/RocketTrajectory.h"
#include "tests/globe/GlobeFormFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace kvl;

namespace {

// The window made and shown once, as the globe's tests have it.
class RocketsForm : public GlobeForm {
protected:
    QString file(const QString& name) const { return kvl::test::dataFolder() + "/" + name; }
    void choose(int index) {
        // A change event also when the index stands there already.
        if (form->ComboBoxRockets->ItemIndex() == index)
            form->ComboBoxRocketsChange(nullptr);
        else
            form->ComboBoxRockets->SetItemIndex(index);
    }
    static QByteArray builtin(const QString& name) {
        QFile f(":/" + name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

constexpr int kCaper2 = 0, kCrex2aNom = 4, kChi = 5;

} // namespace

TEST_F(RocketsForm, FirstTickInstallsTheSavedFlightAndEnablesTheBox) {
    EXPECT_FALSE(form->ComboBoxRockets->isEnabled());
    EXPECT_FALSE(form->CheckRockets->isEnabled());
    tick();
    EXPECT_EQ(RocketName, "CAPER2");
    EXPECT_TRUE(RocketLoaded);
    EXPECT_TRUE(form->ComboBoxRockets->isEnabled());
    EXPECT_TRUE(form->CheckRockets->isEnabled());
    EXPECT_EQ(kvl::test::fileBytes(file("CAPER2.txt")), builtin("CAPER2"));
    EXPECT_EQ(RocketNodeCount(RocketTrack), 89);
    EXPECT_DOUBLE_EQ(RocketMaxAltitude, 774);
    EXPECT_EQ(RocketReleasePoints, nullptr);
    EXPECT_FALSE(QFileInfo::exists(file("CREX2AP_NOM.txt")));
}

TEST_F(RocketsForm, BeforeTheFirstShowingTheBoxOnlyChangesItsSelection) {
    form.reset();
    make();
    form->ComboBoxRockets->SetItemIndex(kChi);
    EXPECT_FALSE(RocketLoaded);
    EXPECT_EQ(RocketTrack, nullptr);
    EXPECT_FALSE(QFileInfo::exists(file("CHI.txt")));
}

TEST_F(RocketsForm, ReleasePointsComeAndGoWithTheirFlight) {
    choose(kCrex2aNom);
    EXPECT_TRUE(RocketLoaded);
    EXPECT_EQ(RocketName, "CREX2A_NOM");
    ASSERT_EQ(RocketNodeCount(RocketReleasePoints), 20);
    EXPECT_EQ(RocketReleasePoints->index, 1);
    EXPECT_EQ(RocketReleasePoints->colour, 0xFFFF0000u);
    EXPECT_EQ(kvl::test::fileBytes(file("CREX2AP_NOM.txt")), builtin("CREX2AP_NOM"));

    choose(kChi);
    EXPECT_EQ(RocketReleasePoints, nullptr);
    EXPECT_EQ(RocketName, "CHI");
    EXPECT_DOUBLE_EQ(RocketMaxAltitude, 361);
    EXPECT_TRUE(RocketLoaded);
}

// What the user did to CAPER2.txt shows the next time the flight is chosen;
// the file is never written over, and a deleted one comes back.
TEST_F(RocketsForm, TheEditedFileIsReadAsTheUserLeftIt) {
    choose(kCaper2);
    struct Case {
        const char* name;
        QByteArray bytes;
        bool loaded;
        int nodes;
        double maxAltitude;
    } cases[] = {
        {"one line", "    0.0    16.0197   69.2944    42.50\r\n", true, 1, 42.5},
        {"empty", "", true, 0, 0},
        {"no line break at the end, LF only", "0 16 69 10\n5 16 69 30", true, 2, 30},
        {"a bad line keeps what came before", "0 16 69 10\r\n5 16 69 30\r\nfive 1 2 3\r\n", false,
         2, 30},
        {"never above the ground", "0 16 69 0\r\n5 16 69 -1\r\n", true, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(kvl::test::putFileBytes(file("CAPER2.txt"), c.bytes));
        choose(kChi);
        choose(kCaper2);
        EXPECT_EQ(RocketLoaded, c.loaded);
        EXPECT_EQ(RocketNodeCount(RocketTrack), c.nodes);
        EXPECT_DOUBLE_EQ(RocketMaxAltitude, c.maxAltitude);
        EXPECT_EQ(kvl::test::fileBytes(file("CAPER2.txt")), c.bytes);
    }
    QFile::remove(file("CAPER2.txt"));
    choose(kChi);
    choose(kCaper2);
    EXPECT_TRUE(RocketLoaded);
    EXPECT_EQ(RocketNodeCount(RocketTrack), 89);
}

TEST_F(RocketsForm, EditedReleasePointsAreAllReadAndABadOneLeavesTheFlightUndrawn) {
    choose(kCrex2aNom);
    QByteArray more = builtin("CREX2AP_NOM");
    more += "  300.0    16.0000   70.0000   500.00\r\n  301.0    16.0000   70.0000   500.00\r\n";
    ASSERT_TRUE(kvl::test::putFileBytes(file("CREX2AP_NOM.txt"), more));
    choose(kChi);
    choose(kCrex2aNom);
    EXPECT_TRUE(RocketLoaded);
    ASSERT_EQ(RocketNodeCount(RocketReleasePoints), 22);
    const RocketNode* last = RocketReleasePoints;
    while (last->next)
        last = last->next;
    EXPECT_EQ(last->index, 22);
    EXPECT_EQ(last->colour, ReleasePointGroup(22).colour);

    ASSERT_TRUE(kvl::test::putFileBytes(file("CREX2AP_NOM.txt"), "1 2 3 4\r\n1 2 x 4\r\n"));
    choose(kChi);
    choose(kCrex2aNom);
    EXPECT_FALSE(RocketLoaded);
    EXPECT_EQ(RocketNodeCount(RocketTrack), 83); // the trajectory itself was read
    EXPECT_EQ(RocketNodeCount(RocketReleasePoints), 1);
    EXPECT_TRUE(form->CheckRockets->isEnabled());
}

TEST_F(RocketsForm, AFlightThatCannotBeInstalledIsNotDrawn) {
    // A folder where the file should be: it can be neither written nor read.
    ASSERT_TRUE(QDir().mkpath(file("CHI.txt")));
    choose(kCaper2);
    choose(kChi);
    EXPECT_FALSE(RocketLoaded);
    EXPECT_EQ(RocketTrack, nullptr);
    EXPECT_TRUE(QFileInfo(file("CHI.txt")).isDir());
}

// The flight in the SKY picture: the legend bar under the picture while the
// view stands north up, none once it is turned by half a degree.
TEST_F(RocketsForm, SkyPictureShowsTheFlightsLegendOnlyWhenNotTurned) {
    tick();
    form->CheckRockets->setChecked(true);
    auto legendPixels = [&] {
        form->MakeSkyView();
        const QImage p = form->Image6->Bitmap();
        int n = 0;
        for (int y = 612; y < 634; ++y)
            for (int x = 220; x <= 420; ++x)
                n += qAlpha(p.pixel(x, y)) > 0;
        return n;
    };
    EXPECT_GT(legendPixels(), 1000);
    form->Image65->SetRotationAngle(0.5);
    EXPECT_EQ(legendPixels(), 0);
    form->Image65->SetRotationAngle(0);
    form->CheckRockets->setChecked(false);
    EXPECT_EQ(legendPixels(), 0);
}
