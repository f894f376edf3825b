// The built-in pictures of the constellation sphere and of the Sun as the
// globe's camera shows them, in frames rendered under Xvfb with the Earth
// taken out of the way.

#include "globe/GlobeMath.h"
#include "globe/GlobeScene.h"
#include "kit/scene/OffscreenRender3D.h"
#include "stars/AsterismMap.h"
#include "stars/Stars.h"
#include "tests/support/TestEnv.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <initializer_list>
#include <numbers>
#include <vector>

using namespace kvl;

namespace {

constexpr int W = 640, H = 640;

class GlobePicturesRender : public testing::Test {
protected:
    void SetUp() override {
        KVL_REQUIRE_GUI();
        if (!gl.isValid())
            GTEST_SKIP() << "no OpenGL 3.3 core context";
    }

    // Only these bodies drawn, with the camera rig and the light: the Earth,
    // the Moon and the planets' start-up places would stand in the view.
    void drawOnly(std::initializer_list<kit::Object3D*> shown) {
        kit::Object3D* root = scene.root();
        for (int i = 0; i < root->childCount(); ++i) {
            kit::Object3D* o = root->child(i);
            if (o->kind() == kit::Object3D::Kind::Sphere || o->kind() == kit::Object3D::Kind::Disk)
                o->setVisible(std::find(shown.begin(), shown.end(), o) != shown.end());
        }
    }

    // The camera on the near side of the Earth, looking through it at the
    // sky direction (lat, lon): the way a user sees the spheres behind the globe.
    void lookThroughEarthAt(double lat, double lon) {
        const GlobeFlightTarget t = GlobeFlightTargets(-lat, lon + 180, -12);
        g.DummyX->setRotationX(t.rotationX);
        g.DummyY->setRotationY(t.rotationY);
        g.CameraZ->setPosition({0, 0, t.cameraZ});
    }

    kit::ScreenPoint onScreen(double lat, double lon, double radius) const {
        double x, y, z;
        LatLonToXYZ(lat, lon, radius, x, y, z);
        return scene.worldToScreen({x, y, z}, W, H);
    }

    kit::Scene3D scene;
    GlobeScene g{scene};
    kit::OffscreenRender3D gl;
};

// How much a pixel is of the figures' yellow: the map's stars are white and
// its sky black, so both count as nothing.
std::vector<float> yellowness(const QImage& img) {
    std::vector<float> v(size_t(img.width()) * size_t(img.height()));
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = img.pixel(x, y);
            v[size_t(y) * size_t(img.width()) + size_t(x)] =
                float(std::max(0, std::min(qRed(c), qGreen(c)) - qBlue(c)));
        }
    return v;
}

// A name written left to right in the map's font, light on black.
QImage writtenName(const QString& name, double pixelSize) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(std::max(1, int(std::lround(pixelSize))));
    const QFontMetricsF fm(font);
    QImage img(int(std::ceil(fm.horizontalAdvance(name))) + 2, int(std::ceil(fm.height())) + 2,
               QImage::Format_RGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QPointF(1, 1 + fm.ascent()), name);
    return img;
}

// The best normalised correlation of `want` with the frame's yellow anywhere
// within `reach` pixels of being centred on (cx, cy).
double bestMatch(const std::vector<float>& frame, const QImage& want, double cx, double cy,
                 int reach) {
    const int w = want.width(), h = want.height(), n = w * h;
    std::vector<double> t(static_cast<size_t>(n));
    double mean = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            mean += t[size_t(y * w + x)] = qGray(want.pixel(x, y));
    mean /= n;
    double tt = 0;
    for (double& v : t) {
        v -= mean;
        tt += v * v;
    }
    double best = -1;
    for (int oy = -reach; oy <= reach; ++oy)
        for (int ox = -reach; ox <= reach; ++ox) {
            const int x0 = int(std::lround(cx - w / 2.0)) + ox;
            const int y0 = int(std::lround(cy - h / 2.0)) + oy;
            if (x0 < 0 || y0 < 0 || x0 + w > W || y0 + h > H)
                continue;
            double sum = 0, sum2 = 0, cross = 0;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const double f = frame[size_t((y0 + y) * W + x0 + x)];
                    sum += f;
                    sum2 += f * f;
                    cross += f * t[size_t(y * w + x)];
                }
            const double ff = sum2 - sum * sum / n;
            if (ff > 1e-9 && tt > 1e-9)
                best = std::max(best, cross / std::sqrt(ff * tt));
        }
    return best;
}

} // namespace

// From inside the sphere a name must read as it is written; a name laid on
// the picture as for a globe seen from outside shows as its mirror image.
TEST_F(GlobePicturesRender, ConstellationNamesReadLeftToRightFromInside) {
    BuildStarCatalogue();
    BuildConstellations();
    drawOnly({g.Aster});
    const double radius = 501 * 0.5;
    // Names whose mirror image differs plainly, south and north of the equator.
    for (const char* wanted : {"Indus", "Tucana", "Pavo", "Lyra", "Cygnus"}) {
        SCOPED_TRACE(wanted);
        TAsterisms rec = ConstellationList;
        while (rec && rec->Name.trimmed() != QLatin1String(wanted))
            rec = rec->Next;
        ASSERT_NE(rec, nullptr);
        double ra, dec;
        ASSERT_TRUE(stars::FigureCentre(rec->Data, ra, dec));
        lookThroughEarthAt(dec, ra);
        const QImage frame = gl.render(scene, W, H);
        ASSERT_FALSE(frame.isNull());
        const kit::ScreenPoint c = onScreen(dec, ra, radius);
        ASSERT_LT(c.depth, 0);
        // The map's letters are 13 of its 1024 pixels of declination tall.
        const kit::ScreenPoint up = onScreen(dec + 1, ra, radius);
        const double pxPerDegree = std::hypot(up.x - c.x, up.y - c.y);
        const double letters = 13 * 180.0 / 1024 * pxPerDegree;
        const std::vector<float> yellow = yellowness(frame);
        double read = -1, mirrored = -1;
        for (double k : {0.9, 1.0, 1.1}) {
            const QImage name = writtenName(rec->Name.trimmed(), letters * k);
            read = std::max(read, bestMatch(yellow, name, c.x, c.y, 8));
            mirrored =
                std::max(mirrored, bestMatch(yellow, name.mirrored(true, false), c.x, c.y, 8));
        }
        EXPECT_GT(read, 0.5);
        EXPECT_GT(read, mirrored + 0.15);
    }
    FreeConstellations();
    FreeStars();
}

// The Sun is self-lit: whichever side it turns to the camera, its disc is
// whole and of one bright, warm colour, and it keeps its place and size.
TEST_F(GlobePicturesRender, SunIsAWholeBrightDiscFromEverySide) {
    drawOnly({g.Sun});
    const double lat = 10, lon = 200, distance = 82;
    double x, y, z;
    LatLonToXYZ(lat, lon, distance, x, y, z);
    g.Sun->setPosition({x, y, z});
    g.SunLight->setPosition({x, y, z});
    lookThroughEarthAt(lat, lon);
    const kit::ScreenPoint c = scene.worldToScreen({x, y, z}, W, H);
    // Scale 10 on the unit-diameter sphere: radius 5, seen across the view.
    const kit::ScreenPoint rim = scene.worldToScreen({x, y - 5, z}, W, H);
    const double r = std::hypot(rim.x - c.x, rim.y - c.y);
    ASSERT_GT(r, 8);
    const struct {
        double rotationX, rotationY;
    } sides[] = {{0, 0}, {0, 90}, {0, 180}, {0, 270}, {90, 0}, {-90, 0}, {35, 300}};
    for (const auto& side : sides) {
        SCOPED_TRACE(testing::Message() << side.rotationX << " " << side.rotationY);
        g.Sun->setRotation({side.rotationX, side.rotationY, 0});
        const QImage frame = gl.render(scene, W, H);
        ASSERT_FALSE(frame.isNull());
        int lowest = 255, highest = 0, bright = 0, inside = 0;
        for (int py = int(c.y - r); py <= int(c.y + r) + 1; ++py)
            for (int px = int(c.x - r); px <= int(c.x + r) + 1; ++px) {
                if (std::hypot(px + 0.5 - c.x, py + 0.5 - c.y) > 0.9 * r)
                    continue;
                const QRgb p = frame.pixel(px, py);
                ++inside;
                lowest = std::min(lowest, qBlue(p));
                highest = std::max(highest, qRed(p));
                if (qRed(p) > 235 && qGreen(p) > 200 && qRed(p) >= qGreen(p) &&
                    qGreen(p) >= qBlue(p))
                    ++bright;
            }
        EXPECT_EQ(bright, inside) << "bluest " << lowest << ", reddest " << highest;
        // Past its rim the sky, not the Sun.
        for (int k = 0; k < 8; ++k) {
            const double a = k * std::numbers::pi / 4;
            const QRgb out =
                frame.pixel(int(c.x + 1.15 * r * std::cos(a)), int(c.y + 1.15 * r * std::sin(a)));
            EXPECT_LT(qGray(out), 60) << k;
        }
    }
}
