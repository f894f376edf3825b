// Pictures of materials given as file bytes: decoded on a worker, let go once
// uploaded, given back with the same pixels; and the 3D view's first frame.

#include "kit/scene/Camera3D.h"
#include "kit/scene/Material3D.h"
#include "kit/scene/OffscreenRender3D.h"
#include "kit/scene/Scene3D.h"
#include "kit/scene/Sphere3D.h"
#include "kit/scene/TextureImage.h"
#include "kit/scene/Viewport3D.h"
#include "tests/support/TestEnv.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QOpenGLContext>
#include <QPainter>
#include <QWindow>
#include <gtest/gtest.h>
#include <memory>

using namespace kit;

namespace {

// A picture whose halves tell left from right and red from blue.
QImage halves(QImage::Format format) {
    QImage img(64, 32, QImage::Format_ARGB32);
    img.fill(qRgb(220, 40, 10));
    QPainter p(&img);
    p.fillRect(32, 0, 32, 32, QColor(10, 90, 230));
    p.end();
    return img.convertToFormat(format);
}

QByteArray encoded(const QImage& img, const char* format) {
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    img.save(&b, format);
    return bytes;
}

bool samePixels(const QImage& a, const QImage& b) {
    return a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32);
}

TEST(TextureImage, BytesAreDecodedOnAWorkerLetGoAndDecodedAgain) {
    const QImage want = halves(QImage::Format_RGB32);
    const TextureImage picture(encoded(want, "PNG"));
    EXPECT_FALSE(picture.isDecoded()); // nothing is decoded before it is asked for
    picture.decodeSoon();
    EXPECT_TRUE(samePixels(picture.image(), want));
    EXPECT_TRUE(picture.isDecoded());
    picture.letGo();
    EXPECT_FALSE(picture.isDecoded());
    EXPECT_TRUE(samePixels(picture.image(), want));
}

TEST(TextureImage, APictureGivenDecodedIsKeptAndBadBytesGiveNone) {
    const QImage drawn = halves(QImage::Format_ARGB32);
    const TextureImage kept(drawn);
    kept.letGo(); // nothing could give it back
    EXPECT_EQ(kept.image().cacheKey(), drawn.cacheKey());

    const TextureImage bad(QByteArray("not a picture"));
    bad.decodeSoon();
    EXPECT_FALSE(bad.isNull());
    EXPECT_TRUE(bad.image().isNull());
    EXPECT_TRUE(TextureImage().image().isNull());
}

TEST(TextureImage, CopiesShareOnePictureAcrossThreads) {
    const QImage want = halves(QImage::Format_RGB32);
    const TextureImage a(encoded(want, "PNG"));
    const TextureImage b = a;
    a.decodeSoon();
    b.decodeSoon(); // already on its way: not decoded twice
    EXPECT_EQ(a.image().cacheKey(), b.image().cacheKey());
}

// Drawn with a texture material on a sphere filling the frame: the eye looks
// at the picture's seam between its two halves (longitude 0) from outside.
class MaterialPicture : public testing::Test {
protected:
    void SetUp() override {
        KVL_REQUIRE_GUI();
        gl = std::make_unique<OffscreenRender3D>();
        if (!gl->isValid())
            GTEST_SKIP() << "no OpenGL 3.3 core context";
        auto* cam = scene.root()->create<Camera3D>("eye");
        cam->setPosition({-8, 0, 0});
        ball = scene.root()->create<Sphere3D>("ball", 48, 36);
        ball->setScale(7);
        cam->setTarget(ball);
        scene.setCamera(cam);
        m = scene.createMaterial(int(Material3D::Kind::Texture), "picture");
        ball->setMaterial(m);
    }
    QImage frame() { return gl->render(scene, 80, 60); }

    Scene3D scene;
    std::unique_ptr<OffscreenRender3D> gl;
    Sphere3D* ball = nullptr;
    Material3D* m = nullptr;
};

TEST_F(MaterialPicture, BytesLetGoAfterTheUploadDrawTheSameAndGiveTheSamePixels) {
    const QImage drawn = halves(QImage::Format_RGB32);
    ASSERT_TRUE(m->setTexture(drawn));
    const QImage want = frame();
    for (const char* format : {"PNG", "JPEG"}) {
        SCOPED_TRACE(format);
        const QByteArray bytes = encoded(drawn, format);
        m->setEncodedTexture(bytes, Material3D::Decode::Soon);
        const QImage decoded = TextureImage::decode(bytes);
        const QImage got = frame();
        EXPECT_FALSE(m->textureDecoded()); // the renderer holds it now
        EXPECT_TRUE(samePixels(m->texture(), decoded));
        if (QByteArray(format) == "PNG") {
            EXPECT_TRUE(got == want);
        }
        // A second renderer (a snapshot's, a test's) has it decoded again.
        OffscreenRender3D other;
        EXPECT_TRUE(other.render(scene, 80, 60) == got);
    }
    // A picture drawn by the program cannot be made again: it stays.
    ASSERT_TRUE(m->setTexture(drawn));
    frame();
    EXPECT_TRUE(m->textureDecoded());
}

TEST_F(MaterialPicture, BytesThatAreNoPictureDrawAsNoPicture) {
    m->setColor(0xFFFFFFFF);
    const QImage plain = frame();
    ASSERT_TRUE(m->setTexture(halves(QImage::Format_RGB32)));
    frame();
    m->setEncodedTexture("broken", Material3D::Decode::WhenDrawn);
    EXPECT_TRUE(m->hasTexture());
    EXPECT_TRUE(frame() == plain);
}

TEST_F(MaterialPicture, AFileThatIsNoPictureKeepsTheOldOne) {
    const QString dir = kvl::test::homeDir();
    const QString good = dir + "/good.png", bad = dir + "/bad.png", jpeg = dir + "/named.png";
    const QImage drawn = halves(QImage::Format_RGB32);
    ASSERT_TRUE(drawn.save(good));
    ASSERT_TRUE(kvl::test::putFileBytes(bad, "not a picture"));
    // Named PNG, holding JPEG: read by its content, as before.
    ASSERT_TRUE(kvl::test::putFileBytes(jpeg, encoded(drawn, "JPEG")));
    ASSERT_TRUE(m->loadTexture(good));
    const auto revision = m->textureRevision();
    EXPECT_FALSE(m->loadTexture(bad));
    EXPECT_FALSE(m->loadTexture(dir + "/missing.png"));
    EXPECT_EQ(m->textureRevision(), revision);
    EXPECT_TRUE(samePixels(m->texture(), drawn));
    frame();
    EXPECT_FALSE(m->textureDecoded()); // a file's picture comes back from its bytes
    EXPECT_TRUE(m->loadTexture(jpeg));
    EXPECT_EQ(m->texture().size(), drawn.size());
}

// A green ball filling the middle of the view, over a dark blue background.
void greenBall(Viewport3D& view) {
    view.resize(80, 60);
    auto* cam = view.scene().root()->create<Camera3D>("eye");
    cam->setPosition({0, 0, -20});
    auto* ball = view.scene().root()->create<Sphere3D>("ball", 16, 12);
    ball->setScale(7);
    cam->setTarget(ball);
    view.scene().setCamera(cam);
    auto* colour = view.scene().createMaterial(int(Material3D::Kind::Color), "green");
    colour->setColor(0xFF00FF00);
    ball->setMaterial(colour);
    view.scene().setBackground(0xFF000080);
}

// The view on screen: its first frame shows the background and the painted
// controls at once, and the 3D pass follows from the event loop.
TEST(Viewport3DOnScreen, FirstFrameComesBeforeTheFirstPassWhichFollowsAtOnce) {
    KVL_REQUIRE_GUI();
    Viewport3D view;
    greenBall(view);
    if (!view.context()->isValid())
        GTEST_SKIP() << "no OpenGL 3.3 core context";
    std::vector<int> passesAtPaint;
    view.onOverlayPaint = [&](QPainter&) { passesAtPaint.push_back(view.framesRendered()); };
    view.show();
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 5000 && (passesAtPaint.empty() || passesAtPaint.back() == 0))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_TRUE(view.windowHandle()->isExposed());
    ASSERT_GE(passesAtPaint.size(), 2u);
    EXPECT_EQ(passesAtPaint.front(), 0);
    EXPECT_EQ(passesAtPaint.back(), 1);
    const QImage img = view.grabFramebuffer();
    EXPECT_EQ(view.framesRendered(), 1); // the kept pass
    EXPECT_EQ(img.pixel(40, 30), qRgb(0, 255, 0));
    EXPECT_EQ(img.pixel(1, 1), qRgb(0, 0, 128));
}

// A picture of a window not yet on screen has its pass.
TEST(Viewport3DOnScreen, APictureBeforeTheFirstShowingHasThePass) {
    KVL_REQUIRE_GUI();
    Viewport3D view;
    greenBall(view);
    if (!view.context()->isValid())
        GTEST_SKIP() << "no OpenGL 3.3 core context";
    QImage img(80, 60, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    view.render(&p);
    p.end();
    EXPECT_EQ(view.framesRendered(), 1);
    EXPECT_EQ(img.pixel(40, 30), qRgb(0, 255, 0));
}

} // namespace
