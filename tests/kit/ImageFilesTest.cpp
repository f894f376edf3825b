#include "kit/2D/ImageFiles.h"
#include "kit/rtl/AtomicFile.h"
#include "tests/support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <gtest/gtest.h>

namespace {
QImage picture() {
    QImage img(96, 48, QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixel(x, y, qRgba(x * 2, y * 5, (x * y) % 256, 255));
    return img;
}
} // namespace

TEST(ImageFiles, AFailedSaveLeavesTheOldPictureWhole) {
    const QString path = kvl::test::homeDir() + "/old.png";
    ASSERT_TRUE(kit::SaveImageFile(picture(), path));
    const QByteArray before = kvl::test::fileBytes(path);
    for (kvl::WriteStage stage :
         {kvl::WriteStage::Write, kvl::WriteStage::Sync, kvl::WriteStage::Commit}) {
        kvl::SetWriteStageFault(
            [stage](const QString&, kvl::WriteStage s) { return s == stage ? ENOSPC : 0; });
        EXPECT_FALSE(kit::SaveImageFile(QImage(8, 8, QImage::Format_RGB32), path));
        kvl::SetWriteStageFault(nullptr);
        EXPECT_EQ(kvl::test::fileBytes(path), before);
    }
}

TEST(ImageFiles, ACutOffCopyIsReinstalledAndAnyOtherFileLeftAlone) {
    const QString path = kvl::test::homeDir() + "/EarthMap.png";
    const QByteArray whole = kit::EncodeImageFile(picture(), path);
    ASSERT_GT(whole.size(), 100);
    for (qsizetype cut : {qsizetype(0), qsizetype(1), whole.size() / 6, whole.size() - 1}) {
        SCOPED_TRACE(cut);
        ASSERT_TRUE(kvl::test::putFileBytes(path, whole.left(cut)));
        EXPECT_TRUE(kit::ReinstallIfCutOff(picture(), path));
        EXPECT_EQ(kvl::test::fileBytes(path), whole);
        EXPECT_EQ(kit::LoadImageFile(path).size(), QSize(96, 48));
    }
    // The user's files: another picture cut short, bytes of their own, a
    // whole picture. None is the start of the built-in one.
    QByteArray other = kit::EncodeImageFile(picture().mirrored(), path);
    const QByteArray userFiles[] = {other.left(other.size() / 2), QByteArray("my own notes"), other,
                                    whole + "trailing"};
    for (const QByteArray& mine : userFiles) {
        ASSERT_TRUE(kvl::test::putFileBytes(path, mine));
        EXPECT_FALSE(kit::ReinstallIfCutOff(picture(), path));
        EXPECT_EQ(kvl::test::fileBytes(path), mine);
    }
}
