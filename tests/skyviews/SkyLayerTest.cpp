// The clear-sky layer: its colour grid and the picture drawn from it.

#include "skyviews/SkyLayer.h"
#include "astro/Planets.h"
#include "skyviews/SkyColoru.h"
#include "skyviews/SkyLayerPicture.h"
#include "skyviews/SkyProjection.h"

#include <QColor>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Every cell its own colour: red the sector, green the ring.
std::unique_ptr<kvl::SkyLayerColormap> labelledCells() {
    auto m = std::make_unique<kvl::SkyLayerColormap>();
    for (int j = 0; j < kvl::SkyLayerSectors; ++j)
        for (int i = 0; i < kvl::SkyLayerRings; ++i)
            (*m)[j][i] = 0xFF000000u | (unsigned(j) << 16) | (unsigned(i * 8) << 8) | 0x4D;
    return m;
}

QRgb pixelAt(const QImage& picture, double azimuth, double elevation) {
    const QPointF p = kvl::SkyImagePosition(azimuth, elevation);
    return picture.pixel(int(std::floor(p.x())), int(std::floor(p.y())));
}

} // namespace

TEST(SkyLayerPicture, EachCellLiesWhereItsDirectionIs) {
    const auto cells = labelledCells();
    const QImage picture = kvl::MakeSkyLayerPicture(*cells);
    ASSERT_EQ(picture.size(), QSize(640, 640));
    // A cell holds the colour of its lower corner: the middle of the cell
    // (j, i) is at azimuth 3j + 1.5 and elevation 3i + 1.5.
    const struct {
        int j, i;
    } cases[] = {{1, 2},   {14, 5},  {30, 10}, {45, 3},  {60, 15},
                 {89, 18}, {100, 7}, {119, 0}, {119, 12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "sector " << c.j << " ring " << c.i);
        EXPECT_EQ(pixelAt(picture, 3 * c.j + 1.5, 3 * c.i + 1.5), (*cells)[c.j][c.i]);
    }
    // The closing sector (360 degrees) is drawn last, over the first.
    for (int i : {0, 9}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(pixelAt(picture, 1.5, 3 * i + 1.5), (*cells)[120][i]);
    }
}

TEST(SkyLayerPicture, TransparentBeyondTheHorizonOpaqueInside) {
    const auto cells = labelledCells();
    const QImage picture = kvl::MakeSkyLayerPicture(*cells);
    for (double a = 1.5; a < 360; a += 20) { // inside a sector, off the seams
        SCOPED_TRACE(a);
        EXPECT_EQ(qAlpha(pixelAt(picture, a, -2)), 0);
        EXPECT_EQ(qAlpha(pixelAt(picture, a, 1)), 255);
        EXPECT_EQ(qAlpha(pixelAt(picture, a, 89)), 255);
    }
    EXPECT_EQ(qAlpha(picture.pixel(2, 2)), 0);
}

TEST(SkyLayerPicture, RealSkyZenithAndSunSide) {
    // Sun 30 degrees high in the south.
    const auto colours = std::make_unique<kvl::SkyLayerColormap>(kvl::SkyLayerColours(30, 180));
    const QImage picture = kvl::MakeSkyLayerPicture(*colours);
    EXPECT_EQ(picture.pixel(320, 320), kvl::SkyColor(30, 180, 90, 0));
    EXPECT_EQ(picture.pixel(320, 320), 0xFF21569Eu); // (33, 86, 158)
    // Near the Sun the sky is brighter than opposite it, at the same height.
    EXPECT_GT(qRed(pixelAt(picture, 181.5, 25.5)), qRed(pixelAt(picture, 1.5, 25.5)));
}

TEST(SkyLayerColours, SunOfThePlaceAndMomentOnACopyOfTheBodies) {
    const double latitude = 69.65, longitude = 18.96;
    const kvl::TDateTime t = kvl::EncodeDateTime(2025, 3, 20, 11, 0, 0);
    kvl::TBodies bodies;
    double obliquity = 0, azimuth = 0, elevation = 0;
    kvl::AltAz(bodies, obliquity, kvl::SunIndex, latitude, longitude, t, azimuth, elevation);
    ASSERT_GT(elevation, 10);

    kvl::Bodies[kvl::SunIndex].RA = -1234; // the shared array must be left alone
    const auto at =
        std::make_unique<kvl::SkyLayerColormap>(kvl::SkyLayerColoursAt(latitude, longitude, t));
    EXPECT_EQ(kvl::Bodies[kvl::SunIndex].RA, -1234);

    const auto expected =
        std::make_unique<kvl::SkyLayerColormap>(kvl::SkyLayerColours(elevation, azimuth));
    EXPECT_EQ(*at, *expected);
    // First index the azimuth, second the elevation; the last sector closes
    // the circle on the first.
    EXPECT_EQ((*at)[40][10], kvl::SkyColor(elevation, azimuth, 30, 120));
    EXPECT_EQ((*at)[120], (*at)[0]);
}
