// The built program in a process of its own, in a fresh home, ended as a
// session's end ends it.

#include "app/DataFiles.h"
#include "tests/support/TestEnv.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>

namespace {
bool waitFor(const std::function<bool()>& done, int ms) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    return true;
}
} // namespace

TEST(Program, StartsInAFreshHomeOutlivesAnIgnoredHangUpAndSavesWhenTheSessionEnds) {
    KVL_REQUIRE_GUI();
    kvl::test::resetHome();
    kvl::test::PointServicesAtLoopback();
    QProcess program;
    program.setProgram(KVL_PROGRAM);
    // Started as under nohup: a hang-up must not close it.
    program.setChildProcessModifier([] { ::signal(SIGHUP, SIG_IGN); });
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start();
    ASSERT_TRUE(program.waitForStarted(10000));
    // Installed files show that the window was made; the ticks begin once it is shown.
    ASSERT_TRUE(waitFor([] { return QFileInfo::exists(DataFilePath("KVLRINIF.txt")); }, 20000));
    QThread::sleep(4);
    ASSERT_EQ(program.state(), QProcess::Running);

    ::kill(pid_t(program.processId()), SIGHUP);
    QThread::sleep(2);
    ASSERT_EQ(program.state(), QProcess::Running);

    ::kill(pid_t(program.processId()), SIGTERM);
    ASSERT_TRUE(program.waitForFinished(20000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);

    // The close saved the settings: the window at its minimum of 400 x 649.
    QStringList lines;
    ASSERT_TRUE(kvl::ReadAnsiLines(DataFilePath("KVLRINIF.txt"), lines));
    ASSERT_GE(lines.size(), 30);
    const SettingsRecord s = ParseSettings(lines);
    EXPECT_EQ(s.formClientWidth, 400);
    EXPECT_EQ(s.formClientHeight, 649);
    EXPECT_EQ(s.siteIndex, 4);
    EXPECT_EQ(ParseLocations([] {
                  QStringList l;
                  kvl::ReadAnsiLines(DataFilePath("KVLRLOCC.txt"), l);
                  return l;
              }())
                  .size(),
              21u);
}
