// One copy per data folder, and the temporaries a killed save leaves behind.

#include "app/DataFolderLock.h"
#include "app/LeftOverTemporaries.h"
#include "app/panels/SecondCopyNotice.h"
#include "kit/rtl/TextFile.h"
#include "tests/support/FileSystemFaults.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace kvl;

namespace {
QString folder() {
    return test::dataFolder();
}

// A child process runs what it is given and dies without any clean-up, as a
// kill does; true when it ended that way.
bool inDyingChild(const std::function<void()>& work) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        work();
        ::_exit(0);
    }
    int status = 0;
    return pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status);
}

qint64 lockOwner() {
    QLockFile reader(DataFolderLockPath(folder()));
    qint64 pid = 0;
    QString host, app;
    return reader.getLockInfo(&pid, &host, &app) ? pid : -1;
}
} // namespace

TEST(DataFolderLock, TheFirstCopyHoldsTheFolderUntilItEnds) {
    test::resetHome();
    {
        DataFolderLock lock(folder());
        EXPECT_EQ(lock.take(), FolderLock::Held);
        EXPECT_EQ(lockOwner(), qint64(::getpid()));
        DataFolderLock second(folder());
        EXPECT_EQ(second.take(), FolderLock::HeldByAnother);
        EXPECT_EQ(lockOwner(), qint64(::getpid())); // the refused copy leaves it alone
    }
    EXPECT_FALSE(QFileInfo::exists(DataFolderLockPath(folder())));
    DataFolderLock after(folder());
    EXPECT_EQ(after.take(), FolderLock::Held);
}

TEST(DataFolderLock, ALockIsTakenOverOnlyWhenItsOwnerIsGone) {
    test::resetHome();
    QDir().mkpath(folder());
    const QString path = DataFolderLockPath(folder());

    // A copy killed while it ran left its lock behind.
    ASSERT_TRUE(inDyingChild([&] {
        QLockFile held(path);
        held.tryLock(0);
        ::_exit(0); // no destructor: the file stays
    }));
    ASSERT_TRUE(QFileInfo::exists(path));
    ASSERT_NE(lockOwner(), qint64(::getpid()));
    {
        DataFolderLock lock(folder());
        EXPECT_EQ(lock.take(), FolderLock::Held);
        EXPECT_EQ(lockOwner(), qint64(::getpid()));
    }

    // A copy that has run for a year still owns the folder.
    QLockFile running(path);
    ASSERT_TRUE(running.tryLock(0));
    const struct timeval yearAgo[2] = {{::time(nullptr) - 366 * 86400, 0},
                                       {::time(nullptr) - 366 * 86400, 0}};
    ASSERT_EQ(::utimes(QFile::encodeName(path).constData(), yearAgo), 0);
    DataFolderLock late(folder());
    EXPECT_EQ(late.take(), FolderLock::HeldByAnother);
    EXPECT_TRUE(running.isLocked());
}

TEST(DataFolderLock, ALockFileLeftEmptyByAKillIsTakenOver) {
    test::resetHome();
    QDir().mkpath(folder());
    ASSERT_TRUE(test::putFileBytes(DataFolderLockPath(folder()), QByteArray()));
    DataFolderLock lock(folder());
    EXPECT_EQ(lock.take(), FolderLock::Held);
    EXPECT_EQ(lockOwner(), qint64(::getpid()));
}

TEST(DataFolderLock, AFolderNoLockCanBeMadeInLetsTheProgramRun) {
    test::resetHome();
    QDir().mkpath(folder());
    ASSERT_EQ(::chmod(QFile::encodeName(folder()).constData(), 0555), 0);
    FolderLock got;
    {
        test::AsOrdinaryUser user;
        DataFolderLock lock(folder());
        got = lock.take();
    }
    ::chmod(QFile::encodeName(folder()).constData(), 0755);
    EXPECT_EQ(got, FolderLock::Unavailable);
    EXPECT_FALSE(QFileInfo::exists(DataFolderLockPath(folder())));
}

namespace {
// Waits for the notice to be on screen, then hands it to check.
void whenNoticeShows(const std::function<void(QMessageBox&)>& check) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, check] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        check(*box);
    });
    poll->start(20);
}
} // namespace

TEST(SecondCopyNotice, SaysWhyAndEndsOnItsButton) {
    KVL_REQUIRE_GUI();
    QString shown;
    whenNoticeShows([&](QMessageBox& box) {
        shown = box.text();
        auto* ok = qobject_cast<QPushButton*>(box.button(QMessageBox::Ok));
        ASSERT_NE(ok, nullptr);
        const QPointF at = QRectF(ok->rect()).center();
        QMouseEvent press(QEvent::MouseButtonPress, at, ok->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, ok->mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(ok, &press);
        QApplication::sendEvent(ok, &release);
    });
    EXPECT_EQ(ShowSecondCopyNotice("/home/someone/Documents/Kvelary3D", -1), 1);
    EXPECT_EQ(shown, QString("Kvelary 3D is already running with this data folder:\n"
                             "/home/someone/Documents/Kvelary3D\n\n"
                             "This copy ends without changing any of its files."));
}

TEST(SecondCopyNotice, TheEndOfTheSessionEndsIt) {
    KVL_REQUIRE_GUI();
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    bool shown = false;
    whenNoticeShows([&](QMessageBox&) {
        shown = true;
        ASSERT_EQ(::write(pipe[1], "x", 1), 1);
    });
    EXPECT_EQ(ShowSecondCopyNotice(folder(), pipe[0]), 1);
    EXPECT_TRUE(shown);
    ::close(pipe[0]);
    ::close(pipe[1]);
}

TEST(LeftOverTemporaries, OnlyTheProgramsOwnTemporariesCount) {
    const struct {
        const char* name;
        bool inSnapshots, leftOver;
    } cases[] = {
        {".KVLRINIF.txt.1a2b3c", false, true},
        {".KVLRLOCC.txt.z", false, true},
        {".Satellites.txt.zzzzzzz", false, true},
        {".EarthMap_2048x1024.png.9", false, true},
        {".Figure18i.png.k2", false, true},
        {".CREX2AP_NOM.txt.abc", false, true},
        {".write-test", false, true},
        {"..write-test.4f", false, true},
        {".KVLRINIF.txt", false, false},          // no suffix
        {".KVLRINIF.txt.", false, false},         // empty suffix
        {".KVLRINIF.txt.12345678", false, false}, // longer than any the writer makes
        {".KVLRINIF.txt.1A2B", false, false},     // the writer's digits are lower case
        {".KVLRINIF.txt.1a-2", false, false},
        {"KVLRINIF.txt.1a2b", false, false}, // not hidden
        {".notes.txt.1a2b", false, false},   // the user's
        {".kvlrinif.txt.1a2b", false, false},
        {".Figure19i.png.1a", false, false},
        {".write-test", true, false},
        {".Alta.jpg.1a2b", true, true},
        {".Altaasc.jpg.1a2b", true, true},
        {".NOAAfcst.jpg.x", true, true},
        {".Screenshot_12.jpg.x", true, true},
        {".KVLRINIF.txt.1a2b", true, false}, // not a picture of the tour
        {".Alta.png.1a2b", true, false},
        {".Al_ta.jpg.1a2b", true, false},
        {"..hidden.jpg.1a2b", true, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsLeftOverTemporary(c.name, c.inSnapshots), c.leftOver)
            << c.name << (c.inSnapshots ? " in Snapshots" : "");
}

// Temporaries as a killed save really leaves them, beside everything that
// only looks like one and must stay.
TEST(LeftOverTemporaries, AKilledSavesTemporaryIsRemovedAndNothingElse) {
    test::resetHome();
    const QString data = folder();
    const QString snapshots = data + "/Snapshots";
    QDir().mkpath(snapshots + "/inner");
    ASSERT_TRUE(WriteAnsiLines(data + "/KVLRINIF.txt", {"4", "0"}));
    ASSERT_TRUE(WriteAnsiLines(snapshots + "/Alta.jpg", {"old"}));
    for (const QString& path : {data + "/KVLRINIF.txt", snapshots + "/Alta.jpg"})
        ASSERT_TRUE(inDyingChild([path] {
            SetWriteStageFault([](const QString&, WriteStage stage) {
                if (stage == WriteStage::Commit)
                    ::_exit(0);
                return 0;
            });
            WriteAnsiLines(path, {"new"});
        }));
    const auto hidden = [](const QString& where) {
        return QDir(where).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot |
                                         QDir::Hidden | QDir::System,
                                     QDir::Name);
    };
    ASSERT_EQ(hidden(data).filter(QRegularExpression("^\\.KVLRINIF\\.txt\\.")).size(), 1);
    ASSERT_EQ(hidden(snapshots).filter(QRegularExpression("^\\.Alta\\.jpg\\.")).size(), 1);

    const QString outside = test::homeDir() + "/Documents/.KVLRINIF.txt.1a2b";
    const QStringList kept = {data + "/.notes.txt.1a2b", data + "/.KVLRINIF.txt.ABC",
                              snapshots + "/inner/.Alta.jpg.1a2b", snapshots + "/.KVLRINIF.txt.1"};
    for (const QString& p : kept + QStringList{outside})
        ASSERT_TRUE(test::putFileBytes(p, "mine"));
    // A folder and a link with a temporary's name are not files the writer made.
    ASSERT_TRUE(QDir().mkpath(data + "/.KVLRLOCC.txt.dir1"));
    ASSERT_EQ(::symlink(QFile::encodeName(outside).constData(),
                        QFile::encodeName(data + "/.KVLRFCST.txt.ln1").constData()),
              0);
    ASSERT_TRUE(test::putFileBytes(data + "/.write-test", QByteArray(4096, ' ')));

    EXPECT_EQ(RemoveLeftOverTemporaries(data), 3);
    EXPECT_EQ(hidden(data),
              QStringList({".KVLRFCST.txt.ln1", ".KVLRINIF.txt.ABC", ".KVLRLOCC.txt.dir1",
                           ".notes.txt.1a2b", "KVLRINIF.txt", "Snapshots"}));
    EXPECT_EQ(hidden(snapshots), QStringList({".KVLRINIF.txt.1", "Alta.jpg", "inner"}));
    for (const QString& p : kept + QStringList{outside})
        EXPECT_EQ(test::fileBytes(p), QByteArray("mine")) << p.toStdString();
    // The old files stayed whole through the kill.
    EXPECT_EQ(test::fileBytes(data + "/KVLRINIF.txt"), QByteArray("4\r\n0\r\n"));
    EXPECT_EQ(test::fileBytes(snapshots + "/Alta.jpg"), QByteArray("old\r\n"));
}
