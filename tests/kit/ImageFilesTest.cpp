#include "kit/2D/ImageFiles.h"
#include "kit/rtl/AtomicFile.h"
#include "kit/rtl/BoundedRead.h"
#include "tests/support/OddFiles.h"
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

// Nothing that is not a regular file of sane size is read, decoded or taken
// for a cut-off copy; each is left as it was.
TEST(ImageFiles, APipeADeviceAHugeFileOrAFolderIsNoPictureAndStays) {
    const QString path = kvl::test::homeDir() + "/odd/ICON64x64.png";
    for (kvl::test::OddFile kind : kvl::test::AllOddFiles()) {
        SCOPED_TRACE(kvl::test::OddFileName(kind));
        ASSERT_TRUE(kvl::test::MakeOddFile(kind, path));
        const QString before = kvl::test::OddFileIdentity(path);
        EXPECT_TRUE(kit::LoadImageFile(path).isNull());
        EXPECT_FALSE(kit::ReinstallIfCutOff(picture(), path));
        EXPECT_EQ(kvl::test::OddFileIdentity(path), before);
    }
}

TEST(ImageFiles, APictureIsReadUpTo64MiB) {
    const QString path = kvl::test::homeDir() + "/large.png";
    // A valid picture padded with bytes a PNG reader ignores after its end.
    QByteArray bytes = kit::EncodeImageFile(picture(), path);
    for (qint64 size : {kit::PictureFileBound, kit::PictureFileBound + 1}) {
        SCOPED_TRACE(size);
        QByteArray padded = bytes;
        padded.append(QByteArray(size - bytes.size(), '\0'));
        ASSERT_TRUE(kvl::test::putFileBytes(path, padded));
        EXPECT_EQ(kit::LoadImageFile(path).isNull(), size > kit::PictureFileBound);
    }
    QFile::remove(path);
}
