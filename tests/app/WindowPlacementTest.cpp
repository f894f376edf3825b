#include "app/WindowPlacement.h"
#include "app/DataFiles.h"
#include "tests/app/FormFixture.h"

#include <QDir>
#include <QScreen>
#include <gtest/gtest.h>

TEST(WindowPlacement, ARestoredWindowLandsOnAScreenAndFitsIt) {
    const QMargins TitleBar(1, 20, 1, 5); // a frame's left, top, right and bottom
    const QRect one(0, 0, 1280, 1024);
    const QRect right(1280, 0, 1920, 1080); // a second screen to the right
    const struct {
        const char* what;
        QRect wanted;
        QList<QRect> screens;
        QRect placed;
        QMargins frame = QMargins(); // the window manager's, round the client
    } cases[] = {
        {"on the screen: as saved", {11, 7, 320, 542}, {one}, {11, 7, 320, 542}},
        {"left edge beyond the screen", {3000, 7, 400, 649}, {one}, {880, 7, 400, 649}},
        {"above and left of it", {-5000, -300, 400, 649}, {one}, {0, 0, 400, 649}},
        {"larger than the screen", {100, 100, 30000, 20000}, {one}, {0, 0, 1280, 1024}},
        {"on the second screen: kept there",
         {2000, 50, 400, 649},
         {one, right},
         {2000, 50, 400, 649}},
        {"mostly on the second screen", {1200, 10, 400, 649}, {one, right}, {1280, 10, 400, 649}},
        {"the second screen is gone", {2000, 50, 400, 649}, {one}, {880, 50, 400, 649}},
        {"no size yet: corner kept on screen", {3000, 7, 0, 0}, {one}, {1279, 7, 0, 0}},
        {"no screens at all", {3000, 7, 400, 649}, {}, {3000, 7, 400, 649}},
        // The place is the frame's corner; the whole frame must fit.
        {"framed on the screen: as saved", {11, 7, 400, 649}, {one}, {11, 7, 400, 649}, TitleBar},
        {"framed, its bottom beyond the screen",
         {11, 360, 400, 649},
         {one},
         {11, 1024 - 674, 400, 649},
         TitleBar},
        {"framed, as tall as the screen", {0, 0, 500, 1024}, {one}, {0, 0, 500, 999}, TitleBar},
        {"framed, as wide as the screen and left of it",
         {-300, 0, 1280, 649},
         {one},
         {0, 0, 1278, 649},
         TitleBar},
        {"framed, on the second screen's top edge",
         {2000, -20, 400, 649},
         {one, right},
         {2000, 0, 400, 649},
         TitleBar},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlaceOnScreen(c.wanted, c.screens, c.frame), c.placed) << c.what;
}

TEST_F(FormTest, AWindowSavedOffTheScreenOpensOnItAndIsSavedThere) {
    QDir().mkpath(DataFolderPath());
    QFile res(":/KVLRINIF");
    ASSERT_TRUE(res.open(QIODevice::ReadOnly));
    QStringList lines = kvl::SplitLines(kvl::DecodeAnsi(res.readAll()));
    lines[19] = "7";     // top
    lines[20] = "3000";  // left, beyond a 1280-pixel screen
    lines[21] = "50000"; // width
    lines[22] = "542";
    ASSERT_TRUE(kvl::WriteAnsiLines(DataFilePath("KVLRINIF.txt"), lines));
    TForm1& f = make();
    const QRect screen = f.screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(f.geometry())) << f.geometry().x() << " " << f.geometry().width();
    f.SaveButtonClick(nullptr);
    QStringList saved;
    ASSERT_TRUE(kvl::ReadAnsiLines(DataFilePath("KVLRINIF.txt"), saved));
    const SettingsRecord s = ParseSettings(saved);
    EXPECT_TRUE(
        screen.contains(QRect(s.formLeft, s.formTop, s.formClientWidth, s.formClientHeight)));
}
