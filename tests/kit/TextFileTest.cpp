/*
 * Checks saving, reading and encoding of ANSI text files on real files under the test home folder,
 * and the conversion between calendar dates and day-number serials. The tests of failing saves
 * share one path: put a known file or odd object in place, make the save fail through an injected
 * fault, a full file system or the kind of object itself, then look at what is left on disk and,
 * in most cases, at the reported FileError. An injected fault stays set until it is replaced, so a
 * test that sets one clears it before going on to work with the file.
 */
#include "kit/rtl/TextFile.h"
#include "kit/rtl/BoundedRead.h"
#include "kit/rtl/DateTimeSerial.h"
#include "tests/support/FileSystemFaults.h"
#include "tests/support/OddFiles.h"
#include "tests/support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextCodec>
#include <array>
#include <cerrno>
#include <cmath>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace kvl;

namespace {
// Every name in the folder, hidden ones too: a temporary file left behind
// would show here.
QStringList entries(const QString& folder) {
    // QDir::System brings pipes and devices into the list, which the test of odd files relies on.
    // Folders are not listed, so a folder holding only a subfolder gives an empty list.
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    names.sort();
    return names;
}
// A sites file of about the size a user has, 930 bytes.
QByteArray oldSites() {
    QByteArray b;
    // The loop ends on size, not on a count: ten records of 45 bytes and eleven of 46 make 956
    // bytes, and the cut to 930 then falls inside the last record.
    for (int i = 0; b.size() < 930; ++i)
        b += "Site " + QByteArray::number(i) + "\r\n69.000000 \r\n18.000000 \r\n0.0 \r\n-6.0 \r\n";
    return b.left(930);
}
} // namespace

TEST(TextFile, AnsiRoundTripKeepsNordicLettersAndReplacesTheRest) {
    const QString path = test::homeDir() + "/ansi.txt";
    ASSERT_TRUE(WriteAnsiLines(path, {u"Ålesund Æ Ø å æ ø"_qs, u"Москва"_qs}));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray raw = f.readAll();
    // Each Nordic letter becomes one byte, and the six Cyrillic letters become six question marks.
    // The loss is final: reading the file back gives the question marks. The last line ends in CR
    // LF as well.
    EXPECT_EQ(raw, QByteArray("\xC5lesund \xC6 \xD8 \xE5 \xE6 \xF8\r\n??????\r\n"));
    QStringList lines;
    ASSERT_TRUE(ReadAnsiLines(path, lines));
    EXPECT_EQ(lines, QStringList({u"Ålesund Æ Ø å æ ø"_qs, "??????"}));
}

TEST(TextFile, FailedWriteLeavesTheOldFileWhole) {
    const QString path = test::homeDir() + "/keep.txt";
    ASSERT_TRUE(WriteAnsiLines(path, {"old"}));
    SetWriteFaultInjector([](const QString&) { return true; });
    EXPECT_FALSE(WriteAnsiLines(path, {"new", "content"}));
    SetWriteFaultInjector(nullptr);
    QStringList lines;
    ASSERT_TRUE(ReadAnsiLines(path, lines));
    EXPECT_EQ(lines, QStringList({"old"}));
}

TEST(TextFile, AFaultAtAnyStepLeavesTheOldFileWholeAndIsReported) {
    const QString folder = test::homeDir() + "/stages";
    const QString path = folder + "/KVLRLOCC.txt";
    // 400 lines of 40 characters plus CR LF make 16800 bytes against the old 930, so a partial
    // overwrite could not pass for the old file.
    const QStringList bigger(400, "a longer line than any the old file held");
    const struct {
        WriteStage stage;
        int code;
    } cases[] = {{WriteStage::Create, EACCES}, {WriteStage::Write, ENOSPC},
                 {WriteStage::Sync, ENOSPC},   {WriteStage::Sync, EIO},
                 {WriteStage::Close, EDQUOT},  {WriteStage::Commit, EROFS}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << int(c.stage) << " errno " << c.code);
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        ASSERT_TRUE(test::putFileBytes(path, oldSites()));
        // Returning 0 means no fault, so stages other than the chosen one run normally. The lambda
        // refers to this iteration's case, so it must be cleared before the iteration ends.
        SetWriteStageFault(
            [&](const QString& p, WriteStage s) { return p == path && s == c.stage ? c.code : 0; });
        FileError error;
        EXPECT_FALSE(WriteAnsiLines(path, bigger, &error));
        SetWriteStageFault(nullptr);
        EXPECT_EQ(error.code, c.code);
        EXPECT_FALSE(error.text().isEmpty());
        EXPECT_EQ(test::fileBytes(path), oldSites());
        EXPECT_EQ(entries(folder), QStringList({"KVLRLOCC.txt"}));
        // Nothing of the failure sticks: the next save goes through.
        EXPECT_TRUE(WriteAnsiLines(path, bigger, &error));
        // The same FileError still held the failed save's code, so 0 here shows that a successful
        // save resets it.
        EXPECT_EQ(error.code, 0);
        EXPECT_EQ(test::fileBytes(path).size(), bigger.size() * (bigger[0].size() + 2));
    }
}

TEST(TextFile, AFullFileSystemRefusesTheSaveAndKeepsTheOldFile) {
    const QString folder = test::homeDir() + "/full";
    test::ScratchTmpfs disk(folder, 2 * 1024 * 1024);
    if (!disk.mounted())
        GTEST_SKIP() << disk.whyNot().toStdString();
    const QString sites = folder + "/KVLRLOCC.txt";
    ASSERT_TRUE(test::putFileBytes(sites, oldSites()));
    disk.fill();
    // Larger and smaller than the old file: neither may empty it.
    for (int lines : {5, 400}) {
        // A line is 22 characters plus CR LF, so the two saves need 120 and 9600 bytes.
        SCOPED_TRACE(lines);
        FileError error;
        EXPECT_FALSE(WriteAnsiLines(sites, QStringList(lines, "Tromso 69.6622 18.9419"), &error));
        EXPECT_EQ(error.code, ENOSPC);
        EXPECT_EQ(test::fileBytes(sites), oldSites());
        // The filler file comes from disk.fill(); any third name would be a leftover of the failed
        // save.
        EXPECT_EQ(entries(folder), QStringList({"KVLRLOCC.txt", "filler"}));
    }
    QFile::remove(folder + "/filler");
    EXPECT_TRUE(WriteAnsiLines(sites, {"Tromso"}));
    EXPECT_EQ(test::fileBytes(sites), QByteArray("Tromso\r\n"));
}

TEST(TextFile, AReplacedFileKeepsItsPermissionsAndItsLink) {
    const QString folder = test::homeDir() + "/kept";
    QDir().mkpath(folder);
    const QString target = folder + "/real.txt";
    const QString link = folder + "/link.txt";
    ASSERT_TRUE(test::putFileBytes(target, "old\r\n"));
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0640), 0);
    // QFile::link does not overwrite an existing entry, so a link left by an earlier run would
    // make the next step fail.
    QFile::remove(link);
    ASSERT_TRUE(QFile::link(target, link));
    ASSERT_TRUE(WriteAnsiLines(link, {"new"}));
    // Renaming a new file over the link's own path would turn it into a regular file and leave the
    // target with its old text. This check and the next one catch both.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(test::fileBytes(target), QByteArray("new\r\n"));
    struct stat st = {};
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &st), 0);
    // The mask drops the file type bits that st_mode also carries.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST(TextFile, ReadingTellsAMissingFileFromOneThatCannotBeRead) {
    const QString folder = test::homeDir() + "/reading";
    QDir().mkpath(folder);
    QStringList lines;
    FileError error;
    EXPECT_EQ(ReadAnsiFile(folder + "/none.txt", lines, &error), ReadOutcome::Missing);
    // A folder where the file should be opens, but its bytes cannot be read.
    QDir().mkpath(folder + "/dir.txt");
    EXPECT_EQ(ReadAnsiFile(folder + "/dir.txt", lines, &error), ReadOutcome::Unreadable);
    EXPECT_EQ(error.code, EISDIR);
    const QString locked = folder + "/locked.txt";
    ASSERT_TRUE(test::putFileBytes(locked, "secret\r\n"));
    ASSERT_EQ(::chmod(QFile::encodeName(locked).constData(), 0), 0);
    {
        // Root passes over permission bits, so mode 0 stops the read only for an ordinary user.
        test::AsOrdinaryUser user;
        EXPECT_EQ(ReadAnsiFile(locked, lines, &error), ReadOutcome::Unreadable);
        EXPECT_EQ(error.code, EACCES);
        EXPECT_TRUE(lines.isEmpty());
    }
    ::chmod(QFile::encodeName(locked).constData(), 0644);
    EXPECT_EQ(ReadAnsiFile(locked, lines, &error), ReadOutcome::Read);
    EXPECT_EQ(lines, QStringList({"secret"}));
}

TEST(TextFile, EncodingMatchesTheCodePageForEveryCharacter) {
    // The reference: the code page asked for one character at a time.
    QTextCodec* codec = QTextCodec::codecForName("Windows-1252");
    ASSERT_NE(codec, nullptr);
    for (int u = 0; u < 0x10000; ++u) {
        const QChar ch{char16_t(u)};
        // A fresh state for each character keeps a surrogate half from joining the next one. Null
        // for invalid characters keeps a failed conversion apart from a real question mark.
        QTextCodec::ConverterState state(QTextCodec::ConvertInvalidToNull);
        const QByteArray b = codec->fromUnicode(&ch, 1, &state);
        // The question mark stands unless the codec gives one genuine byte: U+20AC expects 0x80,
        // while a Cyrillic letter keeps '?'. U+0000 is handled first, because its null byte would
        // otherwise look like a failure.
        char want = '?';
        if (u == 0)
            want = '\0';
        else if (b.size() == 1 && b[0] != '\0' && (b[0] != '?' || u == '?'))
            want = b[0];
        ASSERT_EQ(EncodeAnsi(QString(ch)), QByteArray(1, want)) << "U+" << std::hex << u;
    }
    // The literal is split after \x80 because a hex escape takes every hex digit that follows, and
    // the 5 would become part of it.
    EXPECT_EQ(EncodeAnsi(u"Tromsø €5 Москва"_qs), QByteArray("Troms\xF8 \x80"
                                                             "5 ??????"));
}

TEST(TextFile, TokenReaderIsLenientAndShortFilesReadZero) {
    // Reading 4 discards "trailing" with the rest of its line, and the next number is found past
    // two blank lines. Each number read uses up its line, so readLine then gets the whole name
    // line.
    TokenReader r(SplitLines("  4  trailing\r\n\r\n\r\n3.0\r\n  78.15  \r\nname line\r\n"));
    EXPECT_EQ(r.readInteger(), 4);
    EXPECT_DOUBLE_EQ(r.readReal(), 3.0);
    EXPECT_DOUBLE_EQ(r.readTrimmedReal(), 78.15);
    EXPECT_EQ(r.readLine(), QString("name line"));
    EXPECT_TRUE(r.atEnd());
    EXPECT_EQ(r.readInteger(), 0);
    EXPECT_EQ(r.readLine(), QString());
}

TEST(DateTimeSerial, SerialsAndFormats) {
    const TDateTime t = EncodeDateTime(2020, 10, 27, 3, 0, 0);
    // The whole part counts days from 30.12.1899 and the fraction is the time of day: 3 hours are
    // 3/24 = 0.125.
    EXPECT_DOUBLE_EQ(t, 44131.125);
    EXPECT_EQ(FormatDateTime("dd.mm.yyyy hh:nn:ss", t), QString("27.10.2020 03:00:00"));
    EXPECT_EQ(DateToStr(t), QString("27.10.20"));
    EXPECT_EQ(FormatDateTime("ddd dd mmm", t), QString("Tue 27 Oct"));
    EXPECT_EQ(DateTimeToStr(44131.0), QString("27.10.20"));
    // 0.77801 of 86400 seconds is 67220.064, which shows as 18:40:20. The whole serial above it
    // prints no time at all.
    EXPECT_EQ(DateTimeToStr(44131.77801), QString("27.10.20 18:40:20"));
    EXPECT_EQ(SecondOfTheDay(44131.5), 43200);
    // 23:59:59.9996 rounds to the next day's midnight.
    DateParts p = DecodeDateTime(44131.0 + 86399.9996 / 86400.0);
    EXPECT_EQ(p.day, 28);
    EXPECT_EQ(p.hour, 0);
    EXPECT_DOUBLE_EQ(EncodeDate(1966, 12, 10), 24451.0);
}

// Dates out of a damaged file: no calendar arithmetic may overflow, a date the
// calendar lacks is NaN, and a serial beyond any date decodes as the epoch.
TEST(DateTimeSerial, AbsurdDatesAndSerialsFailClearly) {
    for (const auto& [y, m, d] : {std::array{0, 1, 1}, std::array{2024, 2, 30},
                                  std::array{2024, 13, 1}, std::array{1999, 0, 1}}) {
        SCOPED_TRACE(testing::Message() << y << "-" << m << "-" << d);
        EXPECT_TRUE(std::isnan(EncodeDate(y, m, d)));
        EXPECT_TRUE(std::isnan(EncodeDateTime(y, m, d, 12, 0, 0)));
    }
    EXPECT_DOUBLE_EQ(EncodeDate(-1, 12, 31), -693594.0); // the year before 1 AD is -1
    // Infinity, NaN and 1e300 fit no integer type, so converting them unchecked would be undefined
    // behaviour. 1.0e10 fits in 64 bits but is over 27 million years of days.
    for (const double t : {1e300, -1e300, 1.0e10, std::nan(""), HUGE_VAL}) {
        SCOPED_TRACE(t);
        const DateParts p = DecodeDateTime(t);
        EXPECT_EQ(p.year, 1899);
        EXPECT_EQ(p.month, 12);
        EXPECT_EQ(p.day, 30);
        EXPECT_EQ(FormatDateTime("dd.mm.yyyy hh:nn", t), QString("30.12.1899 00:00"));
    }
    EXPECT_EQ(DecodeDateTime(-693594.0).year, -1);
}

// Only a regular file is replaced: a pipe someone reads, a device or a folder
// by the file's name stays what it is, and the save says why.
TEST(TextFile, AWriteLeavesAnythingButARegularFileAlone) {
    for (test::OddFile kind :
         {test::OddFile::Fifo, test::OddFile::DevZeroLink, test::OddFile::Folder}) {
        SCOPED_TRACE(test::OddFileName(kind));
        const QString folder = test::homeDir() + "/odd-write";
        const QString path = folder + "/Kp.txt";
        ASSERT_TRUE(test::MakeOddFile(kind, path));
        const QString before = test::OddFileIdentity(path);
        FileError error;
        EXPECT_FALSE(WriteAnsiLines(path, {"3.0"}, &error));
        // A folder reports the system's own code, while the pipe and the link to a device report
        // the kit's NotRegularFileError, which has its own text.
        EXPECT_EQ(error.code, kind == test::OddFile::Folder ? EISDIR : NotRegularFileError);
        EXPECT_EQ(error.text(), kind == test::OddFile::Folder ? QString("Is a directory")
                                                              : QString("Not a regular file"));
        EXPECT_EQ(test::OddFileIdentity(path), before);
        EXPECT_EQ(test::OddFileIdentity("/dev/zero").left(2), QString("20")); // still a device
        EXPECT_EQ(entries(folder),
                  kind == test::OddFile::Folder ? QStringList() : QStringList({"Kp.txt"}));
    }
}
