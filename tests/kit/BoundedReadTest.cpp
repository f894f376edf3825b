#include "kit/rtl/BoundedRead.h"
#include "kit/rtl/TextFile.h"
#include "tests/support/OddFiles.h"
#include "tests/support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace kvl;
using kvl::test::OddFile;

namespace {
QString folder() {
    const QString f = test::homeDir() + "/bounded";
    QDir().mkpath(f);
    return f;
}

int expectedCode(OddFile kind) {
    switch (kind) {
    case OddFile::Folder:
        return EISDIR;
    case OddFile::Sparse:
        return EFBIG;
    default:
        return NotRegularFileError;
    }
}
} // namespace

// Each would hang the test (a pipe, /dev/zero) or take gigabytes if it were read.
TEST(BoundedRead, RefusesWhatIsNoRegularFileOrIsOverTheBoundAndLeavesItAsItWas) {
    for (OddFile kind : test::AllOddFiles()) {
        SCOPED_TRACE(test::OddFileName(kind));
        const QString path = folder() + "/odd.txt";
        ASSERT_TRUE(test::MakeOddFile(kind, path));
        const QString before = test::OddFileIdentity(path);
        QByteArray bytes = "old";
        int code = 0;
        EXPECT_EQ(ReadRegularFile(path, PictureFileBound, bytes, &code), BoundedRead::Unreadable);
        EXPECT_EQ(code, expectedCode(kind));
        EXPECT_TRUE(bytes.isEmpty());
        // The data files' reader refuses them the same way.
        QStringList lines = {"old"};
        FileError error;
        EXPECT_EQ(ReadAnsiFile(path, lines, &error), ReadOutcome::Unreadable);
        EXPECT_EQ(error.code, expectedCode(kind));
        EXPECT_TRUE(lines.isEmpty());
        EXPECT_EQ(test::OddFileIdentity(path), before);
    }
}

TEST(BoundedRead, AFileIsReadWholeUpToItsBoundAndRefusedOneBytePast) {
    const QString path = folder() + "/sized.bin";
    const struct {
        qint64 size, bound;
        BoundedRead want;
    } cases[] = {
        {0, 16, BoundedRead::Read},
        {16, 16, BoundedRead::Read},
        {17, 16, BoundedRead::Unreadable},
        {200000, 200000, BoundedRead::Read}, // more than one buffer's worth
        {200001, 200000, BoundedRead::Unreadable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.size) + " bytes, bound " + std::to_string(c.bound));
        QByteArray content(c.size, Qt::Uninitialized);
        for (qint64 i = 0; i < c.size; ++i)
            content[i] = char('a' + i % 26);
        ASSERT_TRUE(test::putFileBytes(path, content));
        QByteArray bytes;
        EXPECT_EQ(ReadRegularFile(path, c.bound, bytes), c.want);
        EXPECT_EQ(bytes, c.want == BoundedRead::Read ? content : QByteArray());
    }
}

TEST(BoundedRead, TheDataFileBoundIs32MiB) {
    const QString path = folder() + "/big.txt";
    for (qint64 size : {DataFileBound, DataFileBound + 1}) {
        SCOPED_TRACE(size);
        const int fd = ::open(QFile::encodeName(path).constData(),
                              O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::ftruncate(fd, size), 0);
        ::close(fd);
        QStringList lines;
        EXPECT_EQ(ReadAnsiFile(path, lines),
                  size == DataFileBound ? ReadOutcome::Read : ReadOutcome::Unreadable);
    }
    QFile::remove(path);
}

TEST(BoundedRead, NothingThereAndALinkToNothingAreMissing) {
    const QString gone = folder() + "/gone.txt";
    const QString dangling = folder() + "/dangling.txt";
    QFile::remove(dangling);
    ASSERT_EQ(
        ::symlink(QFile::encodeName(gone).constData(), QFile::encodeName(dangling).constData()), 0);
    for (const QString& path : {gone, dangling, folder() + "/no/such/folder.txt"}) {
        QByteArray bytes;
        EXPECT_EQ(ReadRegularFile(path, 16, bytes), BoundedRead::Missing) << path.toStdString();
    }
}
