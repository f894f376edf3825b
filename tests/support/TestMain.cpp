// Entry of every test program: a fresh temporary home, then the Qt application
// object (a GUI one when an X server is there), then the tests.

#include "kit/rtl/FailureLog.h"
#include "kit/thread/WorkerRegistry.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <QThread>
#include <gmock/gmock.h>
#include <memory>

namespace kvl::test {
void setHome(const QString& h);
}

namespace {
// A step an earlier test left failing would keep its report to itself: every
// test starts with a log that has reported nothing.
class FreshFailureLog : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { kit::ForgetReportedFailures(); }
};
} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleMock(&argc, argv);
    QTemporaryDir home;
    kvl::test::setHome(home.path());
    // Keep Qt from touching the user's settings or a session bus.
    qputenv("QT_NO_SESSION_MANAGER", "1");
    std::unique_ptr<QCoreApplication> app;
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        app = std::make_unique<QApplication>(argc, argv);
    else
        app = std::make_unique<QCoreApplication>(argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshFailureLog);
    const int result = RUN_ALL_TESTS();
    // A worker a test started may end just after it; its thread object is
    // deleted through the event loop, which no longer runs: let it finish and
    // take the deletion here, so the leak check sees only real leaks.
    kvl::WorkerRegistry::instance().waitForWorkers(10000);
    for (int i = 0; i < 10; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QThread::msleep(5);
    }
    return result;
}
