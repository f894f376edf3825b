// The built program on a data folder that another copy owns or that holds
// pipes and devices in place of its files, as a user's session meets it.

#include "app/DataFiles.h"
#include "app/DataFolderLock.h"
#include "tests/support/OddFiles.h"
#include "tests/support/PumpEvents.h"
#include "tests/support/TestEnv.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDirIterator>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>

using namespace kvl;

namespace {
void start(QProcess& program) {
    program.setProgram(KVL_PROGRAM);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start();
}

// Ends the program as the session's end does; false unless it is gone within 5 s.
bool endsOnSigterm(QProcess& program) {
    ::kill(pid_t(program.processId()), SIGTERM);
    return program.waitForFinished(5000);
}

// Every entry of the data folder, hidden ones too, with what it holds and
// when it last changed.
QMap<QString, QString> folderState() {
    QMap<QString, QString> state;
    QDirIterator it(DataFolderPath(),
                    QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo f(it.next());
        QString what = test::OddFileIdentity(f.filePath()) + " " +
                       QString::number(f.lastModified().toMSecsSinceEpoch());
        if (f.isFile() && !f.isSymLink() && f.size() < 10'000'000)
            what += " " + QString::number(qHash(test::fileBytes(f.filePath())));
        state[f.fileName()] = what;
    }
    return state;
}
} // namespace

TEST(Program, ASecondCopyOnTheSameFolderEndsAndTheFirstsFilesStayAsTheyWere) {
    KVL_REQUIRE_GUI();
    test::resetHome();
    test::PointServicesAtLoopback();
    QProcess first;
    start(first);
    ASSERT_TRUE(first.waitForStarted(10000));
    ASSERT_TRUE(
        test::pumpUntil([] { return QFileInfo::exists(DataFilePath("KVLRINIF.txt")); }, 20000));
    QThread::sleep(3);
    const QMap<QString, QString> before = folderState();
    ASSERT_TRUE(before.contains(".Kvelary3D.lock"));

    QProcess second;
    start(second);
    ASSERT_TRUE(second.waitForStarted(10000));
    // It shows its notice and waits there; it neither ends on its own nor writes.
    QThread::sleep(3);
    EXPECT_EQ(second.state(), QProcess::Running);
    EXPECT_TRUE(endsOnSigterm(second));
    EXPECT_EQ(second.exitCode(), 1);
    EXPECT_EQ(folderState(), before);
    EXPECT_EQ(first.state(), QProcess::Running);

    ASSERT_TRUE(endsOnSigterm(first));
    EXPECT_EQ(first.exitCode(), 0);
    EXPECT_FALSE(QFileInfo::exists(DataFolderLockPath(DataFolderPath())));
}

// Each kind of odd thing by turns in place of the files read at start, at the
// first showing and at the eleventh tick (the satellites).
TEST(Program, PipesAndDevicesAsDataFilesGiveAWindowThatClosesOnTheSessionsEnd) {
    KVL_REQUIRE_GUI();
    const QStringList names = {"KVLRINIF.txt",   "KVLRLOCC.txt",           "KVLRFCST.txt",
                               "Message.txt",    "EarthMap_2048x1024.png", "ICON64x64.png",
                               "Satellites.txt", "Kp3DsDecimal.txt"};
    for (bool swap : {false, true}) {
        SCOPED_TRACE(swap ? "pipes and devices swapped" : "pipes and devices");
        test::resetHome();
        test::PointServicesAtLoopback();
        QMap<QString, QString> before;
        for (int i = 0; i < names.size(); ++i) {
            const bool pipe = (i % 2 == 0) != swap;
            const QString path = DataFilePath(names[i]);
            ASSERT_TRUE(
                test::MakeOddFile(pipe ? test::OddFile::Fifo : test::OddFile::DevZeroLink, path));
            before[names[i]] = test::OddFileIdentity(path);
        }
        QProcess program;
        start(program);
        ASSERT_TRUE(program.waitForStarted(10000));
        // The window is shown: its first showing installs the missing pictures.
        EXPECT_TRUE(test::pumpUntil(
            [] { return QFileInfo::exists(DataFilePath("TychoII_2048x1024.png")); }, 10000));
        QThread::sleep(12); // past the satellites' load
        ASSERT_EQ(program.state(), QProcess::Running);
        EXPECT_TRUE(endsOnSigterm(program));
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(5000);
        }
        EXPECT_EQ(program.exitCode(), 0);
        for (const QString& name : names)
            EXPECT_EQ(test::OddFileIdentity(DataFilePath(name)), before[name])
                << name.toStdString();
    }
}
